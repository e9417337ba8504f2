#pragma once
// What the menu shows, as read from SIRVEL.CFG: the version text, the eight menu colours, and
// for each of the six groups eleven entries (ten slots and the End entry) and the group name.
#include <array>
#include <cstdint>

#include "config/records.h"
#include "platform/runtime.h"

namespace sirvel::menu {

constexpr int kEntries = config::kSlotsPerGroup + 1;  // the slots, then the End entry
constexpr int kEndItem = 10;  // the selected item that is the End entry (row 11)
inline constexpr char kEndFileMarker[] = "END";

// The End entry's title, 39 bytes.
const Text& EndEntryTitle();

struct MenuConfig {
  Text version_tag;                                         // 20 bytes as read
  std::array<int16_t, config::kMenuColourCount> colours{};  // MenuColour 1 to 8, each 0 to 63
  // [group 0-5][entry 0-10]: titles of 39 bytes and file fields of 10 bytes as read.
  std::array<std::array<Text, kEntries>, config::kGroupCount> titles;
  std::array<std::array<Text, kEntries>, config::kGroupCount> files;
  std::array<Text, config::kGroupCount> group_names;  // 22 bytes each
};

// Reads records 1, 4 to 21, 33 and 22 to 27, in four opens of the file, each closed before the
// next. The version text goes into the shared block right after record 1, before the rest is
// read, so the calculators find the tag of this very read.
MenuConfig ReadMenuConfig(Runtime& rt);

}  // namespace sirvel::menu
