// SV202 run headless: from the menu through a refusal, the confirmation, the results and the
// printout and back; the rows written out from the layout by hand, the figures computed
// independently (python3, the same order of operations in doubles).
#include <gtest/gtest.h>

#include "tests/calculators/small_frame/small_calc_cases.h"
#include "tests/calculators/small_frame/small_run.h"

namespace sirvel::tests {
namespace {

using SV202Run = SmallRun;

TEST_F(SV202Run, FromTheMenuThroughRefusalConfirmationResultsAndPrintoutBack) {
  const std::string script = FromMenu(3, 2) +
                             // At rate 0 the estimate is the sum deposited: 19,999,999,998.
                             TypeAmountRatePeriod({"9999999999", "0", "2"}) + "dump refused\n" +
                             TypeAmountRatePeriod({"10000", "1.2", "12"}) +
                             "dump confirm\n"
                             "key RET\n"
                             "dump results\n"
                             "key F6\nkey RET\n"
                             "key ESC\n";
  HeadlessResult r = Run("SIRVEL2.EXE", script);
  EXPECT_EQ(Row("refused", 19), std::string(39, ' ') + "計算結果が オーバーフローです。");
  EXPECT_EQ(Row("confirm", 14), std::string(23, ' ') + "元  　金＝       10,000（円）");
  EXPECT_EQ(Row("confirm", 15), std::string(23, ' ') + "年 利 率＝        1.200（％）");
  EXPECT_EQ(Row("confirm", 16), std::string(23, ' ') + "預け期間＝           12（カ月）");
  EXPECT_EQ(Row("results", 1).find("  定期積立（満期時の金額）の計算"), 0u);
  const std::vector<std::string> screen = {
      "",
      "     元  　金＝       10,000（円）",
      "     年 利 率＝       1.2000（％）",
      "     預け期間＝           12（カ月）",
      "",
      "",
      "",
      "       単利計算利息              780（円）",
      "       月複利計算利息            783（円）",
      "",
      "",
      "       単利計算元利合計           120,780（円）・・元金対比  1.0065（倍）",
      "          （一般の定期積立貯金満期額）　　　",
      "",
      "       月複利計算元利合計         120,783（円）・・元金対比  1.0065（倍）",
  };
  ExpectRows("results", 2, screen);
  EXPECT_EQ(ColourAt("results", 9, 10), 3);
  EXPECT_EQ(ColourAt("results", 13, 10), 6);

  EXPECT_EQ(PrintedLines(r), ScreenPrintout("◆定期積立（満期時の金額）の計算", screen));
  ExpectMenuRoundTrip(r, "SV202.EXE");
}

TEST_F(SV202Run, ResultRowsForATableOfInputs) {
  CheckResultCases(
      *this, "SV202.EXE",
      {
          {{"30000", "6", "36"},
           {{9, "       単利計算利息           99,900（円）"},
            {10, "       月複利計算利息        105,984（円）"},
            {13, "       単利計算元利合計         1,179,900（円）・・元金対比  1.0925（倍）"},
            {16, "       月複利計算元利合計       1,185,984（円）・・元金対比  1.0981（倍）"}}},
          // One deposit: the simple and the compound interest are the same month's.
          {{"12345", "3.5", "1"},
           {{9, "       単利計算利息               36（円）"},
            {10, "       月複利計算利息             36（円）"},
            {16, "       月複利計算元利合計          12,381（円）・・元金対比  1.0029（倍）"}}},
          {{"50000", "0", "24"},
           {{9, "       単利計算利息                0（円）"},
            {10, "       月複利計算利息              0（円）"},
            {13, "       単利計算元利合計         1,200,000（円）・・元金対比  1.0000（倍）"},
            {16, "       月複利計算元利合計       1,200,000（円）・・元金対比  1.0000（倍）"}}},
      });
}

}  // namespace
}  // namespace sirvel::tests
