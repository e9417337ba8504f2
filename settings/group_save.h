#pragma once
// The grouping save: checks that no two programs of a group share a number, packs each group's
// programs into its ten menu slots in the order of their numbers, and writes records 4 to 32.
#include <array>

#include "settings/program_catalogue.h"
#include "settings/settings_kit.h"

namespace sirvel::settings {

struct GroupSlot {
  Text file;   // the program's file name; empty for an empty slot
  Text title;  // the program's title, or the empty-slot title
  bool used = false;
};
using GroupSlotLists =
    std::array<std::array<GroupSlot, config::kSlotsPerGroup>, config::kGroupCount>;

// The first group (1 to 6) in which two of programs 1 to `programs` share a number, 0 when
// there is none. The first found is the lowest program, then the lowest second program.
int FindDuplicateNumber(const ProgramAssignment& assignment, int programs);
// Each group's slots 1 to 10: its programs by their numbers "1" to "9", "E", packed from slot 1.
GroupSlotLists BuildGroupSlotLists(const ProgramAssignment& assignment, int programs);

// Saves the assignment, processing as many catalogue programs as the total count says. A
// duplicate number is refused with its message on text row 3 and nothing written (false).
bool SaveProgramGroups(SettingsKit& kit, const ProgramAssignment& assignment,
                       const GroupCounts& counts);

}  // namespace sirvel::settings
