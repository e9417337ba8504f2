// The menu and the settings program together: Ins in the menu runs the settings program, and
// the menu comes back with what was saved there.
#include "tests/settings/settings_fixture.h"

namespace sirvel {
std::unique_ptr<Program> MakeSIRVEL2(Runtime& rt);
}

namespace sirvel::settings {
namespace {

class EndToEndTest : public SettingsRun {
 protected:
  EndToEndTest() { AddProgram("SIRVEL2.EXE", &MakeSIRVEL2); }
  HeadlessResult PlayMenu(const std::string& script) { return PlayIn("SIRVEL2.EXE", script); }
};

TEST_F(EndToEndTest, TheMenuComesBackFromTheSettingsProgramWithTheNewConfiguration) {
  WriteConfig(tests::DefaultConfigFile());
  HeadlessResult r = PlayMenu(
      "dump before\nkey INS\ndump settings\n"
      // The menu's background one step up, program 1 out of the menu, group A renamed.
      "type 1\ntype +\nkey ESC\ntype Y\n"
      "type 4\nkey SPACE\ntype Z\nkey ESC\ntype Y\n"
      "type 5\nkey SPACE\n" +
      Repeat("key DEL\n", 22) +
      "type 日本のローン\nkey RET\nkey RET\n"
      "type 0\ndump after\nkey ESC\n");
  EXPECT_EQ(At("settings").Row(1), "    環  　境  　設  　定");
  const Shot& before = At("before");
  const Shot& after = At("after");
  EXPECT_EQ(before.g.Palette(1), 24);
  EXPECT_EQ(after.g.Palette(1), 25);
  const std::string& before_text = r.dumps.at("before");
  const std::string& after_text = r.dumps.at("after");
  EXPECT_NE(before_text.find("ﾛｰﾝ1（元利、元金均等）"), std::string::npos) << before_text;
  EXPECT_NE(after_text.find("日本のローン"), std::string::npos) << after_text;
  // Group A now starts with program 2.
  EXPECT_NE(before_text.find("ﾛｰﾝ（元利均等毎月返済）の計算"), std::string::npos);
  EXPECT_EQ(after_text.find("ﾛｰﾝ（元利均等毎月返済）の計算"), std::string::npos);
  EXPECT_NE(after_text.find("ﾛｰﾝ（元利均等毎期返済）の計算"), std::string::npos);
  EXPECT_EQ((std::vector<std::string>{"SIRVEL2.EXE", "SVCSZ1.EXE"}), r.programs_started);
}

}  // namespace
}  // namespace sirvel::settings
