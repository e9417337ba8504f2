// The second module's key readers. ReadInputKey is the frame's with what the variable-rate
// screens add: the same-rate button beside the later rates, and field cursors placed by rate
// period. ReadScheduleKey and AskYesNo are the frame's.
#include "calculators/frame/digit_cell_field.h"
#include "calculators/frame/key_legend.h"
#include "calculators/variable_rate/sv104b.h"
#include "platform/io/keyboard.h"

namespace sirvel::sv104 {

namespace {

using frame::LegendCode;

// The same-rate button beside the rates of periods 2 to 5, and its frame.
constexpr int kSameRateLeft = 40, kSameRateRight = 63, kSameRateTop = 160, kSameRateBottom = 288;

}  // namespace

void SecondModule::PutCursorBackIntoField(int period, LegendCode code) {
  const int k = period < 1 ? 1 : period;
  int row = 0, col = 0;
  if (code == LegendCode::kKIN) {
    row = 5;
    col = 50;
  } else if (code == LegendCode::kRIRI) {
    row = k == 1 ? 7 : 11 + 2 * (k - 2);
    col = k == 1 ? 50 : 39;
  } else if (code == LegendCode::kKIK) {
    row = k == 1 ? 9 : 12 + 2 * (k - 2);
    col = k == 1 ? 50 : 70;
  } else {
    return;
  }
  rt_.SetCursor(row, col, 1, 0, 15);
}

Text SecondModule::ReadInputKey(int position, LegendCode code) {
  const frame::Legend& legend = frame::LegendOf(code);
  while (true) {
    const kit::KeyOrClick p = poll_.WaitForKeyOrClick();
    rt_.HideCursor();
    frame::ClearTextRows(rt_, 24, 24, 2, 25);
    if (!p.clicked) return p.key;

    const int x = p.x, y = p.y;
    if (const frame::ButtonHit hit = frame::ButtonAt(legend, x, y); hit.key) {
      frame::DrawFaceOutline(rt_, hit.x0, hit.y0, 14);
      poll_.WaitForRelease();
      frame::DrawFaceOutline(rt_, hit.x0, hit.y0, 5);
      if (*hit.key == keys::kF10) rt_.EndProgram();
      return *hit.key;
    }
    if (code == LegendCode::kRIRI && position > 1 && x >= kSameRateLeft && x <= kSameRateRight &&
        y >= kSameRateTop && y <= kSameRateBottom) {
      rt_.LineDraw(39, 159, 64, 289, 14, LineKind::kOutline);
      poll_.WaitForRelease();
      rt_.LineDraw(39, 159, 64, 289, 4, LineKind::kOutline);
      return "=";
    }

    // A click on nothing: waited out. Only one released at the top-left dot is handed back.
    const kit::PointerPosition released = poll_.WaitForRelease();
    if (legend.ignores_stray_clicks) continue;
    if (released.x <= 0 && released.y <= 0) return frame::kStrayClick;
    PutCursorBackIntoField(position, code);
  }
}

Text SecondModule::ReadScheduleKey(int& position, LegendCode code) {
  return frame_readers_.ReadScheduleKey(position, code);
}

Text SecondModule::AskYesNo(LegendCode code) {
  return frame_readers_.AskYesNo(graph_, code);
}

}  // namespace sirvel::sv104
