#include "settings/group_save.h"

#include "config/config_file.h"
#include "config/records.h"

namespace sirvel::settings {

namespace {

const Text& DuplicateMessage(int group) {
  static const std::array<Text, config::kGroupCount> messages = {
      SJ("Ａｸﾞﾙｰﾌﾟに重複番号があります。"), SJ("Ｂｸﾞﾙｰﾌﾟに重複番号があります。"),
      SJ("Ｃｸﾞﾙｰﾌﾟに重複番号があります。"), SJ("Ｄｸﾞﾙｰﾌﾟに重複番号があります。"),
      SJ("Ｅｸﾞﾙｰﾌﾟに重複番号があります。"), SJ("Ｆｸﾞﾙｰﾌﾟに重複番号があります。")};
  return messages[group - 1];
}

// Program p's number in column g of the position table, or the empty text when p is not in g.
Text PositionEntry(const ProgramAssignment& a, int programs, int p, int g) {
  if (p > programs) return Text();
  return GroupOfProgram(a, p) == g ? a.number[p] : Text();
}

// The slot (1 to 10) that a number stands for: "1" to "9" and "E" for ten; 0 for anything else.
int SlotOfNumber(const Text& number) {
  if (number == "E") return 10;
  if (number.size() == 1 && number[0] >= '1' && number[0] <= '9') return number[0] - '0';
  return 0;
}

// The letters or numbers of programs first to first + 14 as one entries field.
Text AssignEntries(const std::array<Text, kAssignmentCapacity + 1>& column, int first, int count) {
  Text entries;
  for (int p = first; p < first + count; ++p) entries += FieldSetLeft(column[p], 1);
  return entries;
}

}  // namespace

int FindDuplicateNumber(const ProgramAssignment& assignment, int programs) {
  for (int p = 1; p <= programs; ++p) {
    for (int q = p + 1; q <= programs + 1; ++q) {
      for (int g = 1; g <= config::kGroupCount; ++g) {
        const Text entry = PositionEntry(assignment, programs, p, g);
        if (!entry.empty() && entry == PositionEntry(assignment, programs, q, g)) return g;
      }
    }
  }
  return 0;
}

GroupSlotLists BuildGroupSlotLists(const ProgramAssignment& assignment, int programs) {
  GroupSlotLists lists;
  std::array<int, config::kGroupCount> filled{};
  for (int k = 1; k <= config::kSlotsPerGroup; ++k) {
    for (int p = 1; p <= programs; ++p) {
      for (int g = 1; g <= config::kGroupCount; ++g) {
        const Text entry = PositionEntry(assignment, programs, p, g);
        // Without duplicates a group never holds more than ten programs.
        if (SlotOfNumber(entry) != k || filled[g - 1] == config::kSlotsPerGroup) continue;
        GroupSlot& slot = lists[g - 1][filled[g - 1]++];
        slot.file = CatalogueProgram(p).file;
        slot.title = CatalogueProgram(p).title;
        slot.used = true;
      }
    }
  }
  for (auto& group : lists) {
    for (GroupSlot& slot : group) {
      if (!slot.used) slot.title = config::kEmptySlotTitle;
    }
  }
  return lists;
}

bool SaveProgramGroups(SettingsKit& kit, const ProgramAssignment& assignment,
                       const GroupCounts& counts) {
  Runtime& rt = kit.rt;
  const int programs = counts[kTotalCount];
  if (const int g = FindDuplicateNumber(assignment, programs); g != 0) {
    BeepTwice(rt);
    PrintAt(rt, 3, 40, kColourError, DuplicateMessage(g));
    return false;
  }
  const GroupSlotLists lists = BuildGroupSlotLists(assignment, programs);
  // Four openings of the file, each closed before the next, that the file takes together.
  config::ConfigSave save(rt);
  {
    config::ConfigWriter file(rt);
    for (int g = 1; g <= config::kGroupCount; ++g) {
      const auto& slots = lists[g - 1];
      for (int part = 0; part < 3; ++part) {
        config::GroupTitleRecord r;
        r.key = part == 0 ? "PR1" : part == 1 ? "PR2" : "PR3";
        r.record_number = static_cast<int16_t>(config::GroupTitleRecordNumber(g, part));
        if (part == 0) {
          r.count = counts[g - 1];
          r.titles = {slots[0].title, slots[1].title, Text(), Text()};
        } else {
          const int first = part == 1 ? 2 : 6;
          for (int i = 0; i < 4; ++i) r.titles[i] = slots[first + i].title;
        }
        file.Write(r.record_number, config::Image(r));
      }
    }
  }
  {
    config::ConfigWriter file(rt);
    for (int g = 1; g <= config::kGroupCount; ++g) {
      config::GroupFileRecord r;
      r.key = "PRF1";
      r.record_number = static_cast<int16_t>(config::GroupFileRecordNumber(g));
      for (int k = 0; k < config::kSlotsPerGroup; ++k) r.files[k] = lists[g - 1][k].file;
      file.Write(r.record_number, config::Image(r));
    }
  }
  {
    config::ConfigWriter file(rt);
    config::GroupCountRecord r;
    r.key = "PRC1";
    r.counts = counts;
    file.Write(config::kGroupCountRecordNumber, config::Image(r));
  }
  {
    config::ConfigWriter file(rt);
    const int first = config::kGroupAssignFirstRecordNumber;
    // Programs 16 to 23: the catalogue's last six and two entries that are always empty.
    file.Write(first, config::Image(config::GroupAssignRecord{
                          "PRC1", AssignEntries(assignment.group, 1, 15)}));
    file.Write(first + 1, config::Image(config::GroupAssignRecord{
                              "PRC2", AssignEntries(assignment.group, 16, 8)}));
    file.Write(first + 2, config::Image(config::GroupAssignRecord{
                              "PRN1", AssignEntries(assignment.number, 1, 15)}));
    file.Write(first + 3, config::Image(config::GroupAssignRecord{
                              "PRN2", AssignEntries(assignment.number, 16, 8)}));
  }
  return true;
}

}  // namespace sirvel::settings
