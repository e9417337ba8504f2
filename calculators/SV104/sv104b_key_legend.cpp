// The second module's key legend: the frame's bars, and "SET2", the results bar that offers
// the five-year table and moves "メニュー:ESC" to the second row.
#include "calculators/SV104/sv104b.h"
#include "calculators/frame/digit_cell_field.h"
#include "calculators/frame/key_legend.h"
#include "config/drawable_text.h"

namespace sirvel::sv104 {

// frame_readers_ and poll_ are built on the same runtime and mouse, so the keys read here and
// those read by the frame's readers come from one source.
SecondModule::SecondModule(Runtime& rt, kit::Mouse& mouse, kit::Graph& graph,
                           const std::array<Text, 4>& labels, SharedExtension& shared,
                           frame::ScheduleTexts texts)
    : rt_(rt),
      mouse_(mouse),
      graph_(graph),
      labels_(labels),
      shared_(shared),
      texts_(std::move(texts)),
      frame_readers_(rt, mouse),
      poll_(rt, mouse) {}

// Codes other than kSET2 go to the frame's own legend. The kSET2 bar is drawn here, and its slots
// must agree with what KeyOfButton returns for a click: slot 4 of the first row is f.8, slot 5 of
// the second is ESC.
void SecondModule::DrawKeyLegend(frame::LegendCode code) {
  if (code != frame::LegendCode::kSET2) {
    frame::DrawKeyLegend(rt_, graph_, labels_, code);
    return;
  }
  static const std::array<const char*, 5> kRow1 = {"再 計 算:RET", "印    刷:f.6", "回数表示:f.7",
                                                   "５年表示:f.8", "終    了:f10"};
  static const std::array<const char*, 4> kKeyTexts = {":f.1", ":f.2", ":f.3", ":f.4"};
  const int top1 = frame::FaceTop(6, 1);
  const int top2 = frame::FaceTop(6, 2);
  // Fills the whole band first, so nothing of the previous bar shows between the new buttons.
  rt_.LineDraw(0, 350, 639, 399, 1, LineKind::kFilled);
  for (int x0 : frame::kSlotLeft) {
    frame::DrawButtonFrame(rt_, x0, top1);
    frame::DrawButtonFrame(rt_, x0, top2);
  }
  for (int slot = 0; slot < 5; ++slot) {
    graph_.GraphPrint(frame::kSlotLeft[slot], top1, SJ(kRow1[slot]), 3, 4);
  }
  for (int k = 0; k < 4; ++k) {
    graph_.GraphPrint(frame::kSlotLeft[k], top2, config::DrawableText(labels_[k]), 3, 4);
    // The key name starts 64 dots into the slot whatever the label's length, so a longer label
    // would run into it.
    graph_.GraphPrint(frame::kSlotLeft[k] + 64, top2, SJ(kKeyTexts[k]), 3, 4);
  }
  graph_.GraphPrint(frame::kSlotLeft[4], top2, SJ("メニュー:ESC"), 3, 4);
}

void SecondModule::DrawScheduleFrame() {
  frame::DrawScheduleFrame(rt_);
}

}  // namespace sirvel::sv104
