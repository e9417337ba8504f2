// SV207 run headless: from the menu through the confirmation, the results and the printout and
// back; the period field's limit; the overflow refusal; external programs without the label
// test; a table of result rows. The rows are written out from the layout by hand, the figures
// computed independently (python3, the same order of operations in doubles).
#include <gtest/gtest.h>

#include "tests/calculators/small_frame/small_calc_cases.h"
#include "tests/calculators/small_frame/small_run.h"

namespace sirvel::tests {
namespace {

using SV207Run = SmallRun;

std::string Enter(const std::string& capital, const std::string& rate, const std::string& years) {
  return TypeAmountRatePeriod({capital, rate, years});
}

// Result rows 9, 11 and 13, each pictured figure as its picture gives it.
std::string AnnualRow(const std::string& pictured) {
  return Blanks(18) + "　　　 毎年受領年金額" + pictured + "（円）";
}
std::string TotalRow(const std::string& pictured) {
  return Blanks(25) + "　総受領年金額" + pictured + "（円）";
}
std::string RatioRow(const std::string& pictured) {
  return Blanks(19) + "総受領年金／当初元本  " + pictured + "（倍）";
}

TEST_F(SV207Run, FromTheMenuThroughConfirmationResultsAndPrintoutBack) {
  const std::string script = FromMenu(3, 7) + "dump input\n" + Enter("10000000", "5", "10") +
                             "dump confirm\n"
                             "key RET\n"
                             "dump results\n"
                             "key F6\n"
                             "dump prompt\n"
                             "key RET\n"
                             "dump printed\n"
                             "key ESC\n";
  HeadlessResult r = Run("SIRVEL2.EXE", script);
  const std::string input = r.dumps.at("input");
  // The boxes' frames cover the opening brackets of the units.
  for (const char* caption : {"(160,80) fg=3 bg=11   当初元本", "(160,112) fg=3 bg=11   年 利 率",
                              "(160,144) fg=3 bg=11   受領期間", "(424,144) fg=3 bg=11 年）"}) {
    EXPECT_NE(input.find(caption), std::string::npos) << caption;
  }
  EXPECT_EQ(Row("input", 1).find("  年金受領（毎年受領・年複利運用）の計算"), 0u);

  EXPECT_EQ(Row("confirm", 14), Blanks(23) + "当初元本＝   10,000,000（円）");
  EXPECT_EQ(Row("confirm", 15), Blanks(23) + "年利回り＝        5.000（％）");
  EXPECT_EQ(Row("confirm", 16), Blanks(23) + "受領期間＝           10（年）");
  EXPECT_EQ(Row("confirm", 19), Blanks(28) + "これで宜しいですか？");

  const std::vector<std::string> screen = {
      "",
      "     当初元本＝   10,000,000（円）",
      "     年利回り＝       5.0000（％）",
      "     受領期間＝           10（年）",
      "",
      "",
      "",
      AnnualRow("     1,295,045"),
      "",
      TotalRow("    12,950,457"),
      "",
      RatioRow("        1.30"),
      "",
  };
  ExpectRows("results", 2, screen);
  EXPECT_EQ(ColourAt("results", 3, 6), 7);
  for (int row : {9, 11, 13}) EXPECT_EQ(ColourAt("results", row, 30), 6) << row;
  EXPECT_NE(r.dumps.at("results").find("(272,336) fg=3 bg=4 回数表示:f.7"), std::string::npos);
  EXPECT_EQ(Row("prompt", 19), Blanks(25) + "プリンターの用意は良いですか");
  ExpectRows("printed", 2, screen);

  const std::vector<std::string> printout = {
      "◆年金受領（毎年受領・年複利運用）の計算",
      "",
      "     当初元本＝   10,000,000（円）",
      "     年利回り＝       5.0000（％）",
      "     受領期間＝           10（年）",
      "",
      "",
      "",
      " 　　　 毎年受領年金額  1,295,045（円）",
      "",
      "        　総受領年金額 12,950,457（円）",
      "",
      "  総受領年金／当初元本       1.30（倍）",
  };
  EXPECT_EQ(PrintedLines(r), printout);
  ExpectMenuRoundTrip(r, "SV207.EXE");
}

TEST_F(SV207Run, ResultRowsForATableOfInputs) {
  CheckResultCases(*this, "SV207.EXE",
                   {
                       {{"1000000", "0", "4"},
                        {{9, AnnualRow("       250,000")},
                         {11, TotalRow("     1,000,000")},
                         {13, RatioRow("        1.00")}}},
                       // Too small a capital: nothing a year, shown all the same.
                       {{"1", "5", "100"},
                        {{9, AnnualRow("             0")},
                         {11, TotalRow("             5")},
                         {13, RatioRow("        5.00")}}},
                       // Exactly 1,100,000 comes out a hair below it in doubles.
                       {{"1000000", "10", "1"},
                        {{9, AnnualRow("     1,099,999")},
                         {11, TotalRow("     1,099,999")},
                         {13, RatioRow("        1.10")}}},
                       {{"123456789", "3.75", "25"},
                        {{9, AnnualRow("     7,695,270")},
                         {11, TotalRow("   192,381,754")},
                         {13, RatioRow("        1.56")}}},
                       // An estimate exactly at the limit passes; the receipt is wider than
                       // its picture and keeps every digit.
                       {{"3333333333", "200", "1"},
                        {{9, AnnualRow("   %9,999,999,999")},
                         {11, TotalRow(" 9,999,999,999")},
                         {13, RatioRow("        3.00")}}},
                   });
}

TEST_F(SV207Run, AnEstimateAboveTheLimitIsRefused) {
  const std::string script = Enter("9999999999", "0.1", "1") + "dump refused\n" +
                             Enter("5000000000", "0", "3") + "dump accepted\n";
  Run("SV207.EXE", script);
  EXPECT_EQ(Row("refused", 19), Blanks(39) + "計算結果が オーバーフローです。");
  EXPECT_EQ(Row("refused", 6), "");
  EXPECT_EQ(Row("accepted", 19), Blanks(28) + "これで宜しいですか？");
  EXPECT_EQ(Row("accepted", 14), Blanks(23) + "当初元本＝5,000,000,000（円）");
}

TEST_F(SV207Run, ThePeriodTakesAtMostAHundredYears) {
  const std::string script =
      "type 1000000\nkey RET\ntype 5\nkey RET\n"
      "type 101\n"
      "dump refused\n"
      "type 0\nkey RET\n"
      "dump zero\n"
      "type 100\n"
      "dump confirm\n";
  HeadlessResult r = Run("SV207.EXE", script);
  EXPECT_EQ(Row("refused", 19), Blanks(19) + "１００年以下にして下さい。");
  EXPECT_EQ(ColourAt("refused", 19, 20), kColourError);
  // The period starts again empty, the amount and the rate stay.
  EXPECT_EQ(Row("refused", 10), "");
  EXPECT_EQ(Row("refused", 6), Blanks(37) + "１００００００");
  EXPECT_EQ(Row("refused", 8), Blanks(49) + "５");
  EXPECT_EQ(Row("zero", 19), Blanks(19) + "期間を入力して下さい。");
  EXPECT_EQ(Row("confirm", 16), Blanks(23) + "受領期間＝          100（年）");
  EXPECT_EQ(r.beeps, 4);
}

TEST_F(SV207Run, ExternalProgramsRunWhateverTheirLabels) {
  RegisterProgram(1, "echo one >> RAN1.TXT", "ONE");
  const std::string script = Enter("10000000", "5", "10") +
                             "key RET\n"
                             "key F1\n"  // from the results: they come back, computed again
                             "dump after_results\n"
                             "key F6\n"
                             "key F1\n"  // from the printer prompt: the prompt comes back
                             "dump after_prompt\n"
                             "key SPACE\n"
                             "key F4\n"  // nothing registered: the blank command runs
                             "dump after_blank\n"
                             "key RET\n"
                             "type 2000000\nkey RET\ntype 4.5\nkey RET\ntype 3\n"
                             "key F2\n"  // from the period field after one digit
                             "dump after_field\n"
                             "type 7\nkey RET\n"
                             "dump confirm\n";
  HeadlessResult r = Run("SV207.EXE", script);
  EXPECT_EQ(dir_.Read("RAN1.TXT"), "one\none\n");
  EXPECT_EQ(Row("after_results", 9), AnnualRow("     1,295,045"));
  EXPECT_EQ(Row("after_prompt", 19), Blanks(25) + "プリンターの用意は良いですか");
  EXPECT_EQ(Row("after_blank", 9), AnnualRow("     1,295,045"));
  EXPECT_EQ(r.dumps.at("after_blank").find("外部プログラムが未登録"), std::string::npos);
  // The field comes back: amount and rate from their values, the period's digit in its cell.
  EXPECT_EQ(Row("after_field", 6), Blanks(35) + "　２００００００");
  EXPECT_EQ(Row("after_field", 8), Blanks(43) + "　４．５");
  EXPECT_EQ(Row("after_field", 10), Blanks(49) + "３");
  EXPECT_EQ(Row("confirm", 16), Blanks(23) + "受領期間＝           37（年）");
  EXPECT_EQ(r.printer_utf8, "");
}

}  // namespace
}  // namespace sirvel::tests
