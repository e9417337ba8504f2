// SV209 run headless: from the menu through the receipt-above-principal refusal, the
// confirmation, the results and the printout and back; a table of result rows (a final year or
// none, a period without end); the overflow refusal by the total. The rows are written out
// from the layout by hand, the figures computed independently (python3, the same order of
// operations in doubles).
#include <gtest/gtest.h>

#include "tests/calculators/small_frame/small_calc_cases.h"
#include "tests/calculators/small_frame/small_run.h"

namespace sirvel::tests {
namespace {

using SV209Run = SmallRun;

// The result lines, each pictured figure as its picture gives it.
std::string YearsLine(const std::string& pictured) {
  return Blanks(17) + "年金受領期間（受領年数）" + pictured + "（カ年）";
}
std::string FinalYearLine(const std::string& year, const std::string& receipt) {
  return Blanks(10) + "最終年度（" + year + "年目）の受領年金額" + receipt + "（円）";
}
std::string TotalLine(const std::string& pictured) {
  return Blanks(17) + "年金受領期間中の年金合計" + pictured + "（円）";
}
std::string RatioLine(const std::string& pictured) {
  return Blanks(17) + "年金合計／当初元本　対比     " + pictured + "（倍）";
}
const std::string kNoEnd = "年金受領額が利息よりも少ないため受領期間は永年です。";

TEST_F(SV209Run, FromTheMenuThroughRefusalConfirmationResultsAndPrintoutBack) {
  const std::string script = FromMenu(3, 9) +
                             "dump input\n"
                             "type 10000000\nkey RET\n"
                             "type 10000001\nkey RET\n"  // a receipt above the principal
                             "dump refused\n"
                             "type 1000000\nkey RET\n"
                             "type 3\nkey RET\n"
                             "dump confirm\n"
                             "key RET\n"
                             "dump results\n"
                             "key F6\nkey RET\n"
                             "dump printed\n"
                             "key ESC\n";
  HeadlessResult r = Run("SIRVEL2.EXE", script);
  const std::string input = r.dumps.at("input");
  for (const char* caption : {"(160,80) fg=3 bg=11 当初の元本", "(160,112) fg=3 bg=11 年金受領額",
                              "(160,144) fg=3 bg=11 年　利　率"}) {
    EXPECT_NE(input.find(caption), std::string::npos) << caption;
  }
  // The receipt's unit; the box's frames cover its opening bracket.
  EXPECT_NE(input.find("(424,112) fg=3 bg=11 円／年）"), std::string::npos);

  // The message from column 43; the principal stays, the receipt starts again empty.
  EXPECT_EQ(Row("refused", 19), Blanks(42) + "年金受領額が当初元本より大きいです。");
  EXPECT_EQ(Row("refused", 6), Blanks(35) + "１０００００００");
  EXPECT_EQ(Row("refused", 8), "");

  EXPECT_EQ(Row("confirm", 14), Blanks(24) + "当初元本＝   10,000,000（円）");
  EXPECT_EQ(Row("confirm", 15), Blanks(22) + "年金受領額＝    1,000,000（円）");
  EXPECT_EQ(Row("confirm", 16), Blanks(22) + "年  利  率＝        3.000（％）");
  EXPECT_EQ(Row("results", 1).find("  年金受領期間（毎年受領・年複利運用）の計算"), 0u);
  const std::vector<std::string> screen = {
      "",
      "     当初元本＝   10,000,000（円）",
      "     年 利 率＝      3.00000（％）",
      "   年金受領額＝    1,000,000（円／年）",
      "",
      "",
      "",
      YearsLine("           12"),
      "",
      FinalYearLine(" 13", "       68,621"),
      "",
      TotalLine("   12,068,621"),
      "",
      RatioLine("  1.2069"),
  };
  ExpectRows("results", 2, screen);
  EXPECT_EQ(ColourAt("results", 9, 20), 6);
  EXPECT_EQ(ColourAt("results", 11, 12), 4);
  EXPECT_EQ(ColourAt("results", 13, 20), 2);
  EXPECT_EQ(ColourAt("results", 15, 20), 2);
  // After the printout the results stand again.
  EXPECT_EQ(Row("printed", 13), screen[11]);

  // No empty line under the title; four decimals of the rate; the plain yen unit.
  const std::vector<std::string> printout = {
      "◆ 年金受領期間（毎年受領・年複利運用）の計算 ",
      "     当初元本＝   10,000,000（円）",
      "     年 利 率＝       3.0000（％）",
      "   年金受領額＝    1,000,000（円）",
      "",
      YearsLine("           12"),
      "",
      FinalYearLine(" 13", "       68,621"),
      "",
      TotalLine("   12,068,621"),
      "",
      RatioLine("  1.2069"),
  };
  EXPECT_EQ(PrintedLines(r), printout);
  ExpectMenuRoundTrip(r, "SV209.EXE");
}

TEST_F(SV209Run, ResultRowsForATableOfInputs) {
  CheckResultCases(
      *this, "SV209.EXE",
      {
          {{"20000000", "1500000", "2.5"},
           {{9, YearsLine("           16")},
            {11, FinalYearLine(" 17", "      646,521")},
            {13, TotalLine("   24,646,521")},
            {15, RatioLine("  1.2323")}}},
          {{"10000000", "3000000", "0"},
           {{9, YearsLine("            3")},
            {11, FinalYearLine("  4", "    1,000,000")},
            {13, TotalLine("   10,000,000")},
            {15, RatioLine("  1.0000")}}},
          // No final year: the rows below move up by one.
          {{"6000000", "2000000", "0"},
           {{9, YearsLine("            3")},
            {10, ""},
            {11, ""},
            {12, TotalLine("    6,000,000")},
            {13, ""},
            {14, RatioLine("  1.0000")},
            {15, ""}}},
          // A final year wider than its picture keeps every digit.
          {{"10000000", "3000", "0"},
           {{9, YearsLine("        3,333")},
            {11, FinalYearLine("%3334", "        1,000")},
            {13, TotalLine("   10,000,000")}}},
          // A receipt equal to the principal is taken.
          {{"1000000", "1000000", "5"},
           {{9, YearsLine("            1")},
            {11, FinalYearLine("  2", "       53,868")},
            {13, TotalLine("    1,053,868")},
            {15, RatioLine("  1.0539")}}},
          // The yearly interest equals the receipt: no end, and no figures.
          {{"10000000", "500000", "5"}, {{9, ""}, {10, Blanks(13) + kNoEnd}, {11, ""}, {13, ""}}},
      },
      &TypeTwoAmountsAndRate);
}

TEST_F(SV209Run, APeriodWithoutEndOnPaper) {
  HeadlessResult r = Run("SV209.EXE", TypeTwoAmountsAndRate({"10000000", "400000", "5"}) +
                                          "key RET\nkey F6\nkey RET\n");
  const std::vector<std::string> printout = {
      "◆ 年金受領期間（毎年受領・年複利運用）の計算 ",
      "     当初元本＝   10,000,000（円）",
      "     年 利 率＝       5.0000（％）",
      "   年金受領額＝      400,000（円）",
      "",
      "",
      Blanks(6) + kNoEnd,
  };
  EXPECT_EQ(PrintedLines(r), printout);
}

TEST_F(SV209Run, ATotalAboveTheLimitIsRefusedBeforeTheConfirmation) {
  // 127 years and a part at 4.99 %: the receipts add up to 63,827,217,165 yen.
  const std::string script =
      TypeTwoAmountsAndRate({"9999999999", "500000000", "4.99"}) + "dump refused\n" +
      TypeTwoAmountsAndRate({"9999999999", "100000000", "0"}) + "dump accepted\n";
  Run("SV209.EXE", script);
  EXPECT_EQ(Row("refused", 19), Blanks(39) + "計算結果が オーバーフローです。");
  EXPECT_EQ(Row("refused", 6), "");
  EXPECT_EQ(Row("accepted", 19), Blanks(28) + "これで宜しいですか？");
}

}  // namespace
}  // namespace sirvel::tests
