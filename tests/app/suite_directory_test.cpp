// The suite directory and the binary started by a program file's name.
#include "app/suite_directory.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "config/suite_catalogue.h"
#include "tests/support/temp_dir.h"

namespace sirvel {
namespace {

namespace fs = std::filesystem;
using tests::TempDir;

TEST(SuiteDirectory, GetsEveryProgramFileAsALinkAndNothingElseIsTouched) {
  TempDir dir;
  dir.Touch("SIRVEL.CFG", "keep me");
  dir.Touch("sv101.exe", "a file of the user's, found case-insensitively");
  std::string error;
  ASSERT_TRUE(PrepareSuiteDirectory(dir.path(), SIRVEL_BINARY, &error)) << error;
  for (const std::string& f : config::SuiteFiles()) {
    if (f == "SV101.EXE") continue;
    EXPECT_TRUE(fs::is_symlink(dir.path() + "/" + f)) << f;
    EXPECT_EQ(fs::read_symlink(dir.path() + "/" + f), fs::path(SIRVEL_BINARY)) << f;
  }
  int sv101_entries = 0;
  for (const auto& e : fs::directory_iterator(dir.path())) {
    std::string n = e.path().filename().string();
    for (char& c : n) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    sv101_entries += n == "SV101.EXE";
  }
  EXPECT_EQ(sv101_entries, 1);
  EXPECT_EQ(dir.Read("SIRVEL.CFG"), "keep me");
  EXPECT_EQ(dir.Read("sv101.exe"), "a file of the user's, found case-insensitively");
  // A second run changes nothing.
  ASSERT_TRUE(PrepareSuiteDirectory(dir.path(), SIRVEL_BINARY, &error)) << error;
}

TEST(SuiteDirectory, AProgramStartedByItsFileNameRunsOnItsOwnInItsDirectory) {
  TempDir dir, out;
  std::string error;
  ASSERT_TRUE(PrepareSuiteDirectory(dir.path(), SIRVEL_BINARY, &error)) << error;
  dir.Touch("quit.script", "end\n");
  const std::string cmd = "'" + dir.path() + "/SVCSZ1.EXE' --headless --script '" + dir.path() +
                          "/quit.script' --out '" + out.path() + "' >/dev/null 2>&1";
  std::system(cmd.c_str());
  EXPECT_NE(out.Read("outcome.txt").find("program SVCSZ1.EXE"), std::string::npos)
      << out.Read("outcome.txt");
}

}  // namespace
}  // namespace sirvel
