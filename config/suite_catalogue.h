#pragma once
// The suite's programs: the menu, the settings program and the 21 calculators, each by its
// program file. Whatever lists the programs takes them from here: the files of a suite
// directory, the settings program's catalogue and built-in grouping, the binary's programs and
// the program it starts by default.
//
// The build registers every program whose file name stands quoted here, NAME.EXE by its
// factory MakeNAME (app/CMakeLists.txt reads this file), so a quoted program file name in this
// file is always one of the suite's programs.
#include <array>
#include <string>
#include <vector>

namespace sirvel::config {

inline constexpr char kMenuProgramFile[] = "SIRVEL2.EXE";
inline constexpr char kSettingsProgramFile[] = "SVCSZ1.EXE";
// The menu runs the settings program through the command interpreter by its bare name.
inline constexpr char kSettingsCommand[] = "SVCSZ1";

// A calculator as the settings program lists it, and its place in the built-in grouping.
struct CalculatorEntry {
  const char* file;
  const char* title;  // 39 columns, blank-padded
  char group;         // its group letter, "A" to "F"
  char position;      // its place in the group, "1" to "9", "E" for ten
};

constexpr int kCalculatorCount = 21;
// The calculators by their fixed program numbers 1 to 21 (index 0 is program 1).
inline constexpr std::array<CalculatorEntry, kCalculatorCount> kCalculators = {{
    {"SV101.EXE", " ﾛｰﾝ（元利均等毎月返済）の計算         ", 'A', '1'},
    {"SV102.EXE", " ﾛｰﾝ（元利均等毎期返済）の計算         ", 'A', '2'},
    {"SV103.EXE", " ﾛｰﾝ（元利均等ﾎﾞｰﾅｽ併用返済）の計算    ", 'A', '3'},
    {"SV104.EXE", " ﾛｰﾝ金利変動型（元利均等毎月返済）計算 ", 'A', '4'},
    {"SV105.EXE", " ﾛｰﾝ金利変動型（元利均等毎期返済）計算 ", 'A', '5'},
    {"SV111.EXE", " ﾛｰﾝ（元金均等毎月返済）の計算         ", 'A', '6'},
    {"SV112.EXE", " ﾛｰﾝ（元金均等毎期返済）の計算         ", 'A', '7'},
    {"SV113.EXE", " ﾛｰﾝ（元金均等ﾎﾞｰﾅｽ併用返済）の計算    ", 'A', '8'},
    {"SV121.EXE", " ﾛｰﾝ（アドオン毎月返済）の計算         ", 'B', '1'},
    {"SV122.EXE", " ﾛｰﾝ（アドオン毎期返済）の計算         ", 'B', '2'},
    {"SV123.EXE", " ﾛｰﾝ（アドオンﾎﾞｰﾅｽ併用返済）の計算    ", 'B', '3'},
    {"SV201.EXE", " 利息（単利、複利）の計算              ", 'C', '1'},
    {"SV202.EXE", " 定期積立の満期金額の計算              ", 'C', '2'},
    {"SV203.EXE", " 定期（単利）の目標額達成積立金の計算  ", 'C', '3'},
    {"SV204.EXE", " 定期（単利）の目標額達成期間の計算    ", 'C', '4'},
    {"SV205.EXE", " 自動継続１年定期の計算                ", 'C', '5'},
    {"SV206.EXE", " 自動継続半年定期の計算                ", 'C', '6'},
    {"SV207.EXE", " 年金受領（毎年受領.年複利運用）の計算 ", 'C', '7'},
    {"SV208.EXE", " 年金元本（毎年受領.年複利運用）の計算 ", 'C', '8'},
    {"SV209.EXE", " 年金受領期間（毎年受領・年複利運用）  ", 'C', '9'},
    {"SV210.EXE", " 株投資利益率（源泉分離課税）の計算    ", 'C', 'E'},
}};

// Every program file of the suite: the menu, the settings program, then the calculators by
// their numbers.
const std::vector<std::string>& SuiteFiles();

}  // namespace sirvel::config
