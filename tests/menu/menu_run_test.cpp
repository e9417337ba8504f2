// The menu run headless from scripts: the screen it draws, moving by keys and clicks,
// refused slots, chaining to a program and running the settings program.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "config/config_file.h"
#include "menu/hit_boxes.h"
#include "tests/support/headless_run.h"
#include "tests/support/sample_config.h"

namespace sirvel {
std::unique_ptr<Program> MakeSIRVEL2(Runtime& rt);
}

namespace sirvel::menu {
namespace {

using tests::CfgBytes;
using tests::Shot;

// The list row drawn in the selected colours (background 9, so most of its dots are 9), or 0.
int SelectedRow(const Shot& s) {
  int found = 0;
  for (int r = 1; r <= 11; ++r) {
    int in_nine = 0;
    for (int y = ListRowY(r); y < ListRowY(r) + 16; ++y) {
      for (int x = 56; x < 56 + 39 * 8; ++x) in_nine += s.g.Dot(x, y) == 9;
    }
    if (in_nine > 39 * 8 * 16 / 2) {
      EXPECT_EQ(found, 0) << "two rows selected";
      found = r;
    }
  }
  return found;
}
// The list row with the selection frame around it, or 0.
int FramedRow(const Shot& s) {
  int found = 0;
  for (int r = 1; r <= 11; ++r) {
    if (s.g.Dot(200, ListRowY(r) - 1) == 9) found = r;
  }
  return found;
}
// The group button marked current (the cell left of its name in 6), or 0.
int CurrentGroup(const Shot& s) {
  int found = 0;
  for (int b = 1; b <= 6; ++b) {
    if (s.g.Dot(426, 97 + 26 * b + 8) == 6) found = b;
  }
  return found;
}

// Does the dump list a graphics text at dot row y in these colours, holding `part`?
bool HasText(const std::string& dump, int y, const std::string& colours, const std::string& part) {
  const std::string at = "," + std::to_string(y) + ") " + colours + " ";
  for (size_t pos = dump.find(at); pos != std::string::npos; pos = dump.find(at, pos + 1)) {
    const std::string line = dump.substr(pos, dump.find('\n', pos) - pos);
    if (line.find(part) != std::string::npos) return true;
  }
  return false;
}

class MenuRunTest : public tests::HeadlessRun {
 protected:
  MenuRunTest() { AddProgram("SIRVEL2.EXE", &MakeSIRVEL2); }
  // Places a stand-in program file; it records the version tag it was handed.
  void AddStandIn(const std::string& file, std::function<void(Runtime&)> body = {}) {
    AddProgram(file, [this, file, body](Runtime& rt) {
      return std::make_unique<StandIn>(rt, [this, file, body](Runtime& r) {
        seen_tags_[file] = r.Shared().version_tag;
        if (body) body(r);
      });
    });
  }

  HeadlessResult Run(const std::string& script, const std::string& out_dir = "") {
    HeadlessResult r = RunScript("SIRVEL2.EXE", script, true, out_dir);
    EXPECT_NE(r.outcome.kind, RunOutcome::Kind::kError) << r.outcome.message;
    return r;
  }

  std::map<std::string, Text> seen_tags_;
};

// A click, kept apart from a key before it: fed at once behind a key, the press can land in
// the same pass of the main loop as the key, and the menu then drops the key as it drops every
// key typed while the button is down. The dump in between keeps them apart.
std::string Click(int x, int y) {
  return "dump apart\nclick " + std::to_string(x) + " " + std::to_string(y) + "\n";
}
// Where to click: the middle of a row, a group button and the fixed buttons.
std::string ClickRow(int r) {
  return Click(200, ListRowY(r) + 8);
}
std::string ClickGroup(int b) {
  return Click(500, 97 + 26 * b + 8);
}
const std::string kClickItemDown = Click(491, 78);
const std::string kClickItemUp = Click(491, 55);
const std::string kClickGroupOn = Click(532, 78);
const std::string kClickGroupBack = Click(532, 55);
const std::string kClickOk = Click(455, 66);
const std::string kClickEnd = Click(570, 66);

TEST_F(MenuRunTest, WithoutTheFileTheMenuSaysSoAndEnds) {
  HeadlessResult r = Run("dump never\n");
  EXPECT_EQ(r.outcome.kind, RunOutcome::Kind::kEnded);
  EXPECT_EQ(r.beeps, 2);
  const std::string end = r.dumps.at("end");
  EXPECT_EQ(shots_.count("never"), 0u);  // the menu ended before the script was read
  const Shot& s = At("end");
  EXPECT_EQ(s.Row(20), "                   環境ファイル「SIRVEL.CFG」がありません。");
  EXPECT_EQ(s.t.Cell(20, 20).colour, kColourError);
  for (int row = 1; row <= 25; ++row) {
    if (row != 20) {
      EXPECT_EQ(s.Row(row), "") << row;
    }
  }
  EXPECT_FALSE(std::filesystem::exists(dir_.path() + "/SIRVEL.CFG"));
}

TEST_F(MenuRunTest, TheStartUpScreenShowsGroupAWithItsFirstRowSelected) {
  WriteConfig(tests::DefaultConfigFile());
  const std::string out = dir_.path() + "/out";
  std::filesystem::create_directories(out);
  HeadlessResult r = Run("dump start\nkey ESC\n", out);
  EXPECT_EQ(r.outcome.kind, RunOutcome::Kind::kEnded);  // ESC ends the suite
  EXPECT_TRUE(std::filesystem::exists(out + "/start.png"));
  const Shot& s = At("start");
  EXPECT_EQ(s.Row(1), " ◇金利等の計算ツール　メニュー◇  SIRVEL2 Ver2.0");
  EXPECT_EQ(s.t.Cell(1, 36).byte, 'S');
  EXPECT_EQ(s.t.Cell(1, 36).colour, 2);
  EXPECT_EQ(s.t.Cell(1, 1).colour, 1);

  const int expected_palette[16] = {0, 24, 0, 56, 63, 0, 27, 7, 16, 40, 0, 54, 57, 21, 3, 7};
  for (int a = 0; a < 16; ++a) EXPECT_EQ(s.g.Palette(a), expected_palette[a]) << a;

  EXPECT_EQ(CurrentGroup(s), 1);
  EXPECT_EQ(SelectedRow(s), 1);
  EXPECT_EQ(FramedRow(s), 1);
  // The titles of group A, the End entry and the group names are on the screen. (A row's box
  // covers the first dot column of its first cell, so the dump may list a row from x 64.)
  const std::string& text = r.dumps.at("start");
  EXPECT_TRUE(HasText(text, 72, "fg=7 bg=9", "ﾛｰﾝ（元利均等毎月返済）の計算")) << text;
  EXPECT_TRUE(HasText(text, 96, "fg=9 bg=7", "ﾛｰﾝ（元利均等毎期返済）の計算"));
  EXPECT_TRUE(HasText(text, 264, "fg=9 bg=7", "* * * * * * * * * * * * * * * * * * *"));
  EXPECT_TRUE(HasText(text, 312, "fg=9 bg=7", "　  　終                 了"));
  EXPECT_TRUE(HasText(text, 123, "fg=3 bg=6", "ﾛｰﾝ1（元利、元金均等）"));
  EXPECT_TRUE(HasText(text, 149, "fg=6 bg=3", "ﾛｰﾝ2（アドオン返済）"));
  EXPECT_TRUE(HasText(text, 253, "fg=6 bg=3", "ファイル未登録"));
  EXPECT_NE(text.find("(444,60) fg=0 bg=3 O.K"), std::string::npos);
  EXPECT_NE(text.find("(558,60) fg=0 bg=3 End"), std::string::npos);
  // The frame: outer line 4, band 8, inner line 5, window 7; title bar 11 and 12.
  EXPECT_EQ(s.g.Dot(20, 200), 4);
  EXPECT_EQ(s.g.Dot(23, 200), 8);
  EXPECT_EQ(s.g.Dot(25, 200), 5);
  EXPECT_EQ(s.g.Dot(30, 200), 7);
  EXPECT_EQ(s.g.Dot(5, 5), 11);
  EXPECT_EQ(s.g.Dot(300, 5), 12);
  EXPECT_EQ(s.g.Dot(5, 390), 1);
  // A fixed button: face 3, top edge 4, bottom edge 5; its mark in 9.
  EXPECT_EQ(s.g.Dot(481, 62), 3);
  EXPECT_EQ(s.g.Dot(490, 46), 4);
  EXPECT_EQ(s.g.Dot(490, 87), 5);
  EXPECT_EQ(s.g.Dot(492, 56), 9);
  EXPECT_EQ(s.g.Dot(532, 56), 6);
}

TEST_F(MenuRunTest, KeysMoveTheSelectionAndWrapWithoutTheFrame) {
  WriteConfig(tests::DefaultConfigFile());
  Run("key DOWN\nkey DOWN\ndump down2\n"
      "key UP\nkey UP\ndump top\nkey UP\ndump wrapped_up\n"
      "key DOWN\ndump wrapped_down\n"
      "key DOWN\nkey RIGHT\ndump right\n"
      "key LEFT\nkey LEFT\ndump left2\nkey RIGHT\ndump back\n");
  EXPECT_EQ(SelectedRow(At("down2")), 3);
  EXPECT_EQ(FramedRow(At("down2")), 3);
  EXPECT_EQ(SelectedRow(At("top")), 1);
  EXPECT_EQ(FramedRow(At("top")), 1);
  // Up on row 1 selects the End entry, Down on it row 1; neither gets its frame.
  EXPECT_EQ(SelectedRow(At("wrapped_up")), 11);
  EXPECT_EQ(FramedRow(At("wrapped_up")), 0);
  EXPECT_EQ(SelectedRow(At("wrapped_down")), 1);
  EXPECT_EQ(FramedRow(At("wrapped_down")), 0);
  // A new group starts at row 1; after group 1 comes 6, after 6 comes 1.
  EXPECT_EQ(CurrentGroup(At("right")), 2);
  EXPECT_EQ(SelectedRow(At("right")), 1);
  EXPECT_EQ(FramedRow(At("right")), 1);
  EXPECT_EQ(CurrentGroup(At("left2")), 6);
  EXPECT_EQ(CurrentGroup(At("back")), 1);
  EXPECT_EQ(SelectedRow(At("back")), 1);
}

TEST_F(MenuRunTest, EveryButtonAndRowActsOnAClick) {
  WriteConfig(tests::DefaultConfigFile());
  Run(ClickRow(5) + "dump row5\n" + kClickItemDown + "dump item_down\n" + kClickItemUp +
      kClickItemUp + "dump item_up\n" + kClickGroupOn + "dump group_on\n" + kClickGroupBack +
      kClickGroupBack + "dump group_back\n" + ClickGroup(3) + "dump group3\n" + Click(10, 390) +
      "dump nothing\n" + kClickEnd);
  EXPECT_EQ(SelectedRow(At("row5")), 5);
  EXPECT_EQ(FramedRow(At("row5")), 5);
  EXPECT_EQ(SelectedRow(At("item_down")), 6);
  EXPECT_EQ(SelectedRow(At("item_up")), 4);
  EXPECT_EQ(CurrentGroup(At("group_on")), 2);
  EXPECT_EQ(SelectedRow(At("group_on")), 1);
  EXPECT_EQ(CurrentGroup(At("group_back")), 6);
  EXPECT_EQ(CurrentGroup(At("group3")), 3);
  EXPECT_EQ(CurrentGroup(At("nothing")), 3);
  EXPECT_EQ(SelectedRow(At("nothing")), 1);
}

TEST_F(MenuRunTest, TheEndButtonAndTheEndEntryEndTheSuite) {
  WriteConfig(tests::DefaultConfigFile());
  for (const std::string& script :
       {kClickEnd, std::string("key UP\nkey RET\n"), "key UP\n" + kClickOk,
        ClickRow(11) + ClickRow(11), std::string("key ESC\n")}) {
    HeadlessResult r = Run(script + "dump after\n");
    EXPECT_EQ(r.outcome.kind, RunOutcome::Kind::kEnded) << script;
    EXPECT_EQ(r.programs_started, std::vector<std::string>{"SIRVEL2.EXE"}) << script;
    EXPECT_EQ(r.beeps, 0) << script;
  }
}

TEST_F(MenuRunTest, AnEmptySlotIsRefusedWithItsMessageUntilTheNextKey) {
  WriteConfig(tests::DefaultConfigFile());
  AddStandIn("SV101.EXE");
  // Group D has no programs; group A's slot 9 holds the placeholder title and no file.
  HeadlessResult r =
      Run("key LEFT\nkey LEFT\nkey LEFT\nkey RET\ndump refused\nkey DOWN\ndump "
          "cleared\nkey RIGHT\nkey RIGHT\nkey RIGHT\n" +
          ClickRow(9) + ClickRow(9) + "dump refused_click\n" + kClickOk + "dump refused_ok\n");
  EXPECT_EQ(r.beeps, 6);
  EXPECT_EQ(r.programs_started, std::vector<std::string>{"SIRVEL2.EXE"});
  for (const char* name : {"refused", "refused_click", "refused_ok"}) {
    const Shot& s = At(name);
    EXPECT_EQ(s.Row(23).substr(54), "ファイルが未登録です！") << name;
    EXPECT_EQ(s.Row(23).substr(0, 54), std::string(54, ' ')) << name;
    EXPECT_EQ(s.t.Cell(23, 55).colour, kColourError) << name;
  }
  EXPECT_EQ(CurrentGroup(At("refused")), 4);
  EXPECT_EQ(At("cleared").Row(23), "");
  EXPECT_EQ(SelectedRow(At("cleared")), 2);
  EXPECT_EQ(SelectedRow(At("refused_ok")), 9);
}

TEST_F(MenuRunTest, ChoosingAProgramChainsToItsFileWithTheVersionTag) {
  WriteConfig(tests::DefaultConfigFile());
  AddStandIn("SV101.EXE", [](Runtime& rt) { rt.EndProgram(); });
  AddStandIn("SV203.EXE", [](Runtime& rt) { rt.EndProgram(); });
  AddStandIn("SV122.EXE", [](Runtime& rt) { rt.EndProgram(); });

  HeadlessResult r = Run("key RET\n");
  EXPECT_EQ(r.programs_started, (std::vector<std::string>{"SIRVEL2.EXE", "SV101.EXE"}));
  EXPECT_EQ(seen_tags_.at("SV101.EXE"), "SIRVEL2 Ver2.0      ");  // its blanks kept

  r = Run("key RIGHT\nkey RIGHT\nkey DOWN\nkey DOWN\n" + kClickOk);
  EXPECT_EQ(r.programs_started, (std::vector<std::string>{"SIRVEL2.EXE", "SV203.EXE"}));

  r = Run("key RIGHT\n" + ClickRow(2) + ClickRow(2));
  EXPECT_EQ(r.programs_started, (std::vector<std::string>{"SIRVEL2.EXE", "SV122.EXE"}));
  EXPECT_EQ(r.beeps, 0);
}

TEST_F(MenuRunTest, ACalculatorGoingBackStartsTheMenuAfresh) {
  WriteConfig(tests::DefaultConfigFile());
  AddStandIn("SV122.EXE", [](Runtime& rt) { rt.ChainProgram("SIRVEL2.EXE"); });
  HeadlessResult r = Run("key RIGHT\nkey DOWN\nkey RET\ndump again\n");
  EXPECT_EQ(r.programs_started,
            (std::vector<std::string>{"SIRVEL2.EXE", "SV122.EXE", "SIRVEL2.EXE"}));
  EXPECT_EQ(CurrentGroup(At("again")), 1);
  EXPECT_EQ(SelectedRow(At("again")), 1);
}

TEST_F(MenuRunTest, AFileFieldIsStartedOnlyWhenItNamesAPlainFileThatIsThere) {
  // Group A's slots: a missing program, a pattern, a name cut to nine characters by the
  // launch, a lower-case name, and a good one.
  CfgBytes f;
  f.Touch(1);
  f.At(22, 8, "SV102.EXE ")
      .At(22, 18, "SV101.EX* ")
      .At(22, 28, "SV1012.EXE")
      .At(22, 38, "sv101.exe ")
      .At(22, 48, "SV101.EXE ");
  WriteConfig(f.bytes());
  AddStandIn("SV101.EXE", [](Runtime& rt) { rt.EndProgram(); });
  dir_.Touch("SV1012.EXE");
  struct Case {
    std::string moves;
    bool started;
  } cases[] = {
      {"key RET\n", false},              // SV102.EXE is not there
      {"key DOWN\n" + kClickOk, false},  // the pattern finds SV101.EXE
      {"key DOWN\nkey RET\n", false},
      {"key DOWN\nkey DOWN\n" + kClickOk, false},  // SV1012.EX is no file
      {"key DOWN\nkey DOWN\nkey RET\n", false},
      {"key DOWN\nkey DOWN\nkey DOWN\nkey RET\n", false},  // case matters in the check
      {"key DOWN\nkey DOWN\nkey DOWN\nkey DOWN\nkey RET\n", true},
      {"key DOWN\nkey DOWN\nkey DOWN\nkey DOWN\n" + kClickOk, true},
  };
  for (const Case& c : cases) {
    HeadlessResult r = Run(c.moves + "dump after\n");
    EXPECT_EQ(r.programs_started.size(), c.started ? 2u : 1u) << c.moves;
    EXPECT_EQ(r.beeps, c.started ? 0 : 2) << c.moves;
  }
}

TEST_F(MenuRunTest, InsRunsTheSettingsProgramAndKeepsTheSelection) {
  WriteConfig(tests::DefaultConfigFile());
  int settings_runs = 0;
  AddStandIn("SVCSZ1.EXE", [&](Runtime& rt) {
    ++settings_runs;
    // The screen was cleared for it.
    EXPECT_EQ(rt.machine().graphics().Dot(300, 200), 0);
    config::ConfigWriter file(rt);
    file.Write(1, config::Image(config::MenuSettingsRecord{
                      "NEW TAG", {5, 56, 63, 0, 27, 7, 16, 40}, "keep"}));
  });
  HeadlessResult r =
      Run("key RIGHT\nkey DOWN\nkey DOWN\ndump before\nkey INS\ndump after\n"
          "key RET\n");
  EXPECT_EQ(settings_runs, 1);
  EXPECT_EQ(CurrentGroup(At("after")), 2);
  EXPECT_EQ(SelectedRow(At("after")), 3);
  EXPECT_EQ(FramedRow(At("after")), 3);
  EXPECT_EQ(At("after").g.Palette(1), 5);
  EXPECT_EQ(At("after").Row(1), " ◇金利等の計算ツール　メニュー◇  NEW TAG");
  // The slot chosen after the return starts with the new tag; the settings program took no
  // part in the shared block.
  EXPECT_EQ(seen_tags_.at("SVCSZ1.EXE"), "SIRVEL2 Ver2.0      ");
  EXPECT_EQ(r.programs_started.size(), 2u);  // SV123.EXE is not in the directory: refused
  EXPECT_EQ(r.beeps, 2);
}

TEST_F(MenuRunTest, InsWithoutTheSettingsProgramRebuildsTheSameScreen) {
  WriteConfig(tests::DefaultConfigFile());
  HeadlessResult r = Run("key DOWN\nkey DOWN\nkey DOWN\nkey INS\ndump after\n");
  EXPECT_EQ(CurrentGroup(At("after")), 1);
  EXPECT_EQ(SelectedRow(At("after")), 4);
  EXPECT_EQ(FramedRow(At("after")), 4);
}

TEST_F(MenuRunTest, RecordOneAloneShowsBlankGroupsWithTheEndEntry) {
  CfgBytes f;
  tests::PlaceDefaultMenuColours(f);
  WriteConfig(f.bytes());
  HeadlessResult r =
      Run("dump start\nkey RIGHT\nkey RIGHT\nkey RIGHT\nkey RIGHT\nkey RIGHT\n"
          "dump f\nkey RET\ndump refused\n");
  for (const char* name : {"start", "f"}) {
    const std::string& text = r.dumps.at(name);
    EXPECT_NE(text.find("終                 了"), std::string::npos) << name;
    EXPECT_EQ(text.find("ﾛｰﾝ"), std::string::npos) << name;
  }
  EXPECT_EQ(CurrentGroup(At("f")), 6);
  EXPECT_EQ(r.beeps, 2);
}

TEST_F(MenuRunTest, ADamagedFileNeverStopsTheMenu) {
  // Colours out of range, control bytes and broken characters in titles and names, a
  // truncated record 22 and nothing behind it.
  CfgBytes f;
  f.At(1, 0, std::string("TAG\x01\n\x1b[2J", 10) + "          ")
      .At(1, 20, "999")
      .At(1, 23, "-5 ")
      .At(1, 26, "9E9")
      .At(1, 29, " 63");
  f.At(4, 11, std::string("\x01\x02\x1f\x80\xfe\xff", 6) + "\x82");
  f.At(5, 11, std::string("\x00\x00\x00", 3));
  f.At(33, 4, "\x07\x08\x09\x81");
  std::string bytes = f.bytes();
  bytes.resize(21 * 256 + 20);  // record 22 cut off inside its first file name
  bytes.replace(21 * 256, 20, "PRF1  22SV101.EXE SV");
  WriteConfig(bytes);
  AddStandIn("SV101.EXE", [](Runtime& rt) { rt.EndProgram(); });
  HeadlessResult r =
      Run("dump start\nkey DOWN\nkey DOWN\nkey RET\ndump refused\nkey UP\n"
          "key UP\nkey RET\n");
  const Shot& s = At("start");
  EXPECT_EQ(s.g.Palette(1), 63);  // 999: the nearest colour
  EXPECT_EQ(s.g.Palette(3), 0);
  EXPECT_EQ(s.g.Palette(4), 0);
  EXPECT_EQ(s.g.Palette(5), 63);
  EXPECT_EQ(s.Row(1), " ◇金利等の計算ツール　メニュー◇  TAG   [2J");
  EXPECT_EQ(SelectedRow(s), 1);
  EXPECT_EQ(r.beeps, 2);
  EXPECT_EQ(r.programs_started, (std::vector<std::string>{"SIRVEL2.EXE", "SV101.EXE"}));
  // The calculator gets the tag exactly as it was read.
  EXPECT_EQ(seen_tags_.at("SV101.EXE"), std::string("TAG\x01\n\x1b[2J", 10) + "          ");
}

}  // namespace
}  // namespace sirvel::menu
