// Colours of a damaged SIRVEL.CFG brought into their ranges as every program reads them.
#include "config/colour_ranges.h"

#include <gtest/gtest.h>

#include "config/records.h"
#include "tests/support/sample_config.h"

namespace sirvel::config {
namespace {

TEST(ColourRangesTest, AValueOutsideItsRangeBecomesTheNearestInIt) {
  struct Case {
    int16_t read, colour_value, number_text_code;
  } cases[] = {
      {0, 0, 0},    {13, 13, 13},  {14, 14, 13}, {50, 50, 13}, {63, 63, 13},   {64, 63, 13},
      {99, 63, 13}, {999, 63, 13}, {-1, 0, 0},   {-5, 0, 0},   {-32768, 0, 0}, {32767, 63, 13},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ColourValueInRange(c.read), c.colour_value) << c.read;
    EXPECT_EQ(NumberTextCodeInRange(c.read), c.number_text_code) << c.read;
  }
}

TEST(ColourRangesTest, RecordsOneAndTwoReadTheirColoursInRange) {
  tests::CfgBytes f;
  f.At(1, 0, "SIRVEL2 Ver2.0      ");
  const char* menu[8] = {" 99", "-5 ", " 64", " 63", " 0 ", "9E9", "abc", " 7 "};
  for (int k = 0; k < 8; ++k) f.At(1, 20 + 3 * k, menu[k]);
  f.At(2, 0, "SC  ");
  const char* calc[12] = {" 99", "-5 ", " 64", " 63", " 0 ", " 1 ",
                          " 2 ", " 3 ", " 4 ", " 5 ", " 13", " 50"};
  for (int k = 0; k < 12; ++k) f.At(2, 4 + 3 * k, calc[k]);
  const Text& bytes = f.bytes();

  EXPECT_EQ(ParseMenuSettingsRecord(bytes.substr(0, 256)).colours,
            (std::array<int16_t, 8>{63, 0, 63, 63, 0, 0, 0, 7}));
  EXPECT_EQ(ParseCalcColourRecord(bytes.substr(256, 256)).colours,
            (std::array<int16_t, 12>{63, 0, 63, 63, 0, 1, 2, 3, 4, 5, 13, 13}));
  tests::CfgBytes low;
  low.At(1, 0, "SC  ").At(1, 37, "-1 ");
  EXPECT_EQ(ParseCalcColourRecord(low.bytes()).colours[11], 0);
}

}  // namespace
}  // namespace sirvel::config
