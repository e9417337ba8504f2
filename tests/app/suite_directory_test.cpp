// The suite directory and the binary started by a program file's name.
#include "app/suite_directory.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "config/suite_catalogue.h"
#include "tests/app/child_process.h"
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

// Links left by a build elsewhere, whether that build is still there or gone, point at this
// one afterwards.
TEST(SuiteDirectory, LinksOfAnotherBuildArePointedAtThisOne) {
  TempDir dir, old_build;
  old_build.Touch("sirvel", "an older binary");
  fs::create_symlink(old_build.File("sirvel"), dir.File("SIRVEL2.EXE"));
  fs::create_symlink("/no/such/build/sirvel", dir.File("sv101.exe"));
  std::string error;
  ASSERT_TRUE(PrepareSuiteDirectory(dir.path(), SIRVEL_BINARY, &error)) << error;
  EXPECT_EQ(fs::read_symlink(dir.File("SIRVEL2.EXE")), fs::path(SIRVEL_BINARY));
  EXPECT_FALSE(fs::is_symlink(dir.File("sv101.exe")));
  EXPECT_EQ(fs::read_symlink(dir.File("SV101.EXE")), fs::path(SIRVEL_BINARY));
}

TEST(FindOnPath, TakesTheFirstEntryWhoseFileCanBeRun) {
  TempDir a, b, cwd;
  a.Touch("SV101.EXE", "not to be run");
  fs::create_directories(a.File("SV102.EXE"));  // a directory of that name is no command
  for (const TempDir* d : {&b, &cwd}) {
    for (const char* f : {"SV101.EXE", "SV102.EXE"}) {
      d->Touch(f, "#!/bin/sh\n");
      fs::permissions(d->File(f), fs::perms::owner_all);
    }
  }
  const std::string path = a.path() + ":" + b.path();
  EXPECT_EQ(FindOnPath("SV101.EXE", path.c_str()), b.File("SV101.EXE"));
  EXPECT_EQ(FindOnPath("SV102.EXE", path.c_str()), b.File("SV102.EXE"));
  EXPECT_EQ(FindOnPath("SV103.EXE", path.c_str()), "");
  // An empty entry, at either end or inside, is the working directory.
  const fs::path was = fs::current_path();
  fs::current_path(cwd.path());
  for (const std::string& p : {":" + a.path(), a.path() + ":", a.path() + "::" + b.path()}) {
    EXPECT_EQ(FindOnPath("SV101.EXE", p.c_str()), "./SV101.EXE") << p;
  }
  fs::current_path(was);
}

// Started by its bare name, as the shell finds it on PATH, a program file runs in its own
// directory and leaves the working directory alone.
TEST(SuiteDirectory, AProgramStartedThroughPathRunsInItsDirectory) {
  TempDir dir, out, elsewhere;
  std::string error;
  ASSERT_TRUE(PrepareSuiteDirectory(dir.path(), SIRVEL_BINARY, &error)) << error;
  dir.Touch("quit.script", "end\n");
  tests::ChildStart start;
  start.binary = dir.File("SV101.EXE");
  start.argv0 = "SV101.EXE";
  start.args = {"--headless", "--script", dir.File("quit.script"), "--out", out.path()};
  start.env["PATH"] = elsewhere.path() + ":" + dir.path() + ":/usr/bin:/bin";
  start.cwd = elsewhere.path();
  const tests::ChildEnd end = tests::RunChildProcess(start);
  EXPECT_EQ(end.exit_status, 0) << end.err;
  EXPECT_NE(out.Read("outcome.txt").find("program SV101.EXE"), std::string::npos)
      << out.Read("outcome.txt");
  EXPECT_TRUE(fs::is_empty(elsewhere.path()));

  // Not on PATH at all: said, and nothing made.
  start.env["PATH"] = elsewhere.path();
  const tests::ChildEnd lost = tests::RunChildProcess(start);
  EXPECT_EQ(lost.exit_status, 2);
  EXPECT_EQ(lost.err, "SV101.EXE is not found on PATH: start it by its path, or give --dir\n");
  EXPECT_TRUE(fs::is_empty(elsewhere.path()));
}

}  // namespace
}  // namespace sirvel
