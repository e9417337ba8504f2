#pragma once
// SV104B, the second module of the variable-rate calculator: the key legend, the three ways of
// waiting for input and the schedule procedure that both modules use. It reads and writes
// the program's shared extension (the schedule, the term and the return text); the main
// module calls it on every screen.
#include <array>

#include "calculators/frame/key_readers.h"
#include "calculators/frame/schedule_view.h"
#include "calculators/frame/state_texts.h"
#include "calculators/variable_rate/shared_extension.h"
#include "config/records.h"
#include "kit/graph.h"
#include "kit/key_or_click.h"
#include "kit/mouse.h"
#include "platform/runtime.h"

namespace sirvel::sv104 {

class SecondModule {
 public:
  // `labels` are the four external-program labels as the main module read them.
  SecondModule(Runtime& rt, kit::Mouse& mouse, kit::Graph& graph,
               const std::array<Text, config::kExtProgramCount>& labels, SharedExtension& shared,
               frame::ScheduleTexts texts);

  // The two-row button bar of `code` at the foot of the screen.
  void DrawKeyLegend(frame::LegendCode code);
  // Input screen, results screen and printer prompts. `position` is the rate period whose
  // field is being read (the field codes "RIRI" and "KIK" put the cursor back into it after a
  // click on nothing; "RIRI" from period 2 on offers the same-rate button, which gives "=").
  // Clicking "終    了:f10" ends the program.
  Text ReadInputKey(int position, frame::LegendCode code);
  // Schedule pages, five-year table, print-range dialog: only the keys `code` offers.
  Text ReadScheduleKey(int& position, frame::LegendCode code);
  // YES and NO below the screen (one row lower with "LON9"): 13 or " ".
  Text AskYesNo(frame::LegendCode code);
  void DrawScheduleFrame();

  // ShowScheduleSub: the per-instalment schedule of the last calculation, its pages, the
  // printing of all rows or a range. Returns with SecondModuleReturn set to "B" (back to the
  // results); ESC goes to the menu and f10 ends the program from within.
  void ShowScheduleSub();
  // With `on`, the schedule procedure clears the whole screen before it leaves a schedule of
  // one page for the results and before ESC at its printer prompt or print pause.
  void set_clear_screen_on_leave(bool on) { clear_screen_on_leave_ = on; }

 private:
  void PutCursorBackIntoField(int period, frame::LegendCode code);

  Runtime& rt_;
  kit::Mouse& mouse_;
  kit::Graph& graph_;
  const std::array<Text, config::kExtProgramCount>& labels_;
  SharedExtension& shared_;
  frame::ScheduleTexts texts_;
  frame::LargeKeyReaders frame_readers_;
  kit::KeyOrClickPoll poll_;
  bool clear_screen_on_leave_ = false;
};

}  // namespace sirvel::sv104
