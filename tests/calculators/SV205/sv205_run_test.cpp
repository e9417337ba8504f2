// SV205 run headless: from the menu through the overflow refusals, the confirmation, the
// results and the printout and back; the rows written out from the layout by hand, the
// figures computed independently (python3: the hundreds split off with divmod, the same order
// of operations in doubles, the single-precision 0.2 as struct.pack('f') gives it).
#include <gtest/gtest.h>

#include "tests/calculators/small_frame/small_calc_cases.h"
#include "tests/calculators/small_frame/small_run.h"

namespace sirvel::tests {
namespace {

using SV205Run = SmallRun;

TEST_F(SV205Run, FromTheMenuThroughRefusalsConfirmationResultsAndPrintoutBack) {
  const std::string script = FromMenu(3, 5) +
                             // The estimate, 10,800,000,000, passes the limit.
                             TypeAmountRatePeriod({"9000000000", "20", "1"}) +
                             "dump refused_estimate\n" +
                             // The estimate passes, but the deposit does not fit the 32-bit
                             // splitting of the balance: refused all the same.
                             TypeAmountRatePeriod({"3000000000", "1", "1"}) +
                             "dump refused_split\n" + TypeAmountRatePeriod({"1000000", "3", "5"}) +
                             "dump confirm\n"
                             "key RET\n"
                             "dump results\n"
                             "key F6\nkey RET\n"
                             "key ESC\n";
  HeadlessResult r = Run("SIRVEL2.EXE", script);
  EXPECT_EQ(Row("refused_estimate", 19), Blanks(39) + "計算結果が オーバーフローです。");
  EXPECT_EQ(Row("refused_split", 19), Blanks(39) + "計算結果が オーバーフローです。");
  EXPECT_EQ(Row("refused_split", 14), "");
  EXPECT_EQ(Row("confirm", 14), Blanks(23) + "預け金額＝    1,000,000（円）");
  EXPECT_EQ(Row("confirm", 15), Blanks(23) + "年 利 率＝        3.000（％）");
  EXPECT_EQ(Row("confirm", 16), Blanks(23) + "預け期間＝            5（年）");
  EXPECT_EQ(Row("confirm", 17), "");
  EXPECT_EQ(Row("results", 1).find("  自動継続１年定期の計算"), 0u);
  const std::vector<std::string> screen = {
      "",
      "     預け金額＝    1,000,000（円）",
      "     年 利 率＝       3.0000（％）",
      "     預け期間＝            5（年）",
      "",
      "                             利    息       159,273（円）",
      "                             元利合計     1,159,273（円）",
      "",
      "　　                       　元金対比       115.927（％）",
      "",
      "                     分離課税金（20%）       31,854（円）",
      "                         税引後の利息       127,419（円）",
      "                     税引後の元利合計     1,127,419（円）",
      "",
      "　                   税引後の元金対比       112.742（％）",
  };
  ExpectRows("results", 2, screen);
  EXPECT_EQ(ColourAt("results", 7, 40), 6);
  EXPECT_EQ(ColourAt("results", 12, 40), 5);
  EXPECT_EQ(ColourAt("results", 13, 40), 2);

  const std::vector<std::string> printout = {
      "◆自動継続１年定期の計算",
      "",
      "     預け金額＝    1,000,000（円）",
      "     年 利 率＝       3.0000（％）",
      "     預け期間＝            5（年）",
      "",
      "",
      "",
      "             利    息       159,273（円）",
      "             元利合計     1,159,273（円）",
      "",
      "　　       　元金対比      115.9273（％）",
      "",
      "     分離課税金（20%）       31,854（円）",
      "",
      "         税引後の利息       127,419（円）",
      "      税引後の元利合計    1,127,419（円）",
      "",
      "　    税引後の元金対比     112.7419（％）",
  };
  EXPECT_EQ(PrintedLines(r), printout);
  ExpectMenuRoundTrip(r, "SV205.EXE");
}

TEST_F(SV205Run, ResultRowsForATableOfInputs) {
  CheckResultCases(
      *this, "SV205.EXE",
      {
          // Only the 100 yen earn: 5 yen, not 7.5.
          {{"150", "5", "1"},
           {{7, "                             利    息             5（円）"},
            {8, "                             元利合計           155（円）"},
            {10, "　　                       　元金対比       103.333（％）"},
            {12, "                     分離課税金（20%）            1（円）"},
            {14, "                     税引後の元利合計           154（円）"},
            {16, "　                   税引後の元金対比       102.667（％）"}}},
          // The single-precision 0.2 taxes a yen more than a fifth (19,753,084).
          {{"1234567800", "8", "1"},
           {{7, "                             利    息    98,765,424（円）"},
            {8, "                             元利合計 1,333,333,224（円）"},
            {12, "                     分離課税金（20%）   19,753,085（円）"},
            {13, "                         税引後の利息    79,012,339（円）"},
            {14, "                     税引後の元利合計 1,313,580,139（円）"},
            {16, "　                   税引後の元金対比       106.400（％）"}}},
          // Below 100 yen nothing is earned, whatever the rate.
          {{"99", "200", "10"},
           {{7, "                             利    息             0（円）"},
            {8, "                             元利合計            99（円）"},
            {10, "　　                       　元金対比       100.000（％）"}}},
          {{"1000000", "0", "7"},
           {{7, "                             利    息             0（円）"},
            {14, "                     税引後の元利合計     1,000,000（円）"},
            {16, "　                   税引後の元金対比       100.000（％）"}}},
          // At 200 % the estimate is 3^20 x 2 = 6,973,568,802: accepted.
          {{"2", "200", "20"}, {{8, "                             元利合計             2（円）"}}},
      });
}

}  // namespace
}  // namespace sirvel::tests
