// The settings main menu: its fixed colours, keys, and the select-then-confirm clicks.
#include "tests/settings/settings_fixture.h"

namespace sirvel::settings {
namespace {

using tests::Click;

// The button framed as selected (frame in 3), or 0.
int SelectedButton(const Shot& s) {
  int found = 0;
  for (int k = 1; k <= 6; ++k) {
    if (s.g.Dot(300, 125 + 23 * (k - 1)) == 3) {
      EXPECT_EQ(found, 0) << "two buttons framed";
      found = k;
    }
  }
  return found;
}
// The button whose label is drawn in the selected colours (background 3), or 0.
int HighlightedLabel(const Shot& s) {
  int found = 0;
  for (int k = 1; k <= 6; ++k) {
    if (s.g.Dot(233, 127 + 23 * (k - 1)) == 3) found = k;
  }
  return found;
}
// A key read in the same poll as a pressed button is dropped; the headless front end may feed a
// click at the mouse poll right after a key, so a move first keeps the two polls apart.
const char kSettle[] = "move 10 390\n";
// The middle of button k.
std::string ClickButton(int k) {
  return Click(300, 133 + 23 * (k - 1));
}

const char kMenuTitle[] = "    環  　境  　設  　定";
const char kMenuColourTitle[] = " メニュー画面色カスタマイズ";
const char kExternalTitle[] = " 外 部 プ ロ グ ラ ム 設 定      SIRVEL2 Ver2.0";
const char kGroupingTitle[] = "   ﾌﾟﾛｸﾞﾗﾑ ｸﾞﾙｰﾋﾟﾝｸﾞ設定　       SIRVEL2 Ver2.0";

using SettingsMenuTest = SettingsRun;

TEST_F(SettingsMenuTest, DrawsSixButtonsInItsOwnColoursWithButtonOneSelected) {
  HeadlessResult r = Play("dump menu\ntype 0\n");
  EXPECT_EQ(r.outcome.kind, RunOutcome::Kind::kEnded);
  const Shot& s = At("menu");
  EXPECT_EQ(s.Row(1), kMenuTitle);
  EXPECT_EQ(s.Colour(1, 5), 1);
  const int palette[14] = {0, 56, 57, 54, 25, 63, 0, 0, 0, 0, 0, -1, 2, 4};
  for (int a = 0; a < 14; ++a) {
    if (palette[a] >= 0) {
      EXPECT_EQ(s.g.Palette(a), palette[a]) << a;
    }
  }
  EXPECT_EQ(s.g.Dot(100, 5), 3);  // title bar
  EXPECT_EQ(s.g.Dot(400, 5), 2);
  EXPECT_EQ(s.g.Dot(100, 300), 1);  // background
  EXPECT_EQ(s.g.Dot(190, 110), 4);  // panel
  EXPECT_EQ(s.g.Dot(300, 100), 5);  // its top and bottom edges
  EXPECT_EQ(s.g.Dot(300, 280), 5);
  EXPECT_EQ(s.g.Dot(179, 200), 0);  // its sides
  EXPECT_EQ(s.g.Dot(448, 200), 0);
  EXPECT_EQ(SelectedButton(s), 1);
  EXPECT_EQ(HighlightedLabel(s), 1);
  const std::string& text = r.dumps.at("menu");
  for (const char* line :
       {"(232,126) fg=4 bg=3  Menu画面色設定……１", "(232,149) fg=3 bg=4  計算画面色設定……２",
        "(232,172) fg=3 bg=4  外部ﾌﾟﾛｸﾞﾗﾑ設定 …３", "(232,195) fg=3 bg=4  ﾌﾟﾛｸﾞﾗﾑｸﾞﾙｰﾋﾟﾝｸﾞ…４",
        "(232,218) fg=3 bg=4  ｸﾞﾙｰﾌﾟ名設定………５", "(232,241) fg=3 bg=4  終　　了……………０"}) {
    EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
  }
  // Ending the program clears the screen and writes nothing.
  EXPECT_EQ(At("end").Row(1), "");
  EXPECT_FALSE(ConfigExists());
}

TEST_F(SettingsMenuTest, ArrowsWrapAndRetCarriesOutTheSelectedButton) {
  HeadlessResult r = Play(
      "key DOWN\nkey DOWN\ndump third\n"
      "key UP\nkey UP\nkey UP\ndump sixth\n"
      "key DOWN\ndump first\n"
      "key ESC\ndump after_esc\n"
      "key UP\nkey RET\n");
  EXPECT_EQ(SelectedButton(At("third")), 3);
  EXPECT_EQ(HighlightedLabel(At("third")), 3);
  EXPECT_EQ(SelectedButton(At("sixth")), 6);
  EXPECT_EQ(HighlightedLabel(At("sixth")), 6);
  EXPECT_EQ(SelectedButton(At("first")), 1);
  EXPECT_EQ(SelectedButton(At("after_esc")), 1);        // ESC does nothing
  EXPECT_EQ(r.outcome.kind, RunOutcome::Kind::kEnded);  // RET on button 6
  EXPECT_FALSE(ConfigExists());
}

TEST_F(SettingsMenuTest, DigitKeysOpenTheirScreenWithoutMovingTheSelection) {
  Play(
      "type 3\ndump external\n"
      "key RET\nkey RET\nkey RET\nkey RET\nkey ESC\ndump back\n"
      "key DOWN\nkey DOWN\ntype 6\ndump redrawn\ntype 0\n");
  EXPECT_EQ(At("external").Row(1), kExternalTitle);
  EXPECT_EQ(At("back").Row(1), kMenuTitle);
  EXPECT_EQ(SelectedButton(At("back")), 1);
  EXPECT_EQ(At("back").g.Palette(1), 56);  // the menu's own palette again
  EXPECT_EQ(SelectedButton(At("redrawn")), 1);
  EXPECT_FALSE(ConfigExists());
}

TEST_F(SettingsMenuTest, AFirstClickSelectsAButtonAndASecondClickCarriesItOut) {
  Play(std::string("key DOWN\n") + kSettle + ClickButton(4) + "dump selected\n" + ClickButton(4) +
       "dump grouping\n" + "key ESC\ntype N\ndump back\ntype 0\n");
  EXPECT_EQ(SelectedButton(At("selected")), 4);
  EXPECT_EQ(HighlightedLabel(At("selected")), 4);
  EXPECT_EQ(At("selected").Row(1), kMenuTitle);
  EXPECT_EQ(At("grouping").Row(1), kGroupingTitle);
  EXPECT_EQ(SelectedButton(At("back")), 1);
}

TEST_F(SettingsMenuTest, ClicksBesideTheButtonsChangeNothing) {
  // x 400 lies right of every hit box, y 142 between buttons 1 and 2, y 257 below button 6.
  Play(std::string("key DOWN\n") + kSettle + Click(400, 130) + Click(300, 142) + Click(231, 150) +
       Click(300, 257) + "dump unchanged\nkey RET\ndump calc\nkey ESC\ntype N\n" + kSettle +
       Click(232, 126) + "dump menu_colours\nkey ESC\ntype N\ntype 0\n");
  EXPECT_EQ(SelectedButton(At("unchanged")), 2);
  EXPECT_EQ(At("unchanged").Row(1), kMenuTitle);
  EXPECT_EQ(At("calc").Row(1), "   計算画面色カスタマイズ");
  // The top-left dot of button 1's label is inside its hit box, and button 1 is selected.
  EXPECT_EQ(At("menu_colours").Row(1), kMenuColourTitle);
}

TEST_F(SettingsMenuTest, WithoutAMouseDriverTheProgramStopsWithErrorSixtyEight) {
  HeadlessResult r = Play("type 0\n", RunOutcome::Kind::kError, /*mouse=*/false);
  EXPECT_EQ(r.outcome.kind, RunOutcome::Kind::kError);
  EXPECT_EQ(r.outcome.error, 68);
}

}  // namespace
}  // namespace sirvel::settings
