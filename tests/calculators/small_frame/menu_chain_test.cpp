// From the menu into every calculator of the default groups and back with ESC.
#include <gtest/gtest.h>

#include "config/suite_catalogue.h"
#include "tests/calculators/small_frame/small_run.h"

namespace sirvel::tests {
namespace {

using MenuChain = SmallRun;

TEST_F(MenuChain, EveryCalculatorStartsFromTheMenuAndGoesBack) {
  // The default grouping: programs 1 to 8 in group A, 9 to 11 in B, 12 to 21 in C.
  struct Slot {
    int group, item;
  };
  auto slot_of = [](int program) {
    if (program <= 8) return Slot{1, program};
    if (program <= 11) return Slot{2, program - 8};
    return Slot{3, program - 11};
  };
  std::string script;
  std::vector<std::string> expected = {"SIRVEL2.EXE"};
  for (int p = 1; p <= 21; ++p) {
    const std::string file = config::kCalculators[p - 1].file;
    const Slot s = slot_of(p);
    script += FromMenu(s.group, s.item) + "dump " + file + "\nkey ESC\n";
    expected.push_back(file);
    expected.push_back("SIRVEL2.EXE");
  }
  HeadlessResult r = Run("SIRVEL2.EXE", script);
  EXPECT_EQ(r.programs_started, expected);
  for (size_t i = 1; i < expected.size(); i += 2) {
    EXPECT_NE(r.dumps.at(expected[i]).find("program " + expected[i]), std::string::npos);
  }
}

}  // namespace
}  // namespace sirvel::tests
