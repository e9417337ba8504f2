// SV113 run headless: the four entry fields of the bonus calculators, the estimate on the
// monthly terms with its limit, the confirmation, the totals of both parts and of the whole
// loan on the results screen and on paper, external programs run whether or not a label is
// registered (from a field, the results and their printer prompt), and the way back to the
// menu.
#include "tests/calculators/SV113/sv113_fixture.h"

namespace sirvel::loan_run {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST_F(Sv113Run, TheInputPanelHoldsFourFieldsWithThePeriodInYears) {
  Play(
      "dump input\ntype 10000000\nkey RET\ntype 20000000\nkey RET\ndump bonus_above\n"
      "type 2000000\nkey RET\ntype 3\nkey RET\ntype 61\nkey RET\ndump years_above\n");
  const Shot& s = At("input");
  EXPECT_EQ(s.At(1, 3, 44), kTitle);
  EXPECT_EQ(s.Colour(1, 3), 6);
  EXPECT_THAT(s.dump, HasSubstr("(144,128) fg=3 bg=11 内賞与返済金"));
  EXPECT_THAT(s.dump, HasSubstr(",193) fg=3 bg=11 年）"));
  EXPECT_TRUE(s.CursorShownAt(6, 50));
  EXPECT_EQ(At("bonus_above").Row(19), Repeat(" ", 19) + "賞与返済金が借入金額より大きいです。");
  EXPECT_TRUE(At("bonus_above").CursorShownAt(9, 50));
  EXPECT_EQ(At("years_above").Row(19), Repeat(" ", 19) + "期間を６０年以下にして下さい。");
  EXPECT_EQ(At("years_above").Row(13), "");
  EXPECT_TRUE(At("years_above").CursorShownAt(13, 50));
}

TEST_F(Sv113Run, ConfirmationShowsTheRateWithThreeDecimals) {
  Play(EnterBonusLoan("10000003", "4000001", "6.125", "10") + "dump box\nkey SPACE\ndump no\n");
  const Shot& s = At("box");
  EXPECT_EQ(s.Row(15), Repeat(" ", 17) + "借入金額＝   10,000,003（円）");
  EXPECT_EQ(s.Row(16), Repeat(" ", 15) + "賞与返済分＝    4,000,001（円）");
  EXPECT_EQ(s.Row(17), Repeat(" ", 17) + "年 利 率＝    6.125（％）   返済期間＝  10（年）");
  EXPECT_EQ(s.Colour(15, 18), 6);
  EXPECT_EQ(s.Row(19), Repeat(" ", 28) + "これで宜しいですか？");
  EXPECT_EQ(s.g.Dot(100, 220), 8);
  EXPECT_EQ(s.g.Dot(99, 250), 6);
  EXPECT_EQ(s.g.Dot(527, 250), 7);
  EXPECT_EQ(At("no").Row(15), "");
  EXPECT_TRUE(At("no").CursorShownAt(6, 50));
}

TEST_F(Sv113Run, TheEstimateOnTheMonthlyTermsDecidesAlone) {
  // The whole amount on the monthly terms, each instalment rounded half up: exactly the limit
  // for 9,946,125,155 yen at 1 % over 1 year, a yen above it for one yen more (python3).
  Play(EnterBonusLoan("9946125156", "0", "1", "1") + "dump refused\n" +
       EnterBonusLoan("9946125155", "9946125155", "1", "1") + "dump passed\nkey RET\n" +
       "dump results\n");
  ExpectOverflowRefused(At("refused"));
  EXPECT_THAT(At("passed").Row(19), HasSubstr("これで宜しいですか？"));
  // The bonus part's total goes beyond the limit all the same; the pictures show it behind
  // the run time's "%".
  const Shot& s = At("results");
  EXPECT_EQ(s.Row(12),
            "  総　返　済　金    %10,020,721,093（円） 総 利 息 金 額        74,595,938（円）");
  EXPECT_EQ(s.Row(14),
            "  総返済金（賞与分）%10,020,721,093（円）総利息金額（賞与分）   74,595,938（円）");
}

TEST_F(Sv113Run, ResultsShowBothPartsAndTheWholeLoan) {
  struct Case {
    const char *amount, *bonus, *rate, *years;
    const char *row12, *row14, *row15, *row18;
  } cases[] = {
      // Figures computed independently (see bonus_equal_principal_figures_test.cpp).
      {"10000003", "4000001", "6", "10",
       "  総　返　済　金       13,075,000（円） 総 利 息 金 額         3,074,997（円）",
       "  総返済金（賞与分）    5,260,000（円）総利息金額（賞与分）    1,259,999（円）",
       "  総返済金（月払分）    7,815,000（円）総利息金額（月払分）    1,814,998（円）",
       "        総返済金／借入金     1.31（倍）"},
      {"10000003", "0", "6", "10",
       "  総　返　済　金       13,024,960（円） 総 利 息 金 額         3,024,957（円）",
       "  総返済金（賞与分）            0（円）総利息金額（賞与分）            0（円）",
       "  総返済金（月払分）   13,024,960（円）総利息金額（月払分）    3,024,957（円）",
       "        総返済金／借入金     1.30（倍）"},
      {"10000003", "10000003", "6", "10",
       "  総　返　済　金       13,150,000（円） 総 利 息 金 額         3,149,997（円）",
       "  総返済金（賞与分）   13,150,000（円）総利息金額（賞与分）    3,149,997（円）",
       "  総返済金（月払分）            0（円）総利息金額（月払分）            0（円）",
       "        総返済金／借入金     1.31（倍）"},
      {"10000003", "4000001", "0", "10",
       "  総　返　済　金       10,000,003（円） 総 利 息 金 額                 0（円）",
       "  総返済金（賞与分）    4,000,001（円）総利息金額（賞与分）            0（円）",
       "  総返済金（月払分）    6,000,002（円）総利息金額（月払分）            0（円）",
       "        総返済金／借入金     1.00（倍）"},
      {"100", "50", "200", "60",
       "  総　返　済　金            5,722（円） 総 利 息 金 額             5,622（円）",
       "  総返済金（賞与分）        3,020（円）総利息金額（賞与分）        2,970（円）",
       "  総返済金（月払分）        2,702（円）総利息金額（月払分）        2,652（円）",
       "        総返済金／借入金    57.22（倍）"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.amount) + " / " + c.bonus);
    Play(EnterBonusLoan(c.amount, c.bonus, c.rate, c.years) + "key RET\ndump results\n");
    const Shot& s = At("results");
    EXPECT_EQ(s.Row(12), c.row12);
    EXPECT_EQ(s.Row(14), c.row14);
    EXPECT_EQ(s.Row(15), c.row15);
    EXPECT_EQ(s.Row(18), c.row18);
    EXPECT_EQ(s.Colour(12, 3), 6);
    EXPECT_EQ(s.Colour(14, 3), 7);
    EXPECT_EQ(s.Colour(18, 9), 6);
    for (int row : {2, 3, 7, 10, 11, 13, 16, 17}) EXPECT_EQ(s.Row(row), "") << row;
  }
  Play(EnterBonusLoan("10000003", "4000001", "6", "10") + "key RET\ndump results\n");
  const Shot& s = At("results");
  EXPECT_EQ(s.Row(4), "          借入金額＝   10,000,003（円）");
  EXPECT_EQ(s.Row(5), "        賞与返済分＝    4,000,001（円）");
  EXPECT_EQ(s.Row(6), "        毎月返済分＝    6,000,002（円）");
  EXPECT_EQ(s.Row(8), "          年 利 率＝        6.000（％）");
  EXPECT_EQ(s.Row(9), "          返済期間＝           10（年）");
  EXPECT_EQ(s.Colour(4, 11), 3);
  EXPECT_EQ(s.Colour(5, 9), 7);
  EXPECT_EQ(s.Colour(8, 11), 3);
  EXPECT_EQ(s.Buttons(), calculator_run::kResultsButtons);
}

TEST_F(Sv113Run, PrintsTheResultsPage) {
  const HeadlessResult r = Play(EnterBonusLoan("10000003", "4000001", "6", "10") +
                                "key RET\nkey F6\ndump prompt\nkey SPACE\ndump back\n"
                                "key F6\nkey RET\ndump printed\n");
  EXPECT_EQ(At("prompt").Row(19), Repeat(" ", 25) + "プリンターの用意は良いですか");
  EXPECT_EQ(At("prompt").Buttons(), calculator_run::kPrinterPromptButtons);
  EXPECT_THAT(At("back").Row(12), HasSubstr("13,075,000"));
  EXPECT_THAT(At("printed").Row(12), HasSubstr("13,075,000"));
  EXPECT_THAT(
      Lines(r.printer_utf8),
      ElementsAre(
          "◆ローン返済（元金均等ボーナス併用返済）の計算", "",
          "          借入金額＝   10,000,003（円）", "        賞与返済分＝    4,000,001（円）",
          "        毎月返済分＝    6,000,002（円）", "", "          年 利 率＝        6.000（％）",
          "          返済期間＝           10（年）", "", "",
          "  総　返　済　金       13,075,000（円） 総 利 息 金 額         3,074,997（円）", "",
          "  総返済金（賞与分）    5,260,000（円）総利息金額（賞与分）    1,259,999（円）",
          "  総返済金（月払分）    7,815,000（円）総利息金額（月払分）    1,814,998（円）", "", "",
          "        総返済金／借入金     1.31（倍）"));
}

// Slot 1 holds a command under a blank label: it runs all the same, from a field, the results
// and their printer prompt, and each comes back where it was.
TEST_F(Sv113Run, ExternalProgramsRunWithoutARegisteredLabel) {
  WriteConfig(ConfigWithProgram("EXTPROG", ""));
  const HeadlessResult r = Play(
      "type 10000003\nkey RET\ntype 4000\nkey F1\ndump bonus\ntype 001\nkey RET\n"
      "type 6\nkey RET\ntype 10\nkey RET\nkey RET\nkey F1\ndump results\n"
      "key F6\nkey F1\ndump prompt\nkey RET\nkey F2\ndump empty_slot\n");
  EXPECT_EQ(external_runs_, 3);
  EXPECT_EQ(At("bonus").Row(19), "");
  EXPECT_EQ(At("bonus").beeps, 0);
  EXPECT_EQ(At("bonus").At(6, 34, 18), "　１００００００３");
  EXPECT_EQ(At("bonus").At(9, 44, 8), "４０００");
  EXPECT_EQ(At("results").Row(5), "        賞与返済分＝    4,000,001（円）");
  EXPECT_THAT(At("results").Row(12), HasSubstr("13,075,000"));
  EXPECT_EQ(At("prompt").Row(19), Repeat(" ", 25) + "プリンターの用意は良いですか");
  EXPECT_THAT(r.printer_utf8, HasSubstr("        賞与返済分＝    4,000,001（円）"));
  // An empty slot hands its blank command over too: no message, and the results come back.
  EXPECT_EQ(At("empty_slot").Row(19), "");
  EXPECT_THAT(At("empty_slot").Row(12), HasSubstr("13,075,000"));
  EXPECT_THAT(r.programs_started,
              ElementsAre("SV113.EXE", "EXTPROG.EXE", "EXTPROG.EXE", "EXTPROG.EXE"));
}

TEST_F(Sv113Run, EscapeAndF10LeaveFromEveryScreen) {
  const std::string loan = EnterBonusLoan("10000003", "4000001", "6", "10") + "key RET\n";
  ExpectEachGoesToTheMenu({"type 1000\nkey RET\ntype 5\nkey ESC\n", loan + "key ESC\n",
                           loan + "key F6\nkey ESC\n", loan + "key F7\nkey RET\nkey ESC\n",
                           loan + Click(420, 344)});
  ExpectEachEndsTheSuite({"type 12\nkey F10\n", loan + "key F10\n", loan + "key F6\nkey F10\n",
                          loan + "key F7\nkey SPACE\nkey F10\n", loan + Click(540, 344)});
}

}  // namespace
}  // namespace sirvel::loan_run
