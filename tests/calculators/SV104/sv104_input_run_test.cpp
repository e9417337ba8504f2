// SV104's input screen run headless: start-up from the menu and back, the panel, the order of
// the rate periods and when the input ends, "=" and the same-rate button, the refusals of the
// rates and counts, the overflow pre-check, the fields resumed after an external program, and
// the confirmation box.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/calculators/SV104/sv104_fixture.h"

namespace sirvel::sv104_test {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

const char kTitle[] = "ローン返済・金利変動型（元利均等毎月返済）の計算";
const std::string kNotADigit = Repeat(" ", 39) + "数字を入れて下さい。";

// The confirmation box's lines: text rows 5 on, until the last line.
std::vector<std::string> ConfirmationLines(const Shot& s) {
  std::vector<std::string> lines;
  for (int row = 5; row <= 13; ++row) {
    lines.push_back(s.Row(row));
    if (lines.back().find("以降利率は変更なし") != std::string::npos) break;
  }
  return lines;
}

std::string Line(const char* caption, const char* rate, const char* start = nullptr) {
  std::string s = std::string("     ") + caption + rate + "（％）";
  if (start) s += std::string("・・適用開始回（月）数 は") + start + "回（月）から";
  return s;
}

TEST_F(Sv104Run, StartsFromTheMenuAndGoesBackWithEscape) {
  const HeadlessResult r = Play(
      "key DOWN\nkey DOWN\nkey DOWN\nkey RET\n"
      "dump input\n"
      "type 12\n"
      "key ESC\n"
      "dump menu\n"
      "key F10\n",
      "SIRVEL2.EXE");
  EXPECT_THAT(r.programs_started, ElementsAre("SIRVEL2.EXE", "SV104.EXE", "SIRVEL2.EXE"));
  const Shot& s = At("input");
  EXPECT_EQ(s.At(1, 2, 48), kTitle);
  EXPECT_EQ(s.Colour(1, 2), 6);
  EXPECT_EQ(s.At(1, 53, 17), "SIRVEL2 Ver2.0   ");
  EXPECT_EQ(s.Colour(1, 53), 5);
  EXPECT_EQ(s.At(1, 70, 10), "2026/12/21");
  EXPECT_TRUE(s.CursorShownAt(5, 50));
  EXPECT_EQ(s.Buttons(), calculator_run::kInputButtons);
}

TEST_F(Sv104Run, StartedOnItsOwnShowsNoVersion) {
  Play("dump input\n");
  EXPECT_EQ(At("input").At(1, 53, 17), std::string(17, ' '));
  EXPECT_EQ(At("input").At(1, 2, 48), kTitle);
}

TEST_F(Sv104Run, ThePanelShowsEveryFieldWithItsCaptions) {
  Play("dump input\n");
  const Shot& s = At("input");
  // The boxes' frames are drawn after the units beside them and cross the units' first (or
  // the start caption's last) character, which the dump then no longer reads.
  std::vector<std::string> expected = {"160,65   借入金額", "264,45 億千百十万千百十一",
                                       "424,65 円）",       "160,97 当初年利率",
                                       "424,97 ％）",       "160,129   返済期間",
                                       "424,129 カ月）",    "44,162 金",
                                       "44,180 利",         "44,198 以",
                                       "44,216 降",         "44,234 同",
                                       "44,252 じ",         "44,270 ＝"};
  const char* const rates[] = {"第２回目の年利率", "第３回目の年利率", "第４回目の年利率",
                               "第５回目の年利率"};
  for (int k = 2; k <= 5; ++k) {
    const std::string y = std::to_string(160 + 32 * (k - 2));
    const std::string y16 = std::to_string(176 + 32 * (k - 2));
    expected.push_back("88," + y + " " + rates[k - 2]);
    expected.push_back("336," + y + " ％）");
    expected.push_back("392," + y16 + " 適用開始回（月");
    expected.push_back("584," + y16 + " 回）");
  }
  std::vector<std::string> panel;
  for (const std::string& t : s.GraphicsTexts()) {
    if (std::stoi(t.substr(t.find(',') + 1)) < 330) panel.push_back(t);
  }
  EXPECT_THAT(panel, testing::UnorderedElementsAreArray(expected));
  // The same-rate button stands inactive: its face in the panel's colour, its edge in 3.
  EXPECT_EQ(s.g.Dot(50, 200), 11);
  EXPECT_EQ(s.g.Dot(38, 200), 3);
  // The arrowhead of each connector points at the start caption.
  for (int k = 2; k <= 5; ++k) {
    const int y = 160 + 32 * (k - 2);
    EXPECT_EQ(s.g.Dot(386, y + 23), 3) << k;
    EXPECT_EQ(s.g.Dot(390, y + 23), 3) << k;
  }
}

// When the input is complete, by the term and the starts entered.
TEST_F(Sv104Run, TheInputEndsWhenNoLaterStartIsPossible) {
  struct Case {
    const char* name;
    std::string script;
    std::vector<std::string> lines;  // from the initial rate's line on
  };
  const std::string amount = Field("1000000", 10);
  const Case cases[] = {
      {"term 6: no change possible",
       amount + Field("5", 6) + Field("6", 3),
       {Line("当  初年利率＝", "   5.0000")}},
      {"term 7: one start, at 7",
       amount + Field("5", 6) + Field("7", 3) + Field("6", 6) + Field("7", 3),
       {Line("当  初年利率＝", "   5.0000"), Line("第２回年利率＝", "   6.0000", "   7")}},
      {"term 14, start 7: a third period, which must start at 14",
       amount + Field("5", 6) + Field("14", 3) + Field("6", 6) + Field("7", 3) + Field("8", 6) +
           Field("14", 3),
       {Line("当  初年利率＝", "   5.0000"), Line("第２回年利率＝", "   6.0000", "   7"),
        Line("第３回年利率＝", "   8.0000", "  14")}},
      {"term 100, start 94",
       amount + Field("5", 6) + Field("100", 3) + Field("6", 6) + Field("94", 3),
       {Line("当  初年利率＝", "   5.0000"), Line("第２回年利率＝", "   6.0000", "  94")}},
      {"term 360: the fifth period ends it",
       amount + Field("1.5", 6) + Field("360", 3) + Field("2", 6) + Field("61", 3) +
           Field("2.5", 6) + Field("121", 3) + Field("3", 6) + Field("181", 3) + Field("3.25", 6) +
           Field("241", 3),
       {Line("当  初年利率＝", "   1.5000"), Line("第２回年利率＝", "   2.0000", "  61"),
        Line("第３回年利率＝", "   2.5000", " 121"), Line("第４回年利率＝", "   3.0000", " 181"),
        Line("第５回年利率＝", "   3.2500", " 241")}},
      {"= in period 2",
       amount + Field("5", 6) + Field("120", 3) + "type =\n",
       {Line("当  初年利率＝", "   5.0000")}},
      {"= in period 3 after typing",
       amount + Field("5", 6) + Field("120", 3) + Field("6", 6) + Field("61", 3) +
           "type 7.\ntype =\n",
       {Line("当  初年利率＝", "   5.0000"), Line("第２回年利率＝", "   6.0000", "  61")}},
      {"the same-rate button on an empty field",
       amount + Field("5", 6) + Field("120", 3) + Field("6", 6) + Field("61", 3) + Click(50, 200),
       {Line("当  初年利率＝", "   5.0000"), Line("第２回年利率＝", "   6.0000", "  61")}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    shots_.clear();
    Play(c.script + "dump confirm\n");
    const Shot& s = At("confirm");
    std::vector<std::string> lines = ConfirmationLines(s);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], "     借  入  金  ＝    1,000,000（円）");
    EXPECT_EQ(lines[2], "");
    std::vector<std::string> expected = c.lines;
    expected.push_back("     以降利率は変更なし");
    EXPECT_THAT(std::vector<std::string>(lines.begin() + 3, lines.end()),
                ElementsAreArray(expected));
    EXPECT_EQ(s.Row(19), Repeat(" ", 28) + "これで宜しいですか？");
    EXPECT_EQ(s.Colour(19, 29), kColourPrompt);
  }
}

TEST_F(Sv104Run, InputGoesOnWhileALaterStartIsPossible) {
  Play(Field("1000000", 10) + Field("5", 6) + Field("100", 3) + Field("6", 6) + Field("93", 3) +
       "dump period3\n");
  const Shot& s = At("period3");
  EXPECT_TRUE(s.CursorShownAt(13, 39));
  EXPECT_EQ(s.Row(12).substr(s.Row(12).size() - 6), "９３");
  // The same-rate button is active for the rate of a later period.
  EXPECT_EQ(s.g.Dot(50, 200), 4);
  EXPECT_EQ(s.g.Dot(38, 200), 6);
}

TEST_F(Sv104Run, EqualsAndTheSameRateButtonOnlyFromPeriodTwo) {
  Play(Field("1000000", 10) + "type =\ndump equals_in_period1\n" + Field("5", 6) + Field("120", 3) +
       "type 7\n" + Click(50, 200) + "dump click_after_typing\n");
  EXPECT_EQ(At("equals_in_period1").Row(19), kNotADigit);
  EXPECT_TRUE(At("equals_in_period1").CursorShownAt(7, 50));
  // Once a character is typed the button is no button: the field goes on.
  const Shot& s = At("click_after_typing");
  EXPECT_EQ(s.At(11, 39, 2), "７");
  EXPECT_EQ(s.Row(19), "");
}

// The refusals of a count: message at row 19, column 20; the field starts again empty.
TEST_F(Sv104Run, CountsAreCheckedAgainstTheTermAndThePreviousStart) {
  struct Case {
    const char* name;
    std::string before;  // up to the field being tested
    std::string count;
    const char* message;
    int row;  // the field's row
  };
  const std::string loan = Field("1000000", 10) + Field("5", 6);
  const std::string term300 = loan + Field("300", 3) + Field("6", 6);
  const std::string start61 = term300 + Field("61", 3) + Field("7", 6);
  const Case cases[] = {
      {"term 361", loan, "361", "３０年以下として下さい。", 9},
      {"term 999", loan, "999", "３０年以下として下さい。", 9},
      {"term 0", loan, "0", "期間を入力して下さい。", 9},
      {"start above the term", term300, "301", "回数が不適当です。", 12},
      {"start above 360 first", term300, "361", "３０年以下として下さい。", 12},
      {"start before 7", term300, "6", "６ヵ月以内は不可", 12},
      {"start 0", term300, "0", "期間を入力して下さい。", 12},
      {"third start not above the second", start61, "61", "回数が不適当です。", 14},
      {"third start less than 7 after", start61, "67", "６ヵ月以内は不可", 14},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    shots_.clear();
    const HeadlessResult r = Play(c.before + Field(c.count, 3) + "dump refused\n");
    const Shot& s = At("refused");
    EXPECT_EQ(s.Row(19), Repeat(" ", 19) + c.message);
    EXPECT_EQ(s.Colour(19, 20), kColourError);
    EXPECT_EQ(s.Row(c.row), "");
    EXPECT_TRUE(s.CursorShownAt(c.row, c.row == 9 ? 50 : 70));
    EXPECT_EQ(r.beeps, 2);
  }
  // The start 68 after 61 is taken: the rate of period 4 is asked for.
  Play(start61 + Field("68", 3) + "dump taken\n");
  EXPECT_TRUE(At("taken").CursorShownAt(15, 39));
}

TEST_F(Sv104Run, RatesUpTo200AreTakenAndAboveRefused) {
  Play(Field("1000000", 10) + Field("200.1", 6) + "dump refused1\n" + Field("200", 6) +
       Field("120", 3) + Field("250", 6) + "dump refused2\n");
  const Shot& r1 = At("refused1");
  EXPECT_EQ(r1.Row(19), Repeat(" ", 39) + "利率が２００％超過です。");
  EXPECT_EQ(r1.Row(7), "");
  EXPECT_TRUE(r1.CursorShownAt(7, 50));
  // In a later period only the rate's own row is cleared; the term still shows.
  const Shot& r2 = At("refused2");
  EXPECT_EQ(r2.Row(19), Repeat(" ", 39) + "利率が２００％超過です。");
  EXPECT_EQ(r2.Row(11), "");
  EXPECT_EQ(r2.At(9, 46, 6), "１２０");
  EXPECT_EQ(r2.At(7, 46, 6), "２００");
  EXPECT_TRUE(r2.CursorShownAt(11, 39));
  EXPECT_EQ(r2.g.Dot(50, 200), 4);
}

TEST_F(Sv104Run, OverflowStartsTheInputAgainFromTheAmount) {
  Play(Field("9999999999", 10) + Field("12", 6) + Field("360", 3) + "dump overflow\n" +
       // With rate 0 the estimate is the amount; after a start it adds up Mk payments only.
       Field("8000000000", 10) + Field("0", 6) + Field("360", 3) + Field("2", 6) + Field("61", 3) +
       "dump after_start\n");
  const Shot& s = At("overflow");
  EXPECT_EQ(s.Row(19), Repeat(" ", 39) + "計算結果が オーバーフローです。");
  EXPECT_EQ(s.Colour(19, 40), kColourError);
  EXPECT_EQ(s.Row(5), "");
  EXPECT_EQ(s.Row(7), "");
  EXPECT_TRUE(s.CursorShownAt(5, 50));
  EXPECT_TRUE(At("after_start").CursorShownAt(13, 39));
}

// An external program run from each field: the program starts again, and the field comes back
// with what had been typed and the values entered before it.
TEST_F(Sv104Run, FieldsComeBackAfterAnExternalProgram) {
  const HeadlessResult r =
      Play("type 1000\nkey F1\ndump ki\n" + Field("0000", 10) + "type 5.2\nkey F1\ndump ri\n" +
           "key RET\ntype 12\nkey F1\ndump kn\ntype 0\nkey RET\n" + "type 6.5\nkey F1\ndump nrr\n" +
           "key RET\ntype 6\nkey F1\ndump nrn\ntype 1\nkey RET\n" + "type 7\nkey F1\ndump nrr3\n" +
           "key RET\ntype 6\nkey F1\ndump nrn3\ntype 7\nkey RET\ndump refused\n" + Field("68", 3) +
           "type =\ndump confirm\n");
  EXPECT_EQ(external_runs_, 7);
  EXPECT_EQ(At("ki").At(5, 44, 8), "１０００");
  EXPECT_FALSE(At("ki").t.CursorShown());
  const Shot& ri = At("ri");
  EXPECT_EQ(ri.At(5, 34, 18), "　１０００００００");
  EXPECT_EQ(ri.At(7, 46, 6), "５．２");
  const Shot& kn = At("kn");
  EXPECT_EQ(kn.At(7, 44, 8), "　５．２");
  EXPECT_EQ(kn.At(9, 48, 4), "１２");
  EXPECT_EQ(kn.g.Dot(50, 200), 4);  // the button is shown active for the term already
  const Shot& nrr = At("nrr");
  EXPECT_EQ(nrr.At(9, 46, 6), "１２０");
  EXPECT_EQ(nrr.At(9, 44, 2), "　");
  EXPECT_EQ(nrr.At(11, 35, 6), "６．５");
  const Shot& nrn = At("nrn");
  EXPECT_EQ(nrn.At(11, 33, 8), "　６．５");
  EXPECT_EQ(nrn.At(12, 70, 2), "６");
  const Shot& nrr3 = At("nrr3");
  EXPECT_EQ(nrr3.At(12, 66, 6), "　６１");
  EXPECT_EQ(nrr3.At(13, 39, 2), "７");
  EXPECT_EQ(nrr3.At(11, 33, 8), "　６．５");
  // The resumed start is checked against the start before it, 61.
  EXPECT_EQ(At("refused").Row(19), Repeat(" ", 19) + "６ヵ月以内は不可");
  EXPECT_THAT(
      ConfirmationLines(At("confirm")),
      ElementsAre("     借  入  金  ＝   10,000,000（円）",
                  "     返 済 期 間 ＝          120（カ月）", "",
                  Line("当  初年利率＝", "   5.2000"), Line("第２回年利率＝", "   6.5000", "  61"),
                  Line("第３回年利率＝", "   7.0000", "  68"), "     以降利率は変更なし"));
}

TEST_F(Sv104Run, AnEmptySlotOnlyShowsItsMessage) {
  Play("type 12\nkey F2\ndump f2\ntype 3\nkey RET\n" + Field("4", 6) + Field("6", 3) +
       "dump confirm\n");
  EXPECT_EQ(external_runs_, 0);
  EXPECT_EQ(At("f2").Row(19), Repeat(" ", 27) + "外部プログラムが未登録");
  EXPECT_EQ(At("confirm").Row(5), "     借  入  金  ＝          123（円）");
}

TEST_F(Sv104Run, NoInTheConfirmationStartsANewInput) {
  Play(Field("1000000", 10) + Field("5", 6) + Field("6", 3) + "key SPACE\ndump new\n" +
       Field("2000000", 10) + Field("3", 6) + Field("6", 3) + "dump confirm\n");
  const Shot& s = At("new");
  EXPECT_TRUE(s.CursorShownAt(5, 50));
  for (int row = 5; row <= 19; ++row) EXPECT_EQ(s.Row(row), "") << row;
  EXPECT_EQ(At("confirm").Row(5), "     借  入  金  ＝    2,000,000（円）");
  EXPECT_EQ(At("confirm").Row(6), "     返 済 期 間 ＝            6（カ月）");
}

// A click on nothing while a field is still empty puts the cursor back into that field.
TEST_F(Sv104Run, AClickOnNothingPutsTheCursorBackIntoTheEmptyField) {
  const std::string to_period4 = Field("1000000", 10) + Field("5", 6) + Field("300", 3) +
                                 Field("6", 6) + Field("61", 3) + Field("7", 6) + Field("121", 3);
  Play(Click(600, 100) + "dump amount\n" + to_period4 + Click(600, 100) + "dump rate4\n" +
       Field("8", 6) + Click(600, 100) + "dump start4\n" + Click(300, 345) + "dump bs_button\n");
  EXPECT_TRUE(At("amount").CursorShownAt(5, 50));
  EXPECT_TRUE(At("rate4").CursorShownAt(15, 39));
  EXPECT_TRUE(At("start4").CursorShownAt(16, 70));
  // "訂    正:BS." is no button while the field is empty.
  EXPECT_TRUE(At("bs_button").CursorShownAt(16, 70));
}

}  // namespace
}  // namespace sirvel::sv104_test
