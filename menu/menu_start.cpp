// Start-up, the configuration, the palette and the title bar.
#include "config/drawable_text.h"
#include "config/records.h"
#include "menu/menu_program.h"

namespace sirvel::menu {

namespace {

// The fixed colour values of the palette; attribute 1 takes menu colour 1 and attributes 3 to
// 9 menu colours 2 to 8. Attributes 2 and 10 are always 0 (2 is the version text's colour).
constexpr int kFixedPalette[16] = {0, -1, 0, -1, -1, -1, -1, -1, -1, -1, 0, 54, 57, 21, 3, 7};

}  // namespace

MenuProgram::MenuProgram(Runtime& rt)
    : rt_(rt), mouse_(rt), graph_(rt), gen_(rt), poll_(rt, mouse_) {}

void MenuProgram::Run() {
  MenuStart();
  Step step = Step::kReadConfig;
  for (;;) {
    switch (step) {
      case Step::kReadConfig:
        MenuReadConfig();
        step = Step::kDrawFrame;
        break;
      case Step::kDrawFrame:
        MenuDrawFrame();
        step = Step::kDrawList;
        break;
      case Step::kDrawList:
        MenuDrawList();
        step = Step::kMainLoop;
        break;
      case Step::kMainLoop:
        step = MainLoopPass();
        break;
    }
  }
}

void MenuProgram::MenuStart() {
  mouse_.MouseReset();
  mouse_.MouseHide();
  rt_.ClearScreen(0);
  rt_.SetScreenMode(0, 2, 0, 0);
  search_counter_ = 0;
  const Text found =
      gen_.FindFile(config::kFileName, search_attribute_, search_buffer_, search_counter_);
  if (found != config::kFileName) {
    rt_.Beep();
    rt_.Beep();
    rt_.SetColor(kColourError);
    rt_.SetCursor(20, 20);
    rt_.PrintStrEnd(SJ("環境ファイル「SIRVEL.CFG」がありません。"));
    rt_.EndProgram();
  }
  base_col_ = 49;
  base_row_ = 6;
  group_ = 1;
  item_ = 0;
}

void MenuProgram::MenuReadConfig() {
  config_ = ReadMenuConfig(rt_);
  for (int attribute = 0; attribute < 16; ++attribute) {
    const int menu_colour = attribute == 1 ? 1 : attribute - 1;  // MenuColour 1 to 8
    const int value =
        kFixedPalette[attribute] >= 0 ? kFixedPalette[attribute] : config_.colours[menu_colour - 1];
    rt_.SetPalette(attribute, value);
  }
  rt_.SetTextWindow(1, 24);
  DrawTitleBar();
}

void MenuProgram::DrawTitleBar() {
  rt_.LineDraw(0, 0, 270, 17, 11, LineKind::kFilled);
  rt_.LineDraw(271, 0, 639, 17, 12, LineKind::kFilled);
  rt_.LineDraw(0, 19, 639, 399, 1, LineKind::kFilled);
  // The cleared screen left the cursor at row 1, column 1: the version follows the title at
  // column 36.
  rt_.SetColor(1);
  rt_.PrintStr(SJ(" ◇金利等の計算ツール　メニュー◇  "));
  rt_.SetColor(2);
  rt_.PrintStrEnd(config::DrawableText(config_.version_tag));
}

}  // namespace sirvel::menu
