#pragma once
// SIRVEL.CFG files built byte by byte from the record layout, without the suite's own record
// code, so that tests of the readers and writers compare against an independent picture.
#include <array>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/text/sjis.h"

namespace sirvel::tests {

constexpr int kCfgRecord = 256;

// A file image that grows as records are placed; untouched bytes are blanks.
class CfgBytes {
 public:
  // Places `bytes` at `offset` of record `record` (from 1).
  CfgBytes& At(int record, int offset, std::string_view bytes) {
    size_t start = static_cast<size_t>((record - 1) * kCfgRecord + offset);
    if (offset + bytes.size() > kCfgRecord) throw std::logic_error("field past record end");
    if (bytes_.size() < static_cast<size_t>(record * kCfgRecord)) {
      bytes_.resize(static_cast<size_t>(record * kCfgRecord), ' ');
    }
    bytes_.replace(start, bytes.size(), bytes);
    return *this;
  }
  // Makes sure record `record` exists (blank when nothing was placed in it).
  CfgBytes& Touch(int record) { return At(record, 0, ""); }
  const std::string& bytes() const { return bytes_; }

 private:
  std::string bytes_;
};

// A Shift-JIS text that must be exactly `width` bytes, as the records hold it.
inline std::string Exactly(std::string_view utf8, size_t width) {
  std::string t = SJ(utf8);
  if (t.size() != width) throw std::logic_error("sample text of the wrong width");
  return t;
}

inline const std::array<const char*, 21>& CatalogueTitles() {
  static const std::array<const char*, 21> titles = {
      " ﾛｰﾝ（元利均等毎月返済）の計算         ", " ﾛｰﾝ（元利均等毎期返済）の計算         ",
      " ﾛｰﾝ（元利均等ﾎﾞｰﾅｽ併用返済）の計算    ", " ﾛｰﾝ金利変動型（元利均等毎月返済）計算 ",
      " ﾛｰﾝ金利変動型（元利均等毎期返済）計算 ", " ﾛｰﾝ（元金均等毎月返済）の計算         ",
      " ﾛｰﾝ（元金均等毎期返済）の計算         ", " ﾛｰﾝ（元金均等ﾎﾞｰﾅｽ併用返済）の計算    ",
      " ﾛｰﾝ（アドオン毎月返済）の計算         ", " ﾛｰﾝ（アドオン毎期返済）の計算         ",
      " ﾛｰﾝ（アドオンﾎﾞｰﾅｽ併用返済）の計算    ", " 利息（単利、複利）の計算              ",
      " 定期積立の満期金額の計算              ", " 定期（単利）の目標額達成積立金の計算  ",
      " 定期（単利）の目標額達成期間の計算    ", " 自動継続１年定期の計算                ",
      " 自動継続半年定期の計算                ", " 年金受領（毎年受領.年複利運用）の計算 ",
      " 年金元本（毎年受領.年複利運用）の計算 ", " 年金受領期間（毎年受領・年複利運用）  ",
      " 株投資利益率（源泉分離課税）の計算    "};
  return titles;
}

inline const std::array<const char*, 6>& DefaultGroupNames() {
  static const std::array<const char*, 6> names = {
      "ﾛｰﾝ1（元利、元金均等）", "ﾛｰﾝ2（アドオン返済）  ", "利息、年金、株投資    ",
      "ファイル未登録        ", "ファイル未登録        ", "ファイル未登録        "};
  return names;
}

constexpr char kSampleEmptySlot[] = "* * * * * * * * * * * * * * * * * * *  ";

// Record 1 as the menu colour screen saves its built-in colours into a new file.
inline void PlaceDefaultMenuColours(CfgBytes& f) {
  f.At(1, 0, "SIRVEL2 Ver2.0      ")
      .At(1, 20, " 24")
      .At(1, 23, " 56")
      .At(1, 26, " 63")
      .At(1, 29, " 0 ")
      .At(1, 32, " 27")
      .At(1, 35, " 7 ")
      .At(1, 38, " 16")
      .At(1, 41, " 40")
      .At(1, 44, "           ");
}

// The whole file after every screen of the settings program has saved its built-in defaults:
// groups A (programs 1-8), B (9-11) and C (12-21), D to F empty.
inline std::string DefaultConfigFile() {
  CfgBytes f;
  PlaceDefaultMenuColours(f);
  // Record 2: calculation-screen colours.
  const char* calc[12] = {" 56", " 19", " 1 ", " 42", " 2 ", " 63",
                          " 0 ", " 24", " 8 ", " 17", " 35", " 7 "};
  f.At(2, 0, "SC  ");
  for (int k = 0; k < 12; ++k) f.At(2, 4 + 3 * k, calc[k]);
  // Record 3: no external programs.
  f.At(3, 0, "OU  ");
  // Records 4 to 27: groups of 8, 3 and 10 programs, then three empty groups.
  const int first[6] = {1, 9, 12, 0, 0, 0};
  const int count[6] = {8, 3, 10, 0, 0, 0};
  const char* count_text[6] = {" 8 ", " 3 ", " 10", " 0 ", " 0 ", " 0 "};
  // Indexed by the record number itself.
  const char* record_text[28] = {"",    "",    "",    "",    " 4 ", " 5 ", " 6 ",
                                 " 7 ", " 8 ", " 9 ", " 10", " 11", " 12", " 13",
                                 " 14", " 15", " 16", " 17", " 18", " 19", " 20",
                                 " 21", " 22", " 23", " 24", " 25", " 26", " 27"};
  static const char* const files[21] = {
      "SV101.EXE", "SV102.EXE", "SV103.EXE", "SV104.EXE", "SV105.EXE", "SV111.EXE", "SV112.EXE",
      "SV113.EXE", "SV121.EXE", "SV122.EXE", "SV123.EXE", "SV201.EXE", "SV202.EXE", "SV203.EXE",
      "SV204.EXE", "SV205.EXE", "SV206.EXE", "SV207.EXE", "SV208.EXE", "SV209.EXE", "SV210.EXE"};
  for (int g = 1; g <= 6; ++g) {
    auto title = [&](int slot) {
      return slot <= count[g - 1] ? Exactly(CatalogueTitles()[first[g - 1] + slot - 2], 39)
                                  : std::string(kSampleEmptySlot);
    };
    int m = 3 * g + 1;
    const char* keys[3] = {"PR1  ", "PR2  ", "PR3  "};
    for (int part = 0; part < 3; ++part) {
      f.At(m + part, 0, keys[part]).At(m + part, 5, record_text[m + part]);
      f.At(m + part, 8, part == 0 ? count_text[g - 1] : "   ");
    }
    f.At(m, 11, title(1)).At(m, 50, title(2));
    for (int i = 0; i < 4; ++i) f.At(m + 1, 11 + 39 * i, title(3 + i));
    for (int i = 0; i < 4; ++i) f.At(m + 2, 11 + 39 * i, title(7 + i));
    int r = 21 + g;
    f.At(r, 0, "PRF1 ").At(r, 5, record_text[r]);
    for (int k = 1; k <= count[g - 1]; ++k) {
      f.At(r, 8 + 10 * (k - 1), std::string(files[first[g - 1] + k - 2]) + " ");
    }
  }
  // Record 28: counts A-F, Z and the total.
  f.At(28, 0, "PRC1 ");
  const char* counts[8] = {" 8 ", " 3 ", " 10", " 0 ", " 0 ", " 0 ", " 0 ", " 21"};
  for (int i = 0; i < 8; ++i) f.At(28, 5 + 3 * i, counts[i]);
  // Records 29 to 32: group letter and position of each program.
  f.At(29, 0, "PRC1 AAAAAAAABBBCCCC");
  f.At(30, 0, "PRC2 CCCCCC  ");
  f.At(31, 0, "PRN1 123456781231234");
  f.At(32, 0, "PRN2 56789E  ");
  // Record 33: group names.
  f.At(33, 0, "Gna ");
  for (int g = 0; g < 6; ++g) f.At(33, 4 + 22 * g, Exactly(DefaultGroupNames()[g], 22));
  return f.bytes();
}

// `file` with external program `slot` (1 to 4) in record 3: its command (30 bytes) and its
// label (10 bytes, Shift-JIS), each blank-filled.
inline std::string WithExternalProgram(std::string file, int slot, std::string command,
                                       std::string label) {
  command.resize(30, ' ');
  label.resize(10, ' ');
  const size_t at = 2 * kCfgRecord + 4 + 40 * (slot - 1);
  file.replace(at, 30, command);
  file.replace(at + 30, 10, label);
  return file;
}

}  // namespace sirvel::tests
