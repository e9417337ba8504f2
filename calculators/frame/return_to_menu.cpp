#include "calculators/frame/return_to_menu.h"

#include "calculators/frame/digit_cell_field.h"

namespace sirvel::frame {

void ReturnToMenu(Runtime& rt) {
  rt.ChainProgram(SJ("SIRVEL2.EXE"));
  // Should the chaining ever come back, the calculator ends.
  rt.EndProgram();
}

void ReturnToMenu(Runtime& rt, EntryState& entry) {
  entry.entry_return = EntryReturnCode::kMenu;
  ReturnToMenu(rt);
}

}  // namespace sirvel::frame
