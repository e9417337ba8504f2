#pragma once
// The data that the two modules of a variable-rate calculator share: the schedule of the last
// calculation, the term, and the text through which the schedule procedure tells the main
// module where to go next. It belongs to the program object and never passes to another
// program.
#include <array>

#include "calculators/figures/schedule_arrays.h"
#include "calculators/figures/schedule_table.h"
#include "calculators/frame/digit_cell_field.h"
#include "platform/text/numbers.h"

namespace sirvel::sv104 {

// Where the schedule procedure sends the main module when it returns: "A" the menu, "B" the
// results screen.
enum class SecondModuleReturn { kNone, kMenu, kResults };

// The extension of the shared block behind the menu's members.
struct SharedExtension {
  explicit SharedExtension(int capacity) : schedule(capacity) {}

  ScheduleArrays schedule;
  // The entry fields' state; its entry_return is the main module's EntryReturnCode, which the
  // schedule procedure sets to "A" on its way to the menu.
  frame::EntryState entry;
  SecondModuleReturn second_module_return = SecondModuleReturn::kNone;
  double loan_term = 0;  // LoanTerm: N instalments
};

// The schedule as the frame's view shows it: rows 1 to N, principal, interest, payment and
// balance of each.
class SharedScheduleRows : public frame::ScheduleRows {
 public:
  explicit SharedScheduleRows(const SharedExtension& shared) : shared_(shared) {}
  int RowCount() const override { return FpToInt(shared_.loan_term); }
  std::array<double, 4> Amounts(int k) const override {
    const ScheduleArrays& s = shared_.schedule;
    return {s.principal[k], s.interest[k], s.payment[k], s.balance[k]};
  }

 private:
  const SharedExtension& shared_;
};

}  // namespace sirvel::sv104
