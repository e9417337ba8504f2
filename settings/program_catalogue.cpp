#include "settings/program_catalogue.h"

#include <stdexcept>

#include "config/suite_catalogue.h"

namespace sirvel::settings {

const CatalogueEntry& CatalogueProgram(int p) {
  static const std::array<CatalogueEntry, kCatalogueSize> entries = [] {
    std::array<CatalogueEntry, kCatalogueSize> e;
    for (int i = 0; i < kCatalogueSize; ++i) {
      e[i] = {SJ(config::kCalculators[i].title), config::kCalculators[i].file};
    }
    return e;
  }();
  if (p < 1 || p > kCatalogueSize) throw std::out_of_range("no such catalogue program");
  return entries[p - 1];
}

ProgramAssignment DefaultAssignment() {
  ProgramAssignment a;
  for (int p = 1; p <= kCatalogueSize; ++p) {
    a.group[p] = Text(1, config::kCalculators[p - 1].group);
    a.number[p] = Text(1, config::kCalculators[p - 1].position);
  }
  return a;
}

GroupCounts DefaultCounts() {
  return {8, 3, 10, 0, 0, 0, 0, 21};
}

int CountIndexOfLetter(const Text& letter) {
  if (letter.size() != 1) return -1;
  if (letter[0] >= 'A' && letter[0] <= 'F') return letter[0] - 'A';
  if (letter[0] == 'Z') return kNoGroupCount;
  return -1;
}

bool IsProgramNumber(const Text& number) {
  return number.size() == 1 && ((number[0] >= '1' && number[0] <= '9') || number[0] == 'E');
}

int CountIndexOfProgram(const ProgramAssignment& assignment, int p) {
  return IsProgramNumber(assignment.number[p]) ? CountIndexOfLetter(assignment.group[p]) : -1;
}

int GroupOfProgram(const ProgramAssignment& assignment, int p) {
  const int index = CountIndexOfProgram(assignment, p);
  return index >= 0 && index < config::kGroupCount ? index + 1 : 0;
}

GroupCounts CountsOfAssignment(const ProgramAssignment& assignment, int16_t total) {
  GroupCounts counts{};
  for (int p = 1; p <= total && p <= kAssignmentCapacity; ++p) {
    if (const int index = CountIndexOfProgram(assignment, p); index >= 0) ++counts[index];
  }
  counts[kTotalCount] = total;
  return counts;
}

const std::array<Text, config::kGroupCount>& DefaultGroupNames() {
  static const std::array<Text, config::kGroupCount> names = {
      SJ("ﾛｰﾝ1（元利、元金均等）"), SJ("ﾛｰﾝ2（アドオン返済）  "), SJ("利息、年金、株投資    "),
      SJ("ファイル未登録        "), SJ("ファイル未登録        "), SJ("ファイル未登録        ")};
  return names;
}

}  // namespace sirvel::settings
