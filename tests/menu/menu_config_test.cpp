// What the menu reads from SIRVEL.CFG.
#include "menu/menu_config.h"

#include <gtest/gtest.h>

#include "platform/machine/machine.h"
#include "tests/support/sample_config.h"
#include "tests/support/temp_dir.h"

namespace sirvel::menu {
namespace {

using tests::CfgBytes;
using tests::TempDir;

class MenuConfigTest : public testing::Test {
 protected:
  MenuConfigTest() : machine_(Options()), rt_(machine_) {}
  MachineOptions Options() {
    MachineOptions o;
    o.suite_dir = dir_.path();
    return o;
  }
  MenuConfig Read(const std::string& bytes) {
    dir_.Touch("SIRVEL.CFG", bytes);
    return ReadMenuConfig(rt_);
  }
  TempDir dir_;
  Machine machine_;
  Runtime rt_;
};

TEST_F(MenuConfigTest, TheEndEntryIsThirtyNineBytes) {
  EXPECT_EQ(EndEntryTitle().size(), 39u);
  EXPECT_EQ(EndEntryTitle().substr(0, 3), "   ");
  EXPECT_EQ(EndEntryTitle().substr(30), Text(9, ' '));
}

TEST_F(MenuConfigTest, AFullFileFillsEverySlotOfEveryGroup) {
  MenuConfig c = Read(tests::DefaultConfigFile());
  EXPECT_EQ(c.version_tag, "SIRVEL2 Ver2.0      ");
  EXPECT_EQ(rt_.Shared().version_tag, "SIRVEL2 Ver2.0      ");
  EXPECT_EQ(c.colours, (std::array<int16_t, 8>{24, 56, 63, 0, 27, 7, 16, 40}));
  // Slots come from title a and b of a group's first record, a to d of the other two.
  EXPECT_EQ(c.titles[0][0], SJ(tests::CatalogueTitles()[0]));
  EXPECT_EQ(c.titles[0][1], SJ(tests::CatalogueTitles()[1]));
  EXPECT_EQ(c.titles[0][2], SJ(tests::CatalogueTitles()[2]));
  EXPECT_EQ(c.titles[0][7], SJ(tests::CatalogueTitles()[7]));
  EXPECT_EQ(c.titles[0][8], tests::kSampleEmptySlot);
  EXPECT_EQ(c.titles[2][9], SJ(tests::CatalogueTitles()[20]));
  EXPECT_EQ(c.files[2][9], "SV210.EXE ");
  EXPECT_EQ(c.files[1][2], "SV123.EXE ");
  EXPECT_EQ(c.files[1][3], Text(10, ' '));
  EXPECT_EQ(c.group_names[2], SJ("利息、年金、株投資    "));
  for (int g = 0; g < config::kGroupCount; ++g) {
    EXPECT_EQ(c.titles[g][10], EndEntryTitle());
    EXPECT_EQ(c.files[g][10], "END");
  }
  EXPECT_EQ(rt_.NextFileNumber(), 1);  // closed again
}

TEST_F(MenuConfigTest, RecordOneAloneGivesBlankGroups) {
  CfgBytes f;
  tests::PlaceDefaultMenuColours(f);
  MenuConfig c = Read(f.bytes());
  EXPECT_EQ(c.colours[0], 24);
  for (int g = 0; g < config::kGroupCount; ++g) {
    EXPECT_EQ(c.group_names[g], Text(22, ' '));
    for (int k = 0; k < 10; ++k) {
      EXPECT_EQ(c.titles[g][k], Text(39, ' '));
      EXPECT_EQ(c.files[g][k], Text(10, ' '));
    }
    EXPECT_EQ(c.titles[g][10], EndEntryTitle());
  }
}

TEST_F(MenuConfigTest, AnEmptyFileGivesABlankVersionAndColoursZero) {
  MenuConfig c = Read("");
  EXPECT_EQ(rt_.Shared().version_tag, Text(20, ' '));
  EXPECT_EQ(c.colours, (std::array<int16_t, 8>{}));
}

TEST_F(MenuConfigTest, ColoursOutsideTheRangeAreReadAsTheNearestColour) {
  CfgBytes f;
  tests::PlaceDefaultMenuColours(f);
  f.At(1, 20, " 64").At(1, 23, "-1 ").At(1, 26, "999");
  MenuConfig c = Read(f.bytes());
  EXPECT_EQ(c.colours, (std::array<int16_t, 8>{63, 0, 63, 0, 27, 7, 16, 40}));
}

}  // namespace
}  // namespace sirvel::menu
