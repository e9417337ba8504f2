// The second module's key readers. ReadInputKey is the frame's with the variable-rate
// screens' buttons: "５年表示:f.8" and the second row's "メニュー:ESC" of the results bar, the
// same-rate button beside the later rates, and field cursors placed by rate period.
// ReadScheduleKey and AskYesNo are the frame's.
#include "calculators/SV104/sv104b.h"
#include "calculators/frame/digit_cell_field.h"
#include "calculators/frame/key_legend.h"
#include "platform/io/keyboard.h"

namespace sirvel::sv104 {

namespace {

using frame::LegendCode;

// The same-rate button beside the rates of periods 2 to 5, and its frame.
constexpr int kSameRateLeft = 40, kSameRateRight = 63, kSameRateTop = 160, kSameRateBottom = 288;

bool Among(LegendCode code, std::initializer_list<LegendCode> set) {
  for (LegendCode c : set) {
    if (c == code) return true;
  }
  return false;
}

// What a click on a button of the bar gives under `code`: nothing (an inactive slot counts as
// a click on nothing), the end of the program ("終    了:f10"), or a key text.
struct ButtonKey {
  bool active = false;
  bool ends = false;
  Text key;
};

ButtonKey KeyOfButton(LegendCode code, int row, int slot) {
  using L = LegendCode;
  const bool field_code = Among(code, {L::kKIN, L::kRIRI, L::kKIK});
  const bool results = Among(code, {L::kSE, L::kSET, L::kSET2});
  const bool prompt = Among(code, {L::kSEP, L::kSEP2});
  const bool ss = code == L::kSS;
  const bool field_layout = !field_code && !results && !prompt && !ss;
  if (row == 1) {
    switch (slot) {
      case 1:
        return {true, false, keys::kRet};
      case 2:
        if (ss) return {};
        return {true, false, results ? keys::kF6 : keys::kSpace};
      case 3:
        if (code == L::kSET || code == L::kSET2) return {true, false, keys::kF7};
        if (field_layout) return {true, false, keys::kBs};
        return {};
      case 4:
        return {true, false, code == L::kSET2 ? keys::kF8 : keys::kEsc};
      default:
        return {true, true, Text()};
    }
  }
  if (slot <= 4) {
    if (prompt || ss) return {};
    return {true, false, keys::FunctionKey(slot)};
  }
  if (code == L::kSET2) return {true, false, keys::kEsc};
  return {};
}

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
  // The printer prompt of the schedule and the five-year table has its bar 16 dots lower.
  const bool lower = code == LegendCode::kSEP2;
  while (true) {
    const kit::KeyOrClick p = poll_.WaitForKeyOrClick();
    rt_.HideCursor();
    frame::ClearTextRows(rt_, 24, 24, 2, 25);
    if (!p.clicked) return p.key;

    const int x = p.x;
    const int y = lower ? p.y - 16 : p.y;
    for (int row = 1; row <= 2; ++row) {
      const int y0 = frame::FaceTop(6, row);
      for (int slot = 1; slot <= 5; ++slot) {
        const int x0 = frame::kSlotLeft[slot - 1];
        if (!frame::HitsFace(x, y, x0, y0)) continue;
        const ButtonKey b = KeyOfButton(code, row, slot);
        if (!b.active) continue;
        const int shown_y0 = lower ? y0 + 16 : y0;
        frame::DrawFaceOutline(rt_, x0, shown_y0, 14);
        poll_.WaitForRelease();
        frame::DrawFaceOutline(rt_, x0, shown_y0, 5);
        if (b.ends) rt_.EndProgram();
        return b.key;
      }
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
    if (code == LegendCode::kSS) continue;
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
