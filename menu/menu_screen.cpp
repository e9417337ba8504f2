// The menu screen: the frame with its fixed buttons, the group buttons and the list.
#include "config/drawable_text.h"
#include "menu/hit_boxes.h"
#include "menu/menu_program.h"

namespace sirvel::menu {

namespace {

// Each fixed button: face outline in 3, top and left edges in 4, bottom and right edges in 5,
// face painted in 3. Item step up and down, O.K, End, group step back and on.
constexpr const char* kFixedButtons[] = {
    "BM480,47C3R24D17L24U17C4U1R25C5D19L26C4U19BF2P3,3",
    "BM480,69C3R24D17L24U17C4U1R25C5D19L26C4U19BF2P3,3",
    "BM440,58C3R29D17L29U17C4U1R30C5D19L31C4U19BF2P3,3",
    "BM555,58C3R29D17L29U17C4U1R30C5D19L31C4U19BF2P3,3",
    "BM520,47C3R24D17L24U17C4U1R25C5D19L26C4U19BF2P3,3",
    "BM520,69C3R24D17L24U17C4U1R25C5D19L26C4U19BF2P3,3",
};

}  // namespace

void MenuProgram::MenuDrawFrame() {
  rt_.SetTextWindow(2, 24);
  rt_.ClearScreen(2);
  rt_.SetTextWindow(1, 24);
  rt_.HideCursor();

  rt_.LineDraw(0, 0, 270, 17, 11, LineKind::kFilled);
  rt_.LineDraw(271, 0, 639, 17, 12, LineKind::kFilled);
  rt_.LineDraw(0, 19, 639, 399, 1, LineKind::kFilled);

  // The list frame: outer line, inner line, the band between them, the window.
  rt_.DrawMacro("BM20,44C4R384D311L384U311");
  rt_.DrawMacro("BM25,48C5R374D303L374U303");
  rt_.DrawMacro("BM22,45C8R381D309L382U308BD1BR2R377D305L376U304BE2P8,8");
  rt_.DrawMacro("BM26,50C7R372D300L371U300BF3P7,7");

  for (const char* button : kFixedButtons) rt_.DrawMacro(button);
  // The step marks: item step in 9, group step in 6.
  rt_.DrawMacro("BM492,50C9F10L20E10BD5P9,9BD20C9L10F10E10L10BD5P9,9");
  rt_.DrawMacro("BM532,50C6F10L20E10BD5P6,6BD20C6L10F10E10L10BD5P6,6");

  graph_.GraphPrint(8 * base_col_ + 52, 16 * base_row_ - 36, "O.K", 0, 3);
  graph_.GraphPrint(8 * base_col_ + 166, 16 * base_row_ - 36, "End", 0, 3);

  // The pointer starts on the item-step-down button.
  mouse_.MouseShow();
  mouse_.MouseSetPos(78, 488);
  mouse_.MouseHide();
}

void MenuProgram::MenuDrawList() {
  for (int b = 1; b <= config::kGroupCount; ++b) DrawGroupButton(b);
  for (int r = 1; r <= kEntries; ++r) {
    if (r == item_ + 1) {
      DrawRowSelected(r);
    } else {
      PrintRow(r, 9, 7);
    }
  }
  if (settings_return_flag_ == "A") settings_return_flag_.clear();
}

void MenuProgram::DrawGroupButton(int b) {
  const int x_mark = 8 * base_col_ + 32;  // 424
  const int x_name = 8 * base_col_ + 40;  // 432
  const int x_end = 8 * base_col_ + 216;  // 608
  const int y = 16 * (base_row_ + b) + 10 * b + 1;
  const Text name = config::DrawableText(config_.group_names[b - 1]);
  auto edges = [&] {
    rt_.LineDraw(424, y - 2, 609, y - 2, 4);
    rt_.LineDraw(423, y - 2, 423, y + 16, 4);
    rt_.LineDraw(424, y + 17, 609, y + 17, 5);
    rt_.LineDraw(609, y - 1, 609, y + 17, 5);
  };
  if (b == group_) {
    graph_.GraphPrint(x_mark, y, " ", 3, 6);
    graph_.GraphPrint(x_name, y, name, 3, 6);
    graph_.GraphPrint(x_end, y, " ", 3, 1);
    edges();
    rt_.LineDraw(424, y - 1, 608, y + 16, 6, LineKind::kOutline);
  } else {
    graph_.GraphPrint(x_mark, y, " ", 6, 3);
    graph_.GraphPrint(x_name, y, name, 6, 3);
    graph_.GraphPrint(x_end, y, " ", 3, 1);
    rt_.LineDraw(424, y - 1, 608, y + 16, 3, LineKind::kOutline);
    edges();
  }
}

void MenuProgram::PrintRow(int r, int fg, int bg) {
  const int x = 8 * base_col_ - 336;               // 56
  const int y = 16 * (base_row_ - 3 + r) + 8 * r;  // 48 + 24 r
  graph_.GraphPrint(x, y, config::DrawableText(CurrentTitle(r)), fg, bg);
}

void MenuProgram::DrawRowPlain(int r) {
  PrintRow(r, 9, 7);
  // The box in the window's colour takes away a frame drawn before.
  rt_.LineDraw(56, ListRowY(r) - 1, 376, ListRowY(r) + 16, 7, LineKind::kOutline);
}

void MenuProgram::DrawRowSelected(int r) {
  PrintRow(r, 7, 9);
  rt_.LineDraw(56, ListRowY(r) - 1, 376, ListRowY(r) + 16, 9, LineKind::kOutline);
}

void MenuProgram::DrawRowSelectedUnframed(int r) {
  PrintRow(r, 7, 9);
  rt_.LineDraw(56, ListRowY(r) - 1, 376, ListRowY(r) + 16, 7, LineKind::kOutline);
}

}  // namespace sirvel::menu
