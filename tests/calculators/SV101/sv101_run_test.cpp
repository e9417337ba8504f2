// SV101 run headless: start-up from the menu, the three entry fields with their corrections and
// messages, the overflow refusal, the confirmation, the results, the cannot-repay state, the
// printout, external programs and the way back to the menu.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/calculators/SV101/sv101_fixture.h"

namespace sirvel::sv101_test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

const char kTitle[] = "ローン返済（元利均等毎月返済）の計算";

TEST_F(Sv101Run, StartsFromTheMenuAndGoesBackWithEscape) {
  const HeadlessResult r = Play(
      "key RET\n"
      "dump input\n"
      "type 12\n"
      "key ESC\n"
      "dump menu\n"
      "key RET\n"
      "key F10\n",
      "SIRVEL2.EXE");
  EXPECT_THAT(r.programs_started,
              ElementsAre("SIRVEL2.EXE", "SV101.EXE", "SIRVEL2.EXE", "SV101.EXE"));
  EXPECT_EQ(r.outcome.kind, RunOutcome::Kind::kEnded);
  EXPECT_EQ(r.outcome.program, "SV101.EXE");
  const Shot& s = At("input");
  EXPECT_EQ(s.At(1, 3, 36), kTitle);
  EXPECT_EQ(s.At(1, 53, 17), "SIRVEL2 Ver2.0   ");  // the rest is under the date
  EXPECT_EQ(s.At(1, 70, 10), "2026/12/21");
  EXPECT_EQ(s.Colour(1, 3), 6);
  EXPECT_EQ(s.Colour(1, 70), 5);
  EXPECT_TRUE(s.CursorShownAt(6, 50));
  EXPECT_EQ(s.Buttons(), calculator_run::kInputButtons);
}

TEST_F(Sv101Run, StartedOnItsOwnShowsNoVersion) {
  Play("dump input\n");
  EXPECT_EQ(At("input").At(1, 53, 17), std::string(17, ' '));
  EXPECT_EQ(At("input").At(1, 70, 10), "2026/12/21");
}

TEST_F(Sv101Run, WithoutConfigurationEverythingReadsAsZeroAndNoFileIsLeft) {
  std::filesystem::remove(dir_.path() + "/SIRVEL.CFG");
  Play("dump input\nkey F1\ndump f1\n");
  EXPECT_FALSE(std::filesystem::exists(dir_.path() + "/SIRVEL.CFG"));
  for (int a = 1; a <= 11; ++a) EXPECT_EQ(At("input").g.Palette(a), 0) << a;
  EXPECT_EQ(At("input").g.Palette(12), 16);
  EXPECT_EQ(At("input").g.Palette(13), 14);
  EXPECT_EQ(At("f1").Row(19), Repeat(" ", 27) + "外部プログラムが未登録");
}

// Each field's corrections, seen in the confirmation box.
struct FieldCase {
  const char* name;
  std::string script;
  const char* amount;  // row 14 from column 24
  const char* rate;    // row 15
  const char* period;  // row 16
};

TEST_F(Sv101Run, FieldsTakeDigitsFromTheRightWithTheirCorrections) {
  const FieldCase cases[] = {
      {"correction", "type 12\nkey SPACE\ntype 5\nkey RET\ntype 3\nkey RET\ntype 12\nkey RET\n",
       "借入金額＝           15（円）", "年 利 率＝       3.0000（％）",
       "返済期間＝           12（カ月）"},
      {"leading zeros", "type 007\nkey RET\ntype 0\nkey RET\ntype 1\nkey RET\n",
       "借入金額＝            7（円）", "年 利 率＝       0.0000（％）",
       "返済期間＝            1（カ月）"},
      {"ten digits end the field", "type 1234567890\ntype 5\nkey RET\ntype 360\n",
       "借入金額＝1,234,567,890（円）", "年 利 率＝       5.0000（％）",
       "返済期間＝          360（カ月）"},
      {"BS clears",
       "type 98\nkey BS\ntype 4\nkey RET\ntype 1.5\nkey BS\ntype 2\nkey RET\n"
       "type 99\nkey BS\ntype 6\nkey RET\n",
       "借入金額＝            4（円）", "年 利 率＝       2.0000（％）",
       "返済期間＝            6（カ月）"},
      {"space first, twice",
       "key SPACE\ntype 3\nkey RET\ntype 12\nkey SPACE\nkey SPACE\n"
       "type 5\nkey RET\ntype 9\nkey RET\n",
       "借入金額＝            3（円）", "年 利 率＝      15.0000（％）",
       "返済期間＝            9（カ月）"},
      {"rate point", "type 100\nkey RET\ntype .5\nkey RET\ntype 999\n",
       "借入金額＝          100（円）", "年 利 率＝       0.5000（％）",
       "返済期間＝          999（カ月）"},
      {"rate six characters", "type 100\nkey RET\ntype 3.1415\ntype 10\nkey RET\n",
       "借入金額＝          100（円）", "年 利 率＝       3.1415（％）",
       "返済期間＝           10（カ月）"},
      {"point replaced by a digit",
       "type 100\nkey RET\ntype 5.\nkey SPACE\ntype 2.5\nkey RET\n"
       "type 10\nkey RET\n",
       "借入金額＝          100（円）", "年 利 率＝      52.5000（％）",
       "返済期間＝           10（カ月）"},
      {"point replaced by a point",
       "type 100\nkey RET\ntype 5.\nkey SPACE\ntype .\nkey RET\n"
       "type 10\nkey RET\n",
       "借入金額＝          100（円）", "年 利 率＝       5.0000（％）",
       "返済期間＝           10（カ月）"},
      {"lone point", "type 100\nkey RET\ntype .\nkey RET\ntype 10\nkey RET\n",
       "借入金額＝          100（円）", "年 利 率＝       0.0000（％）",
       "返済期間＝           10（カ月）"},
      {"rate 200", "type 100\nkey RET\ntype 200\nkey RET\ntype 10\nkey RET\n",
       "借入金額＝          100（円）", "年 利 率＝     200.0000（％）",
       "返済期間＝           10（カ月）"},
  };
  for (const FieldCase& c : cases) {
    SCOPED_TRACE(c.name);
    shots_.clear();
    Play(c.script + "dump confirm\n");
    const Shot& s = At("confirm");
    EXPECT_EQ(s.Row(14), Repeat(" ", 23) + c.amount);
    EXPECT_EQ(s.Row(15), Repeat(" ", 23) + c.rate);
    EXPECT_EQ(s.Row(16), Repeat(" ", 23) + c.period);
    EXPECT_EQ(s.Row(19), Repeat(" ", 28) + "これで宜しいですか？");
    EXPECT_EQ(s.Colour(19, 29), kColourPrompt);
  }
}

TEST_F(Sv101Run, CellsShowTheDigitsAsTheyAreTyped) {
  Play("type 12\ndump two\nkey SPACE\ndump armed\ntype 5\ndump corrected\n");
  EXPECT_EQ(At("two").At(6, 48, 4), "１２");
  EXPECT_FALSE(At("two").t.CursorShown());  // hidden while digits are typed
  EXPECT_TRUE(At("armed").CursorShownAt(6, 50));
  EXPECT_EQ(At("corrected").At(6, 48, 4), "１５");
}

// The wrong-key and refusal messages at their places.
TEST_F(Sv101Run, WrongKeysAndRefusalsShowTheirMessages) {
  const std::string not_a_digit = Repeat(" ", 39) + "数字を入れて下さい。";
  Play(
      "key RET\ndump ret_on_empty\n"
      "type a\ndump letter\n"
      "type 1\ndump cleared\n"
      "key BS\ntype 0\nkey RET\ndump zero_amount\n"
      "type 5000\nkey RET\n"
      "type 200.1\nkey RET\ndump rate_above\n"
      "type 5..\ndump second_point\n"
      "key RET\n"
      "type 000\ndump zero_period\n"
      "type 12\ndump retyped\n");
  EXPECT_EQ(At("ret_on_empty").Row(19), not_a_digit);
  EXPECT_EQ(At("ret_on_empty").Colour(19, 40), kColourError);
  EXPECT_EQ(At("ret_on_empty").beeps, 2);
  EXPECT_TRUE(At("ret_on_empty").CursorShownAt(6, 50));
  EXPECT_EQ(At("letter").Row(19), not_a_digit);
  EXPECT_EQ(At("letter").beeps, 4);
  EXPECT_EQ(At("cleared").Row(19), "");  // the next key clears the message
  EXPECT_EQ(At("zero_amount").Row(19), Repeat(" ", 19) + "金額を入力して下さい。");
  EXPECT_EQ(At("zero_amount").Row(6), "");  // the field starts again empty
  EXPECT_TRUE(At("zero_amount").CursorShownAt(6, 50));
  EXPECT_EQ(At("rate_above").Row(19), Repeat(" ", 39) + "利率が２００％超過です。");
  EXPECT_EQ(At("rate_above").Row(8), "");
  EXPECT_TRUE(At("rate_above").CursorShownAt(8, 50));
  EXPECT_EQ(At("second_point").Row(19), not_a_digit);
  EXPECT_EQ(At("second_point").At(8, 48, 4), "５．");
  EXPECT_EQ(At("zero_period").Row(19), Repeat(" ", 19) + "期間を入力して下さい。");
  // New digits enter from the right over the zeros; the third cell still shows its 0.
  EXPECT_EQ(At("retyped").At(10, 46, 6), "０１２");
}

TEST_F(Sv101Run, OverflowIsRefusedAboveTheLimitOnly) {
  Play(EnterLoan("9999999999", "1", "999") + "dump refused\n" + EnterLoan("9946043324", "1", "12") +
       "dump refused_by_a_yen\n" + EnterLoan("9946043323", "1", "12") +
       "dump accepted\nkey SPACE\n" + EnterLoan("9999999999", "0", "999") + "dump rate_zero\n");
  const std::string message = Repeat(" ", 39) + "計算結果が オーバーフローです。";
  ExpectOverflowRefused(At("refused"));
  EXPECT_EQ(At("refused_by_a_yen").Row(19), message);
  EXPECT_THAT(At("accepted").Row(19), HasSubstr("これで宜しいですか？"));
  EXPECT_THAT(At("rate_zero").Row(19), HasSubstr("これで宜しいですか？"));
}

TEST_F(Sv101Run, ConfirmationNoStartsAgainAndYesComputes) {
  Play(EnterLoan("1000000", "12", "12") + "dump box\nkey SPACE\ndump no\n" +
       EnterLoan("1000000", "12", "12") + Click(240, 344) + "dump yes_click\nkey RET\n" +
       EnterLoan("1000000", "12", "12") + Click(350, 344) + "dump no_click\n");
  EXPECT_THAT(At("box").Buttons(),
              ElementsAre("192,336 Ｙ Ｅ Ｓ:RET", "304,336 　", "312,336  ＮＯ  :Spc"));
  EXPECT_EQ(At("box").g.Dot(200, 230), 8);  // the box
  EXPECT_EQ(At("no").Row(14), "");
  EXPECT_EQ(At("no").Row(19), "");
  EXPECT_EQ(At("no").Row(6), "");
  EXPECT_EQ(At("no").g.Dot(200, 230), 11);  // gone into the panel
  EXPECT_TRUE(At("no").CursorShownAt(6, 50));
  EXPECT_THAT(At("yes_click").Row(16), HasSubstr("毎月の返済金額"));
  EXPECT_EQ(At("no_click").Row(14), "");
}

TEST_F(Sv101Run, ResultsShowTheFiguresThroughTheirPictures) {
  struct Case {
    const char *amount, *rate, *period;
    const char *total, *interest, *ratio, *monthly;
  } cases[] = {
      {"1000000", "12", "12", "  1,066,185", "     66,185", "  106.619", "     88,849"},
      {"1000000", "0", "7", "  1,000,000", "          0", "  100.000", "    142,857"},
      {"35000000", "1.2", "420", " 42,880,236", "  7,880,236", "  122.515", "    102,096"},
      {"2500000", "18", "60", "  3,809,014", "  1,309,014", "  152.361", "     63,484"},
      // Wider than its picture: every digit is kept behind the run time's "%".
      {"9999999999", "0", "999", "%9,999,999,999", "          0", "  100.000", " 10,010,010"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.amount);
    shots_.clear();
    Play(EnterLoan(c.amount, c.rate, c.period) + "key RET\ndump results\n");
    const Shot& s = At("results");
    ExpectTotals(s, 9, 21, c.total, c.interest, c.ratio);
    EXPECT_EQ(s.Row(16), Repeat(" ", 8) + "毎月の返済金額" + c.monthly + "（円）");
    EXPECT_EQ(s.Colour(9, 22), 6);
    EXPECT_EQ(s.Colour(16, 9), 2);
  }
  const Shot& s = At("results");
  EXPECT_EQ(s.Row(3), "     借入金額＝9,999,999,999（円）");
  EXPECT_EQ(s.Row(4), "     年 利 率＝       0.0000（％）");
  EXPECT_EQ(s.Row(5), "     返済期間＝          999（カ月）");
  EXPECT_EQ(s.Buttons(), calculator_run::kResultsButtons);
}

TEST_F(Sv101Run, RetOnTheResultsStartsANewCalculation) {
  Play(EnterLoan("1000000", "12", "12") + "key RET\nkey RET\ndump input\n");
  EXPECT_EQ(At("input").Row(6), "");
  EXPECT_TRUE(At("input").CursorShownAt(6, 50));
}

TEST_F(Sv101Run, CannotRepayOffersOnlyRecalculationMenuAndEnd) {
  // At 150 % over 999 months the instalment is exactly the first month's interest.
  Play(EnterLoan("1000000", "150", "999") + "key RET\ndump cannot\nkey F6\nkey F7\nkey F1\n" +
       Click(200, 344) +
       "dump still\n"
       "key RET\ndump input\n");
  const Shot& s = At("cannot");
  EXPECT_EQ(s.Row(9), Repeat(" ", 13) + "元金の返済が不可能です。");
  EXPECT_EQ(s.Colour(9, 14), kColourError);
  EXPECT_EQ(s.beeps, 2);
  EXPECT_EQ(s.Buttons(), calculator_run::kCannotRepayButtons);
  EXPECT_EQ(At("still").Screen(), s.Screen());
  EXPECT_EQ(external_runs_, 0);
  EXPECT_EQ(At("input").Row(9), "");
  EXPECT_TRUE(At("input").CursorShownAt(6, 50));
}

TEST_F(Sv101Run, AScheduleThatWholeYenCannotRepayShowsTheCannotRepayState) {
  // 36 % over 600 months: the results stand, but the instalment cut to whole yen is exactly
  // the first month's interest, so no schedule row would repay anything.
  Play(EnterLoan("1000000", "36", "600") + "key RET\ndump results\nkey F7\ndump f7\n");
  EXPECT_EQ(At("results").Row(16), Repeat(" ", 8) + "毎月の返済金額     30,000（円）");
  EXPECT_EQ(At("f7").Row(9), Repeat(" ", 13) + "元金の返済が不可能です。");
  EXPECT_EQ(At("f7").Row(3), "     借入金額＝    1,000,000（円）");
  EXPECT_EQ(At("f7").Buttons(), calculator_run::kCannotRepayButtons);
}

TEST_F(Sv101Run, PrintsTheResultsPage) {
  const HeadlessResult r = Play(EnterLoan("1000000", "12", "12") +
                                "key RET\nkey F6\ndump prompt\nkey SPACE\ndump back\n"
                                "key F6\nkey F1\nkey RET\ndump printed\n");
  const Shot& p = At("prompt");
  EXPECT_EQ(p.Row(19), Repeat(" ", 25) + "プリンターの用意は良いですか");
  EXPECT_EQ(p.Colour(19, 26), kColourPrompt);
  EXPECT_EQ(p.Buttons(), calculator_run::kPrinterPromptButtons);
  EXPECT_THAT(At("back").Row(16), HasSubstr("88,849"));
  EXPECT_EQ(external_runs_, 0);  // f.1 at the printer prompt does nothing
  EXPECT_THAT(At("printed").Row(16), HasSubstr("88,849"));
  EXPECT_THAT(
      Lines(r.printer_utf8),
      ElementsAre("◆ローン返済（元利均等毎月返済）の計算", "", "     借入金額＝    1,000,000（円）",
                  "     年 利 率＝      12.0000（％）", "     返済期間＝           12（カ月）", "",
                  "", "", "        総　返　済　金  1,066,185（円）", "",
                  "        総　利息　金額     66,185（円）", "",
                  "        総返済金／借入金  106.619（％）",
                  "        毎月の返済金額     88,849（円）"));
}

TEST_F(Sv101Run, ExternalProgramFromTheAmountFieldComesBackToTheSameCell) {
  config_after_external_ = tests::DefaultConfigFile();  // colours change meanwhile
  config_after_external_.replace(256 + 4, 3, " 12");
  Play(
      "type 12\nkey SPACE\nkey F1\ndump back\ntype 5\nkey RET\ntype 3\nkey RET\ntype 12\n"
      "key RET\ndump confirm\n");
  EXPECT_EQ(external_runs_, 1);
  const Shot& s = At("back");
  EXPECT_EQ(s.At(1, 3, 36), kTitle);
  EXPECT_EQ(s.At(6, 48, 4), "１２");
  EXPECT_TRUE(s.CursorShownAt(6, 50));  // the correction is still armed
  EXPECT_EQ(s.g.Palette(1), 12);        // the new colours were read
  EXPECT_EQ(At("confirm").Row(14), Repeat(" ", 23) + "借入金額＝           15（円）");
}

TEST_F(Sv101Run, ExternalProgramFromTheRateAndPeriodFields) {
  Play(
      "type 1000\nkey RET\ntype 3.\nkey F1\ndump rate\ntype 5\nkey RET\ntype 1\nkey F1\n"
      "dump period\ntype 2\nkey RET\ndump confirm\n");
  EXPECT_EQ(external_runs_, 2);
  EXPECT_EQ(At("rate").At(6, 42, 10), "　１０００");
  EXPECT_EQ(At("rate").At(8, 48, 4), "３．");
  EXPECT_EQ(At("period").At(6, 42, 10), "　１０００");
  EXPECT_EQ(At("period").At(8, 44, 8), "　３．５");
  EXPECT_EQ(At("period").At(10, 50, 2), "１");
  EXPECT_EQ(At("confirm").Row(15), Repeat(" ", 23) + "年 利 率＝       3.5000（％）");
  EXPECT_EQ(At("confirm").Row(16), Repeat(" ", 23) + "返済期間＝           12（カ月）");
}

TEST_F(Sv101Run, ExternalProgramFromTheResultsComesBackToTheResults) {
  Play(EnterLoan("1000000", "12", "12") +
       "key RET\nkey F1\ndump back\nkey F2\ndump empty\n"
       "key F6\ndump after\n");
  EXPECT_EQ(external_runs_, 1);
  EXPECT_EQ(At("back").Row(16), Repeat(" ", 8) + "毎月の返済金額     88,849（円）");
  EXPECT_EQ(At("empty").Row(19), Repeat(" ", 27) + "外部プログラムが未登録");
  EXPECT_EQ(At("empty").Colour(19, 28), kColourError);
  EXPECT_EQ(At("empty").Row(16), At("back").Row(16));
  EXPECT_THAT(At("after").Row(19), HasSubstr("プリンターの用意は良いですか"));
}

TEST_F(Sv101Run, EmptySlotInAFieldShowsItsMessageAndKeepsTheCell) {
  Play("type 4\nkey F3\ndump empty\ntype 2\ndump next\n");
  EXPECT_EQ(At("empty").Row(19), Repeat(" ", 27) + "外部プログラムが未登録");
  EXPECT_EQ(At("empty").beeps, 2);
  EXPECT_EQ(At("next").Row(19), "");
  EXPECT_EQ(At("next").At(6, 48, 4), "４２");
  EXPECT_EQ(external_runs_, 0);
}

TEST_F(Sv101Run, EscapeFromAFieldOrTheResultsChainsToTheMenu) {
  HeadlessResult r = Play("type 1000\nkey RET\ntype 5\nkey ESC\n");
  EXPECT_THAT(r.programs_started, ElementsAre("SV101.EXE", "SIRVEL2.EXE"));
  r = Play(EnterLoan("1000000", "12", "12") + "key RET\nkey ESC\n");
  EXPECT_THAT(r.programs_started, ElementsAre("SV101.EXE", "SIRVEL2.EXE"));
  r = Play(EnterLoan("1000000", "12", "12") + "key RET\nkey F6\nkey ESC\n");
  EXPECT_THAT(r.programs_started, ElementsAre("SV101.EXE", "SIRVEL2.EXE"));
}

TEST_F(Sv101Run, F10EndsTheSuite) {
  ExpectEachEndsTheSuite({"type 12\nkey F10\n",
                          EnterLoan("1000000", "12", "12") + "key RET\nkey F10\n",
                          EnterLoan("1000000", "12", "12") + "key RET\n" + Click(540, 344)});
}

TEST_F(Sv101Run, WithoutAMouseDriverTheCalculatorStopsAtOnce) {
  const HeadlessResult r = Play("dump never\n", "SV101.EXE", /*mouse=*/false);
  EXPECT_EQ(r.outcome.kind, RunOutcome::Kind::kError);
  EXPECT_EQ(r.outcome.error, 68);
  EXPECT_EQ(shots_.count("never"), 0u);
}

TEST_F(Sv101Run, AClickAtTheCornerPutsTheCursorBackOnlyWhenTheFieldWaitsForIt) {
  Play("type 12\n" + Click(0, 0) + "dump typing\nkey SPACE\n" + Click(0, 0) + "dump armed\n");
  EXPECT_FALSE(At("typing").t.CursorShown());
  EXPECT_TRUE(At("armed").CursorShownAt(6, 50));
}

TEST_F(Sv101Run, ClicksOnTheButtonsActAsTheirKeys) {
  const HeadlessResult r =
      Play(Click(300, 200) + "dump stray_empty\n" +       // beside the buttons, field empty
           "type 12\n" + Click(300, 344) + "dump bs\n" +  // 訂正:BS.
           "type 7000\n" + Click(90, 344) +               // 確定:RET
           "type 5\n" + Click(90, 344) + "type 12\n" + Click(90, 344) + Click(240, 344) +
           "dump results\n" + Click(200, 344) + "dump prompt\n" +
           Click(200, 344) +                                  // 印刷, then 印刷中止
           Click(300, 344) + "dump schedule\nkey ROLLUP\n" +  // 回数表示
           Click(90, 366) + "dump external\n" +               // 外部１:f.1
           Click(420, 344));                                  // メニュー
  EXPECT_TRUE(At("stray_empty").CursorShownAt(6, 50));
  EXPECT_EQ(At("bs").Row(6), "");
  EXPECT_THAT(At("results").Row(3), HasSubstr("7,000（円）"));
  EXPECT_THAT(At("prompt").Row(19), HasSubstr("プリンターの用意は良いですか"));
  EXPECT_THAT(At("schedule").Row(3), HasSubstr("返済回（月）"));
  EXPECT_EQ(external_runs_, 1);
  EXPECT_THAT(At("external").Row(16), HasSubstr("毎月の返済金額"));
  EXPECT_THAT(r.programs_started, ElementsAre("SV101.EXE", "EXTPROG.EXE", "SIRVEL2.EXE"));
}

}  // namespace
}  // namespace sirvel::sv101_test
