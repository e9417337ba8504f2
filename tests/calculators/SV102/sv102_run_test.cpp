// SV102 run headless: what differs from the monthly calculator on its screens. The period in
// years with the instalment count beside it, the overflow refusal on row 20, the results and
// their printout, the empty slot's message that stays, and the restart after an external
// program.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/calculators/SV102/sv102_fixture.h"

namespace sirvel::sv102_test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

const char kTitle[] = "ローン返済（元利均等毎期返済）の計算";

TEST_F(Sv102Run, InputPanelAndConfirmationCountInYearsAndHalfYears) {
  Run(EnterLoan("10000000", "5", "10") + "dump confirm\n");
  const Shot& s = At("confirm");
  EXPECT_EQ(s.At(1, 3, 36), kTitle);
  // The cell box's edge at x 408 covers the unit's first character.
  EXPECT_THAT(s.dump, HasSubstr("(424,144) fg=3 bg=11 年）"));
  EXPECT_EQ(s.Row(14), Repeat(" ", 23) + "借入金額＝   10,000,000（円）");
  EXPECT_EQ(s.Row(15), Repeat(" ", 23) + "年 利 率＝       5.0000（％）");
  EXPECT_EQ(s.Row(16), Repeat(" ", 23) + "返済期間＝           10（年）");
  EXPECT_EQ(s.Row(17), Repeat(" ", 23) + "返済回数＝           20（回）");
  EXPECT_EQ(s.Row(19), Repeat(" ", 28) + "これで宜しいですか？");
  // The box is six dots taller than the monthly calculator's, for the fourth line.
  EXPECT_EQ(s.g.Dot(200, 276), 8);
  EXPECT_EQ(s.g.Dot(200, 277), 7);
  EXPECT_EQ(s.g.Dot(169, 277), 6);
  EXPECT_EQ(s.g.Dot(425, 277), 7);
}

TEST_F(Sv102Run, ResultsAndTheirPrintout) {
  const HeadlessResult r = Run(EnterLoan("10000000", "5", "10") +
                               "key RET\ndump results\nkey F6\nkey RET\ndump printed\n");
  const Shot& s = At("results");
  EXPECT_EQ(s.Row(3), "     借入金額＝   10,000,000（円）");
  EXPECT_EQ(s.Row(4), "     年 利 率＝       5.0000（％）");
  EXPECT_EQ(s.Row(5), "     返済期間＝           10（年）");
  EXPECT_EQ(s.Row(6), "     返済回数＝           20（回）");
  EXPECT_EQ(s.Row(7), "");
  EXPECT_EQ(s.Row(9), Repeat(" ", 21) + "総　返　済　金 12,829,426（円）");
  EXPECT_EQ(s.Colour(9, 22), 6);
  EXPECT_EQ(s.Row(11), Repeat(" ", 21) + "総　利息　金額  2,829,426（円）");
  EXPECT_EQ(s.Row(13), Repeat(" ", 21) + "総返済金／借入金  128.294（％）");
  EXPECT_EQ(s.Row(15), "");
  EXPECT_EQ(s.Row(16), Repeat(" ", 8) + "毎回の返済金額    641,471（円）");
  EXPECT_EQ(s.Colour(16, 9), 2);
  EXPECT_EQ(At("printed").dump, s.dump);
  EXPECT_THAT(
      Lines(r.printer_utf8),
      ElementsAre("◆ローン返済（元利均等毎期返済）の計算", "", "     借入金額＝   10,000,000（円）",
                  "     年 利 率＝       5.0000（％）", "     返済期間＝           10（年）",
                  "     返済回数＝           20（回）", "", "",
                  "        総　返　済　金   12,829,426（円）", "",
                  "        総　利息　金額    2,829,426（円）", "",
                  "       総返済金／借入金     128.294（％）", "",
                  "         毎回の返済金額      641,471（円）"));
}

TEST_F(Sv102Run, RateZeroAndTheShortestAndLongestPeriods) {
  Run(EnterLoan("10000000", "0", "10") + "key RET\ndump zero\nkey RET\n" +
      EnterLoan("1000000", "2", "1") + "key RET\ndump one_year\nkey RET\n" +
      EnterLoan("1000000", "1", "999") + "dump longest\n");
  EXPECT_EQ(At("zero").Row(9), Repeat(" ", 21) + "総　返　済　金 10,000,000（円）");
  EXPECT_EQ(At("zero").Row(11), Repeat(" ", 21) + "総　利息　金額          0（円）");
  EXPECT_EQ(At("zero").Row(13), Repeat(" ", 21) + "総返済金／借入金  100.000（％）");
  EXPECT_EQ(At("zero").Row(16), Repeat(" ", 8) + "毎回の返済金額    500,000（円）");
  EXPECT_EQ(At("one_year").Row(6), "     返済回数＝            2（回）");
  // 1998 is wider than the picture: the run time's overflow form.
  EXPECT_EQ(At("longest").Row(16), Repeat(" ", 23) + "返済期間＝          999（年）");
  EXPECT_EQ(At("longest").Row(17), Repeat(" ", 23) + "返済回数＝          %1998（回）");
}

TEST_F(Sv102Run, OverflowIsRefusedOnRowTwentyUntilThePeriodFieldStarts) {
  // At rate 0 the estimate is the amount times the count: 500,000,000 yen over 20 half-years
  // is refused though it repays only itself.
  Run(EnterLoan("500000000", "0", "10") + "dump refused\ntype 1000\nkey RET\ntype 1\n" +
      "dump during_rate\nkey RET\ndump period\ntype 10\nkey RET\ndump box\nkey SPACE\n" +
      EnterLoan("499999999", "0", "10") + "dump accepted\n");
  const std::string message = Repeat(" ", 39) + "計算結果が オーバーフローです。";
  EXPECT_EQ(At("refused").Row(20), message);
  EXPECT_EQ(At("refused").Colour(20, 40), kColourError);
  EXPECT_EQ(At("refused").Row(19), "");
  EXPECT_EQ(At("refused").beeps, 2);
  EXPECT_EQ(At("refused").Row(6), "");
  EXPECT_TRUE(At("refused").CursorShownAt(6, 50));
  EXPECT_EQ(At("during_rate").Row(20), message);
  EXPECT_EQ(At("period").Row(20), "");
  EXPECT_TRUE(At("period").CursorShownAt(10, 50));
  EXPECT_THAT(At("box").Row(19), HasSubstr("これで宜しいですか？"));
  EXPECT_THAT(At("accepted").Row(19), HasSubstr("これで宜しいですか？"));
}

TEST_F(Sv102Run, PrincipalNeverRepaidShowsTheRefusal) {
  // 1998 half-years at 200 %: the instalment is exactly the interest.
  Run(EnterLoan("1000000", "200", "999") + "key RET\ndump cannot\nkey F7\nkey RET\ndump input\n");
  const Shot& s = At("cannot");
  EXPECT_EQ(s.Row(6), "     返済回数＝          %1998（回）");
  EXPECT_EQ(s.Row(9), Repeat(" ", 13) + "元金の返済が不可能です。");
  EXPECT_EQ(s.Colour(9, 14), kColourError);
  EXPECT_EQ(s.Buttons(), calculator_run::kCannotRepayButtons);
  EXPECT_TRUE(At("input").CursorShownAt(6, 50));
}

TEST_F(Sv102Run, AnEmptySlotsMessageStaysWhileTheResultsWait) {
  Run(EnterLoan("10000000", "5", "10") + "key RET\nkey F2\ndump empty\ntype x\ndump other_key\n" +
      Click(320, 200) + "dump click\n");
  const std::string message = Repeat(" ", 27) + "外部プログラムが未登録";
  EXPECT_EQ(At("empty").Row(19), message);
  EXPECT_EQ(At("other_key").Row(19), message);
  EXPECT_EQ(At("click").Row(19), message);
  EXPECT_EQ(At("click").Row(16), Repeat(" ", 8) + "毎回の返済金額    641,471（円）");
  EXPECT_EQ(external_runs_, 0);
}

TEST_F(Sv102Run, AfterAnExternalProgramTheResultsKeepTheirYearsAndCount) {
  const HeadlessResult r =
      Run(EnterLoan("10000000", "5", "10") + "key RET\ndump before\nkey F1\ndump after\n");
  EXPECT_EQ(external_runs_, 1);
  EXPECT_EQ(At("after").Row(5), "     返済期間＝           10（年）");
  EXPECT_EQ(At("after").Row(6), "     返済回数＝           20（回）");
  for (int row = 2; row <= 24; ++row) EXPECT_EQ(At("after").Row(row), At("before").Row(row));
  EXPECT_THAT(r.programs_started, ElementsAre("SV102.EXE", "EXTPROG.EXE"));
}

TEST_F(Sv102Run, EscapeFromTheResultsGoesBackToTheMenu) {
  const HeadlessResult r = Run(EnterLoan("10000000", "5", "10") + "key RET\nkey ESC\n");
  EXPECT_THAT(r.programs_started, ElementsAre("SV102.EXE", "SIRVEL2.EXE"));
}

}  // namespace
}  // namespace sirvel::sv102_test
