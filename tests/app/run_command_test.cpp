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
// cmake takes its time, as configuring a new build does; ninja "builds" the binary, a script
// that says how it was started, and with -n reports work to do while need-build exists.
constexpr char kFakeTools[] = R"(
tool() { printf '%s\n' "$2" >"$1"; chmod +x "$1"; }
tool bin/dpkg-query 'echo "$(basename "$0") $*" >>"$CALLS"; echo "install ok installed"'
tool bin/cmake 'echo "cmake" >>"$CALLS"; while [ $# -gt 0 ]; do [ "$1" = -B ] && mkdir -p "$2" && : >"$2/build.ninja"; shift; done; sleep 3'
tool bin/ninja '
[ "${1:-}" = -C ] && dir=$2
for a in "$@"; do
  if [ "$a" = -n ]; then [ -e "$FAKE/need-build" ] && echo "[1/1] Building app"; exit 0; fi
done
echo "ninja $*" >>"$CALLS"
mkdir -p "$dir/app"
printf "#!/bin/sh\necho ran \"\$@\"\n" >"$dir/app/sirvel"; chmod +x "$dir/app/sirvel"
echo "[1/1] Linking app"'
tool bin/ctest 'echo "ctest" >>"$CALLS"'
)";

const std::string kBuilding = "building the suite, about a minute the first time…\n";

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
    const std::string cmd = "cd '" + project_ + "' && FAKE='" + fake_.path() + "' CALLS='" +
                            fake_.path() + "/calls.txt' PATH='" + fake_.path() +
                            "/bin':\"$PATH\" ./sirvel " + args + " 2>&1";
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
  EXPECT_EQ(Run("--dir '" + suite_.path() + "'"), kBuilding + Ran() + "\n");
  EXPECT_NE(Calls().find("ninja -C"), std::string::npos);

  // The binary gone: built again.
  fs::remove(Build() + "/app/sirvel");
  EXPECT_EQ(Run("--dir '" + suite_.path() + "'"), kBuilding + Ran() + "\n");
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

}  // namespace
}  // namespace sirvel
