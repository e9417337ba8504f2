#pragma once
// ESC in a calculator: the menu program starts in place of the calculator, afresh.
#include "platform/runtime.h"

namespace sirvel::frame {

struct EntryState;

[[noreturn]] void ReturnToMenu(Runtime& rt);
// ESC past the input fields: the entry is marked as left for the menu first.
[[noreturn]] void ReturnToMenu(Runtime& rt, EntryState& entry);

}  // namespace sirvel::frame
