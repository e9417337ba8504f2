// SV105 run headless: start-up, the input screen with its rate periods, the count fields'
// refusals, the rules that end the input, the overflow refusal, the confirmation box and the
// resumption of a field after an external program.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/calculators/SV105/sv105_fixture.h"

namespace sirvel::sv105_test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;

const char kTitle[] = "ローン返済・金利変動型（元利均等毎期返済）の計算";
const char kPrompt[] = "これで宜しいですか？";

// The face of the same-rate button: colour 4 when it takes a click, 11 when not.
int SameRateButtonFace(const Shot& s) {
  return s.g.Dot(40, 200);
}

bool ShowsConfirmation(const Shot& s) {
  return s.Row(19).find(kPrompt) != std::string::npos;
}

TEST_F(Sv105Run, StartsWithItsTitleAndTheHalfYearlyInputScreen) {
  Play("dump input\n");
  const Shot& s = At("input");
  EXPECT_EQ(s.At(1, 2, 48), kTitle);
  EXPECT_EQ(s.Colour(1, 2), 6);
  EXPECT_EQ(s.At(1, 70, 10), "2026/12/21");
  EXPECT_TRUE(s.CursorShownAt(5, 50));
  EXPECT_THAT(s.GraphicsTexts(),
              IsSupersetOf({"160,65   借入金額", "160,97 当初年利率", "160,129   返済期間",
                            "88,160 第２回目の年利率", "88,256 第５回目の年利率"}));
  // The units behind the term and the start captions name half-years.
  const std::string dump = s.dump;
  EXPECT_NE(dump.find("期）"), std::string::npos);
  EXPECT_NE(dump.find("(392,176) fg=3 bg=11 適用開始回（期"), std::string::npos);
  EXPECT_NE(dump.find("(392,272) fg=3 bg=11 適用開始回（期"), std::string::npos);
  EXPECT_EQ(dump.find("カ月"), std::string::npos);
  EXPECT_EQ(SameRateButtonFace(s), 11);
  EXPECT_THAT(s.Buttons(), Contains("496,336 終    了:f10"));
}

TEST_F(Sv105Run, EscapeInAFieldGoesBackToTheMenu) {
  const HeadlessResult r = Play(Amount("1000000") + Rate("5") + "type 2\nkey ESC\n");
  EXPECT_THAT(r.programs_started, ElementsAre("SV105.EXE", "SIRVEL2.EXE"));
}

// A count refused: its message at row 19 from column 20 after two beeps, and the field empty
// again, waiting at its units cell.
struct Refusal {
  const char* name;
  std::string script;  // up to and including the refused count
  const char* message;
  int row, column;  // where the field waits again
};

TEST_F(Sv105Run, CountsAboveTwoHundredOrOutOfOrderAreRefused) {
  const std::string term20 = Amount("1000000") + Rate("5") + Count("20");
  const Refusal cases[] = {
      {"term 0", Amount("1000000") + Rate("5") + Count("0"), "期間を入力して下さい。", 9, 50},
      {"term 201", Amount("1000000") + Rate("5") + Count("201"), "１００年以下として下さい。", 9,
       50},
      {"start 0", term20 + Rate("6") + Count("0"), "期間を入力して下さい。", 12, 70},
      {"start 201", term20 + Rate("6") + Count("201"), "１００年以下として下さい。", 12, 70},
      {"start after the term", term20 + Rate("6") + Count("21"), "回数が不適当です。", 12, 70},
      {"third start before the second", term20 + Rate("6") + Count("5") + Rate("7") + Count("4"),
       "回数が不適当です。", 14, 70},
      {"third start at the second", term20 + Rate("6") + Count("5") + Rate("7") + Count("5"),
       "回数が不適当です。", 14, 70},
      {"fourth start after the term",
       term20 + Rate("6") + Count("5") + Rate("7") + Count("6") + Rate("8") + Count("21"),
       "回数が不適当です。", 16, 70},
  };
  for (const Refusal& c : cases) {
    SCOPED_TRACE(c.name);
    shots_.clear();
    Play(c.script + "dump refused\n");
    const Shot& s = At("refused");
    EXPECT_EQ(s.Row(19), Repeat(" ", 19) + c.message);
    EXPECT_EQ(s.Colour(19, 20), 20);
    EXPECT_EQ(s.beeps, 2);
    // The three cells of the count, columns column - 4 to column + 1.
    EXPECT_EQ(s.At(c.row, c.column - 4, 6), "      ");
    EXPECT_TRUE(s.CursorShownAt(c.row, c.column));
  }
}

TEST_F(Sv105Run, ChangesMayFollowEachOtherAtAnyInstalment) {
  // Term 200 taken; a change from instalment 1, the next one instalment later: each time the
  // next period's rate field waits.
  Play(Amount("1000000") + Rate("5") + Count("200") + "dump term\n" + Rate("6") + Count("1") +
       "dump second\n" + Rate("7") + Count("2") + "dump third\n");
  EXPECT_TRUE(At("term").CursorShownAt(11, 39));
  EXPECT_TRUE(At("second").CursorShownAt(13, 39));
  EXPECT_TRUE(At("third").CursorShownAt(15, 39));
  for (const char* name : {"term", "second", "third"}) {
    EXPECT_EQ(At(name).beeps, 0) << name;
    EXPECT_EQ(At(name).Row(19), "") << name;
  }
}

TEST_F(Sv105Run, InputEndsAtAStartOnTheLastInstalmentAfterFivePeriodsOrOnEquals) {
  struct Case {
    const char* name;
    std::string script;
    std::vector<std::string> rate_lines;  // rows 9 on of the box, up to the closing line
  } const cases[] = {
      {"start at the last instalment",
       EnterLoan("1000000", {{"5", "20"}, {"6", "20"}}),
       {"     当  初年利率＝   5.0000（％）",
        "     第２回年利率＝   6.0000（％）・・適用開始回（期）数 は  20回（期）から"}},
      {"fifth period, whatever its start",
       EnterLoan("1000000", {{"5", "200"}, {"6", "10"}, {"7", "20"}, {"8", "30"}, {"9", "40"}}),
       {"     当  初年利率＝   5.0000（％）",
        "     第２回年利率＝   6.0000（％）・・適用開始回（期）数 は  10回（期）から",
        "     第３回年利率＝   7.0000（％）・・適用開始回（期）数 は  20回（期）から",
        "     第４回年利率＝   8.0000（％）・・適用開始回（期）数 は  30回（期）から",
        "     第５回年利率＝   9.0000（％）・・適用開始回（期）数 は  40回（期）から"}},
      {"equals in the second rate",
       EnterLoan("1000000", {{"5", "20"}}) + "type =\n",
       {"     当  初年利率＝   5.0000（％）"}},
      {"equals after a typed digit",
       EnterLoan("1000000", {{"5", "20"}, {"6", "5"}}) + "type 7\ntype =\n",
       {"     当  初年利率＝   5.0000（％）",
        "     第２回年利率＝   6.0000（％）・・適用開始回（期）数 は   5回（期）から"}},
      {"same-rate button",
       EnterLoan("1000000", {{"5", "20"}}) + Click(50, 200),
       {"     当  初年利率＝   5.0000（％）"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    shots_.clear();
    Play(c.script + "dump box\n");
    const Shot& s = At("box");
    ASSERT_TRUE(ShowsConfirmation(s));
    std::vector<std::string> lines;
    for (int row = 9; row < 9 + static_cast<int>(c.rate_lines.size()); ++row) {
      lines.push_back(s.Row(row));
    }
    EXPECT_EQ(lines, c.rate_lines);
    EXPECT_EQ(s.Row(9 + static_cast<int>(c.rate_lines.size())), "     以降利率は変更なし");
  }
}

TEST_F(Sv105Run, AShortTermGoesOnToTheNextPeriod) {
  // Even a term of one instalment leaves room for one change, from instalment 1.
  Play(Amount("1000000") + Rate("5") + Count("1") + "dump after_term\n" + Rate("6") + Count("2") +
       "dump refused\n" + Count("1") + "dump box\n");
  EXPECT_TRUE(At("after_term").CursorShownAt(11, 39));
  EXPECT_EQ(At("refused").Row(19), Repeat(" ", 19) + "回数が不適当です。");
  EXPECT_TRUE(ShowsConfirmation(At("box")));
}

TEST_F(Sv105Run, ConfirmationBoxShowsTheTermInHalfYearsAndYears) {
  Play(EnterLoan("10000000", {{"5", "25"}, {"6", "5"}, {"7", "22"}}) + "type =\ndump box\n");
  const Shot& s = At("box");
  EXPECT_EQ(s.Row(5), "     借  入  金  ＝   10,000,000（円）");
  EXPECT_EQ(s.Row(6), "     返 済 期 間 ＝           25（期）");
  EXPECT_EQ(s.Row(7), "     返 済 年 数 ＝         12.5（年）");
  EXPECT_EQ(s.Colour(6, 1), 6);
  EXPECT_EQ(s.Colour(7, 1), 4);
  EXPECT_EQ(s.Row(8), "");
  EXPECT_EQ(s.Row(9), "     当  初年利率＝   5.0000（％）");
  EXPECT_EQ(s.Colour(9, 1), 7);
  EXPECT_EQ(s.Row(10),
            "     第２回年利率＝   6.0000（％）・・適用開始回（期）数 は   5回（期）から");
  EXPECT_EQ(s.Row(11),
            "     第３回年利率＝   7.0000（％）・・適用開始回（期）数 は  22回（期）から");
  EXPECT_EQ(s.Row(12), "     以降利率は変更なし");
  EXPECT_EQ(s.Row(19), Repeat(" ", 15) + "             " + kPrompt);
  EXPECT_EQ(s.Colour(19, 30), 19);
}

TEST_F(Sv105Run, YearsAreHalfTheTermAtRateZeroToo) {
  Play(EnterLoan("1000000", {{"0", "20"}}) + "type =\ndump box\n");
  EXPECT_EQ(At("box").Row(7), "     返 済 年 数 ＝         10.0（年）");
  EXPECT_EQ(At("box").Row(9), "     当  初年利率＝   0.0000（％）");
}

TEST_F(Sv105Run, SpaceAtTheConfirmationStartsAFreshInput) {
  Play(EnterLoan("1000000", {{"5", "20"}}) + "type =\nkey SPACE\ndump fresh\n" + Amount("2") +
       Rate("3") + Count("4") + "type =\ndump box\n");
  const Shot& s = At("fresh");
  EXPECT_TRUE(s.CursorShownAt(5, 50));
  EXPECT_EQ(s.Row(9), "");
  EXPECT_EQ(At("box").Row(5), "     借  入  金  ＝            2（円）");
  EXPECT_EQ(At("box").Row(6), "     返 済 期 間 ＝            4（期）");
  EXPECT_EQ(At("box").Row(10), "     以降利率は変更なし");
}

TEST_F(Sv105Run, SameRateButtonTakesNoClickWhileAStartIsEntered) {
  Play(Amount("1000000") + Rate("5") + Count("20") + "dump rate2\n" + Rate("6") + "dump start2\n" +
       Click(50, 200) + "dump clicked\n" + Count("5") + "dump rate3\n");
  EXPECT_EQ(SameRateButtonFace(At("rate2")), 4);
  EXPECT_EQ(SameRateButtonFace(At("start2")), 11);
  // The button's outline and glyphs in their inactive colours.
  EXPECT_EQ(At("start2").g.Dot(38, 200), 3);
  EXPECT_EQ(At("start2").g.Dot(65, 200), 3);
  EXPECT_THAT(At("start2").GraphicsTexts(), Contains("44,162 金"));
  EXPECT_NE(At("start2").dump.find("(44,162) fg=3 bg=11 金"), std::string::npos);
  // A click on it there is a click beside the buttons: the start field waits on.
  EXPECT_FALSE(ShowsConfirmation(At("clicked")));
  EXPECT_TRUE(At("clicked").CursorShownAt(12, 70));
  EXPECT_EQ(SameRateButtonFace(At("rate3")), 4);
  EXPECT_TRUE(At("rate3").CursorShownAt(13, 39));
}

TEST_F(Sv105Run, OverflowEstimateTakesTheWholeTermAtTheRateJustEntered) {
  // 9,999,999,999 yen at rate 0 is its own estimate and passes; 5,000,000,000 at 1 % passes
  // over 20 half-years (python3: 5266645204.78), but 50 % from instalment 1 over the whole
  // term does not (25291592205.39), though one instalment of it would (6.25e9).
  Play(Amount("9999999999") + Rate("0") + Count("200") + "dump passed\n" + "key ESC\n");
  EXPECT_TRUE(At("passed").CursorShownAt(11, 39));
  EXPECT_EQ(At("passed").Row(19), "");

  shots_.clear();
  Play(Amount("5000000000") + Rate("1") + Count("20") + "dump first\n" + Rate("50") + Count("1") +
       "dump refused\n" + "type 7\ndump next\n");
  EXPECT_TRUE(At("first").CursorShownAt(11, 39));
  const Shot& s = At("refused");
  EXPECT_EQ(s.Row(19), Repeat(" ", 39) + "計算結果が オーバーフローです。");
  EXPECT_EQ(s.Colour(19, 40), 20);
  EXPECT_EQ(s.beeps, 2);
  // A new input from the amount, every value gone.
  EXPECT_TRUE(s.CursorShownAt(5, 50));
  EXPECT_EQ(s.Row(5), "");
  EXPECT_EQ(s.Row(9), "");
  EXPECT_EQ(s.Row(11), "");
  EXPECT_EQ(At("next").At(5, 50, 2), "７");
}

TEST_F(Sv105Run, AnyPositiveRateOverTheLongestTermRefusesTheLargestAmount) {
  Play(Amount("9999999999") + Rate("0.1") + Count("200") + "dump refused\n");
  EXPECT_EQ(At("refused").Row(19), Repeat(" ", 39) + "計算結果が オーバーフローです。");
}

TEST_F(Sv105Run, StartFieldResumedAfterAnExternalProgramKeepsItsButtonInactive) {
  const HeadlessResult r = Play(Amount("1000000") + Rate("5") + Count("20") + Rate("6") +
                                "type 1\nkey F1\ndump resumed\n" + "type 5\nkey RET\n" +
                                "dump rate3\n" + "type =\ndump box\n");
  EXPECT_EQ(external_runs_, 1);
  EXPECT_THAT(r.programs_started, ElementsAre("SV105.EXE", "EXTPROG.EXE"));
  const Shot& s = At("resumed");
  EXPECT_EQ(SameRateButtonFace(s), 11);
  // The values entered so far, each ending on its field's units cell, and the digit typed.
  EXPECT_EQ(s.At(5, 36, 16), "　１００００００");
  EXPECT_EQ(s.At(7, 50, 2), "５");
  EXPECT_EQ(s.At(9, 48, 4), "２０");
  EXPECT_EQ(s.At(11, 39, 2), "６");
  EXPECT_EQ(s.At(12, 70, 2), "１");
  EXPECT_TRUE(At("rate3").CursorShownAt(13, 39));
  EXPECT_EQ(SameRateButtonFace(At("rate3")), 4);
  EXPECT_EQ(At("box").Row(10),
            "     第２回年利率＝   6.0000（％）・・適用開始回（期）数 は  15回（期）から");
}

TEST_F(Sv105Run, TermFieldResumedAfterAnExternalProgramShowsTheButtonActive) {
  Play(Amount("1000000") + Rate("5") + "type 2\nkey F1\ndump resumed\n" + "type 0\n" + "key RET\n" +
       "type =\ndump box\n");
  EXPECT_EQ(external_runs_, 1);
  EXPECT_EQ(SameRateButtonFace(At("resumed")), 4);
  EXPECT_EQ(At("resumed").At(9, 50, 2), "２");
  EXPECT_EQ(At("box").Row(6), "     返 済 期 間 ＝           20（期）");
  EXPECT_EQ(At("box").Row(7), "     返 済 年 数 ＝         10.0（年）");
}

}  // namespace
}  // namespace sirvel::sv105_test
