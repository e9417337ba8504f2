// The binary's programs are the catalogue's: the build reads the program files from the
// catalogue's text, so a name it failed to read would leave a program file that runs nothing.
#include "app/suite_programs.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "config/suite_catalogue.h"
#include "platform/machine/program.h"

namespace sirvel {
namespace {

TEST(SuitePrograms, EveryProgramFileOfTheCatalogueRunsAProgram) {
  const std::vector<std::string>& files = config::SuiteFiles();
  ASSERT_EQ(files.size(), 2u + config::kCalculatorCount);
  EXPECT_EQ(files[0], config::kMenuProgramFile);
  EXPECT_EQ(files[1], config::kSettingsProgramFile);
  EXPECT_EQ(std::set<std::string>(files.begin(), files.end()).size(), files.size());
  for (const std::string& file : files) {
    EXPECT_NE(SuitePrograms().Find(file), nullptr) << file;
  }
  EXPECT_EQ(SuitePrograms().Find("SV100.EXE"), nullptr);
}

}  // namespace
}  // namespace sirvel
