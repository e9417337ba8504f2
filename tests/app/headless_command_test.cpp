// The headless command line, run as a user runs it: what it refuses before playing a script,
// and a run whose dumps cannot be written. Each case: the message, the exit status, and what is
// left on disk.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "app/suite_directory.h"
#include "tests/support/temp_dir.h"

namespace sirvel {
namespace {

namespace fs = std::filesystem;
using tests::TempDir;

// Every path under `dir`.
std::set<std::string> Tree(const std::string& dir) {
  std::set<std::string> paths;
  for (const auto& e : fs::recursive_directory_iterator(dir)) paths.insert(e.path().string());
  return paths;
}

// "@" in `s` stands for the test's work directory.
std::string Expand(std::string s, const std::string& work) {
  for (size_t at = s.find('@'); at != std::string::npos; at = s.find('@', at + work.size())) {
    s.replace(at, 1, work);
  }
  return s;
}

class HeadlessCommandTest : public testing::Test {
 protected:
  void SetUp() override {
    suite_ = work_.File("suite");
    fs::create_directories(suite_);
    std::string error;
    ASSERT_TRUE(PrepareSuiteDirectory(suite_, SIRVEL_BINARY, &error)) << error;
    work_.Touch("quit.script", "end\n");
    work_.Touch("afile", "a file of the user's");
    work_.Touch("binary.script",
                "\x7f"
                "ELF\x1b[2J\xff\x01 rest\n");
    work_.Touch("big.script");
    fs::resize_file(work_.File("big.script"), 5u << 20);  // sparse: takes no room
    ASSERT_EQ(::mkfifo(work_.File("pipe.script").c_str(), 0600), 0);
  }

  // Runs the binary with `args` (in the shell, after `prefix`); returns its exit status and
  // puts what it wrote to its error output in `err`.
  int Run(const std::string& args, std::string* err, const std::string& prefix = "") {
    const std::string cmd = prefix + "'" + SIRVEL_BINARY + "' --headless --dir '" + suite_ + "' " +
                            args + " SVCSZ1 >/dev/null 2>'" + errors_.File("err") + "'";
    const int status = std::system(cmd.c_str());
    *err = errors_.Read("err");
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  TempDir work_, errors_;
  std::string suite_;
};

struct RefusedCase {
  const char* name;
  const char* script;  // "@" is the work directory
  const char* out;
  const char* message;
};

void PrintTo(const RefusedCase& c, std::ostream* os) {
  *os << c.name;
}

const RefusedCase kRefused[] = {
    {"OutIsAFile", "@/quit.script", "@/afile",
     "cannot write the dumps to @/afile: it is not a directory"},
    {"OutUnderAFile", "@/quit.script", "@/afile/dumps",
     "cannot write the dumps to @/afile/dumps: Not a directory"},
    {"OutWhereNothingCanBeMade", "@/quit.script", "/proc/self/dumps",
     "cannot write the dumps to /proc/self/dumps: No such file or directory"},
    {"ScriptMissing", "@/none.script", "@/dumps",
     "cannot read the script @/none.script: No such file or directory"},
    {"ScriptIsADirectory", "@", "@/dumps", "cannot read the script @: it is a directory"},
    {"ScriptIsADevice", "/dev/zero", "@/dumps",
     "cannot read the script /dev/zero: it is not a regular file"},
    {"ScriptIsAPipe", "@/pipe.script", "@/dumps",
     "cannot read the script @/pipe.script: it is not a regular file"},
    {"ScriptTooBig", "@/big.script", "@/dumps",
     "cannot read the script @/big.script: it is larger than 4 MB"},
    // Control bytes and bytes that are no UTF-8 never reach the terminal as they are.
    {"ScriptNameWithControlBytes", "@/\x1b[31m\xff\\.script", "@/dumps",
     "cannot read the script @/\\x1B[31m\\xFF\\\\.script: No such file or directory"},
    {"ScriptIsBinary", "@/binary.script", "@/dumps",
     "script line 1: unknown event '\\x7FELF\\x1B[2J\\xFF\\x01'"},
    // The script is looked at first.
    {"ScriptAndOutBothBad", "@", "@/afile", "cannot read the script @: it is a directory"},
};

class HeadlessCommandRefusedTest : public HeadlessCommandTest,
                                   public testing::WithParamInterface<RefusedCase> {};

TEST_P(HeadlessCommandRefusedTest, SaysWhyExitsWithTwoAndMakesNothing) {
  const RefusedCase& c = GetParam();
  const std::string out = Expand(c.out, work_.path());
  const std::set<std::string> before = Tree(work_.path());
  const bool out_existed = fs::exists(out);
  std::string err;
  EXPECT_EQ(Run("--script '" + Expand(c.script, work_.path()) + "' --out '" + out + "'", &err), 2);
  EXPECT_EQ(err, Expand(c.message, work_.path()) + "\n");
  EXPECT_EQ(Tree(work_.path()), before);
  EXPECT_EQ(work_.Read("afile"), "a file of the user's");
  EXPECT_EQ(fs::exists(out), out_existed);
}

INSTANTIATE_TEST_SUITE_P(Cases, HeadlessCommandRefusedTest, testing::ValuesIn(kRefused),
                         [](const testing::TestParamInfo<RefusedCase>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(HeadlessCommandTest, ARefusedRunGivesANewSuiteDirectoryNothing) {
  const std::string fresh = work_.File("fresh suite");
  for (const char* args :
       {"--script none.script --out dumps", "--script quit.script --out afile"}) {
    SCOPED_TRACE(args);
    const std::string cmd = "cd '" + work_.path() + "' && '" + SIRVEL_BINARY +
                            "' --headless --dir '" + fresh + "' " + args + " 2>/dev/null";
    const int status = std::system(cmd.c_str());
    EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 2);
    EXPECT_FALSE(fs::exists(fresh));
  }
}

TEST_F(HeadlessCommandTest, AnOutDirectoryIsMadeWithItsParents) {
  std::string err;
  EXPECT_EQ(
      Run("--script '" + work_.File("quit.script") + "' --out '" + work_.File("a/b") + "'", &err),
      0)
      << err;
  EXPECT_TRUE(fs::exists(work_.File("a/b/end.png")));
  EXPECT_TRUE(fs::exists(work_.File("a/b/outcome.txt")));
}

// A dump that cannot be written stops the run there: named with the reason, exit status 1. The
// dumps before it stay; outcome.txt says where the run stopped.
struct FailedDumpCase {
  const char* name;
  const char* script;
  const char* prefix;   // shell commands before the binary
  const char* message;  // "@" is the dumps' directory
  std::set<std::string> written;
};

void PrintTo(const FailedDumpCase& c, std::ostream* os) {
  *os << c.name;
}

const std::string kLongName(300, 'n');

const FailedDumpCase kFailedDumps[] = {
    {"NameTooLong",
     "dump first\ndump LONG\ndump after\nend\n",
     "",
     "cannot write the dump @/LONG.png: File name too long",
     {"first.png", "first.txt", "printer.txt", "outcome.txt"}},
    // As on a full disk: no file grows past a kilobyte, and the screen's PNG is larger. The
    // signal the limit sends is ignored, so that the writes fail instead.
    {"FileSizeLimit",
     "end\n",
     "trap '' XFSZ; ulimit -f 1; ",
     "cannot write the dump @/end.png: File too large",
     {"end.png", "printer.txt", "outcome.txt"}},
};

class HeadlessCommandFailedDumpTest : public HeadlessCommandTest,
                                      public testing::WithParamInterface<FailedDumpCase> {};

TEST_P(HeadlessCommandFailedDumpTest, StopsTheRunAndSaysWhichDumpAndWhy) {
  const FailedDumpCase& c = GetParam();
  auto with_long_name = [](std::string s) {
    const size_t at = s.find("LONG");
    if (at != std::string::npos) s.replace(at, 4, kLongName);
    return s;
  };
  const std::string out = work_.File("dumps");
  work_.Touch("run.script", with_long_name(c.script));
  std::string err;
  EXPECT_EQ(Run("--script '" + work_.File("run.script") + "' --out '" + out + "'", &err, c.prefix),
            1);
  const std::string message = with_long_name(Expand(c.message, out));
  EXPECT_NE(err.find(message + "\n"), std::string::npos) << err;
  std::set<std::string> written;
  for (const auto& e : fs::directory_iterator(out)) written.insert(e.path().filename().string());
  EXPECT_EQ(written, c.written);
  EXPECT_NE(work_.Read("dumps/outcome.txt").find("stopped: " + message + "\n"), std::string::npos)
      << work_.Read("dumps/outcome.txt");
}

INSTANTIATE_TEST_SUITE_P(Cases, HeadlessCommandFailedDumpTest, testing::ValuesIn(kFailedDumps),
                         [](const testing::TestParamInfo<FailedDumpCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace sirvel
