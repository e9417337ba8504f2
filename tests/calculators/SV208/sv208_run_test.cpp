// SV208 run headless: from the menu through the confirmation, the results, an external program
// and the printout and back; a table of result rows; the refusals. The rows are written out
// from the layout by hand, the figures computed independently (python3, the same order of
// operations in doubles).
#include <gtest/gtest.h>

#include "tests/calculators/small_frame/small_calc_cases.h"
#include "tests/calculators/small_frame/small_run.h"

namespace sirvel::tests {
namespace {

using SV208Run = SmallRun;

// Result rows 9, 11 and 13 with the pictured figures as the pictures give them.
std::string PrincipalRow(const std::string& pictured) {
  return Blanks(21) + "当初元本（１年据置）" + pictured + "（円）";
}
std::string TotalRow(const std::string& pictured) {
  return Blanks(25) + "　総受領年金額" + pictured + "（円）";
}
std::string RatioRow(const std::string& pictured) {
  return Blanks(20) + "総受領年金／当初元本  " + pictured + "（倍）";
}

std::string Enter(const std::string& receipt, const std::string& rate, const std::string& years) {
  return TypeAmountRatePeriod({receipt, rate, years});
}

TEST_F(SV208Run, FromTheMenuThroughConfirmationResultsAndPrintoutBack) {
  RegisterProgram(1, "echo one >> RAN1.TXT", "ONE");
  const std::string script = FromMenu(3, 8) + "dump input\n" + Enter("1000000", "5", "10") +
                             "dump confirm\n"
                             "key RET\n"
                             "dump results\n"
                             "key F1\n"  // the same results come back after the program
                             "dump again\n"
                             "key F6\n"
                             "key RET\n"
                             "key ESC\n";
  HeadlessResult r = Run("SIRVEL2.EXE", script);
  const std::string input = r.dumps.at("input");
  // The boxes' frames cover the opening brackets of the units.
  for (const char* caption : {"(128,80) fg=3 bg=11 毎年の受領金額", "(424,80) fg=3 bg=11 円）",
                              "(160,112) fg=3 bg=11 年　利　率", "(424,112) fg=3 bg=11 ％）",
                              "(152,144) fg=3 bg=11 受 領 期 間", "(424,144) fg=3 bg=11 年）"}) {
    EXPECT_NE(input.find(caption), std::string::npos) << caption;
  }

  EXPECT_EQ(Row("confirm", 14), Blanks(18) + "毎年の受領金額＝    1,000,000（円）");
  EXPECT_EQ(Row("confirm", 15), Blanks(26) + "年利率＝        5.000（％）");
  EXPECT_EQ(Row("confirm", 16), Blanks(24) + "受領期間＝           10（年）");
  EXPECT_EQ(Row("confirm", 19), Blanks(28) + "これで宜しいですか？");
  // The box reaches further left than the other small calculators' to hold the caption.
  const GraphicsPlane& g = At("confirm").g;
  EXPECT_EQ(g.Dot(134, 230), 6);
  EXPECT_EQ(g.Dot(135, 230), 8);
  EXPECT_EQ(g.Dot(135, 199), 6);
  EXPECT_EQ(g.Dot(135, 271), 7);
  EXPECT_EQ(g.Dot(133, 230), 11);

  EXPECT_EQ(Row("results", 1).find("  年金元本（毎年受領・年複利運用）の計算"), 0u);
  const std::vector<std::string> screen = {
      "",
      "  毎年の受領金額＝    1,000,000（円）",
      "        年利回り＝       5.0000（％）",
      "        受領期間＝           10（年）",
      "",
      "",
      "",
      PrincipalRow("  7,721,734"),
      "",
      TotalRow("   10,000,000"),
      "",
      RatioRow("      1.30"),
      "",
  };
  for (int row = 2; row <= 14; ++row) {
    EXPECT_EQ(Row("results", row), screen[row - 2]) << row;
    EXPECT_EQ(Row("again", row), screen[row - 2]) << row;
  }
  EXPECT_EQ(ColourAt("results", 3, 3), 7);  // the normal text colour of the sample file
  EXPECT_EQ(ColourAt("results", 9, 22), 6);
  EXPECT_EQ(ColourAt("results", 11, 28), 2);
  EXPECT_EQ(ColourAt("results", 13, 22), 2);
  EXPECT_EQ(dir_.Read("RAN1.TXT"), "one\n");

  // The printout puts the figures in pictures of its own.
  const std::vector<std::string> printout = {
      "◆年金元本（毎年受領・年複利運用）の計算",    "",
      "  毎年の受領金額＝    1,000,000（円）",      "        年利回り＝       5.0000（％）",
      "        受領期間＝           10（年）",      "",
      "     当初元本（１年据置）  7,721,734（円）", "",
      "           　総受領年金額 10,000,000（円）", "",
      "     総受領年金／当初元本       1.30（倍）",
  };
  EXPECT_EQ(PrintedLines(r), printout);
  ExpectMenuRoundTrip(r, "SV208.EXE");
}

TEST_F(SV208Run, ResultRowsForATableOfInputs) {
  CheckResultCases(*this, "SV208.EXE",
                   {
                       {{"1200000", "3", "20"},
                        {{9, PrincipalRow(" 17,852,969")},
                         {11, TotalRow("   24,000,000")},
                         {13, RatioRow("      1.34")}}},
                       {{"500000", "0", "12"},
                        {{9, PrincipalRow("  6,000,000")},
                         {11, TotalRow("    6,000,000")},
                         {13, RatioRow("      1.00")}}},
                       // A principal of ten digits is wider than its picture and keeps every digit.
                       {{"1000000000", "1", "5"},
                        {{9, PrincipalRow("%4,853,431,239")},
                         {11, TotalRow("5,000,000,000")},
                         {13, RatioRow("      1.03")}}},
                       // Exactly 1,000,000 a year at 10 % for one year comes out a hair above it.
                       {{"1100000", "10", "1"},
                        {{9, PrincipalRow("  1,000,000")},
                         {11, TotalRow("    1,100,000")},
                         {13, RatioRow("      1.10")}}},
                       {{"123456", "7.25", "30"},
                        {{9, PrincipalRow("  1,494,269")},
                         {11, TotalRow("    3,703,680")},
                         {13, RatioRow("      2.48")}}},
                       // At 200 % over 999 years the power leaves the number range: the principal
                       // is the capital whose interest alone pays the receipt.
                       {{"1000000", "200", "999"},
                        {{9, PrincipalRow("    500,000")},
                         {11, TotalRow("  999,000,000")},
                         {13, RatioRow("  1,998.00")}}},
                       // A principal of 0 yen gives no ratio: the place stays blank.
                       {{"1", "200", "1"},
                        {{9, PrincipalRow("          0")},
                         {11, TotalRow("            1")},
                         {13, Blanks(20) + "総受領年金／当初元本  " + Blanks(10) + "（倍）"}}},
                   });
}

TEST_F(SV208Run, NoRatioOnPaperEitherForAPrincipalOfZero) {
  HeadlessResult r = Run("SV208.EXE", Enter("2", "200", "1") + "key RET\nkey F6\nkey RET\n");
  const std::vector<std::string> lines = PrintedLines(r);
  ASSERT_EQ(lines.size(), 11u);
  EXPECT_EQ(lines[6], "     当初元本（１年据置）          0（円）");
  EXPECT_EQ(lines[10], "     総受領年金／当初元本  " + Blanks(9) + "（倍）");
}

TEST_F(SV208Run, TheTotalOfTheReceiptsDecidesTheOverflowRefusal) {
  const std::string script = Enter("1000000", "200", "999") +
                             "key RET\n"
                             "key RET\n"  // a new calculation after the long one
                             "type 3333333333\ntype 0\nkey RET\ntype 3\nkey RET\n"
                             "dump equal\n"  // exactly the limit passes
                             "key SPACE\n"
                             "type 9999999999\ntype 0\nkey RET\ntype 2\nkey RET\n"
                             "dump refused\n";
  Run("SV208.EXE", script);
  EXPECT_EQ(Row("equal", 19), Blanks(28) + "これで宜しいですか？");
  EXPECT_EQ(Row("equal", 14), Blanks(18) + "毎年の受領金額＝3,333,333,333（円）");
  EXPECT_EQ(Row("refused", 19), Blanks(39) + "計算結果が オーバーフローです。");
  // The fields start again empty.
  EXPECT_EQ(Row("refused", 6), "");
  EXPECT_EQ(Row("refused", 14), "");
}

}  // namespace
}  // namespace sirvel::tests
