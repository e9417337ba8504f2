// SV203 run headless: from the menu through a refusal, the confirmation, the results and the
// printout and back; the rows written out from the layout by hand, the figures computed
// independently (python3, the same order of operations in doubles, the single-precision 0.99
// as struct.pack('f') gives it).
#include <gtest/gtest.h>

#include "tests/calculators/small_frame/small_calc_cases.h"
#include "tests/calculators/small_frame/small_run.h"

namespace sirvel::tests {
namespace {

using SV203Run = SmallRun;

TEST_F(SV203Run, FromTheMenuThroughRefusalConfirmationResultsAndPrintoutBack) {
  const std::string script = FromMenu(3, 3) +
                             "type 1000000\nkey RET\ntype 2.4\nkey RET\n"
                             "type 0\nkey RET\n"  // a period of 0
                             "dump refused\n"
                             "type 12\nkey RET\n"
                             "dump confirm\n"
                             "key RET\n"
                             "dump results\n"
                             "key F6\nkey RET\n"
                             "key ESC\n";
  HeadlessResult r = Run("SIRVEL2.EXE", script);
  EXPECT_EQ(Row("refused", 19), std::string(19, ' ') + "期間を入力して下さい。");
  EXPECT_EQ(Row("confirm", 14), std::string(23, ' ') + "目標金額＝    1,000,000（円）");
  EXPECT_EQ(Row("confirm", 15), std::string(23, ' ') + "年 利 率＝        2.400（％）");
  EXPECT_EQ(Row("confirm", 16), std::string(23, ' ') + "積立期間＝           12（カ月）");
  EXPECT_EQ(Row("results", 1).find("  定期（単利）の目標額達成積立金の計算"), 0u);
  const std::vector<std::string> screen = {
      "",
      "     目標金額＝    1,000,000（円）",
      "     年 利 率＝       2.4000（％）",
      "     積立期間＝           12（カ月）",
      "",
      "",
      "",
      "                   毎月の積立金       82,264（円）",
      "",
      "       積立期間の利息（単利）計       12,834（円）",
      "",
      "           目標金額／元金　対比       1.0130（倍）",
  };
  ExpectRows("results", 2, screen);
  EXPECT_EQ(ColourAt("results", 9, 30), 6);
  EXPECT_EQ(ColourAt("results", 11, 30), 3);

  EXPECT_EQ(PrintedLines(r), ScreenPrintout("◆定期（単利）の目標額達成積立金の計算", screen));
  ExpectMenuRoundTrip(r, "SV203.EXE");
}

TEST_F(SV203Run, ResultRowsForATableOfInputs) {
  CheckResultCases(*this, "SV203.EXE",
                   {
                       // A fraction just below 0.01 yen: the single-precision 0.99 raises the
                       // instalment to 195,733 (a plain 0.99 would show 195,732).
                       {{"2348863", ".0062", "12"},
                        {{9, "                   毎月の積立金      195,733（円）"},
                         {11, "       積立期間の利息（単利）計           79（円）"},
                         {13, "           目標金額／元金　対比       1.0000（倍）"}}},
                       {{"1000000", "0", "12"},
                        {{9, "                   毎月の積立金       83,334（円）"},
                         {11, "       積立期間の利息（単利）計            0（円）"}}},
                       // An instalment without a fraction is not raised.
                       {{"1200000", "0", "12"},
                        {{9, "                   毎月の積立金      100,000（円）"},
                         {13, "           目標金額／元金　対比       1.0000（倍）"}}},
                       // The largest inputs pass the estimate.
                       {{"9999999999", "200", "999"},
                        {{9, "                   毎月の積立金      118,696（円）"},
                         {11, "       積立期間の利息（単利）計9,881,422,924（円）"},
                         {13, "           目標金額／元金　対比      84.3333（倍）"}}},
                       {{"3000000", "5.5", "60"},
                        {{9, "                   毎月の積立金       43,868（円）"},
                         {11, "       積立期間の利息（単利）計      367,941（円）"},
                         {13, "           目標金額／元金　対比       1.1398（倍）"}}},
                   });
}

}  // namespace
}  // namespace sirvel::tests
