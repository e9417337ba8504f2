// SV121 run headless: the input screen, the confirmation, the overflow refusal, the results
// with the monthly instalment and their printout, external programs from the results and its
// printer prompt, the schedule with the first instalment carrying both residues, and the
// results showing the schedule's total and ratio afterwards.
#include "tests/calculators/SV111/loan_run.h"

namespace sirvel {
std::unique_ptr<Program> MakeSV121(Runtime& rt);
}  // namespace sirvel

namespace sirvel::loan_run {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

const char kTitle[] = "ローン返済（アドオン毎月返済）の計算";
const char kPrintTitle[] = "◆ローン返済（アドオン毎月返済）の計算";
const char kPrintHeader[] = "返済回（月） 返済元金　   　返済利息    返済額計　　借入金残高 ";

class Sv121Run : public LoanRun {
 protected:
  Sv121Run() : LoanRun("SV121.EXE", &MakeSV121) {}
};

TEST_F(Sv121Run, InputScreenConfirmationAndEscapeToTheMenu) {
  const HeadlessResult r = Play("dump input\n" + EnterLoan("1000000", "6", "12") +
                                "dump box\nkey SPACE\ndump no\ntype 5\nkey ESC\n");
  EXPECT_EQ(At("input").At(1, 3, 36), kTitle);
  EXPECT_TRUE(At("input").CursorShownAt(6, 50));
  EXPECT_THAT(At("input").Buttons(), testing::Contains("48,358 外部１  :f.1"));
  const Shot& s = At("box");
  EXPECT_EQ(s.Row(14), Repeat(" ", 23) + "借入金額＝    1,000,000（円）");
  EXPECT_EQ(s.Row(15), Repeat(" ", 23) + "年 利 率＝        6.000（％）");
  EXPECT_EQ(s.Row(16), Repeat(" ", 23) + "返済期間＝           12（カ月）");
  EXPECT_EQ(s.Row(19), Repeat(" ", 28) + "これで宜しいですか？");
  EXPECT_EQ(At("no").Row(14), "");
  EXPECT_TRUE(At("no").CursorShownAt(6, 50));
  EXPECT_THAT(r.programs_started, ElementsAre("SV121.EXE", "SIRVEL2.EXE"));
}

TEST_F(Sv121Run, OverflowIsRefusedAboveTheLimitOnly) {
  // ((A * 1.2) * 1) / 1200 + A is 9999999998.989 for A = 9990009989 and 9999999999.99 for
  // A = 9990009990 (python3).
  Play(EnterLoan("9990009990", "1.2", "1") + "dump refused\n" +
       EnterLoan("9990009989", "1.2", "1") + "dump passed\nkey SPACE\n" +
       EnterLoan("9999999999", "0", "999") + "dump rate_zero\n");
  EXPECT_EQ(At("refused").Row(19), Repeat(" ", 39) + "計算結果が オーバーフローです。");
  EXPECT_EQ(At("refused").beeps, 2);
  EXPECT_TRUE(At("refused").CursorShownAt(6, 50));
  EXPECT_THAT(At("passed").Row(19), HasSubstr("これで宜しいですか？"));
  EXPECT_THAT(At("rate_zero").Row(19), HasSubstr("これで宜しいですか？"));
}

TEST_F(Sv121Run, ResultsShowTheTotalsAndTheMonthlyInstalment) {
  struct Case {
    const char *amount, *rate, *months;
    const char *total, *interest, *ratio, *instalment;
  } cases[] = {
      {"1000000", "6", "12", "  1,060,000", "     60,000", "  106.000", "     88,333"},
      {"100000", "0.09", "12", "    100,090", "         90", "  100.090", "      8,340"},
      {"1000000", "0", "7", "  1,000,000", "          0", "  100.000", "    142,857"},
      // Less than a yen a month.
      {"5", "6", "12", "          5", "          0", "  100.000", "          0"},
      {"9999999999", "0", "999", "%9,999,999,999", "          0", "  100.000", " 10,010,010"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.amount);
    Play(EnterLoan(c.amount, c.rate, c.months) + "key RET\ndump results\n");
    const Shot& s = At("results");
    ExpectTotals(s, 8, 26, c.total, c.interest, c.ratio);
    EXPECT_EQ(s.Row(15), Repeat(" ", 13) + "毎 月 の 返済金" + c.instalment + "（円）");
    EXPECT_EQ(s.Colour(8, 27), 6);
    EXPECT_EQ(s.Colour(15, 14), 2);
    for (int row : {6, 7, 9, 11, 13, 14, 16, 17}) EXPECT_EQ(s.Row(row), "") << row;
  }
  EXPECT_EQ(At("results").Row(3), "     借入金額＝9,999,999,999（円）");
  EXPECT_EQ(At("results").Row(5), "     返済期間＝          999（カ月）");
}

TEST_F(Sv121Run, PrintsTheResultsPageAndExternalProgramsComeBackToThePrompt) {
  const HeadlessResult r = Play(EnterLoan("1000000", "6", "12") +
                                "key RET\nkey F6\nkey F1\ndump prompt\nkey RET\ndump printed\n");
  EXPECT_EQ(external_runs_, 1);
  EXPECT_EQ(At("prompt").Row(19), Repeat(" ", 25) + "プリンターの用意は良いですか");
  EXPECT_THAT(At("printed").Row(15), HasSubstr("88,333"));
  EXPECT_THAT(
      Lines(r.printer_utf8),
      ElementsAre(kPrintTitle, "", "     借入金額＝    1,000,000（円）",
                  "     年 利 率＝       6.0000（％）", "     返済期間＝           12（カ月）", "",
                  "        総　返　済　金  1,060,000（円）", "",
                  "        総　利息　金額     60,000（円）", "",
                  "        総返済金／借入金  106.000（％）", "", "",
                  "       毎 月 の 返済金     88,333（円）"));
}

TEST_F(Sv121Run, ExternalProgramsRunWithoutARegisteredLabel) {
  WriteConfig(ConfigWithProgram("EXTPROG", ""));
  Play(
      "type 7\nkey F1\ndump field\nkey RET\ntype 6\nkey RET\ntype 12\nkey RET\nkey RET\n"
      "key F1\ndump results\nkey F2\ndump empty\n");
  EXPECT_EQ(external_runs_, 2);
  EXPECT_EQ(At("field").At(6, 50, 2), "７");
  EXPECT_EQ(At("field").Row(19), "");
  EXPECT_EQ(At("results").Row(15), Repeat(" ", 13) + "毎 月 の 返済金          0（円）");
  EXPECT_EQ(At("empty").Row(19), "");
  EXPECT_EQ(At("empty").beeps, 0);
}

TEST_F(Sv121Run, TheScheduleSetsTheTotalAndTheRatioAgain) {
  // The schedule's interest, int((100000 * (0.09 / 1200)) * 12), is 89; the results' is 90.
  Play(EnterLoan("100000", "0.09", "12") +
       "key RET\nkey F7\ndump view\nkey ROLLUP\ndump results\n");
  const Shot& v = At("view");
  EXPECT_EQ(v.Row(4), "    " + RowText("   1回", {"8,337", "12", "8,349", "91,663"}));
  EXPECT_EQ(v.Row(5), "    " + RowText("   2回", {"8,333", "7", "8,340", "83,330"}));
  EXPECT_EQ(v.Row(15), "    " + RowText("  12回", {"8,333", "7", "8,340", "0"}));
  EXPECT_EQ(v.Buttons(), calculator_run::kOnePageViewButtons);
  const Shot& s = At("results");
  EXPECT_EQ(s.Row(8), Repeat(" ", 26) + "総　返　済　金    100,089（円）");
  EXPECT_EQ(s.Row(10), Repeat(" ", 26) + "総　利息　金額         90（円）");
  EXPECT_EQ(s.Row(12), Repeat(" ", 26) + "総返済金／借入金  100.089（％）");
  EXPECT_EQ(s.Row(15), Repeat(" ", 13) + "毎 月 の 返済金      8,340（円）");
}

TEST_F(Sv121Run, PagesToTheLastOf999Rows) {
  Play(EnterLoan("3333333", "2.345", "999") +
       "key RET\nkey F7\ndump first\nkey RIGHT\ndump last\n");
  EXPECT_EQ(At("first").Row(4),
            "    " + RowText("   1回", {"4,005", "7,400", "11,405", "3,329,328"}));
  EXPECT_EQ(At("last").Row(4), "    " + RowText(" 991回", {"3,336", "6,513", "9,849", "26,688"}));
  EXPECT_EQ(At("last").Row(12), "    " + RowText(" 999回", {"3,336", "6,513", "9,849", "0"}));
  EXPECT_EQ(At("last").Row(13), "");
}

TEST_F(Sv121Run, PrintsEveryRowAndAnotherKeyAtThePauseGoesOnWithoutTheHeader) {
  const HeadlessResult r = Play(EnterLoan("1000000", "6", "45") +
                                "key RET\nkey F7\nkey F6\nkey RET\ndump pause\ntype x\n");
  EXPECT_EQ(At("pause").Row(24), "    継続して印刷して良いですか？  残りの行数（回数）は 5 （行）");
  const std::vector<std::string> lines = Lines(r.printer_utf8);
  ASSERT_EQ(lines.size(), 3u + 45u);
  EXPECT_EQ(lines[0], kPrintTitle);
  EXPECT_EQ(lines[2], kPrintHeader);
  EXPECT_EQ(lines[3], RowText("   1回", {"22,232", "5,000", "27,232", "977,768"}));
  EXPECT_EQ(lines[42], RowText("  40回", {"22,222", "5,000", "27,222", "111,110"}));
  EXPECT_EQ(lines[43], RowText("  41回", {"22,222", "5,000", "27,222", "88,888"}));
  EXPECT_EQ(lines[47], RowText("  45回", {"22,222", "5,000", "27,222", "0"}));
}

TEST_F(Sv121Run, EscapeAndF10LeaveFromEveryScreen) {
  const std::string loan = EnterLoan("1000000", "6", "12") + "key RET\n";
  ExpectEachGoesToTheMenu({"type 1000\nkey RET\nkey ESC\n", loan + "key ESC\n",
                           loan + "key F6\nkey ESC\n", loan + "key F7\nkey ESC\n"});
  ExpectEachEndsTheSuite({"type 12\nkey F10\n", loan + "key F10\n", loan + "key F7\nkey F10\n"});
}

}  // namespace
}  // namespace sirvel::loan_run
