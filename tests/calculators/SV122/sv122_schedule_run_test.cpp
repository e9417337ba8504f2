// SV122's half-yearly schedule run headless: its rows against figures computed apart, the
// results after it, printing every row with the pauses and a range of one row.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/calculators/SV122/sv122_fixture.h"

namespace sirvel::sv122_test {
namespace {

using calculator_run::ScheduleRowText;
using testing::ElementsAre;

const char kScreenHeader[] = "    返済回（期）   返済元金　 　返済利息     返済額計　 借入金残高";
const char kPrintTitle[] = "◆ローン返済（アドオン毎期返済）の計算";
const char kPrintHeader[] = "返済回（期） 返済元金　   　返済利息    返済額計　　借入金残高 ";

// P 1,000,000 at 5 % over 10 years: 20 rows of 50,000 principal and INT(1,000,000 x 5 / 200)
// = 25,000 interest, the balance falling from 950,000 by 50,000 a row.
std::string EvenRow(int k) {
  return ScheduleRowText(k, 50000, 25000, 75000, 1000000 - 50000.0 * k);
}

TEST_F(Sv122Run, ScheduleShowsTwoPagesOfHalfYearlyRows) {
  Run(EnterLoan("1000000", "5", "10") +
      "key RET\nkey F7\ndump first\nkey DOWN\ndump second\n"
      "key ROLLUP\ndump results\n");
  const Shot& s = At("first");
  EXPECT_EQ(s.Row(3), kScreenHeader);
  EXPECT_EQ(s.Colour(3, 5), 6);
  for (int k = 1; k <= 18; ++k) EXPECT_EQ(s.Row(3 + k), "    " + EvenRow(k)) << k;
  EXPECT_EQ(s.Colour(4, 5), 7);
  EXPECT_EQ(At("second").Row(4), "    " + EvenRow(19));
  EXPECT_EQ(At("second").Row(5), "    " + EvenRow(20));
  EXPECT_EQ(At("second").Row(5),
            "    第　  20回       50,000       25,000       75,000            0");
  EXPECT_EQ(At("second").Row(6), "");
  EXPECT_EQ(At("results").Row(9), Repeat(" ", 26) + "総　返　済　金  1,500,000（円）");
}

// 7.25 / 200 lies just below 0.03625: the schedule's interest INT(3,000,000 x r x 4) is
// 434,999 and INT(3,000,000 x r) 108,749, where the results' INT(3,000,000 x 7.25 x 4 / 200)
// is 435,000. After the schedule the results carry its total and ratio; the interest and the
// instalment stay.
TEST_F(Sv122Run, ScheduleInterestReplacesTheTotalAndRatioOfTheResults) {
  const HeadlessResult r = Run(EnterLoan("3000000", "7.25", "2") +
                               "key RET\ndump before\nkey F7\ndump page\nkey ROLLUP\ndump after\n"
                               "key F6\nkey RET\n");
  EXPECT_EQ(At("before").Row(9), Repeat(" ", 26) + "総　返　済　金  3,435,000（円）");
  const Shot& p = At("page");
  EXPECT_EQ(p.Row(4), "    " + ScheduleRowText(1, 750000, 108752, 858752, 2250000));
  EXPECT_EQ(p.Row(5), "    " + ScheduleRowText(2, 750000, 108749, 858749, 1500000));
  EXPECT_EQ(p.Row(7), "    " + ScheduleRowText(4, 750000, 108749, 858749, 0));
  EXPECT_EQ(p.Row(8), "");
  const Shot& a = At("after");
  EXPECT_EQ(a.Row(9), Repeat(" ", 26) + "総　返　済　金  3,434,999（円）");
  EXPECT_EQ(a.Row(11), Repeat(" ", 26) + "総　利息　金額    435,000（円）");
  EXPECT_EQ(a.Row(13), Repeat(" ", 26) + "総返済金／借入金  114.500（％）");
  EXPECT_EQ(a.Row(16), Repeat(" ", 13) + "毎 期 の 返済金    858,750（円）");
  const std::vector<std::string> lines = Lines(r.printer_utf8);
  ASSERT_EQ(lines.size(), 15u);
  EXPECT_EQ(lines[7], "        総　返　済　金  3,434,999（円）");
  EXPECT_EQ(lines[9], "        総　利息　金額    435,000（円）");
}

TEST_F(Sv122Run, PrintingTwoHundredRowsPausesFourTimesWithAFreshHeader) {
  // P 2,000,000 at 2 % over 100 years: INT(2,000,000 / 200) = 10,000 principal and
  // INT(2,000,000 x 0.01) = 20,000 interest a row.
  const HeadlessResult r = Run(EnterLoan("2000000", "2", "100") +
                               "key RET\nkey F7\nkey F6\nkey RET\ndump pause1\nkey RET\nkey RET\n"
                               "key RET\ndump pause4\nkey RET\ndump after\n");
  const std::string pause = "    継続して印刷して良いですか？  残りの行数（回数）は";
  EXPECT_EQ(At("pause1").Row(24), pause + " 160 （行）");
  EXPECT_EQ(At("pause4").Row(24), pause + " 39 （行）");
  const std::vector<std::string> lines = Lines(r.printer_utf8);
  ASSERT_EQ(lines.size(), 3u + 200u + 4u * 2u);
  EXPECT_EQ(lines[0], kPrintTitle);
  EXPECT_EQ(lines[1], "");
  EXPECT_EQ(lines[2], kPrintHeader);
  EXPECT_EQ(lines[3], ScheduleRowText(1, 10000, 20000, 30000, 1990000));
  // A blank line and the header after rows 40, 81, 121 and 161.
  size_t at = 3;
  int k = 1;
  for (int last : {40, 81, 121, 161, 200}) {
    for (; k <= last; ++k, ++at) {
      ASSERT_EQ(lines[at], ScheduleRowText(k, 10000, 20000, 30000, 2000000 - 10000.0 * k)) << k;
    }
    if (last == 200) break;
    EXPECT_EQ(lines[at++], "") << last;
    EXPECT_EQ(lines[at++], kPrintHeader) << last;
  }
  EXPECT_EQ(lines.back(), ScheduleRowText(200, 10000, 20000, 30000, 0));
}

TEST_F(Sv122Run, ARangeOfRowOneAlonePrintsTitleHeaderAndRowOne) {
  const HeadlessResult r = Run(EnterLoan("1000000", "5", "10") +
                               "key RET\nkey F7\nkey F7\ntype 1\nkey RET\ntype 1\nkey RET\n"
                               "key RET\nkey RET\ndump after\n");
  EXPECT_THAT(Lines(r.printer_utf8), ElementsAre(kPrintTitle, "", kPrintHeader, EvenRow(1)));
  EXPECT_EQ(At("after").Row(4), "    " + EvenRow(1));
}

}  // namespace
}  // namespace sirvel::sv122_test
