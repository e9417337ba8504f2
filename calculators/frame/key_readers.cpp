#include "calculators/frame/key_readers.h"

#include <array>

#include "calculators/frame/digit_cell_field.h"
#include "calculators/frame/key_legend.h"
#include "platform/io/keyboard.h"

namespace sirvel::frame {

namespace {

// Does a button of `legend` give `key`?
bool Offers(const Legend& legend, const Text& key) {
  for (const auto* row : {&legend.row1, &legend.row2}) {
    for (const LegendButton& b : *row) {
      if (b.key && *b.key == key) return true;
    }
  }
  return false;
}

// Which keys the schedule reader hands back: printing, going back, the menu and the end on
// every page, the other keys where the bar offers them, and the print range's row numbers
// ("E" for the last row).
bool ScheduleAccepts(const Legend& legend, LegendCode code, const Text& key) {
  if (key == keys::kF6 || key == keys::kRollUp || key == keys::kEsc || key == keys::kF10) {
    return true;
  }
  if (Offers(legend, key)) return true;
  return (code == LegendCode::kLON9 || code == LegendCode::kLON10) &&
         (keys::IsDigit(key) || key == "E" || key == "e");
}

}  // namespace

void LargeKeyReaders::ShowPress(int x0, int y0) {
  DrawFaceOutline(rt_, x0, y0, 14);
  poll_.WaitForRelease();
  DrawFaceOutline(rt_, x0, y0, 5);
}

Text LargeKeyReaders::Press(const ButtonHit& hit) {
  ShowPress(hit.x0, hit.y0);
  if (*hit.key == keys::kF10) rt_.EndProgram();
  return *hit.key;
}

Text LargeKeyReaders::ReadInputKey(LegendCode code, int field_row) {
  const Legend& legend = LegendOf(code);
  while (true) {
    const kit::KeyOrClick p = poll_.WaitForKeyOrClick();
    rt_.HideCursor();
    ClearTextRows(rt_, 24, 24, 2, 25);
    if (!p.clicked) return p.key;

    if (const ButtonHit hit = ButtonAt(legend, p.x, p.y); hit.key) return Press(hit);
    const kit::PointerPosition released = poll_.WaitForRelease();
    if (legend.ignores_stray_clicks) continue;
    if (released.x <= 0 && released.y <= 0) return kStrayClick;
    if (legend.field_row != 0) {
      rt_.SetCursor(field_row != 0 ? field_row : legend.field_row, 50, 1, 0, 15);
    }
  }
}

Text LargeKeyReaders::ReadScheduleKey(int& position, LegendCode code) {
  // The last step of a print range is read under the bar of the steps before it.
  const Legend& legend = LegendOf(code == LegendCode::kLON10 ? LegendCode::kLON9 : code);
  while (true) {
    const kit::KeyOrClick p = poll_.WaitForKeyOrClick();
    rt_.HideCursor();
    Text key = p.key;
    if (p.clicked) {
      if (const ButtonHit hit = ButtonAt(legend, p.x, p.y); hit.key) {
        key = Press(hit);
      } else {
        poll_.WaitForRelease();
        key = kStrayClick;
      }
    }
    if (ScheduleAccepts(legend, code, key)) {
      position = 0;
      return key;
    }
    if (position == 1) {
      rt_.SetCursor(code == LegendCode::kLON9 ? 8 : 10, 58, 1, 0, 15);
    }
  }
}

Text LargeKeyReaders::AskYesNo(kit::Graph& graph, LegendCode code) {
  const int bar_row = code == LegendCode::kLON9 ? 7 : 6;
  const int y0 = FaceTop(bar_row, 1);
  constexpr int kYes = 192, kNo = 304;
  DrawButtonFrame(rt_, kYes, y0);
  DrawButtonFrame(rt_, kNo, y0);
  const bool part_choice = code == LegendCode::kPRIN;
  graph.GraphPrint(kYes, y0, SJ(part_choice ? "月別回数:RET" : "Ｙ Ｅ Ｓ:RET"), 3, 4);
  graph.GraphPrint(kNo, y0, SJ(part_choice ? "期別回数:Spc" : "　ＮＯ  :Spc"), 3, 4);
  mouse_.MouseSetPos(340, 232);
  while (true) {
    const kit::KeyOrClick p = poll_.WaitForKeyOrClick();
    ClearTextRows(rt_, 20, 20, 2, 23);
    if (p.clicked) {
      const bool in_row =
          (p.y >= 336 && p.y <= 352) || (code == LegendCode::kLON9 && p.y >= 352 && p.y <= 368);
      if (in_row && p.x >= kYes && p.x <= kYes + 95) {
        ShowPress(kYes, y0);
        return keys::kRet;
      }
      if (in_row && p.x >= kNo && p.x <= kNo + 95) {
        ShowPress(kNo, y0);
        return keys::kSpace;
      }
      // Outside the dialog: wait for the release. Inside it, between the buttons: look again
      // at once, so that sliding onto a button with the button held chooses it.
      if (p.x < 191 || p.x > 400 || p.y < 335 || p.y > 375) poll_.WaitForRelease();
      continue;
    }
    if (p.key == keys::kRet || p.key == keys::kSpace) return p.key;
  }
}

}  // namespace sirvel::frame
