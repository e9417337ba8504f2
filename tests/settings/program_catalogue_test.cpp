// The built-in grouping the settings program takes from the suite's catalogue: its counts agree
// with the catalogue's groups, and every group's programs fill its places from the first on.
#include "settings/program_catalogue.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <stdexcept>
#include <string>

namespace sirvel::settings {
namespace {

TEST(BuiltInGrouping, CountsAndPlacesAgreeWithTheCatalogue) {
  const ProgramAssignment a = DefaultAssignment();
  const GroupCounts counts = DefaultCounts();
  EXPECT_EQ(CountsOfAssignment(a, kCatalogueSize), counts);
  std::map<int, std::set<std::string>> places;  // group -> its programs' numbers
  for (int p = 1; p <= kCatalogueSize; ++p) {
    const int group = GroupOfProgram(a, p);
    ASSERT_GE(group, 1) << "program " << p;
    EXPECT_TRUE(places[group].insert(a.number[p]).second) << "program " << p;
  }
  const std::string order = "123456789E";
  for (const auto& [group, numbers] : places) {
    std::set<std::string> first_places;
    for (size_t k = 0; k < numbers.size(); ++k) first_places.insert(order.substr(k, 1));
    EXPECT_EQ(numbers, first_places) << "group " << group;
  }
}

TEST(BuiltInGrouping, EachProgramHasItsFileAndATitleOfThirtyNineColumns) {
  std::set<std::string> files;
  for (int p = 1; p <= kCatalogueSize; ++p) {
    const CatalogueEntry& e = CatalogueProgram(p);
    EXPECT_EQ(e.title.size(), 39u) << "program " << p;
    EXPECT_TRUE(files.insert(e.file).second) << e.file;
  }
  EXPECT_EQ(CatalogueProgram(1).file, "SV101.EXE");
  EXPECT_EQ(CatalogueProgram(kCatalogueSize).file, "SV210.EXE");
  EXPECT_THROW(CatalogueProgram(0), std::out_of_range);
  EXPECT_THROW(CatalogueProgram(kCatalogueSize + 1), std::out_of_range);
}

}  // namespace
}  // namespace sirvel::settings
