// SV103 run headless: the four entry fields with their refusals, resumptions and cursor rows,
// the overflow refusal, the confirmation, the two-part results with the principal test, the
// printout, external programs and the way back to the menu.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/calculators/SV103/sv103_fixture.h"

namespace sirvel::sv103_test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

const char kTitle[] = "ローン返済（元利均等ボーナス併用返済）の計算";
const std::string kNotADigit = Repeat(" ", 39) + "数字を入れて下さい。";

TEST_F(Sv103Run, TheInputPanelHoldsFourFields) {
  Run("dump input\ntype 10000000\nkey RET\ndump bonus\ntype 2000000\nkey RET\ndump rate\n"
      "type 3\nkey RET\ndump period\ntype 20\ndump typed\n");
  const Shot& s = At("input");
  EXPECT_EQ(s.At(1, 3, 44), kTitle);
  for (const char* text :
       {"(160,80) fg=3 bg=11   借入金額", "(264,61) fg=2 bg=11 億千百十万千百十一",
        "(144,128) fg=3 bg=11 内賞与返済金", "(264,109) fg=2 bg=11 億千百十万千百十一",
        "(160,161) fg=3 bg=11   年 利 率", "(160,193) fg=3 bg=11   返済期間",
        "(424,193) fg=3 bg=11 年）"}) {
    EXPECT_THAT(s.dump, HasSubstr(text));
  }
  // The cells: ten for the amount and the bonus part, six for the rate, three for the period.
  EXPECT_EQ(s.g.Dot(250, 90), 10);
  EXPECT_EQ(s.g.Dot(264, 90), 9);
  EXPECT_EQ(s.g.Dot(250, 135), 10);
  EXPECT_EQ(s.g.Dot(312, 135), 9);
  EXPECT_EQ(s.g.Dot(300, 168), 11);
  EXPECT_EQ(s.g.Dot(320, 168), 10);
  EXPECT_EQ(s.g.Dot(359, 200), 11);
  EXPECT_EQ(s.g.Dot(361, 200), 10);
  EXPECT_EQ(s.Buttons(), calculator_run::kInputButtons);
  EXPECT_TRUE(s.CursorShownAt(6, 50));
  EXPECT_TRUE(At("bonus").CursorShownAt(9, 50));
  EXPECT_EQ(At("rate").At(9, 38, 14), "２００００００");
  EXPECT_TRUE(At("rate").CursorShownAt(11, 50));
  EXPECT_EQ(At("period").At(11, 50, 2), "３");
  EXPECT_TRUE(At("period").CursorShownAt(13, 50));
  EXPECT_EQ(At("typed").At(13, 48, 4), "２０");
}

TEST_F(Sv103Run, ConfirmationBoxHoldsTheFourValuesOnThreeLines) {
  Run(EnterBonusLoan("10000000", "2000000", "3", "20") + "dump box\nkey SPACE\ndump no\n");
  const Shot& s = At("box");
  EXPECT_EQ(s.Row(15), Repeat(" ", 17) + "借入金額＝   10,000,000（円）");
  EXPECT_EQ(s.Row(16), Repeat(" ", 15) + "賞与返済分＝    2,000,000（円）");
  EXPECT_EQ(s.Row(17), Repeat(" ", 17) + "年 利 率＝   3.0000（％）   返済期間＝  20（年）");
  EXPECT_EQ(s.Colour(15, 18), 6);
  EXPECT_EQ(s.Row(19), Repeat(" ", 28) + "これで宜しいですか？");
  EXPECT_EQ(s.g.Dot(100, 220), 8);
  EXPECT_EQ(s.g.Dot(526, 274), 8);
  EXPECT_EQ(s.g.Dot(99, 219), 6);
  EXPECT_EQ(s.g.Dot(527, 275), 7);
  EXPECT_THAT(s.Buttons(),
              ElementsAre("192,336 Ｙ Ｅ Ｓ:RET", "304,336 　", "312,336  ＮＯ  :Spc"));
  // No: all four fields again, empty.
  EXPECT_EQ(At("no").Row(15), "");
  EXPECT_EQ(At("no").Row(6), "");
  EXPECT_EQ(At("no").Row(9), "");
  EXPECT_TRUE(At("no").CursorShownAt(6, 50));
}

TEST_F(Sv103Run, TheBonusPartMayBeZeroOrTheWholeAmountButNoMore) {
  const std::string too_large = Repeat(" ", 19) + "賞与返済金が借入金額より大きいです。";
  Run("type 5000\nkey RET\nkey RET\ndump ret_on_empty\ntype 5001\nkey RET\ndump above\n"
      "type 7\ndump next_key\nkey BS\ntype 5000\nkey RET\ndump equal\nkey ESC\n");
  EXPECT_EQ(At("ret_on_empty").Row(19), kNotADigit);
  EXPECT_EQ(At("above").Row(19), too_large);
  EXPECT_EQ(At("above").Colour(19, 20), kColourError);
  EXPECT_EQ(At("above").beeps, 4);
  EXPECT_EQ(At("above").Row(9), "");
  EXPECT_TRUE(At("above").CursorShownAt(9, 50));
  EXPECT_EQ(At("next_key").Row(19), "");
  EXPECT_TRUE(At("equal").CursorShownAt(11, 50));

  shots_.clear();
  Run(EnterBonusLoan("5000", "0", "1", "1") + "dump zero\n");
  EXPECT_EQ(At("zero").Row(16), Repeat(" ", 15) + "賞与返済分＝            0（円）");
}

TEST_F(Sv103Run, ThePeriodIsOneToSixtyYears) {
  const std::string too_long = Repeat(" ", 19) + "期間を６０年以下にして下さい。";
  Run("type 5000\nkey RET\ntype 1000\nkey RET\ntype 2\nkey RET\n"
      "type 61\nkey RET\ndump sixty_one\ntype 999\ndump nine_nine_nine\n"
      "type 6\nkey SPACE\ntype 99\nkey RET\ndump corrected_to_above\n"
      "type 00\nkey RET\ndump zero\ntype 60\nkey RET\ndump sixty\n");
  for (const char* dump : {"sixty_one", "nine_nine_nine", "corrected_to_above"}) {
    SCOPED_TRACE(dump);
    EXPECT_EQ(At(dump).Row(19), too_long);
    EXPECT_EQ(At(dump).Colour(19, 20), kColourError);
    EXPECT_EQ(At(dump).Row(13), "");  // the refused digits vanish
    EXPECT_TRUE(At(dump).CursorShownAt(13, 50));
  }
  EXPECT_EQ(At("zero").Row(19), Repeat(" ", 19) + "期間を入力して下さい。");
  EXPECT_EQ(At("sixty").Row(17),
            Repeat(" ", 17) + "年 利 率＝   2.0000（％）   返済期間＝  60（年）");
}

TEST_F(Sv103Run, AClickBesideTheButtonsPutsTheCursorBackInTheEmptyField) {
  const std::string beside = Click(600, 200);
  Run(beside + "dump amount\ntype 1000\nkey RET\n" + beside + "dump bonus\ntype 0\nkey RET\n" +
      beside + "dump rate\ntype 1\nkey RET\n" + beside + "dump period\n");
  EXPECT_TRUE(At("amount").CursorShownAt(6, 50));
  EXPECT_TRUE(At("bonus").CursorShownAt(9, 50));
  EXPECT_TRUE(At("rate").CursorShownAt(11, 50));
  EXPECT_TRUE(At("period").CursorShownAt(13, 50));
}

TEST_F(Sv103Run, ResultsOfBothPartsAndTheirPrintout) {
  const HeadlessResult r = Run(EnterBonusLoan("10000000", "2000000", "3", "20") +
                               "key RET\ndump results\nkey F6\ndump prompt\nkey RET\n"
                               "dump printed\n");
  const Shot& s = At("results");
  const std::vector<std::pair<int, std::string>> rows = {
      {2, ""},
      {3, ""},
      {4, "          借入金額＝   10,000,000（円）"},
      {5, "        賞与返済分＝    2,000,000（円）"},
      {6, "        毎月返済分＝    8,000,000（円）"},
      {7, ""},
      {8, "          年 利 率＝        3.000（％）"},
      {9, "          返済期間＝           20（年）"},
      {10, ""},
      {11, ""},
      {12, "  総　返　済　金       13,322,442（円） 総 利 息 金 額         3,322,442（円）"},
      {13, ""},
      {14, "  総返済金（賞与分）    2,674,168（円）総利息金額（賞与分）      674,168（円）"},
      {15, "  総返済金（月払分）   10,648,274（円）総利息金額（月払分）    2,648,274（円）"},
      {16, ""},
      {17, ""},
      {18, "        総返済金／借入金     1.33（倍）"},
  };
  for (const auto& [row, text] : rows) EXPECT_EQ(s.Row(row), text) << row;
  EXPECT_EQ(s.Colour(4, 11), 3);
  EXPECT_EQ(s.Colour(5, 9), 7);
  EXPECT_EQ(s.Colour(6, 9), 7);
  EXPECT_EQ(s.Colour(8, 11), 3);
  EXPECT_EQ(s.Colour(12, 3), 6);
  EXPECT_EQ(s.Colour(14, 3), 7);
  EXPECT_EQ(s.Colour(18, 9), 6);
  EXPECT_EQ(s.Buttons(), calculator_run::kResultsButtons);
  EXPECT_EQ(At("prompt").Row(19), Repeat(" ", 25) + "プリンターの用意は良いですか");
  EXPECT_EQ(At("printed").dump, s.dump);
  std::vector<std::string> expected = {"◆ローン返済（元利均等ボーナス併用返済）の計算", ""};
  for (int row = 4; row <= 18; ++row) expected.push_back(s.Row(row));
  EXPECT_THAT(Lines(r.printer_utf8), testing::ElementsAreArray(expected));
}

TEST_F(Sv103Run, OverflowIsRefusedOnTheMonthlyTermsOfTheWholeAmount) {
  // At rate 0 the estimate is the amount times the months: over 30 years 27,777,778 yen is
  // refused though it repays only itself.
  Run(EnterBonusLoan("27777778", "5000000", "0", "30") + "dump refused\ntype 1\ndump amount\n" +
      "key BS\n" + EnterBonusLoan("27777777", "5000000", "0", "30") + "dump accepted\nkey RET\n" +
      "dump results\n");
  const std::string message = Repeat(" ", 39) + "計算結果が オーバーフローです。";
  EXPECT_EQ(At("refused").Row(19), message);
  EXPECT_EQ(At("refused").beeps, 2);
  EXPECT_EQ(At("refused").Row(6), "");
  EXPECT_EQ(At("refused").Row(9), "");
  EXPECT_TRUE(At("refused").CursorShownAt(6, 50));
  EXPECT_EQ(At("amount").Row(19), "");
  EXPECT_THAT(At("accepted").Row(19), HasSubstr("これで宜しいですか？"));
  EXPECT_EQ(At("results").Row(12),
            "  総　返　済　金       27,777,777（円） 総 利 息 金 額                 0（円）");
  EXPECT_EQ(At("results").Row(18), "        総返済金／借入金     1.00（倍）");
}

TEST_F(Sv103Run, APrincipalThatIsNotRepaidRefusesTheLoan) {
  Run(EnterBonusLoan("100", "0", "0", "60") + "key RET\ndump refused\nkey F6\nkey F7\n" +
      "dump still\nkey RET\ndump input\n" + EnterBonusLoan("1000100", "1000000", "0", "60") +
      "key RET\ndump passes\n");
  const Shot& s = At("refused");
  EXPECT_EQ(s.Row(9), "          返済期間＝           60（年）");
  EXPECT_EQ(s.Row(10), "");
  EXPECT_EQ(s.Row(11), "");
  EXPECT_EQ(s.Row(12), Repeat(" ", 13) + "元金の返済が不可能です。");
  EXPECT_EQ(s.Colour(12, 14), kColourError);
  EXPECT_EQ(s.beeps, 2);
  EXPECT_EQ(s.Buttons(), calculator_run::kCannotRepayButtons);
  EXPECT_EQ(At("still").Screen(), s.Screen());
  EXPECT_EQ(At("input").Row(12), "");
  EXPECT_TRUE(At("input").CursorShownAt(6, 50));
  EXPECT_EQ(At("passes").Row(18), "        総返済金／借入金     1.00（倍）");
}

TEST_F(Sv103Run, ExternalProgramsFromTheFieldsResumeThere) {
  Run("type 1000000\nkey RET\ntype 12\nkey F1\ndump bonus\ntype 3\nkey RET\n"
      "type 2.5\nkey F1\ndump rate\nkey RET\ntype 1\nkey F1\ndump period\nkey RET\n"
      "dump box\n");
  EXPECT_EQ(external_runs_, 3);
  EXPECT_EQ(At("bonus").At(6, 36, 16), "　１００００００");
  EXPECT_EQ(At("bonus").At(9, 48, 4), "１２");
  EXPECT_EQ(At("rate").At(9, 44, 8), "　１２３");
  EXPECT_EQ(At("rate").At(11, 46, 6), "２．５");
  EXPECT_EQ(At("period").At(11, 46, 6), "２．５");
  EXPECT_EQ(At("period").At(13, 50, 2), "１");
  EXPECT_EQ(At("box").Row(16), Repeat(" ", 15) + "賞与返済分＝          123（円）");
  EXPECT_EQ(At("box").Row(17),
            Repeat(" ", 17) + "年 利 率＝   2.5000（％）   返済期間＝   1（年）");
}

TEST_F(Sv103Run, ExternalProgramsFromTheResults) {
  Run(EnterBonusLoan("10000000", "2000000", "3", "20") +
      "key RET\ndump before\nkey F2\ndump empty\ntype x\ndump other_key\nkey F1\ndump after\n");
  const std::string message = Repeat(" ", 27) + "外部プログラムが未登録";
  EXPECT_EQ(At("empty").Row(19), message);
  EXPECT_EQ(At("other_key").Row(19), message);
  EXPECT_EQ(At("other_key").Buttons(), At("before").Buttons());
  EXPECT_EQ(external_runs_, 1);
  for (int row = 2; row <= 18; ++row) EXPECT_EQ(At("after").Row(row), At("before").Row(row));
}

TEST_F(Sv103Run, EscapeFromAFieldOrTheResultsGoesBackToTheMenu) {
  HeadlessResult r = Run("type 1000\nkey RET\ntype 5\nkey ESC\n");
  EXPECT_THAT(r.programs_started, ElementsAre("SV103.EXE", "SIRVEL2.EXE"));
  r = Run(EnterBonusLoan("10000000", "2000000", "3", "20") + "key RET\nkey ESC\n");
  EXPECT_THAT(r.programs_started, ElementsAre("SV103.EXE", "SIRVEL2.EXE"));
  r = Run(EnterBonusLoan("10000000", "2000000", "3", "20") + "key RET\nkey F10\n");
  EXPECT_EQ(r.outcome.kind, RunOutcome::Kind::kEnded);
}

}  // namespace
}  // namespace sirvel::sv103_test
