#pragma once
// The button bar and the input key reader of the equal-principal loan calculator, which the
// add-on loan calculator and the pension receipt calculator use unchanged. They are the large
// frame's bar and reader without the cannot-repay bar: these calculators never show that
// state, and its code ("SS") draws and reads the entry fields' bar here, like every other code
// that is not in the legend table.
#include <array>

#include "calculators/frame/key_readers.h"
#include "calculators/frame/state_texts.h"
#include "config/records.h"
#include "kit/graph.h"
#include "platform/runtime.h"

namespace sirvel::frame {

// Draws the two-row bar for `code`; `labels` are the four external-program labels as read
// from the configuration (10 bytes each).
void DrawEqualPrincipalKeyLegend(Runtime& rt, kit::Graph& graph,
                                 const std::array<Text, config::kExtProgramCount>& labels,
                                 LegendCode code);

// Waits for a key or a left click on the bar drawn for `code` and hands back the key text:
// a typed key as read, a clicked button's key (f.7 only from "SET", BS only from the fields'
// bar once a character is typed, f.1 to f.4 not from the printer prompts). A click on
// "終    了:f10" ends the program. A click on no button waits on (with "KIN", "RIRI" or
// "KIK" the cursor first goes back into the empty field); only a release at the top-left dot
// hands back "RE".
Text ReadEqualPrincipalInputKey(LargeKeyReaders& readers, LegendCode code);

}  // namespace sirvel::frame
