// The screen tours (tests/screens/tours/<PROGRAM>.script) played by tools/play-tours with the
// built binary, as the contrast measurements and the before-and-after comparisons play them:
// every program has a tour, each tour ends its program without stalling, writes every dump it
// names and leaves SIRVEL.CFG as it found it, and two plays write the same bytes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "config/suite_catalogue.h"
#include "tests/screens/tours.h"
#include "tests/support/script_text.h"
#include "tests/support/temp_dir.h"

namespace sirvel::tests {
namespace {

namespace fs = std::filesystem;

// The dump names of a script, in their order.
std::vector<std::string> DumpNames(const std::string& script) {
  std::vector<std::string> names;
  for (const std::string& line : Lines(script)) {
    if (line.rfind("dump ", 0) == 0) names.push_back(line.substr(5));
  }
  return names;
}

// Plays the tour of `program` into `out` with the binary under test; the script's exit code.
int PlayTour(const std::string& program, const std::string& out) {
  const std::string command = "'" + std::string(SIRVEL_SOURCE_DIR) + "/tools/play-tours' --bin '" +
                              SIRVEL_BINARY + "' '" + out + "' " + program + " >/dev/null";
  return std::system(command.c_str());
}

// Every file under `dir`, as paths relative to it.
std::vector<std::string> FilesUnder(const fs::path& dir) {
  std::vector<std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(dir)) {
    if (entry.is_regular_file()) files.push_back(fs::relative(entry.path(), dir).string());
  }
  std::sort(files.begin(), files.end());
  return files;
}

TEST(ScreenTours, EveryProgramOfTheSuiteHasATour) {
  std::vector<std::string> suite;
  for (const std::string& file : config::SuiteFiles()) {
    suite.push_back(file.substr(0, file.find('.')));
  }
  std::sort(suite.begin(), suite.end());
  EXPECT_EQ(TouredPrograms(), suite);
}

class ScreenTour : public testing::TestWithParam<std::string> {};

TEST_P(ScreenTour, IsCommentedAndNumbersItsDumpsInOrder) {
  const std::string script = TourScript(GetParam());
  EXPECT_EQ(script.rfind("# " + GetParam() + " ", 0), 0u) << "the first line says what it tours";
  const std::vector<std::string> names = DumpNames(script);
  ASSERT_FALSE(names.empty());
  const std::regex form("([0-9]{2})_[a-z0-9_]+");
  for (size_t i = 0; i < names.size(); ++i) {
    std::smatch m;
    ASSERT_TRUE(std::regex_match(names[i], m, form)) << names[i];
    EXPECT_EQ(std::stoul(m[1].str()), i + 1) << names[i];
  }
}

TEST_P(ScreenTour, EndsItsProgramWithEveryDumpAndTheSameFilesEachTime) {
  const std::string& program = GetParam();
  TempDir first, second;
  ASSERT_EQ(PlayTour(program, first.path()), 0);
  const fs::path out = fs::path(first.path()) / program;

  const std::vector<std::string> outcome = Lines(first.Read(program + "/outcome.txt"));
  ASSERT_FALSE(outcome.empty()) << "no outcome.txt";
  EXPECT_EQ(outcome[0], "outcome ended");
  for (const std::string& line : outcome) {
    EXPECT_NE(line.rfind("stalled", 0), 0u) << "the program waited for more than the tour gave";
  }
  for (const std::string& name : DumpNames(TourScript(program))) {
    EXPECT_TRUE(fs::exists(out / (name + ".txt"))) << name;
    EXPECT_TRUE(fs::exists(out / (name + ".png"))) << name;
  }
  // Each tour leaves its edit screens without saving: the next tour finds the same suite.
  EXPECT_EQ(first.Read(program + "/SIRVEL.CFG"), first.Read("SIRVEL.CFG"));

  // The comparisons across a refactoring rely on a tour writing the same bytes every time.
  ASSERT_EQ(PlayTour(program, second.path()), 0);
  const std::vector<std::string> files = FilesUnder(first.path());
  ASSERT_EQ(files, FilesUnder(second.path()));
  for (const std::string& f : files) {
    EXPECT_TRUE(first.Read(f) == second.Read(f)) << f << " differs between two plays";
  }
}

INSTANTIATE_TEST_SUITE_P(Tours, ScreenTour, testing::ValuesIn(TouredPrograms()),
                         [](const testing::TestParamInfo<std::string>& info) {
                           return info.param;
                         });

}  // namespace
}  // namespace sirvel::tests
