// SV206 run headless: from the menu through the overflow refusals, the confirmation with the
// period in years, the results and the printout and back; the rows written out from the
// layout by hand, the figures computed independently (python3: the hundreds split off with
// divmod, the same order of operations in doubles, the single-precision 0.2 as
// struct.pack('f') gives it).
#include <gtest/gtest.h>

#include "tests/calculators/small_frame/small_calc_cases.h"
#include "tests/calculators/small_frame/small_run.h"

namespace sirvel::tests {
namespace {

using SV206Run = SmallRun;

TEST_F(SV206Run, FromTheMenuThroughRefusalsConfirmationResultsAndPrintoutBack) {
  const std::string script = FromMenu(3, 6) +
                             // 2,200,000,000 passes the estimate but not the 32-bit splitting
                             // of the balance after the first term.
                             TypeAmountRatePeriod({"2000000000", "20", "1"}) +
                             "dump refused_split\n" + TypeAmountRatePeriod({"1000000", "3", "5"}) +
                             "dump confirm\n"
                             "key RET\n"
                             "dump results\n"
                             "key F6\nkey RET\n"
                             "key RET\n" +
                             TypeAmountRatePeriod({"1000", "1", "999"}) +
                             "dump confirm_999\n"
                             "key SPACE\n"
                             "key ESC\n";
  HeadlessResult r = Run("SIRVEL2.EXE", script);
  EXPECT_EQ(Row("refused_split", 19), Blanks(39) + "計算結果が オーバーフローです。");
  EXPECT_EQ(Row("confirm", 14), Blanks(23) + "預け金額＝    1,000,000（円）");
  EXPECT_EQ(Row("confirm", 15), Blanks(23) + "年 利 率＝        3.000（％）");
  EXPECT_EQ(Row("confirm", 16), Blanks(23) + "預け期間＝            5（期）");
  EXPECT_EQ(Row("confirm", 17), Blanks(33) + "          2.5（年）");
  EXPECT_EQ(ColourAt("confirm", 17, 45), 4);
  EXPECT_EQ(Row("confirm_999", 17), Blanks(33) + "        499.5（年）");
  EXPECT_EQ(Row("results", 1).find("  自動継続半年定期の計算"), 0u);
  const std::vector<std::string> screen = {
      "",
      "     預け金額＝    1,000,000（円）",
      "     年 利 率＝       3.0000（％）",
      "     預け期間＝            5（期）",
      "",
      "                             利    息        77,281（円）",
      "                             元利合計     1,077,281（円）",
      "",
      "　　                       　元金対比       107.728（％）",
      "",
      "                     分離課税金（20%）       15,456（円）",
      "                         税引後の利息        61,825（円）",
      "                     税引後の元利合計     1,061,825（円）",
      "",
      "　                   税引後の元金対比       106.183（％）",
  };
  ExpectRows("results", 2, screen);

  const std::vector<std::string> printout = {
      "◆自動継続半年定期の計算",
      "",
      "     預け金額＝    1,000,000（円）",
      "     年 利 率＝       3.0000（％）",
      "     預け期間＝            5（期）",
      "",
      "",
      "",
      "             利    息        77,281（円）",
      "             元利合計     1,077,281（円）",
      "",
      "　　       　元金対比      107.7281（％）",
      "",
      "     分離課税金（20%）       15,456（円）",
      "",
      "         税引後の利息        61,825（円）",
      "      税引後の元利合計    1,061,825（円）",
      "",
      "　    税引後の元金対比     106.1825（％）",
  };
  EXPECT_EQ(PrintedLines(r), printout);
  ExpectMenuRoundTrip(r, "SV206.EXE");
}

TEST_F(SV206Run, ResultRowsForATableOfInputs) {
  CheckResultCases(*this, "SV206.EXE",
                   {
                       // The single-precision 0.2 taxes a yen more than a fifth (42,349,837).
                       {{"1500000000", "9", "3"},
                        {{7, "                             利    息   211,749,187（円）"},
                         {8, "                             元利合計 1,711,749,187（円）"},
                         {10, "　　                       　元金対比       114.117（％）"},
                         {12, "                     分離課税金（20%）   42,349,838（円）"},
                         {13, "                         税引後の利息   169,399,349（円）"},
                         {14, "                     税引後の元利合計 1,669,399,349（円）"},
                         {16, "　                   税引後の元金対比       111.293（％）"}}},
                       // At 200 % every term adds the whole hundreds once more.
                       {{"999", "200", "9"},
                        {{7, "                             利    息       459,900（円）"},
                         {8, "                             元利合計       460,899（円）"},
                         {10, "　　                       　元金対比    46,136.036（％）"},
                         {12, "                     分離課税金（20%）       91,980（円）"},
                         {16, "　                   税引後の元金対比    36,928.829（％）"}}},
                   });
}

}  // namespace
}  // namespace sirvel::tests
