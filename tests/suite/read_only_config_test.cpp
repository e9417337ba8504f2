// A read-only SIRVEL.CFG: the programs only read it, so the menu and the calculators run as
// usual; a save of the settings program stops with the platform's message for error 75 and
// leaves the file as it was.
#include <sys/stat.h>

#include "platform/screen/text_colours.h"
#include "tests/suite/suite_run.h"
#include "tests/support/sample_config.h"

namespace sirvel::suite_test {
namespace {

class ReadOnlyConfigTest : public SuiteRun {
 protected:
  ReadOnlyConfigTest() {
    WriteConfig(tests::DefaultConfigFile());
    // No write bit for anyone: the file is read-only whoever runs the suite, a superuser too.
    EXPECT_EQ(::chmod(ConfigPath().c_str(), 0444), 0);
  }
};

TEST_F(ReadOnlyConfigTest, TheMenuStartsAndACalculatorComputes) {
  HeadlessResult r = Play("SIRVEL2.EXE",
                          "dump menu\nkey RET\ntype 1000000\nkey RET\ntype 12\nkey RET\n"
                          "type 12\nkey RET\nkey RET\ndump results\nkey ESC\ndump again\n"
                          "key ESC\n");
  EXPECT_EQ(r.outcome.kind, RunOutcome::Kind::kEnded) << r.outcome.message;
  EXPECT_EQ(r.programs_started,
            (std::vector<std::string>{"SIRVEL2.EXE", "SV101.EXE", "SIRVEL2.EXE"}));
  EXPECT_EQ(At("menu").Row(1), " ◇金利等の計算ツール　メニュー◇  SIRVEL2 Ver2.0");
  EXPECT_EQ(At("results").Row(16), "        毎月の返済金額     88,849（円）");
  EXPECT_EQ(At("again").Row(1), At("menu").Row(1));
  EXPECT_EQ(Config(), tests::DefaultConfigFile());
}

TEST_F(ReadOnlyConfigTest, EverySaveOfTheSettingsProgramStopsWithErrorSeventyFive) {
  for (const auto& [what, script] : kEverySettingsSave) {
    SCOPED_TRACE(what);
    HeadlessResult r = Play("SVCSZ1.EXE", std::string(script) + "dump never\n");
    EXPECT_EQ(r.outcome.kind, RunOutcome::Kind::kError);
    EXPECT_EQ(r.outcome.error, kErrPathFileAccess);
    EXPECT_EQ(shots_.count("never"), 0u);
    EXPECT_NE(r.dumps.at("end").find("Path/File access error"), std::string::npos)
        << r.dumps.at("end");
    EXPECT_EQ(Config(), tests::DefaultConfigFile());
  }
}

// Run from the menu, the settings program's failed save must not pass unseen: its message
// stays, with a beep, until the user answers it; the answer goes no further, and the menu comes
// back as it was. A click on the menu's End button, or ESC, would end the menu if it got there.
TEST_F(ReadOnlyConfigTest, AFailedSaveFromTheMenuWaitsForTheUserThenTheMenuComesBack) {
  const std::pair<const char*, const char*> answers[] = {
      {"a key", "key ESC\n"},
      {"a click", "click 570 68\n"},
  };
  for (const auto& [what, answer] : answers) {
    SCOPED_TRACE(what);
    HeadlessResult r = Play("SIRVEL2.EXE", std::string("key INS\ntype 1\ntype +\nkey ESC\ntype Y\n"
                                                       "dump stopped\n") +
                                               answer + "dump back\n");
    EXPECT_EQ(r.outcome.kind, RunOutcome::Kind::kShutdown) << r.outcome.message;  // still running
    EXPECT_EQ(r.programs_started, (std::vector<std::string>{"SIRVEL2.EXE", "SVCSZ1.EXE"}));
    EXPECT_EQ(At("stopped").Row(23), "Path/File access error in module SVCSZ1.EXE");
    EXPECT_EQ(At("stopped").Row(22), "                        設定を登録しますか？　Ｙ／Ｎ");
    EXPECT_EQ(At("stopped").Colour(23, 1), kColourError);  // on its dark band
    EXPECT_EQ(At("stopped").beeps, 1);
    EXPECT_EQ(At("back").Row(1), " ◇金利等の計算ツール　メニュー◇  SIRVEL2 Ver2.0");
    EXPECT_EQ(At("back").Screen().find("error"), std::string::npos);
    EXPECT_EQ(At("back").g.Palette(1), 24);  // the colour as it still stands in the file
    EXPECT_EQ(Config(), tests::DefaultConfigFile());
  }
}

}  // namespace
}  // namespace sirvel::suite_test
