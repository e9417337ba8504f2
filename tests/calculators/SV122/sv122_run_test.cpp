// SV122 run headless: start-up from the menu, the period in years with its limit, the
// overflow refusal, the four-line confirmation, the results with the instalment count, the
// printout, the external programs and the way back to the menu.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/calculators/SV122/sv122_fixture.h"

namespace sirvel::sv122_test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

const char kTitle[] = "ローン返済（アドオン毎期返済）の計算";

TEST_F(Sv122Run, StartsFromTheMenuWithItsTitleAndYearsAndGoesBackWithEscape) {
  const HeadlessResult r = Play("dump input\ntype 12\nkey ESC\ndump menu\n", "SV122.EXE");
  EXPECT_THAT(r.programs_started, ElementsAre("SV122.EXE", "SIRVEL2.EXE"));
  const Shot& s = At("input");
  EXPECT_EQ(s.At(1, 3, 36), kTitle);
  EXPECT_EQ(s.Colour(1, 3), 6);
  EXPECT_TRUE(s.CursorShownAt(6, 50));
  // The unit's opening bracket lies under the period box's edge, as the amount's does.
  EXPECT_THAT(s.dump, HasSubstr("(424,144) fg=3 bg=11 年）"));
  EXPECT_THAT(s.dump, HasSubstr("(160,144) fg=3 bg=11   返済期間"));
}

TEST_F(Sv122Run, ConfirmationShowsYearsAndInstalmentsInATallerBox) {
  Run(EnterLoan("1000000", "5.5", "3") + "dump confirm\nkey SPACE\ndump again\n");
  const Shot& s = At("confirm");
  EXPECT_EQ(s.Row(14), Repeat(" ", 23) + "借入金額＝    1,000,000（円）");
  EXPECT_EQ(s.Row(15), Repeat(" ", 23) + "年 利 率＝        5.500（％）");
  EXPECT_EQ(s.Row(16), Repeat(" ", 23) + "返済期間＝            3（年）");
  EXPECT_EQ(s.Row(17), Repeat(" ", 23) + "返済回数＝            6（回）");
  EXPECT_EQ(s.Row(19), Repeat(" ", 28) + "これで宜しいですか？");
  EXPECT_EQ(s.Colour(17, 24), 6);
  // Fill to y 276, the lower edge in colour 7 at 277, the upper one in 6 at 199.
  EXPECT_EQ(s.g.Dot(300, 276), 8);
  EXPECT_EQ(s.g.Dot(300, 277), 7);
  EXPECT_EQ(s.g.Dot(300, 199), 6);
  EXPECT_EQ(s.g.Dot(169, 277), 6);
  EXPECT_EQ(s.g.Dot(425, 277), 7);
  // NO: every field is entered again.
  EXPECT_TRUE(At("again").CursorShownAt(6, 50));
  EXPECT_EQ(At("again").Row(17), "");
}

// The results screen as the Part's example shows it, computed apart: I = INT(1,000,000 x 5.5 x
// 6 / 200) = 165,000, T = 1,165,000, Q = 116.5, M = INT(1,165,000 / 6) = 194,166.
TEST_F(Sv122Run, ResultsShowTheInstalmentCountAndTheHalfYearlyInstalment) {
  Run(EnterLoan("1000000", "5.5", "3") + "key RET\ndump results\n");
  const Shot& s = At("results");
  EXPECT_EQ(s.Row(2), "");
  EXPECT_EQ(s.Row(3), "     借入金額＝    1,000,000（円）");
  EXPECT_EQ(s.Row(4), "     年 利 率＝       5.5000（％）");
  EXPECT_EQ(s.Row(5), "     返済期間＝            3（年）");
  EXPECT_EQ(s.Row(6), "     返済回数＝            6（回）");
  for (int row : {7, 8, 10, 12, 14, 15, 17}) EXPECT_EQ(s.Row(row), "") << row;
  EXPECT_EQ(s.Row(9), Repeat(" ", 26) + "総　返　済　金  1,165,000（円）");
  EXPECT_EQ(s.Row(11), Repeat(" ", 26) + "総　利息　金額    165,000（円）");
  EXPECT_EQ(s.Row(13), Repeat(" ", 26) + "総返済金／借入金  116.500（％）");
  EXPECT_EQ(s.Row(16), Repeat(" ", 13) + "毎 期 の 返済金    194,166（円）");
  EXPECT_EQ(s.Colour(6, 6), 7);  // normal text (item 12 of the sample colours)
  EXPECT_EQ(s.Colour(9, 27), 6);
  EXPECT_EQ(s.Colour(16, 14), 2);
}

struct ResultCase {
  const char* name;
  std::string script;
  const char* period;  // row 5 from column 6
  const char* count;   // row 6
  const char* total;   // row 9 from column 27
  const char* interest;
  const char* ratio;
  const char* instalment;  // row 16 from column 14
};

// Figures computed apart (python3, doubles, in the order I = trunc(P*R*N/200), T = P + I,
// Q = T*100/P, M = trunc(T/N)).
TEST_F(Sv122Run, ResultsOfTheEdgeLoans) {
  const ResultCase cases[] = {
      {"rate 0", EnterLoan("1000000", "0", "3"), "返済期間＝            3（年）",
       "返済回数＝            6（回）", "総　返　済　金  1,000,000（円）",
       "総　利息　金額          0（円）", "総返済金／借入金  100.000（％）",
       "毎 期 の 返済金    166,666（円）"},
      {"one year", EnterLoan("1000001", "3", "1"), "返済期間＝            1（年）",
       "返済回数＝            2（回）", "総　返　済　金  1,030,001（円）",
       "総　利息　金額     30,000（円）", "総返済金／借入金  103.000（％）",
       "毎 期 の 返済金    515,000（円）"},
      {"100 years", EnterLoan("1000000", "1", "100"), "返済期間＝          100（年）",
       "返済回数＝          200（回）", "総　返　済　金  2,000,000（円）",
       "総　利息　金額  1,000,000（円）", "総返済金／借入金  200.000（％）",
       "毎 期 の 返済金     10,000（円）"},
      // E = 9,999,999,998 passes; the totals are wider than their pictures.
      {"just below the limit", EnterLoan("4999999999", "10", "10"), "返済期間＝           10（年）",
       "返済回数＝           20（回）", "総　返　済　金%9,999,999,998（円）",
       "総　利息　金額%4,999,999,999（円）", "総返済金／借入金  200.000（％）",
       "毎 期 の 返済金499,999,999（円）"},
  };
  for (const ResultCase& c : cases) {
    SCOPED_TRACE(c.name);
    shots_.clear();
    Run(c.script + "key RET\ndump results\n");
    const Shot& s = At("results");
    EXPECT_EQ(s.Row(5), Repeat(" ", 5) + c.period);
    EXPECT_EQ(s.Row(6), Repeat(" ", 5) + c.count);
    EXPECT_EQ(s.Row(9), Repeat(" ", 26) + c.total);
    EXPECT_EQ(s.Row(11), Repeat(" ", 26) + c.interest);
    EXPECT_EQ(s.Row(13), Repeat(" ", 26) + c.ratio);
    EXPECT_EQ(s.Row(16), Repeat(" ", 13) + c.instalment);
  }
}

TEST_F(Sv122Run, PeriodAbove100YearsIsRefusedAndTheFieldIsEmptyAgain) {
  Run("type 1000000\nkey RET\ntype 5\nkey RET\ntype 101\ndump refused\ntype 1\ndump next_key\n"
      "key RET\ndump confirm\n");
  const Shot& s = At("refused");
  EXPECT_EQ(s.beeps, 2);
  EXPECT_EQ(s.Row(19), Repeat(" ", 19) + "期間を１００年以下にして下さい。");
  EXPECT_EQ(s.Colour(19, 20), kColourError);
  EXPECT_EQ(s.Row(10), "");
  EXPECT_TRUE(s.CursorShownAt(10, 50));
  // The next key clears the message and starts the field at its first cell.
  EXPECT_EQ(At("next_key").Row(19), "");
  EXPECT_EQ(At("next_key").At(10, 50, 2), "１");
  EXPECT_EQ(At("confirm").Row(16), Repeat(" ", 23) + "返済期間＝            1（年）");
  EXPECT_EQ(At("confirm").Row(17), Repeat(" ", 23) + "返済回数＝            2（回）");
}

TEST_F(Sv122Run, PeriodZeroIsRefusedAnd100IsTaken) {
  Run("type 1000000\nkey RET\ntype 5\nkey RET\ntype 0\nkey RET\ndump zero\n"
      "key BS\ntype 100\ndump confirm\n");
  EXPECT_EQ(At("zero").Row(19), Repeat(" ", 19) + "期間を入力して下さい。");
  EXPECT_EQ(At("confirm").Row(16), Repeat(" ", 23) + "返済期間＝          100（年）");
  EXPECT_EQ(At("confirm").Row(17), Repeat(" ", 23) + "返済回数＝          200（回）");
}

TEST_F(Sv122Run, OverflowIsRefusedAndEveryFieldIsEnteredAgain) {
  // E = 5,000,000,000 x 10 x 20 / 200 + 5,000,000,000 = 10,000,000,000.
  Run(EnterLoan("5000000000", "10", "10") + "dump refused\ntype 1\ndump next_key\n");
  const Shot& s = At("refused");
  EXPECT_EQ(s.beeps, 2);
  EXPECT_EQ(s.Row(19), Repeat(" ", 39) + "計算結果が オーバーフローです。");
  EXPECT_TRUE(s.CursorShownAt(6, 50));
  EXPECT_EQ(s.Row(14), "");
  EXPECT_EQ(At("next_key").Row(19), "");
}

TEST_F(Sv122Run, PrintsTheResultsWithTheInstalmentCount) {
  const HeadlessResult r =
      Run(EnterLoan("1000000", "5.5", "3") + "key RET\nkey F6\ndump prompt\nkey RET\ndump after\n");
  EXPECT_EQ(At("prompt").Row(19), Repeat(" ", 25) + "プリンターの用意は良いですか");
  EXPECT_THAT(
      Lines(r.printer_utf8),
      ElementsAre(
          "◆ローン返済（アドオン毎期返済）の計算", "", "     借入金額＝    1,000,000（円）",
          "     年 利 率＝       5.5000（％）", "     返済期間＝            3（年）",
          "     返済回数＝            6（回）", "", "        総　返　済　金  1,165,000（円）", "",
          "        総　利息　金額    165,000（円）", "", "        総返済金／借入金  116.500（％）",
          "", "", "       毎 期 の 返済金    194,166（円）"));
  EXPECT_EQ(At("after").Row(6), "     返済回数＝            6（回）");
}

TEST_F(Sv122Run, ExternalProgramFromTheResultsBringsThemBackWithTheSameCount) {
  Run(EnterLoan("1000000", "5.5", "3") + "key RET\nkey F1\ndump back\nkey F1\ndump again\n");
  EXPECT_EQ(external_runs_, 2);
  for (const char* name : {"back", "again"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(At(name).Row(5), "     返済期間＝            3（年）");
    EXPECT_EQ(At(name).Row(6), "     返済回数＝            6（回）");
    EXPECT_EQ(At(name).Row(16), Repeat(" ", 13) + "毎 期 の 返済金    194,166（円）");
  }
}

TEST_F(Sv122Run, ExternalProgramsRunWithoutALabelTestAndResume) {
  // Slot 2 has no label: its blank command still goes to the command interpreter, from the
  // period field (which resumes) and from the results' printer prompt (which comes back).
  Run("type 1000000\nkey RET\ntype 5\nkey RET\ntype 1\nkey F2\ndump resumed\ntype 0\nkey RET\n"
      "key RET\nkey F6\nkey F2\ndump prompt\nkey SPACE\ndump results\n");
  EXPECT_EQ(At("resumed").At(6, 36, 16), "　１００００００");
  EXPECT_EQ(At("resumed").At(10, 50, 2), "１");
  EXPECT_EQ(At("prompt").Row(19), Repeat(" ", 25) + "プリンターの用意は良いですか");
  EXPECT_EQ(At("results").Row(5), "     返済期間＝           10（年）");
  EXPECT_EQ(At("results").Row(6), "     返済回数＝           20（回）");
}

}  // namespace
}  // namespace sirvel::sv122_test
