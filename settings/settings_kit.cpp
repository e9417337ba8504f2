#include "settings/settings_kit.h"

#include "config/config_file.h"
#include "config/records.h"
#include "platform/io/keyboard.h"

namespace sirvel::settings {

void PrintAt(Runtime& rt, int row, int col, int code, const Text& text) {
  rt.SetColor(code);
  rt.SetCursor(row, col);
  rt.PrintStr(text);
}

void ClearTextRows(Runtime& rt, int top, int bottom) {
  rt.SetTextWindow(top, bottom);
  rt.ClearScreen(2);
  rt.SetTextWindow(1, 24);
}

void FillBox(Runtime& rt, int x1, int y1, int x2, int y2, int colour) {
  rt.LineDraw(x1, y1, x2, y2, colour, LineKind::kFilled);
}

void OutlineBox(Runtime& rt, int x1, int y1, int x2, int y2, int colour) {
  rt.LineDraw(x1, y1, x2, y2, colour, LineKind::kOutline);
}

void DrawLine(Runtime& rt, int x1, int y1, int x2, int y2, int colour) {
  rt.LineDraw(x1, y1, x2, y2, colour, LineKind::kLine);
}

void SetSuiteScreenMode(Runtime& rt) {
  rt.SetScreenMode(0, 2, 0, 0);
}

void OpenEditScreen(SettingsKit& kit) {
  kit.mouse.MouseHide();
  kit.rt.ClearScreen();
  SetSuiteScreenMode(kit.rt);
}

void SetEditScreenPalette(Runtime& rt, int attribute15_colour) {
  struct Setting {
    int attribute;
    int colour;
  };
  for (const Setting& p :
       {Setting{0, 0}, Setting{1, 8}, Setting{2, 15}, Setting{3, 9}, Setting{4, 27}, Setting{5, 30},
        Setting{12, 54}, Setting{13, 57}, Setting{14, 3}, Setting{15, attribute15_colour}}) {
    rt.SetPalette(p.attribute, p.colour);
  }
}

bool ConfigFilePresent(SettingsKit& kit) {
  int16_t attribute = 0;
  int16_t counter = 0;
  kit::SearchBuffer buffer{};
  return kit.gen.FindFile(config::kFileName, attribute, buffer, counter) == config::kFileName;
}

void DrawTitleBar(Runtime& rt, int left_colour, int right_colour, const Text& title) {
  FillBox(rt, 0, 0, 238, 17, left_colour);
  FillBox(rt, 239, 0, 639, 17, right_colour);
  PrintAt(rt, 1, 1, 1, title);
}

void PrintVersionAfterTitle(Runtime& rt) {
  rt.SetColor(2);
  rt.PrintStr(Text("    ") + config::kVersionText);
}

bool MoveHighlight(const Text& key, int& selected, int items,
                   const std::function<void(int item, bool lit)>& show_item) {
  if (key != keys::kDown && key != keys::kUp) return false;
  show_item(selected, false);
  if (key == keys::kDown) {
    selected = selected == items ? 1 : selected + 1;
  } else {
    selected = selected == 1 ? items : selected - 1;
  }
  show_item(selected, true);
  return true;
}

Text WaitForKey(Runtime& rt, std::initializer_list<Text> keys) {
  for (;;) {
    const Text k = rt.ReadKey();
    if (k.empty()) continue;
    for (const Text& wanted : keys) {
      if (k == wanted) return k;
    }
  }
}

void BeepTwice(Runtime& rt) {
  rt.Beep();
  rt.Beep();
}

}  // namespace sirvel::settings
