// A new suite directory's first SIRVEL.CFG: the settings program's own, as a user would save
// it, and there only when whole.
#include "app/first_config.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "config/suite_catalogue.h"
#include "tests/app/child_process.h"
#include "tests/support/temp_dir.h"

namespace sirvel {
namespace {

namespace fs = std::filesystem;
using tests::ChildEnd;
using tests::ChildStart;
using tests::RunChildProcess;
using tests::TempDir;

std::set<std::string> Names(const std::string& dir) {
  std::set<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) names.insert(e.path().filename().string());
  return names;
}

std::set<std::string> SuiteFileNames() {
  const std::vector<std::string>& files = config::SuiteFiles();
  return {files.begin(), files.end()};
}

ChildStart Binary(std::vector<std::string> args) {
  ChildStart s;
  s.binary = SIRVEL_BINARY;
  s.args = std::move(args);
  return s;
}

// The same bytes as the settings program saves when a user plays the first settings by hand.
TEST(FirstConfig, IsTheFileTheSettingsProgramSavesFromItsBuiltInValues) {
  TempDir played, out, made;
  const ChildEnd by_hand =
      RunChildProcess(Binary({"--headless", "--dir", played.path(), "--script",
                              std::string(SIRVEL_SOURCE_DIR) + "/settings/first_config.script",
                              "--out", out.path(), "SVCSZ1"}));
  ASSERT_EQ(by_hand.exit_status, 0) << by_hand.err;
  const std::string expected = played.Read("SIRVEL.CFG");
  ASSERT_FALSE(expected.empty());

  const ChildEnd prepared = RunChildProcess(Binary({"--prepare", "--dir", made.path()}));
  EXPECT_EQ(prepared.exit_status, 0) << prepared.err;
  EXPECT_EQ(prepared.err, "");
  EXPECT_EQ(made.Read("SIRVEL.CFG"), expected);
  std::set<std::string> names = SuiteFileNames();
  names.insert("SIRVEL.CFG");
  EXPECT_EQ(Names(made.path()), names);  // the file made aside is gone

  // A directory that has one, under any case, keeps it.
  TempDir kept;
  kept.Touch("sirvel.cfg", "the user's own");
  ASSERT_EQ(RunChildProcess(Binary({"--prepare", "--dir", kept.path()})).exit_status, 0);
  EXPECT_EQ(kept.Read("sirvel.cfg"), "the user's own");
  names = SuiteFileNames();
  names.insert("sirvel.cfg");
  EXPECT_EQ(Names(kept.path()), names);
}

// A disk that takes only 4 KB of the file: the run says why in one line and ends, and leaves
// no part of the file for the next run to take for a whole one.
TEST(FirstConfig, ThatCannotBeWrittenWholeIsNotLeftInPart) {
  for (const bool window : {true, false}) {
    TempDir suite;
    ChildStart start =
        window ? Binary({"--dir", suite.path()}) : Binary({"--prepare", "--dir", suite.path()});
    // A window run on the user's chosen driver, which shows nothing and so needs no display.
    start.env["SDL_VIDEODRIVER"] = "dummy";
    start.env["SDL_AUDIODRIVER"] = "dummy";
    start.file_size_limit = 4096;
    start.timeout_s = 20;
    const ChildEnd end = RunChildProcess(start);
    EXPECT_EQ(end.exit_status, 1) << window;
    EXPECT_EQ(end.err, "cannot make the first SIRVEL.CFG in " + suite.path() +
                           ": SVCSZ1.EXE: Device I/O error (error 57)\n")
        << window;
    EXPECT_EQ(Names(suite.path()), SuiteFileNames()) << window;
  }
}

// A suite directory that cannot be written, without the file: said, and nothing left.
TEST(FirstConfig, ADirectoryThatCannotBeWrittenIsSaid) {
  TempDir suite;
  ASSERT_EQ(RunChildProcess(Binary({"--prepare", "--dir", suite.path()})).exit_status, 0);
  fs::remove(suite.File("SIRVEL.CFG"));
  fs::permissions(suite.path(), fs::perms::owner_read | fs::perms::owner_exec |
                                    fs::perms::others_read | fs::perms::others_exec);
  ChildStart start = Binary({"--prepare", "--dir", suite.path()});
  start.unprivileged = true;
  const ChildEnd end = RunChildProcess(start);
  fs::permissions(suite.path(), fs::perms::owner_all, fs::perm_options::add);
  EXPECT_EQ(end.exit_status, 1);
  EXPECT_EQ(end.err, "cannot make the first SIRVEL.CFG in " + suite.path() +
                         ": the directory cannot be written (Permission denied)\n");
  EXPECT_EQ(Names(suite.path()), SuiteFileNames());
}

}  // namespace
}  // namespace sirvel
