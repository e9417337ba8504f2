#pragma once
// The 33 records of SIRVEL.CFG as typed values, to and from their 256-byte images.
//
// Every record is a row of fixed-width fields laid end to end from its first byte. Text fields
// are read at their full width, trailing blanks kept (the version text reaches the title bars
// with its blanks, a label is compared with ten blanks as read). Number fields hold the
// StrFromInt text of the value, left-aligned. A record that was never written reads as blanks,
// which parse to blank texts and zeros. Colours read come out in their ranges
// (config/colour_ranges.h), so no reader hands a damaged value to the palette.
#include <array>
#include <cstdint>
#include <optional>

#include "platform/text/sjis.h"

namespace sirvel::config {

inline constexpr char kFileName[] = "SIRVEL.CFG";
constexpr int kRecordLength = 256;
constexpr int kFileNumber = 1;

// ---- What the file has room for ----
constexpr int kMenuColourCount = 8;   // MenuColour 1 to 8
constexpr int kCalcColourCount = 12;  // attributes 1 to 11, then the figures' colour code
constexpr int kExtProgramCount = 4;   // external programs, on f.1 to f.4
constexpr int kGroupCount = 6;        // groups A to F
constexpr int kSlotsPerGroup = 10;    // a group's menu slots, each a program or empty

// ---- Record numbers ----
constexpr int kMenuSettingsRecordNumber = 1;
constexpr int kCalcColourRecordNumber = 2;
constexpr int kExtProgramRecordNumber = 3;
// Group g (1 to 6) keeps its titles in three records, part 0, 1 and 2.
constexpr int GroupTitleRecordNumber(int group, int part) {
  return 3 * group + 1 + part;
}
constexpr int GroupFileRecordNumber(int group) {
  return 21 + group;
}
constexpr int kGroupCountRecordNumber = 28;
constexpr int kGroupAssignFirstRecordNumber = 29;  // 29 letters 1-15, 30 letters 16-21,
                                                   // 31 positions 1-15, 32 positions 16-21
constexpr int kGroupNameRecordNumber = 33;

// ---- Field widths ----
constexpr int kVersionTagWidth = 20;
constexpr int kNumberWidth = 3;
constexpr int kReservedMenuWidth = 11;
constexpr int kExtProgFileWidth = 30;
constexpr int kExtProgNameWidth = 10;
constexpr int kTitleWidth = 39;
constexpr int kFileNameWidth = 10;
constexpr int kAssignEntriesWidth = 15;
constexpr int kGroupNameWidth = 22;

// ---- Fixed texts the settings program stores ----
inline constexpr char kVersionText[] = "SIRVEL2 Ver2.0";  // written blank-padded to 20
inline constexpr char kEmptySlotTitle[] = "* * * * * * * * * * * * * * * * * * *  ";  // 39 bytes

// ---- Records ----

// Record 1: the version text, the eight menu colours (0 to 63) and 11 bytes kept as they were
// read.
struct MenuSettingsRecord {
  Text version_tag;  // 20 bytes
  std::array<int16_t, kMenuColourCount> colours{};
  Text reserved;  // 11 bytes
};

// Record 2, key "SC": colour values (0 to 63) for attributes 1 to 11, then the colour code
// (0 to 13) of the figures.
struct CalcColourRecord {
  Text key;  // 4 bytes
  std::array<int16_t, kCalcColourCount> colours{};
};

// Record 3, key "OU": the four external programs. A label of blanks means no program.
struct ExtProgramRecord {
  Text key;                                     // 4 bytes
  std::array<Text, kExtProgramCount> commands;  // ExtProgFile, 30 bytes each
  std::array<Text, kExtProgramCount> labels;    // ExtProgName, 10 bytes each
};

// Records 4 to 21, keys "PR1", "PR2", "PR3": four program titles. Only a group's first record
// carries the program count; the other two leave the count field blank (nullopt).
struct GroupTitleRecord {
  Text key;  // 5 bytes
  int16_t record_number = 0;
  std::optional<int16_t> count;
  std::array<Text, 4> titles;  // 39 bytes each
};

// Records 22 to 27, key "PRF1": the program file names of a group's ten slots.
struct GroupFileRecord {
  Text key;  // 5 bytes
  int16_t record_number = 0;
  std::array<Text, kSlotsPerGroup> files;  // 10 bytes each
};

// Record 28, key "PRC1": programs in groups A to F, in no group, and in all.
struct GroupCountRecord {
  Text key;                                       // 5 bytes
  std::array<int16_t, kGroupCount + 2> counts{};  // A to F, then none, then all
};

// Records 29 to 32: one byte per program behind the key, a group letter ("A"-"F", "Z") or a
// position ("1"-"9", "E" for 10). Records 30 and 32 use six entries and two blank bytes; the
// entries field is 15 bytes in all four, the rest blank.
struct GroupAssignRecord {
  Text key;      // 5 bytes
  Text entries;  // 15 bytes
};

// Record 33, key "Gna": the six group names.
struct GroupNameRecord {
  Text key;                             // 4 bytes
  std::array<Text, kGroupCount> names;  // 22 bytes each
};

// A number field as the programs read it: StrToNumber of its text rounded to a 16-bit integer;
// a text without a number reads as 0. A value that cannot be a 16-bit integer (only a damaged
// file holds one, "9E9" say) also reads as 0 instead of stopping the program.
int16_t NumberFromField(const Text& field);
// A number as it is stored: its StrFromInt text, left-aligned in `width` bytes.
Text FieldFromNumber(int value, int width = kNumberWidth);

MenuSettingsRecord ParseMenuSettingsRecord(const Text& image);
CalcColourRecord ParseCalcColourRecord(const Text& image);
ExtProgramRecord ParseExtProgramRecord(const Text& image);
GroupTitleRecord ParseGroupTitleRecord(const Text& image);
GroupFileRecord ParseGroupFileRecord(const Text& image);
GroupCountRecord ParseGroupCountRecord(const Text& image);
GroupAssignRecord ParseGroupAssignRecord(const Text& image);
GroupNameRecord ParseGroupNameRecord(const Text& image);

// Whole 256-byte images; every text cut or blank-filled to its field, the rest blank.
Text Image(const MenuSettingsRecord& r);
Text Image(const CalcColourRecord& r);
Text Image(const ExtProgramRecord& r);
Text Image(const GroupTitleRecord& r);
Text Image(const GroupFileRecord& r);
Text Image(const GroupCountRecord& r);
Text Image(const GroupAssignRecord& r);
Text Image(const GroupNameRecord& r);

// Where program p (1 to 21) stands in a pair of assignment records (29 and 30, or 31 and 32):
// `second` false for the first record of the pair, and the 0-based index into its entries.
struct AssignPlace {
  bool second;
  int index;
};
constexpr AssignPlace AssignPlaceOf(int program) {
  return program <= 15 ? AssignPlace{false, program - 1} : AssignPlace{true, program - 16};
}

}  // namespace sirvel::config
