#pragma once
// The small calculators' button bar, key reader and yes/no dialog. Their three screens are the
// entry fields, the results and the printer prompt; every mouse call may fail (no mouse driver)
// and is trapped, so the screens then work from the keyboard alone.
#include <array>

#include "calculators/frame/state_texts.h"
#include "config/records.h"
#include "kit/graph.h"
#include "kit/key_or_click.h"
#include "kit/mouse.h"
#include "platform/runtime.h"

namespace sirvel::frame {

// The screen a bar serves, derived from the legend code: "SE" the results, "SEP" the printer
// prompt, any other code the entry fields.
enum class SmallBarMode { kInput, kResults, kPrinter };
SmallBarMode SmallBarModeOf(LegendCode code);

class SmallKeys {
 public:
  // `hide_after_release`: whether the wait for a button's release ends with MouseHide (the
  // simple and compound interest calculator does; the other small calculators leave it out,
  // which looks the same, the pointer being hidden already).
  SmallKeys(Runtime& rt, kit::Mouse& mouse, kit::Graph& graph, bool hide_after_release);

  // Waits for one key, or one left click, and returns its key text: a click on a button gives
  // that button's key; a click on no button gives "RE". `position` is the cell being read: the
  // first button gives RET only above the first cell (else the empty text). The end button
  // ends the program.
  Text ReadInputKey(int position, LegendCode code);
  // Draws the bar for `code` over what the bar area holds; `labels` are the four external
  // programs' button labels as read.
  void DrawKeyLegend(const std::array<Text, config::kExtProgramCount>& labels, LegendCode code);
  // Shows YES and NO and waits: RET (or YES) gives "\r", Space (or NO) gives " ".
  Text AskYesNo();

 private:
  // Highlights a face while the button is held and gives it its outline back afterwards.
  void PressFace(int x0, int y0);
  void WaitForRelease();

  Runtime& rt_;
  kit::Mouse& mouse_;
  kit::Graph& graph_;
  bool hide_after_release_;
  kit::KeyOrClickPoll poll_;
};

}  // namespace sirvel::frame
