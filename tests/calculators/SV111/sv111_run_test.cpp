// SV111 run headless: the input screen, the confirmation with its three-decimal rate, the
// overflow refusal, the results and their printout, external programs run whether or not a
// label is registered (from the fields, the results and the results' printer prompt), and the
// way back to the menu.
#include "tests/calculators/SV111/loan_run.h"

namespace sirvel {
std::unique_ptr<Program> MakeSV111(Runtime& rt);
}  // namespace sirvel

namespace sirvel::loan_run {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

const char kTitle[] = "ローン返済（元金均等毎月返済）の計算";

class Sv111Run : public LoanRun {
 protected:
  Sv111Run() : LoanRun("SV111.EXE", &MakeSV111) {}
};

TEST_F(Sv111Run, InputScreenAndEscapeToTheMenu) {
  const HeadlessResult r = Play("dump input\ntype 12\nkey ESC\n");
  const Shot& s = At("input");
  EXPECT_EQ(s.At(1, 3, 36), kTitle);
  EXPECT_EQ(s.Colour(1, 3), 6);
  EXPECT_EQ(s.At(1, 70, 10), "2026/12/21");
  EXPECT_TRUE(s.CursorShownAt(6, 50));
  EXPECT_THAT(s.dump, HasSubstr("(160,80) fg=3 bg=11   借入金額"));
  EXPECT_THAT(s.dump, HasSubstr("(160,144) fg=3 bg=11   返済期間"));
  EXPECT_EQ(s.Buttons(), calculator_run::kInputButtons);
  EXPECT_THAT(r.programs_started, ElementsAre("SV111.EXE", "SIRVEL2.EXE"));
}

TEST_F(Sv111Run, ConfirmationShowsTheRateWithThreeDecimalsAndNoStartsAgain) {
  Play(EnterLoan("1000000", "5.25", "7") + "dump box\nkey SPACE\ndump no\n" +
       EnterLoan("2000", "0", "12") + "dump again\n");
  const Shot& s = At("box");
  EXPECT_EQ(s.Row(14), Repeat(" ", 23) + "借入金額＝    1,000,000（円）");
  EXPECT_EQ(s.Row(15), Repeat(" ", 23) + "年 利 率＝        5.250（％）");
  EXPECT_EQ(s.Row(16), Repeat(" ", 23) + "返済期間＝            7（カ月）");
  EXPECT_EQ(s.Row(19), Repeat(" ", 28) + "これで宜しいですか？");
  EXPECT_EQ(s.Colour(19, 29), kColourPrompt);
  EXPECT_EQ(s.g.Dot(200, 230), 8);
  EXPECT_EQ(At("no").Row(14), "");
  EXPECT_EQ(At("no").Row(19), "");
  EXPECT_EQ(At("no").g.Dot(200, 230), 11);
  EXPECT_TRUE(At("no").CursorShownAt(6, 50));
  EXPECT_EQ(At("again").Row(15), Repeat(" ", 23) + "年 利 率＝        0.000（％）");
}

TEST_F(Sv111Run, OverflowIsRefusedAboveTheLimitOnly) {
  // One month at 1.2 %: int((1 * 1.2 / 1200 + 1) * A / 1) is 9999999999 for A = 9990009990
  // and 10000000000 for A = 9990009991 (python3).
  Play(EnterLoan("9990009991", "1.2", "1") + "dump refused\n" +
       EnterLoan("9990009990", "1.2", "1") + "dump passed\nkey SPACE\n" +
       EnterLoan("9999999999", "0", "999") + "dump rate_zero\nkey SPACE\n" +
       EnterLoan("9999999999", "0.001", "1") + "dump any_rate\n");
  const std::string message = Repeat(" ", 39) + "計算結果が オーバーフローです。";
  ExpectOverflowRefused(At("refused"));
  EXPECT_THAT(At("passed").Row(19), HasSubstr("これで宜しいですか？"));
  EXPECT_THAT(At("rate_zero").Row(19), HasSubstr("これで宜しいですか？"));
  EXPECT_EQ(At("any_rate").Row(19), message);
}

TEST_F(Sv111Run, ResultsShowTheTotalsAndNoInstalmentLine) {
  struct Case {
    const char *amount, *rate, *months;
    const char *total, *interest, *ratio;
  } cases[] = {
      {"1000000", "5", "7", "  1,016,663", "     16,663", "  101.666"},
      // The payments add up to 999,999; the amount is shown.
      {"1000000", "0", "3", "  1,000,000", "          0", "  100.000"},
      {"1000", "5.4", "7", "      1,015", "         15", "  101.500"},
      // Two payments whose exact value is whole come out a yen lower in doubles.
      {"1200000", "6", "12", "  1,238,998", "     38,998", "  103.250"},
      // Less than a yen of principal a month: the amount is repaid all the same.
      {"5", "12", "12", "          5", "          0", "  100.000"},
      // Wider than its picture: every digit is kept behind the run time's "%".
      {"9999999999", "0", "999", "%9,999,999,999", "          0", "  100.000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.amount);
    Play(EnterLoan(c.amount, c.rate, c.months) + "key RET\ndump results\n");
    const Shot& s = At("results");
    ExpectTotals(s, 9, 21, c.total, c.interest, c.ratio);
    EXPECT_EQ(s.Colour(9, 22), 6);
    for (int row : {6, 7, 8, 10, 12, 14, 15, 16, 17}) EXPECT_EQ(s.Row(row), "") << row;
  }
  const Shot& s = At("results");
  EXPECT_EQ(s.Row(3), "     借入金額＝9,999,999,999（円）");
  EXPECT_EQ(s.Row(4), "     年 利 率＝       0.0000（％）");
  EXPECT_EQ(s.Row(5), "     返済期間＝          999（カ月）");
  EXPECT_EQ(s.Buttons(), calculator_run::kResultsButtons);
}

TEST_F(Sv111Run, RetOnTheResultsStartsANewCalculation) {
  Play(EnterLoan("1000000", "5", "7") + "key RET\nkey RET\ndump input\n");
  EXPECT_EQ(At("input").Row(9), "");
  EXPECT_TRUE(At("input").CursorShownAt(6, 50));
}

TEST_F(Sv111Run, PrintsTheResultsPage) {
  const HeadlessResult r = Play(EnterLoan("1000000", "5", "7") +
                                "key RET\nkey F6\ndump prompt\nkey SPACE\ndump back\n"
                                "key F6\nkey RET\ndump printed\n");
  const Shot& p = At("prompt");
  EXPECT_EQ(p.Row(19), Repeat(" ", 25) + "プリンターの用意は良いですか");
  EXPECT_EQ(p.Colour(19, 26), kColourPrompt);
  EXPECT_EQ(p.Buttons(), calculator_run::kPrinterPromptButtons);
  EXPECT_THAT(At("back").Row(9), HasSubstr("1,016,663"));
  EXPECT_THAT(At("printed").Row(9), HasSubstr("1,016,663"));
  EXPECT_THAT(
      Lines(r.printer_utf8),
      ElementsAre("◆ローン返済（元金均等毎月返済）の計算", "", "     借入金額＝    1,000,000（円）",
                  "     年 利 率＝       5.0000（％）", "     返済期間＝            7（カ月）", "",
                  "", "", "        総　返　済　金  1,016,663（円）", "",
                  "        総　利息　金額     16,663（円）", "",
                  "        総返済金／借入金  101.666（％）"));
}

// Slot 1 holds a command under a blank label: the program runs all the same.
TEST_F(Sv111Run, ExternalProgramsRunWithoutARegisteredLabel) {
  WriteConfig(ConfigWithProgram("EXTPROG", ""));
  config_after_external_ = ConfigWithProgram("EXTPROG", "");
  config_after_external_.replace(256 + 4, 3, " 12");  // the restart reads the new colour
  Play(EnterLoan("1000000", "5", "7") + "key RET\nkey F1\ndump results\n");
  EXPECT_EQ(external_runs_, 1);
  const Shot& s = At("results");
  EXPECT_EQ(s.g.Palette(1), 12);
  EXPECT_EQ(s.Row(19), "");
  EXPECT_EQ(s.beeps, 0);
  EXPECT_EQ(s.At(1, 3, 36), kTitle);
  EXPECT_EQ(s.Row(9), Repeat(" ", 21) + "総　返　済　金  1,016,663（円）");
}

TEST_F(Sv111Run, ExternalProgramFromTheResultsPrinterPromptComesBackToThePrompt) {
  const HeadlessResult r =
      Play(EnterLoan("1000000", "5", "7") + "key RET\nkey F6\nkey F1\ndump prompt\nkey RET\n");
  EXPECT_EQ(external_runs_, 1);
  EXPECT_EQ(At("prompt").Row(19), Repeat(" ", 25) + "プリンターの用意は良いですか");
  EXPECT_EQ(At("prompt").Buttons(), calculator_run::kPrinterPromptButtons);
  EXPECT_THAT(r.printer_utf8, HasSubstr("        総　返　済　金  1,016,663（円）"));
  EXPECT_THAT(r.programs_started, ElementsAre("SV111.EXE", "EXTPROG.EXE"));
}

TEST_F(Sv111Run, ExternalProgramsFromTheFieldsComeBackIntoTheSameField) {
  WriteConfig(ConfigWithProgram("EXTPROG", ""));
  Play(
      "type 12\nkey F1\ndump amount\nkey RET\ntype 3.\nkey F1\ndump rate\ntype 5\nkey RET\n"
      "type 1\nkey F1\ndump period\ntype 2\nkey RET\ndump confirm\n");
  EXPECT_EQ(external_runs_, 3);
  EXPECT_EQ(At("amount").Row(19), "");
  EXPECT_EQ(At("amount").At(6, 48, 4), "１２");
  EXPECT_EQ(At("rate").At(6, 46, 6), "　１２");
  EXPECT_EQ(At("rate").At(8, 48, 4), "３．");
  EXPECT_EQ(At("period").At(8, 44, 8), "　３．５");
  EXPECT_EQ(At("period").At(10, 50, 2), "１");
  EXPECT_EQ(At("confirm").Row(14), Repeat(" ", 23) + "借入金額＝           12（円）");
  EXPECT_EQ(At("confirm").Row(15), Repeat(" ", 23) + "年 利 率＝        3.500（％）");
  EXPECT_EQ(At("confirm").Row(16), Repeat(" ", 23) + "返済期間＝           12（カ月）");
}

// An empty slot hands its blank command to the command interpreter: no message, and the
// program restarts into the field.
TEST_F(Sv111Run, AnEmptySlotShowsNoMessage) {
  Play(
      "type 12\nkey F2\ndump field\ntype 3\nkey RET\ntype 5\nkey RET\ntype 7\nkey RET\n"
      "key RET\nkey F3\ndump results\n");
  EXPECT_EQ(external_runs_, 0);
  EXPECT_EQ(At("field").Row(19), "");
  EXPECT_EQ(At("field").beeps, 0);
  EXPECT_EQ(At("field").At(6, 48, 4), "１２");
  EXPECT_EQ(At("results").Row(19), "");
  EXPECT_EQ(At("results").Row(3), "     借入金額＝          123（円）");
}

TEST_F(Sv111Run, EscapeAndF10LeaveFromEveryScreen) {
  const std::string loan = EnterLoan("1000000", "5", "7") + "key RET\n";
  ExpectEachGoesToTheMenu({"type 1000\nkey RET\ntype 5\nkey ESC\n", loan + "key ESC\n",
                           loan + "key F6\nkey ESC\n", loan + "key F7\nkey ESC\n",
                           loan + Click(420, 344)});
  ExpectEachEndsTheSuite({"type 12\nkey F10\n", loan + "key F10\n", loan + "key F6\nkey F10\n",
                          loan + Click(540, 344)});
}

}  // namespace
}  // namespace sirvel::loan_run
