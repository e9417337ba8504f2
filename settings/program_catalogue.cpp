#include "settings/program_catalogue.h"

#include <stdexcept>

#include "config/records.h"

namespace sirvel::settings {

namespace {

struct CatalogueRow {
  const char* title;
  char group;
  char number;
};

constexpr CatalogueRow kCatalogue[kCatalogueSize] = {
    {" ﾛｰﾝ（元利均等毎月返済）の計算         ", 'A', '1'},
    {" ﾛｰﾝ（元利均等毎期返済）の計算         ", 'A', '2'},
    {" ﾛｰﾝ（元利均等ﾎﾞｰﾅｽ併用返済）の計算    ", 'A', '3'},
    {" ﾛｰﾝ金利変動型（元利均等毎月返済）計算 ", 'A', '4'},
    {" ﾛｰﾝ金利変動型（元利均等毎期返済）計算 ", 'A', '5'},
    {" ﾛｰﾝ（元金均等毎月返済）の計算         ", 'A', '6'},
    {" ﾛｰﾝ（元金均等毎期返済）の計算         ", 'A', '7'},
    {" ﾛｰﾝ（元金均等ﾎﾞｰﾅｽ併用返済）の計算    ", 'A', '8'},
    {" ﾛｰﾝ（アドオン毎月返済）の計算         ", 'B', '1'},
    {" ﾛｰﾝ（アドオン毎期返済）の計算         ", 'B', '2'},
    {" ﾛｰﾝ（アドオンﾎﾞｰﾅｽ併用返済）の計算    ", 'B', '3'},
    {" 利息（単利、複利）の計算              ", 'C', '1'},
    {" 定期積立の満期金額の計算              ", 'C', '2'},
    {" 定期（単利）の目標額達成積立金の計算  ", 'C', '3'},
    {" 定期（単利）の目標額達成期間の計算    ", 'C', '4'},
    {" 自動継続１年定期の計算                ", 'C', '5'},
    {" 自動継続半年定期の計算                ", 'C', '6'},
    {" 年金受領（毎年受領.年複利運用）の計算 ", 'C', '7'},
    {" 年金元本（毎年受領.年複利運用）の計算 ", 'C', '8'},
    {" 年金受領期間（毎年受領・年複利運用）  ", 'C', '9'},
    {" 株投資利益率（源泉分離課税）の計算    ", 'C', 'E'},
};

}  // namespace

const CatalogueEntry& CatalogueProgram(int p) {
  static const std::array<CatalogueEntry, kCatalogueSize> entries = [] {
    std::array<CatalogueEntry, kCatalogueSize> e;
    for (int i = 0; i < kCatalogueSize; ++i) {
      e[i] = {SJ(kCatalogue[i].title), config::kProgramFiles[i]};
    }
    return e;
  }();
  if (p < 1 || p > kCatalogueSize) throw std::out_of_range("no such catalogue program");
  return entries[p - 1];
}

ProgramAssignment DefaultAssignment() {
  ProgramAssignment a;
  for (int p = 1; p <= kCatalogueSize; ++p) {
    a.group[p] = Text(1, kCatalogue[p - 1].group);
    a.number[p] = Text(1, kCatalogue[p - 1].number);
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
  return index >= 0 && index < kGroups ? index + 1 : 0;
}

GroupCounts CountsOfAssignment(const ProgramAssignment& assignment, int16_t total) {
  GroupCounts counts{};
  for (int p = 1; p <= total && p <= kAssignmentCapacity; ++p) {
    if (const int index = CountIndexOfProgram(assignment, p); index >= 0) ++counts[index];
  }
  counts[kTotalCount] = total;
  return counts;
}

const std::array<Text, kGroups>& DefaultGroupNames() {
  static const std::array<Text, kGroups> names = {
      SJ("ﾛｰﾝ1（元利、元金均等）"), SJ("ﾛｰﾝ2（アドオン返済）  "), SJ("利息、年金、株投資    "),
      SJ("ファイル未登録        "), SJ("ファイル未登録        "), SJ("ファイル未登録        ")};
  return names;
}

}  // namespace sirvel::settings
