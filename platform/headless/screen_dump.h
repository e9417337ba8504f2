#pragma once
// What a person would see, written down: the screen as a PNG and as UTF-8 text.
#include <string>

#include "platform/machine/machine.h"

namespace sirvel {

// The text form of the screen: a header line (program, beeps), the 25 text rows as shown
// ("NN|" and the row, trailing blanks cut), then every text drawn on the graphics plane that is
// still visible, one a line: "(x,y) fg=F bg=B text", and last the text cursor:
// "cursor: row R col C shown" (or "hidden").
std::string ScreenText(Machine& machine);
// Writes DIR/NAME.png and DIR/NAME.txt. On failure returns false with "cannot write the dump
// FILE: REASON" in `error` (FILE made safe to show).
bool DumpScreen(Machine& machine, const std::string& dir, const std::string& name,
                std::string* error);

}  // namespace sirvel
