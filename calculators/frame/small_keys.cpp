#include "calculators/frame/small_keys.h"

#include <cstdint>

#include "calculators/frame/key_legend.h"
#include "config/drawable_text.h"
#include "platform/io/keyboard.h"

namespace sirvel::frame {
namespace {

// The small frame's bar always stands on bar row 6.
constexpr int kBarRow = 6;
const int kRow1Top = FaceTop(kBarRow, 1);  // 336
const int kRow2Top = FaceTop(kBarRow, 2);  // 358
constexpr int kYesLeft = 192;
constexpr int kNoLeft = 304;

// The legend table's line for the bar of each of the three screens.
LegendCode TableCodeOf(SmallBarMode mode) {
  switch (mode) {
    case SmallBarMode::kResults:
      return LegendCode::kSE;
    case SmallBarMode::kPrinter:
      return LegendCode::kSEP;
    case SmallBarMode::kInput:
      break;
  }
  return LegendCode::kNone;
}

}  // namespace

SmallBarMode SmallBarModeOf(LegendCode code) {
  if (code == LegendCode::kSE) return SmallBarMode::kResults;
  if (code == LegendCode::kSEP) return SmallBarMode::kPrinter;
  return SmallBarMode::kInput;
}

SmallKeys::SmallKeys(Runtime& rt, kit::Mouse& mouse, kit::Graph& graph, bool hide_after_release)
    : rt_(rt),
      mouse_(mouse),
      graph_(graph),
      hide_after_release_(hide_after_release),
      poll_(rt, mouse, kit::MouseErrors::kTrapped) {}

void SmallKeys::WaitForRelease() {
  poll_.WaitForRelease();
  if (hide_after_release_) rt_.Trap([&] { mouse_.MouseHide(); });
}

void SmallKeys::PressFace(int x0, int y0) {
  DrawFaceOutline(rt_, x0, y0, 14);
  WaitForRelease();
  DrawFaceOutline(rt_, x0, y0, 5);
}

Text SmallKeys::ReadInputKey(int position, LegendCode code) {
  const SmallBarMode mode = SmallBarModeOf(code);
  const kit::KeyOrClick got = poll_.WaitForKeyOrClick();
  const int x = got.x, y = got.y;
  rt_.HideCursor();
  // The entry fields' message row is cleared after every key; the results and the printer
  // prompt keep what stands there.
  rt_.SetTextWindow(19, 19);
  if (mode == SmallBarMode::kInput) rt_.ClearScreen(2);
  rt_.SetTextWindow(2, 23);
  if (!got.clicked) return got.key;

  const ButtonHit hit = ButtonAt(LegendOf(TableCodeOf(mode)), x, y);
  if (!hit.key) {
    WaitForRelease();
    return kStrayClick;
  }
  PressFace(hit.x0, hit.y0);
  if (*hit.key == keys::kF10) rt_.EndProgram();
  // The first button gives RET only past the first cell.
  if (hit.row == 1 && hit.slot == 1 && position <= 1) return Text();
  return *hit.key;
}

void SmallKeys::DrawKeyLegend(const std::array<Text, config::kExtProgramCount>& labels,
                              LegendCode code) {
  const Legend& layout = LegendOf(TableCodeOf(SmallBarModeOf(code)));
  const bool program_row = layout.row2_kind == SecondRow::kExternalPrograms;
  // Frames column by column, the first row before the second. Unlike the large frame's, the
  // bar area is not cleared first: the screens wipe it before they draw a bar of their own.
  for (int c = 0; c < 5; ++c) {
    if (layout.row1[c].label) DrawButtonFrame(rt_, kSlotLeft[c], kRow1Top);
    if (program_row && c < 4) DrawButtonFrame(rt_, kSlotLeft[c], kRow2Top);
  }
  for (int c = 0; c < 5; ++c) {
    if (!layout.row1[c].label) continue;
    rt_.Trap([&] { graph_.GraphPrint(kSlotLeft[c], kRow1Top, SJ(layout.row1[c].label), 3, 4); });
  }
  if (!program_row) return;
  // Each key text covers the last two of the label's ten bytes.
  static const char* const kKeyTexts[4] = {":f.1", ":f.2", ":f.3", ":f.4"};
  for (int k = 0; k < 4; ++k) {
    rt_.Trap(
        [&] { graph_.GraphPrint(kSlotLeft[k], kRow2Top, config::DrawableText(labels[k]), 3, 4); });
    rt_.Trap([&] { graph_.GraphPrint(kSlotLeft[k] + 64, kRow2Top, kKeyTexts[k], 3, 4); });
  }
}

Text SmallKeys::AskYesNo() {
  DrawButtonFrame(rt_, kYesLeft, kRow1Top);
  DrawButtonFrame(rt_, kNoLeft, kRow1Top);
  rt_.Trap([&] { graph_.GraphPrint(kYesLeft, kRow1Top, SJ("Ｙ Ｅ Ｓ:RET"), 3, 4); });
  rt_.Trap([&] { graph_.GraphPrint(kNoLeft, kRow1Top, SJ("　ＮＯ  :Spc"), 3, 4); });
  rt_.Trap([&] { mouse_.MouseSetPos(340, 232); });
  for (;;) {
    const kit::KeyOrClick got = poll_.WaitForKeyOrClick();
    const int x = got.x, y = got.y;
    rt_.HideCursor();
    rt_.SetTextWindow(20, 20);
    rt_.ClearScreen(2);
    rt_.SetTextWindow(2, 23);
    if (!got.clicked) {
      if (got.key == keys::kRet || got.key == keys::kSpace) return got.key;
      continue;  // ESC and f10 included
    }
    if (HitsFace(x, y, kYesLeft, kRow1Top)) {
      PressFace(kYesLeft, kRow1Top);
      return keys::kRet;
    }
    if (HitsFace(x, y, kNoLeft, kRow1Top)) {
      PressFace(kNoLeft, kRow1Top);
      return keys::kSpace;
    }
    // Outside the two buttons' surroundings the click is over once released; between them the
    // button may still be held, so sliding onto a face with it held chooses that face.
    if (x < 191 || x > 400 || y < 335 || y > 375) WaitForRelease();
  }
}

}  // namespace sirvel::frame
