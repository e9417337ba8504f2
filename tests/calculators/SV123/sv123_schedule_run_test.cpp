// SV123's schedules run headless: the part choice, the rows of either part against figures
// computed apart (python3: r = R/D, Ip = trunc(C*r*n), pp = trunc(C/n), ip = trunc(C*r), the
// residues on row 1), the results unchanged after them, and the printout of a part.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/calculators/SV123/sv123_fixture.h"

namespace sirvel::sv123_test {
namespace {

using calculator_run::ScheduleRowText;
using testing::ElementsAre;

const char kMonthlyHeader[] = "    返済回（月）   返済元金　 　返済利息     返済額計　 借入金残高";
const char kBonusHeader[] = "    返済回（期）   返済元金　 　返済利息     返済額計 　借入金残高";
const char kBonusPrintHeader[] = "返済回（期）   返済元金　 　返済利息     返済額計 　借入金残高 ";

// P 10,000,000, B 2,000,000, 5 %, 10 years. Monthly part: 120 rows, Ip 4,000,000, pp 66,666,
// ip 33,333, row 1 66,746 / 33,373 / 100,119 / 7,933,254. Bonus part: 20 rows of 100,000 /
// 50,000 / 150,000 from 1,900,000 down.
const std::string kExample = EnterLoan("10000000", "2000000", "5", "10") + "key RET\n";

std::string MonthlyRow(int k) {
  if (k == 1) return ScheduleRowText(1, 66746, 33373, 100119, 7933254);
  return ScheduleRowText(k, 66666, 33333, 99999, 7933254 - 66666.0 * (k - 1));
}
std::string BonusRow(int k) {
  return ScheduleRowText(k, 100000, 50000, 150000, 2000000 - 100000.0 * k);
}

TEST_F(Sv123Run, BothPartsAskWhichOneAndShowItsRows) {
  Run(kExample +
      "key F7\ndump choice\nkey ESC\nkey F10\ntype 5\nkey RET\ndump monthly\n"
      "key RIGHT\ndump last\nkey ROLLUP\nkey F7\nkey SPACE\ndump bonus\nkey DOWN\ndump bonus2\n");
  const Shot& c = At("choice");
  EXPECT_THAT(c.Buttons(), ElementsAre("192,336 月別回数:RET", "304,336 期別回数:Spc"));
  const Shot& m = At("monthly");
  EXPECT_EQ(m.Row(3), kMonthlyHeader);
  for (int k = 1; k <= 18; ++k) EXPECT_EQ(m.Row(3 + k), "    " + MonthlyRow(k)) << k;
  // The last page: rows 109 to 120, the balance reaching 0.
  for (int k = 109; k <= 120; ++k) EXPECT_EQ(At("last").Row(k - 105), "    " + MonthlyRow(k));
  EXPECT_EQ(At("last").Row(15),
            "    第　 120回       66,666       33,333       99,999            0");
  const Shot& b = At("bonus");
  EXPECT_EQ(b.Row(3), kBonusHeader);
  for (int k = 1; k <= 18; ++k) EXPECT_EQ(b.Row(3 + k), "    " + BonusRow(k)) << k;
  EXPECT_EQ(At("bonus2").Row(4), "    " + BonusRow(19));
  EXPECT_EQ(At("bonus2").Row(5),
            "    第　  20回      100,000       50,000      150,000            0");
}

TEST_F(Sv123Run, AZeroPartIsNeverAskedFor) {
  Run(EnterLoan("10000000", "0", "5", "10") + "key RET\nkey F7\ndump monthly_only\n");
  EXPECT_EQ(At("monthly_only").Row(3), kMonthlyHeader);
  // 15,000,000 interest over 120 months: 83,333 principal and 41,666 interest a month.
  EXPECT_EQ(At("monthly_only").Row(5),
            "    " + ScheduleRowText(2, 83333, 41666, 124999, 9916627 - 83333));
  shots_.clear();
  Run(EnterLoan("10000000", "10000000", "5", "10") + "key RET\nkey F7\ndump bonus_only\n");
  EXPECT_EQ(At("bonus_only").Row(3), kBonusHeader);
  EXPECT_EQ(At("bonus_only").Row(4), "    " + ScheduleRowText(1, 500000, 250000, 750000, 9500000));
}

// B 3,000,000 at 7.25 % over 2 years: the bonus part's results interest INT(3,000,000 x 7.25 x
// 4 / 200) is 435,000, its schedule's INT(3,000,000 x (7.25 / 200) x 4) 434,999. The results
// keep their own after the schedule.
TEST_F(Sv123Run, TheResultsStayAsTheyWereAfterASchedule) {
  Run(EnterLoan("5000000", "3000000", "7.25", "2") +
      "key RET\ndump before\nkey F7\nkey SPACE\ndump bonus\nkey ROLLUP\ndump after\n");
  EXPECT_EQ(At("bonus").Row(4), "    " + ScheduleRowText(1, 750000, 108752, 858752, 2250000));
  EXPECT_EQ(At("bonus").Row(5), "    " + ScheduleRowText(2, 750000, 108749, 858749, 1500000));
  EXPECT_EQ(At("before").Row(14),
            "  総返済金（賞与分）    3,435,000（円）総利息金額（賞与分）      435,000（円）");
  for (int row = 2; row <= 18; ++row) EXPECT_EQ(At("after").Row(row), At("before").Row(row));
}

TEST_F(Sv123Run, TheBonusPartPrintsItsTitleAndHeaderAlsoAfterAPause) {
  // 1,200,000 all in the bonus part at 1 % over 60 years: 120 rows of 10,000 principal and
  // INT(1,200,000 x 0.005) = 6,000 interest; pauses after rows 40 and 81.
  const HeadlessResult r = Run(EnterLoan("1200000", "1200000", "1", "60") +
                               "key RET\nkey F7\nkey F6\nkey RET\nkey RET\nkey RET\n");
  const std::vector<std::string> lines = Lines(r.printer_utf8);
  ASSERT_EQ(lines.size(), 3u + 120u + 4u);
  EXPECT_EQ(lines[0], "◆ローン返済（アドオン毎期返済）の計算");
  EXPECT_EQ(lines[1], "");
  EXPECT_EQ(lines[2], kBonusPrintHeader);
  EXPECT_EQ(lines[3], ScheduleRowText(1, 10000, 6000, 16000, 1190000));
  EXPECT_EQ(lines[43], "");
  EXPECT_EQ(lines[44], kBonusPrintHeader);
  EXPECT_EQ(lines[45], ScheduleRowText(41, 10000, 6000, 16000, 790000));
  EXPECT_EQ(lines[86], "");
  EXPECT_EQ(lines[87], kBonusPrintHeader);
  EXPECT_EQ(lines.back(), ScheduleRowText(120, 10000, 6000, 16000, 0));
}

TEST_F(Sv123Run, SpaceAtAPauseAsksForThePartAgain) {
  const HeadlessResult r = Run(kExample +
                               "key F7\nkey RET\nkey F6\nkey RET\ndump pause\n"
                               "key SPACE\ndump choice\nkey SPACE\ndump bonus\n");
  EXPECT_THAT(At("pause").Row(24), testing::HasSubstr("継続して印刷して良いですか？"));
  EXPECT_THAT(At("choice").Buttons(), ElementsAre("192,336 月別回数:RET", "304,336 期別回数:Spc"));
  EXPECT_EQ(At("bonus").Row(3), kBonusHeader);
  const std::vector<std::string> lines = Lines(r.printer_utf8);
  ASSERT_EQ(lines.size(), 3u + 40u);
  EXPECT_EQ(lines[0], "◆ローン返済（アドオン毎月返済）の計算");
  EXPECT_EQ(lines[3], MonthlyRow(1));
}

TEST_F(Sv123Run, SixtyYearsFillTheMonthlyTable) {
  // 8,000,000 over 720 months at 5 %: pp 11,111, ip 33,333, Ip 24,000,000; row 1 11,191 /
  // 33,573 / 44,764 / 7,988,809; the last page holds rows 703 to 720.
  Run(EnterLoan("10000000", "2000000", "5", "60") +
      "key RET\nkey F7\nkey RET\ndump first\n"
      "key RIGHT\ndump last\n");
  EXPECT_EQ(At("first").Row(4), "    " + ScheduleRowText(1, 11191, 33573, 44764, 7988809));
  EXPECT_EQ(At("last").Row(4), "    " + ScheduleRowText(703, 11111, 33333, 44444, 188887));
  EXPECT_EQ(At("last").Row(21), "    " + ScheduleRowText(720, 11111, 33333, 44444, 0));
}

}  // namespace
}  // namespace sirvel::sv123_test
