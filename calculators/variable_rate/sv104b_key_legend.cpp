// The second module's key legend: the frame's bars, "SET2" (the results bar that offers the
// five-year table) among them.
#include "calculators/frame/digit_cell_field.h"
#include "calculators/frame/key_legend.h"
#include "calculators/variable_rate/sv104b.h"
#include "config/drawable_text.h"

namespace sirvel::sv104 {

SecondModule::SecondModule(Runtime& rt, kit::Mouse& mouse, kit::Graph& graph,
                           const std::array<Text, config::kExtProgramCount>& labels,
                           SharedExtension& shared, frame::ScheduleTexts texts)
    : rt_(rt),
      mouse_(mouse),
      graph_(graph),
      labels_(labels),
      shared_(shared),
      texts_(std::move(texts)),
      frame_readers_(rt, mouse),
      poll_(rt, mouse) {}

void SecondModule::DrawKeyLegend(frame::LegendCode code) {
  frame::DrawKeyLegend(rt_, graph_, labels_, code);
}

void SecondModule::DrawScheduleFrame() {
  frame::DrawScheduleFrame(rt_);
}

}  // namespace sirvel::sv104
