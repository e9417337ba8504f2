// SV112 run headless: the period in years with its limit of 100, the four-line confirmation,
// the overflow refusal, the results with the number of half-yearly instalments and their
// printout, external programs run whether or not a label is registered, and the way back to
// the menu.
#include "tests/calculators/SV111/loan_run.h"

namespace sirvel {
std::unique_ptr<Program> MakeSV112(Runtime& rt);
}  // namespace sirvel

namespace sirvel::loan_run {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

const char kTitle[] = "ローン返済（元金均等毎期返済）の計算";

class Sv112Run : public LoanRun {
 protected:
  Sv112Run() : LoanRun("SV112.EXE", &MakeSV112) {}
};

TEST_F(Sv112Run, InputScreenCountsThePeriodInYears) {
  Play("dump input\n");
  const Shot& s = At("input");
  EXPECT_EQ(s.At(1, 3, 36), kTitle);
  EXPECT_EQ(s.Colour(1, 3), 6);
  EXPECT_TRUE(s.CursorShownAt(6, 50));
  EXPECT_THAT(s.dump, HasSubstr("(160,144) fg=3 bg=11   返済期間"));
  EXPECT_THAT(s.dump, HasSubstr(",144) fg=3 bg=11 年）"));
  EXPECT_EQ(s.Buttons(), calculator_run::kInputButtons);
}

TEST_F(Sv112Run, PeriodsAboveAHundredYearsAndZeroAreRefused) {
  Play(
      "type 1000000\nkey RET\ntype 3\nkey RET\n"
      "type 101\ndump above\n"
      "type 5\ndump retyped\nkey BS\n"
      "type 0\nkey RET\ndump zero\n"
      "type 10\nkey SPACE\ntype 11\ndump corrected_above\n"
      "type 100\ndump hundred\n");
  const Shot& above = At("above");
  EXPECT_EQ(above.Row(19), Repeat(" ", 19) + "期間を１００年以下にして下さい。");
  EXPECT_EQ(above.Colour(19, 20), kColourError);
  EXPECT_EQ(above.beeps, 2);
  EXPECT_EQ(above.Row(10), "");  // the typed digits are gone
  EXPECT_TRUE(above.CursorShownAt(10, 50));
  EXPECT_EQ(above.At(8, 50, 2), "３");  // the rate stays
  EXPECT_EQ(At("retyped").Row(19), "");
  EXPECT_EQ(At("retyped").At(10, 50, 2), "５");
  EXPECT_EQ(At("zero").Row(19), Repeat(" ", 19) + "期間を入力して下さい。");
  EXPECT_EQ(At("zero").At(10, 50, 2), "０");  // the typed digit stays
  // 1, 0, a correction to 1, then 1: the third digit ends the field with 111.
  EXPECT_EQ(At("corrected_above").Row(19), Repeat(" ", 19) + "期間を１００年以下にして下さい。");
  EXPECT_EQ(At("corrected_above").Row(10), "");
  EXPECT_EQ(At("hundred").Row(14), Repeat(" ", 23) + "借入金額＝    1,000,000（円）");
  EXPECT_EQ(At("hundred").Row(16), Repeat(" ", 23) + "返済期間＝          100（年）");
  EXPECT_EQ(At("hundred").Row(17), Repeat(" ", 23) + "返済回数＝          200（回）");
}

TEST_F(Sv112Run, ConfirmationShowsYearsAndInstalmentsAndNoStartsAgain) {
  Play(EnterLoan("1000000", "5.25", "3") + "dump box\nkey SPACE\ndump no\n");
  const Shot& s = At("box");
  EXPECT_EQ(s.Row(14), Repeat(" ", 23) + "借入金額＝    1,000,000（円）");
  EXPECT_EQ(s.Row(15), Repeat(" ", 23) + "年 利 率＝        5.250（％）");
  EXPECT_EQ(s.Row(16), Repeat(" ", 23) + "返済期間＝            3（年）");
  EXPECT_EQ(s.Row(17), Repeat(" ", 23) + "返済回数＝            6（回）");
  EXPECT_EQ(s.Colour(17, 24), 6);
  EXPECT_EQ(s.Row(19), Repeat(" ", 28) + "これで宜しいですか？");
  // The box reaches six dots lower than the monthly calculator's, for its fourth line.
  EXPECT_EQ(s.g.Dot(300, 276), 8);
  EXPECT_EQ(s.g.Dot(300, 277), 7);
  EXPECT_EQ(s.g.Dot(169, 277), 6);
  EXPECT_EQ(s.g.Dot(425, 250), 7);
  EXPECT_EQ(At("no").Row(14), "");
  EXPECT_EQ(At("no").Row(17), "");
  EXPECT_EQ(At("no").g.Dot(300, 277), 11);
  EXPECT_TRUE(At("no").CursorShownAt(6, 50));
}

TEST_F(Sv112Run, OverflowIsRefusedAboveTheLimitOnly) {
  // The payments add up to 9,999,999,998 at rate 0 and to 10,007,499,998 at 0.1 % (python3).
  Play(EnterLoan("9999999999", "0.1", "1") + "dump refused\n" + EnterLoan("9999999999", "0", "1") +
       "dump passed\n");
  ExpectOverflowRefused(At("refused"));
  EXPECT_THAT(At("passed").Row(19), HasSubstr("これで宜しいですか？"));
}

TEST_F(Sv112Run, ResultsShowTheTotalsBelowTheInstalmentCount) {
  struct Case {
    const char *amount, *rate, *years;
    const char *total, *interest, *ratio;
  } cases[] = {
      // Figures computed independently with python3 (see half_yearly_figures_test.cpp).
      {"1000000", "3", "3", "  1,052,496", "     52,496", "  105.250"},
      {"100", "50", "1", "        137", "         37", "  137.000"},
      // The payments fall a yen short of the amount; the amount is shown.
      {"1000001", "0", "1", "  1,000,001", "          0", "  100.000"},
      {"1000000", "5", "1", "  1,037,499", "     37,499", "  103.750"},
      {"123456789", "7.25", "15", "192,824,058", " 69,367,269", "  156.187"},
      {"50000", "200", "100", "  5,075,000", "  5,025,000", "10150.000"},
      // Wider than its picture: every digit is kept behind the run time's "%".
      {"9999999999", "0", "100", "%9,999,999,999", "          0", "  100.000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.amount);
    Play(EnterLoan(c.amount, c.rate, c.years) + "key RET\ndump results\n");
    const Shot& s = At("results");
    ExpectTotals(s, 10, 21, c.total, c.interest, c.ratio);
    EXPECT_EQ(s.Colour(10, 22), 6);
    EXPECT_EQ(s.Colour(14, 22), 6);
    for (int row : {2, 7, 8, 9, 11, 13, 15, 16}) EXPECT_EQ(s.Row(row), "") << row;
  }
  const Shot& s = At("results");
  EXPECT_EQ(s.Row(3), "     借入金額＝9,999,999,999（円）");
  EXPECT_EQ(s.Row(4), "     年 利 率＝       0.0000（％）");
  EXPECT_EQ(s.Row(5), "     返済期間＝          100（年）");
  EXPECT_EQ(s.Row(6), "     返済回数＝          200（回）");
  EXPECT_EQ(s.Colour(6, 6), 7);  // the colour code of normal text
  EXPECT_EQ(s.Buttons(), calculator_run::kResultsButtons);
}

TEST_F(Sv112Run, PrintsTheResultsPage) {
  const HeadlessResult r = Play(EnterLoan("1000000", "3", "3") +
                                "key RET\nkey F6\ndump prompt\nkey SPACE\ndump back\n"
                                "key F6\nkey RET\ndump printed\n");
  const Shot& p = At("prompt");
  EXPECT_EQ(p.Row(19), Repeat(" ", 25) + "プリンターの用意は良いですか");
  EXPECT_EQ(p.Colour(19, 26), kColourPrompt);
  EXPECT_EQ(p.Buttons(), calculator_run::kPrinterPromptButtons);
  EXPECT_THAT(At("back").Row(10), HasSubstr("1,052,496"));
  EXPECT_THAT(At("printed").Row(10), HasSubstr("1,052,496"));
  EXPECT_THAT(
      Lines(r.printer_utf8),
      ElementsAre("◆ローン返済（元金均等毎期返済）の計算", "", "     借入金額＝    1,000,000（円）",
                  "     年 利 率＝       3.0000（％）", "     返済期間＝            3（年）",
                  "     返済回数＝            6（回）", "", "", "",
                  "        総　返　済　金  1,052,496（円）", "",
                  "        総　利息　金額     52,496（円）", "",
                  "        総返済金／借入金  105.250（％）"));
}

// Slot 1 holds a command under a blank label: the program runs all the same, from the
// results and from their printer prompt, and each comes back where it was.
TEST_F(Sv112Run, ExternalProgramsFromTheResultsAndTheirPrinterPrompt) {
  WriteConfig(ConfigWithProgram("EXTPROG", ""));
  config_after_external_ = ConfigWithProgram("EXTPROG", "");
  config_after_external_.replace(256 + 4, 3, " 12");  // the restart reads the new colour
  const HeadlessResult r = Play(EnterLoan("1000000", "3", "3") +
                                "key RET\nkey F1\ndump results\nkey F6\nkey F1\ndump prompt\n"
                                "key RET\n");
  EXPECT_EQ(external_runs_, 2);
  const Shot& s = At("results");
  EXPECT_EQ(s.g.Palette(1), 12);
  EXPECT_EQ(s.Row(19), "");
  EXPECT_EQ(s.beeps, 0);
  EXPECT_EQ(s.At(1, 3, 36), kTitle);
  EXPECT_EQ(s.Row(6), "     返済回数＝            6（回）");
  EXPECT_EQ(s.Row(10), Repeat(" ", 21) + "総　返　済　金  1,052,496（円）");
  EXPECT_EQ(At("prompt").Row(19), Repeat(" ", 25) + "プリンターの用意は良いですか");
  EXPECT_THAT(r.printer_utf8, HasSubstr("     返済回数＝            6（回）"));
  EXPECT_THAT(r.programs_started, ElementsAre("SV112.EXE", "EXTPROG.EXE", "EXTPROG.EXE"));
}

// After a program run from the period field the field resumes; the count of instalments is
// taken from the years once, when the field ends.
TEST_F(Sv112Run, ExternalProgramFromThePeriodFieldResumesIt) {
  Play(
      "type 5000000\nkey RET\ntype 2.5\nkey RET\ntype 2\nkey F1\ndump period\ntype 5\n"
      "key RET\ndump confirm\nkey RET\ndump results\n");
  EXPECT_EQ(external_runs_, 1);
  EXPECT_EQ(At("period").At(6, 36, 16), "　５００００００");
  EXPECT_EQ(At("period").At(8, 46, 6), "２．５");
  EXPECT_EQ(At("period").At(10, 50, 2), "２");
  EXPECT_EQ(At("confirm").Row(16), Repeat(" ", 23) + "返済期間＝           25（年）");
  EXPECT_EQ(At("confirm").Row(17), Repeat(" ", 23) + "返済回数＝           50（回）");
  EXPECT_EQ(At("results").Row(6), "     返済回数＝           50（回）");
}

TEST_F(Sv112Run, EscapeAndF10LeaveFromEveryScreen) {
  const std::string loan = EnterLoan("1000000", "3", "3") + "key RET\n";
  ExpectEachGoesToTheMenu({"type 1000\nkey RET\ntype 5\nkey RET\ntype 1\nkey ESC\n",
                           loan + "key ESC\n", loan + "key F6\nkey ESC\n", loan + Click(420, 344)});
  ExpectEachEndsTheSuite({"type 12\nkey F10\n", loan + "key F10\n", loan + "key F6\nkey F10\n",
                          loan + Click(540, 344)});
}

}  // namespace
}  // namespace sirvel::loan_run
