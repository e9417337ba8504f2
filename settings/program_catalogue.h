#pragma once
// The settings program's fixed tables: the 21 calculators with their titles and files and
// the built-in grouping (both from the suite's catalogue, config/suite_catalogue.h), and the
// built-in group names.
#include <array>
#include <cstdint>

#include "config/records.h"
#include "config/suite_catalogue.h"
#include "platform/text/sjis.h"

namespace sirvel::settings {

constexpr int kCatalogueSize = config::kCalculatorCount;
// The assignment tables have room for 30 programs; the catalogue fills the first 21.
constexpr int kAssignmentCapacity = 30;

struct CatalogueEntry {
  Text title;  // 39 bytes, blank-padded
  Text file;   // "SV101.EXE"
};

// Program p (1 to 21) of the catalogue.
const CatalogueEntry& CatalogueProgram(int p);

// Each program's group letter ("A" to "F", "Z" for none) and number ("1" to "9", "E" for ten),
// indexed by program number from 1; entries past the catalogue stay empty.
struct ProgramAssignment {
  std::array<Text, kAssignmentCapacity + 1> group;
  std::array<Text, kAssignmentCapacity + 1> number;
};

// Programs in groups A to F, in "Z", and the total: indexes 0 to 7.
using GroupCounts = decltype(config::GroupCountRecord::counts);
constexpr int kNoGroupCount = config::kGroupCount;
constexpr int kTotalCount = config::kGroupCount + 1;

ProgramAssignment DefaultAssignment();
GroupCounts DefaultCounts();

// Index into GroupCounts of a group letter: 0 to 5 for "A" to "F", 6 for "Z", -1 for any
// other text.
int CountIndexOfLetter(const Text& letter);
bool IsProgramNumber(const Text& number);  // "1" to "9" or "E"

// Where program p counts: the index into GroupCounts of its letter, when its letter is a group
// letter and its number a number; -1 otherwise. Only a damaged file gives a program another
// letter or number, and such a program counts in no group until the user edits its cells.
int CountIndexOfProgram(const ProgramAssignment& assignment, int p);
// The group (1 to 6) whose list program p goes into, 0 for none ("Z" included).
int GroupOfProgram(const ProgramAssignment& assignment, int p);
// The counts of groups A to F and "Z" for programs 1 to `total`, worked out from their cells;
// the total itself is kept as given.
GroupCounts CountsOfAssignment(const ProgramAssignment& assignment, int16_t total);

// The six built-in group names, 22 bytes each.
const std::array<Text, config::kGroupCount>& DefaultGroupNames();

}  // namespace sirvel::settings
