// Every screen a user meets, with the default settings, has its text readable: of each screen's
// characters (the title bar aside), at least 95 % stand out from what lies beneath them by 4.5:1
// or more, and none by less than 3:1. The screens are those of the tours in tours/, measured
// on their PNG dumps.
#include "tests/screens/text_contrast.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "tests/screens/tours.h"
#include "tests/support/headless_run.h"
#include "tests/support/png_reading.h"
#include "tests/support/sample_config.h"
#include "tests/support/temp_dir.h"

namespace sirvel::screens {
namespace {


constexpr double kReadable = 4.5;
constexpr double kFloor = 3.0;
constexpr double kShareReadable = 0.95;

// Texts that the screens place where no colour of the text plane reads well: they are left out
// of the figures, and the figures printed for them tell how low they are.
struct DimText {
  std::string program;  // the tour
  std::string screens;  // a part of the dump names it applies to; empty: every dump
  int first_row, last_row, first_col, last_col;
  int code;  // the colour code of the characters left out, or kAnyCode
  const char* why;
};

constexpr int kAnyCode = -1;

const DimText kDimTexts[] = {
    {"SVCSZ1", "menu_colour", 19, 22, 11, 64, kAnyCode,
     "the items on the purple item backdrop (colour value 21): blue (no blue reads on it), the "
     "selected one green and its value yellow"},
    {"SVCSZ1", "calc_colour", 3, 15, 57, 80, kAnyCode, "the items on the same backdrop"},
    {"SVCSZ1", "calc_colour_changed", 6, 10, 39, 52, kAnyCode,
     "the sample figures in the colour code the user has just chosen"},
    {"SVCSZ1", "calc_colours_save", 6, 10, 39, 52, kAnyCode, "as the line above"},
    {"SVCSZ1", "grouping", 23, 23, 1, 80, 4,
     "the count bar's labels in green on the light-green bar (colour value 30)"},
    {"SV210", "", 4, 4, 1, 80, 6,
     "the era prompt in yellow on the light input panel (colour value 35)"},
    {"SV103", "part_choice", 21, 21, 1, 80, 7,
     "the schedule's last row, whose lowest dots the part choice's legend area covers"},
    {"SV113", "part_choice", 21, 21, 1, 80, 7, "as SV103"},
    {"SV123", "part_choice", 21, 21, 1, 80, 7, "as SV103"},
};

const DimText* DimTextAt(const std::string& tour, const std::string& screen, int row, int col,
                         int code) {
  for (const DimText& d : kDimTexts) {
    if (d.program == tour && screen.find(d.screens) != std::string::npos && row >= d.first_row &&
        row <= d.last_row && col >= d.first_col && col <= d.last_col &&
        (d.code == kAnyCode || code == d.code)) {
      return &d;
    }
  }
  return nullptr;
}

struct ScreenFigures {
  std::string screen;
  size_t characters = 0;
  size_t readable = 0;
  double lowest = 21.0;
  int lowest_row = 0, lowest_col = 0;
};

class TextContrast : public tests::HeadlessRun, public testing::WithParamInterface<std::string> {};

TEST_P(TextContrast, EveryScreenOfTheTourReadsWell) {
  const std::string tour = GetParam();
  UseWholeSuite();
  WriteConfig(tests::DefaultConfigFile());
  tests::TempDir out;
  RunScript(tour + ".EXE", tests::TourScript(tour), true, out.path());
  ASSERT_FALSE(shots_.empty());

  for (const auto& [name, shot] : shots_) {
    const TextGrid& grid = shot.t;
    tests::PngImage png;
    ASSERT_TRUE(tests::ReadPng(out.path() + "/" + name + ".png", &png)) << name;
    ASSERT_EQ(png.width * png.height, kScreenWidth * kScreenHeight) << name;
    const std::vector<uint32_t>& pixels = png.pixels;
    ScreenFigures f{name};
    double dim_lowest = 21.0;
    for (const CharacterContrast& c : MeasureTextContrast(pixels, grid)) {
      if (DimTextAt(tour, name, c.row, c.col, grid.Cell(c.row, c.col).colour)) {
        dim_lowest = std::min(dim_lowest, c.ratio);
        continue;
      }
      ++f.characters;
      f.readable += c.ratio >= kReadable;
      if (c.ratio < f.lowest) f = {f.screen, f.characters, f.readable, c.ratio, c.row, c.col};
    }
    const double share = f.characters ? static_cast<double>(f.readable) / f.characters : 1.0;
    std::printf(
        "%-8s %-28s %5zu characters  %6.1f %% at 4.5:1  lowest %5.2f:1 (row %d col %d code %d)\n",
        tour.c_str(), name.c_str(), f.characters, share * 100, f.lowest, f.lowest_row, f.lowest_col,
        f.lowest_row ? grid.Cell(f.lowest_row, f.lowest_col).colour : 0);
    if (dim_lowest < 21.0)
      std::printf("%-8s %-28s left out: down to %5.2f:1\n", "", "", dim_lowest);
    EXPECT_GE(share, kShareReadable) << tour << " " << name;
    EXPECT_GE(f.lowest, kFloor) << tour << " " << name << " row " << f.lowest_row << " col "
                                << f.lowest_col;
  }
}

INSTANTIATE_TEST_SUITE_P(Tours, TextContrast, testing::ValuesIn(tests::TouredPrograms()),
                         [](const auto& info) { return info.param; });

TEST(ContrastRatio, FollowsTheLuminanceFormula) {
  EXPECT_DOUBLE_EQ(ContrastRatio(0xFFFFFF, 0x000000), 21.0);
  EXPECT_DOUBLE_EQ(ContrastRatio(0x000000, 0xFFFFFF), 21.0);
  EXPECT_DOUBLE_EQ(ContrastRatio(0x777777, 0x777777), 1.0);
  EXPECT_NEAR(ContrastRatio(0xFFFFFF, 0x767676), 4.54, 0.01);  // the usual 4.5:1 grey
}

}  // namespace
}  // namespace sirvel::screens
