// The `sirvel` run command on a copy of the project whose build tools are stand-ins that write
// down how they were called: what it says, when, and which checks it repeats.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/temp_dir.h"

namespace sirvel {
namespace {

namespace fs = std::filesystem;
using tests::TempDir;

// Stand-ins for the tools the command runs. Each writes its name and arguments to calls.txt;
// cmake takes its time, as configuring a new build does. ninja behaves as the real one does on
// a build with globbed sources: its dry run always lists the check of the globbed directories
// and a re-run of CMake, and stops there; a real run checks the directories, then explains
// (with -d explain) and does the work there is: building the binary, a script that says how it
// was started, when it is missing or need-build exists. The packages are missing while
// $FAKE/missing exists; installing them changes the host's state the build's stamp covers, as
// dpkg's status file does, by leaving a file in the project.
constexpr char kFakeTools[] = R"(
tool() { printf '%s\n' "$2" >"$1"; chmod +x "$1"; }
tool bin/dpkg-query '
echo "$(basename "$0") $*" >>"$CALLS"
if [ -e "$FAKE/missing" ]; then echo "unknown ok not-installed"; else echo "install ok installed"; fi'
tool bin/apt-get '
echo "apt-get $*" >>"$CALLS"
if [ "$1" = install ]; then rm -f "$FAKE/missing"; date +%s%N >"$PROJECT/.dpkg-status"; fi'
tool bin/sudo 'exec "$@"'
tool bin/cmake 'echo "cmake" >>"$CALLS"; while [ $# -gt 0 ]; do [ "$1" = -B ] && mkdir -p "$2" && : >"$2/build.ninja"; shift; done; sleep 3'
tool bin/ninja '
[ "${1:-}" = -C ] && dir=$2
echo "[0/2] Re-checking globbed directories..."
for a in "$@"; do
  if [ "$a" = -n ]; then echo "[1/2] Re-running CMake..."; exit 0; fi
done
echo "ninja $*" >>"$CALLS"
if [ -e "$FAKE/need-build" ] || [ ! -x "$dir/app/sirvel" ]; then
  echo "ninja explain: app/sirvel is dirty" >&2
  rm -f "$FAKE/need-build"
  mkdir -p "$dir/app"
  printf "#!/bin/sh\necho ran \"\$@\"\n" >"$dir/app/sirvel"; chmod +x "$dir/app/sirvel"
  echo "[1/1] Linking app"
else
  echo "ninja: no work to do."
fi'
tool bin/ctest 'echo "ctest" >>"$CALLS"'
)";

const std::string kBuilding = "building the suite, about a minute the first time…\n";
const std::string kRebuilding = "rebuilding the suite…\n";

class RunCommandTest : public testing::Test {
 protected:
  void SetUp() override {
    project_ = fake_.path() + "/project";
    fs::create_directories(project_ + "/tools");
    fs::create_directories(fake_.path() + "/bin");
    fs::copy_file(std::string(SIRVEL_SOURCE_DIR) + "/sirvel", project_ + "/sirvel");
    fs::copy_file(std::string(SIRVEL_SOURCE_DIR) + "/tools/install-deps.sh",
                  project_ + "/tools/install-deps.sh");
    std::ofstream(project_ + "/CMakeLists.txt") << "project(x)\n";
    fs::create_directories(suite_.path());
    suite_.Touch("SIRVEL.CFG");
    fake_.Touch("tools.sh", kFakeTools);
    ASSERT_EQ(std::system(("cd '" + fake_.path() + "' && sh tools.sh").c_str()), 0);
  }

  // Runs `./sirvel ARGS` and returns what it printed; `first_line_s` gets the seconds until
  // its first line.
  std::string Run(const std::string& args, double* first_line_s = nullptr) {
    const std::string cmd = "cd '" + project_ + "' && FAKE='" + fake_.path() + "' PROJECT='" +
                            project_ + "' CALLS='" + fake_.path() + "/calls.txt' PATH='" +
                            fake_.path() + "/bin':\"$PATH\" ./sirvel " + args + " 2>&1";
    const auto start = std::chrono::steady_clock::now();
    FILE* out = popen(cmd.c_str(), "r");
    if (!out) return "";
    std::string text;
    char line[512];
    while (std::fgets(line, sizeof line, out)) {
      if (text.empty() && first_line_s) {
        *first_line_s =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      }
      text += line;
    }
    pclose(out);
    return text;
  }
  // The tools called since the last look.
  std::string Calls() {
    const std::string calls = fake_.Read("calls.txt");
    fake_.Touch("calls.txt");
    return calls;
  }
  // The number of dpkg-query calls in `calls`: one per package when the packages are checked.
  static int PackageChecks(const std::string& calls) {
    int n = 0;
    for (size_t at = calls.find("dpkg-query"); at != std::string::npos;
         at = calls.find("dpkg-query", at + 1)) {
      ++n;
    }
    return n;
  }
  static bool Configured(const std::string& calls) {
    return ("\n" + calls).find("\ncmake\n") != std::string::npos;
  }
  std::string Build() const { return project_ + "/build"; }
  // What the stand-in binary says when started with --dir SUITE: the command hands it its
  // arguments as they are.
  std::string Ran() const { return "ran --dir " + suite_.path(); }

  TempDir fake_, suite_;
  std::string project_;
};

TEST_F(RunCommandTest, AFreshCloneSaysAtOnceThatItBuildsTheSuiteAndBuildsNothingElse) {
  double first_line_s = -1;
  const std::string said = Run("--dir '" + suite_.path() + "' SV101", &first_line_s);
  EXPECT_EQ(said, kBuilding + Ran() + " SV101\n");
  // Before the build is even configured, which takes the stand-in three seconds.
  EXPECT_GE(first_line_s, 0);
  EXPECT_LT(first_line_s, 1.0);
  const std::string calls = Calls();
  EXPECT_GT(PackageChecks(calls), 0);
  EXPECT_TRUE(Configured(calls)) << calls;
  EXPECT_NE(calls.find("ninja -C " + Build() + " -j "), std::string::npos) << calls;
  EXPECT_NE(calls.find(" sirvel-bin\n"), std::string::npos) << calls;  // the program only
}

TEST_F(RunCommandTest, ABuiltTreeStartsWithoutCheckingAgainUntilAFileChanges) {
  Run("--dir '" + suite_.path() + "'");
  Calls();
  // Nothing changed: straight to the program.
  EXPECT_EQ(Run("--dir '" + suite_.path() + "'"), Ran() + "\n");
  EXPECT_EQ(Calls(), "");

  // A file of the project changed: the packages and the build are checked again, and with
  // nothing to build nothing is said.
  std::ofstream(project_ + "/CMakeLists.txt") << "project(y)\n";
  EXPECT_EQ(Run("--dir '" + suite_.path() + "'"), Ran() + "\n");
  std::string calls = Calls();
  EXPECT_GT(PackageChecks(calls), 0);
  EXPECT_NE(calls.find("ninja -C"), std::string::npos) << calls;
  EXPECT_FALSE(Configured(calls)) << calls;  // configured already
  EXPECT_EQ(Run("--dir '" + suite_.path() + "'"), Ran() + "\n");
  EXPECT_EQ(Calls(), "");

  // A new file, with something to build: said, and built.
  fake_.Touch("need-build");
  std::ofstream(project_ + "/new.cpp") << "\n";
  EXPECT_EQ(Run("--dir '" + suite_.path() + "'"), kRebuilding + Ran() + "\n");
  EXPECT_NE(Calls().find("ninja -C"), std::string::npos);

  // The binary gone: built again.
  fs::remove(Build() + "/app/sirvel");
  EXPECT_EQ(Run("--dir '" + suite_.path() + "'"), kRebuilding + Ran() + "\n");
}

TEST_F(RunCommandTest, TheTestCommandChecksAndBuildsEverythingEveryTime) {
  Run("--dir '" + suite_.path() + "'");
  Calls();
  for (int round = 0; round < 2; ++round) {
    Run("test");
    const std::string calls = Calls();
    EXPECT_GT(PackageChecks(calls), 0) << round;
    // ninja with no target: everything, the tests included.
    EXPECT_NE(calls.find("ninja -C " + Build() + " -j "), std::string::npos) << calls;
    EXPECT_EQ(calls.find("sirvel-bin"), std::string::npos) << calls;
    EXPECT_NE(calls.find("ctest\n"), std::string::npos) << calls;
  }
}

// The first line each command says, from each state of the build: a line about the build only
// when there is work, and "the first time" only for a new build.
enum class BuildState {
  kFreshClone,
  kNeverConfigured,  // a build directory without its build.ninja
  kBuilt,
  kChangedNothingToBuild,  // built, then a file changed that nothing is built from
  kSourceChanged,          // built, then a file changed that ninja has work for
  kBinaryGone,
};

struct FirstLineCase {
  const char* name;
  BuildState state;
  const char* command;     // "run" (the menu in the suite directory) or "test"
  const char* first_line;  // "ran" for the program's own first line
};

void PrintTo(const FirstLineCase& c, std::ostream* os) { *os << c.name; }

class RunCommandFirstLineTest : public RunCommandTest,
                                public testing::WithParamInterface<FirstLineCase> {
 protected:
  void Prepare(BuildState state) {
    if (state == BuildState::kFreshClone) return;
    if (state == BuildState::kNeverConfigured) {
      fs::create_directories(Build());
      return;
    }
    Run("--dir '" + suite_.path() + "'");
    if (state == BuildState::kChangedNothingToBuild || state == BuildState::kSourceChanged) {
      std::ofstream(project_ + "/notes.txt") << "changed\n";
    }
    if (state == BuildState::kSourceChanged) fake_.Touch("need-build");
    if (state == BuildState::kBinaryGone) fs::remove(Build() + "/app/sirvel");
  }
};

const FirstLineCase kFirstLineCases[] = {
    {"FreshClone", BuildState::kFreshClone, "run",
     "building the suite, about a minute the first time…"},
    {"NeverConfigured", BuildState::kNeverConfigured, "run",
     "building the suite, about a minute the first time…"},
    {"Built", BuildState::kBuilt, "run", "ran"},
    {"ChangedNothingToBuild", BuildState::kChangedNothingToBuild, "run", "ran"},
    {"SourceChanged", BuildState::kSourceChanged, "run", "rebuilding the suite…"},
    {"BinaryGone", BuildState::kBinaryGone, "run", "rebuilding the suite…"},
    {"TestFreshClone", BuildState::kFreshClone, "test",
     "building the suite and its tests, a few minutes the first time…"},
    {"TestBuilt", BuildState::kBuilt, "test", ""},
    {"TestSourceChanged", BuildState::kSourceChanged, "test",
     "rebuilding the suite and its tests…"},
};

TEST_P(RunCommandFirstLineTest, SaysWhatTheBuildDoesOnlyWhenItHasWork) {
  const FirstLineCase& c = GetParam();
  Prepare(c.state);
  const bool test = std::string(c.command) == "test";
  const std::string said = Run(test ? "test" : "--dir '" + suite_.path() + "'");
  const std::string first_line = said.substr(0, said.find('\n'));
  EXPECT_EQ(first_line, std::string(c.first_line) == "ran" ? Ran() : c.first_line) << said;
}

INSTANTIATE_TEST_SUITE_P(States, RunCommandFirstLineTest, testing::ValuesIn(kFirstLineCases),
                         [](const testing::TestParamInfo<FirstLineCase>& info) {
                           return std::string(info.param.name);
                         });

// On a machine without the packages, the first command installs them and builds; the next run
// finds the stamp it left as the state it is in, and starts the program without checking
// anything again.
class RunCommandStampTest : public RunCommandTest,
                            public testing::WithParamInterface<const char*> {};

TEST_P(RunCommandStampTest, TheStampIsTakenAfterThePackagesAreInstalled) {
  fake_.Touch("missing");
  const std::string first = GetParam();
  Run(first == "test" ? "test" : "--dir '" + suite_.path() + "'");
  const std::string calls = Calls();
  ASSERT_NE(calls.find("apt-get install"), std::string::npos) << calls;
  EXPECT_EQ(Run("--dir '" + suite_.path() + "'"), Ran() + "\n");
  EXPECT_EQ(Calls(), "");
}

INSTANTIATE_TEST_SUITE_P(FirstCommand, RunCommandStampTest, testing::Values("test", "run"));

}  // namespace
}  // namespace sirvel
