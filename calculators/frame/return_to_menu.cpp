#include "calculators/frame/return_to_menu.h"

#include "calculators/frame/digit_cell_field.h"
#include "config/suite_catalogue.h"

namespace sirvel::frame {

void ReturnToMenu(Runtime& rt) {
  rt.ChainProgram(config::kMenuProgramFile);
  // Should the chaining ever come back, the calculator ends.
  rt.EndProgram();
}

void ReturnToMenu(Runtime& rt, EntryState& entry) {
  entry.entry_return = EntryReturnCode::kMenu;
  ReturnToMenu(rt);
}

}  // namespace sirvel::frame
