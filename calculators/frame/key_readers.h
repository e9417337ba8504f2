#pragma once
// The large frame's three ways of waiting for input. Each polls the keyboard and the mouse in
// turn, turns a left click on a button of the bar into that button's key (showing the press
// on the button), and hands back one key text, so that the screens handle keys only. What a
// click on each button gives under each legend code stands in the legend table.
#include "calculators/frame/key_legend.h"
#include "calculators/frame/state_texts.h"
#include "kit/graph.h"
#include "kit/key_or_click.h"
#include "kit/mouse.h"
#include "platform/runtime.h"

namespace sirvel::frame {

class LargeKeyReaders {
 public:
  LargeKeyReaders(Runtime& rt, kit::Mouse& mouse) : rt_(rt), mouse_(mouse), poll_(rt, mouse) {}

  // Entry fields, results screen and printer prompts. Clicking "終    了:f10" ends the
  // program. A click on no button waits on (with a field code, the cursor goes back to the
  // field first); only a click at the top-left dot hands back "RE". `field_row` is the text
  // row of the field being read where a calculator's fields stand elsewhere (0: rows 6, 8
  // and 10 by the field code).
  Text ReadInputKey(LegendCode code, int field_row = 0);
  // Schedule view and print-range dialog: hands back only the keys that `code` offers.
  // `position` is 1 while the first digit of a row number is awaited; set to 0 on return.
  Text ReadScheduleKey(int& position, LegendCode code);
  // Draws YES and NO and waits for RET or Space (or a click on either). With "PRIN" the two
  // buttons ask which part of a loan with bonus repayments the schedule shows.
  Text AskYesNo(kit::Graph& graph, LegendCode code);

 private:
  // Shows the press on the button hit and hands back its key; the f10 button ends the program.
  Text Press(const ButtonHit& hit);
  // Press feedback on a face: outline in 14, wait for the release, outline in 5.
  void ShowPress(int x0, int y0);

  Runtime& rt_;
  kit::Mouse& mouse_;
  kit::KeyOrClickPoll poll_;
};

}  // namespace sirvel::frame
