#include "settings/main_menu.h"

#include "kit/key_or_click.h"
#include "platform/io/keyboard.h"
#include "settings/calc_colours.h"
#include "settings/external_programs.h"
#include "settings/group_names.h"
#include "settings/menu_colours.h"
#include "settings/program_groups.h"

namespace sirvel::settings {

namespace {

// Button k's label stands at (232, 126 + 23 (k - 1)); every label is 21 bytes, 168 dots wide.
constexpr int kLabelX = 232;
constexpr int LabelY(int button) {
  return 126 + 23 * (button - 1);
}

const Text& Label(int button) {
  static const std::array<Text, 6> labels = {SJ(" Menu画面色設定……１"),  SJ(" 計算画面色設定……２"),
                                             SJ(" 外部ﾌﾟﾛｸﾞﾗﾑ設定 …３"), SJ(" ﾌﾟﾛｸﾞﾗﾑｸﾞﾙｰﾋﾟﾝｸﾞ…４"),
                                             SJ(" ｸﾞﾙｰﾌﾟ名設定………５"),   SJ(" 終　　了……………０")};
  return labels[button - 1];
}

}  // namespace

void SettingsMenu::Run() {
  kit::KeyOrClickPoll poll(kit_.rt, kit_.mouse);
  Draw();
  for (;;) {
    const kit::KeyOrClick got = poll.WaitForKeyOrClick();
    if (got.clicked) {
      // A key read in the same poll is dropped.
      const int hit = ButtonAt(got.x, got.y);
      if (hit == 0) continue;
      if (hit == selected_) {
        CarryOut(hit);
        continue;
      }
      MoveSelection(hit);
      poll.WaitForRelease();
      continue;
    }
    const Text& k = got.key;
    if (k.size() == 1 && k[0] >= '1' && k[0] <= '5') {
      CarryOut(k[0] - '0');
    } else if (k == "0") {
      EndSettings();
    } else if (k == "6") {
      Draw();
    } else if (k == keys::kDown) {
      MoveSelection(selected_ == kButtons ? 1 : selected_ + 1);
    } else if (k == keys::kUp) {
      MoveSelection(selected_ == 1 ? kButtons : selected_ - 1);
    } else if (k == keys::kRet) {
      CarryOut(selected_);
    }
  }
}

void SettingsMenu::Draw() {
  Runtime& rt = kit_.rt;
  if (first_drawing_) {
    rt.HideCursor();
    first_drawing_ = false;
  }
  rt.SetPalette(0, 0);
  rt.SetPalette(1, 56);
  rt.SetPalette(2, 57);
  rt.SetPalette(3, 54);
  rt.SetPalette(4, 25);
  rt.SetPalette(5, 63);
  for (int a = 6; a <= 10; ++a) rt.SetPalette(a, 0);
  rt.SetPalette(12, 2);
  rt.SetPalette(13, 4);
  selected_ = 1;
  rt.ClearScreen();
  rt.SetTextWindow(1, 24);
  FillBox(rt, 0, 0, 238, 17, 3);
  FillBox(rt, 239, 0, 639, 17, 2);
  FillBox(rt, 0, 19, 639, 399, 1);
  PrintAt(rt, 1, 1, 1, SJ("    環  　境  　設  　定     "));
  FillBox(rt, 180, 101, 447, 279, 4);
  DrawLine(rt, 180, 100, 447, 100, 5);
  DrawLine(rt, 180, 280, 447, 280, 5);
  DrawLine(rt, 179, 100, 179, 280, 0);
  DrawLine(rt, 448, 100, 448, 280, 0);
  DrawFrame(1, 3);
  for (int b = 1; b <= kButtons; ++b) DrawLabel(b, b == 1);
  kit_.mouse.MouseSetPos(129, 368);
}

void SettingsMenu::DrawLabel(int button, bool selected) {
  if (selected) {
    kit_.graph.GraphPrint(kLabelX, LabelY(button), Label(button), 4, 3);
  } else {
    kit_.graph.GraphPrint(kLabelX, LabelY(button), Label(button), 3, 4);
  }
}

void SettingsMenu::DrawFrame(int button, int colour) {
  const int top = 125 + 23 * (button - 1);
  OutlineBox(kit_.rt, 231, top, 400, top + 17, colour);
}

void SettingsMenu::MoveSelection(int to) {
  DrawLabel(selected_, false);
  DrawFrame(selected_, 4);
  DrawLabel(to, true);
  DrawFrame(to, 3);
  selected_ = to;
}

int SettingsMenu::ButtonAt(int x, int y) {
  if (x < kLabelX || x > 399) return 0;
  for (int b = 1; b <= kButtons; ++b) {
    if (y >= LabelY(b) && y <= LabelY(b) + 15) return b;
  }
  return 0;
}

void SettingsMenu::CarryOut(int button) {
  switch (button) {
    case 1:
      MenuColourScreen(kit_).Run();
      break;
    case 2:
      CalcColourScreen(kit_).Run();
      break;
    case 3:
      ExternalProgramsScreen(kit_).Run();
      break;
    case 4:
      ProgramGroupsScreen(kit_).Run();
      break;
    case 5:
      GroupNamesScreen(kit_).Run();
      break;
    default:
      EndSettings();
  }
  // Back from an edit screen: the menu in its own palette, button 1 selected.
  Draw();
}

void SettingsMenu::EndSettings() {
  kit_.mouse.MouseHide();
  kit_.rt.ClearScreen();
  kit_.rt.EndProgram();
}

}  // namespace sirvel::settings
