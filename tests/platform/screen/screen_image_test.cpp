#include "platform/screen/screen_image.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <set>

#include "platform/screen/glyphs.h"
#include "platform/screen/text_colours.h"
#include "tests/support/png_reading.h"

namespace sirvel {
namespace {

uint32_t At(const std::vector<uint32_t>& pixels, int x, int y) {
  return pixels[y * 640 + x];
}

class ComposeTest : public testing::Test {
 protected:
  void SetUp() override {
    plane.SetPalette(1, 9);   // blue
    plane.SetPalette(7, 63);  // white
    plane.FillBox(0, 0, 639, 399, 1);
  }
  GraphicsPlane plane;
  TextGrid grid;
};

TEST_F(ComposeTest, TextDotsOverTheGraphics) {
  grid.SetCursor(2, 3);  // x 16, y 16
  grid.SetColour(7);
  grid.Write("A");
  auto pixels = ComposeScreen(plane, grid);
  Glyph a = GlyphSet::Instance().SingleByte('A');
  int ink = 0;
  for (int row = 0; row < 16; ++row) {
    for (int col = 0; col < 8; ++col) {
      bool dot = (a.rows[row] >> (15 - col)) & 1;
      ink += dot;
      EXPECT_EQ(At(pixels, 16 + col, 16 + row), dot ? 0xFFFFFFu : 0x0000FFu);
    }
  }
  EXPECT_GT(ink, 10);
  // The text plane keeps its own colours: a palette change recolours the graphics only.
  plane.SetPalette(7, 36);
  plane.SetPalette(1, 54);
  pixels = ComposeScreen(plane, grid);
  std::set<uint32_t> colours;
  for (int row = 0; row < 16; ++row) {
    for (int col = 0; col < 8; ++col) colours.insert(At(pixels, 16 + col, 16 + row));
  }
  EXPECT_EQ(colours, (std::set<uint32_t>{0xFFFFFF, ColourValueRgb(54)}));
}

TEST_F(ComposeTest, DoubleByteCharacterSpansTwoCells) {
  grid.SetCursor(1, 1);
  grid.Write("\x8A\xBF");  // 漢
  auto pixels = ComposeScreen(plane, grid);
  Glyph kan = GlyphSet::Instance().Jis(0x3441);
  for (int row = 0; row < 16; ++row) {
    for (int col = 0; col < 16; ++col) {
      bool dot = (kan.rows[row] >> (15 - col)) & 1;
      ASSERT_EQ(At(pixels, col, row), dot ? 0xFFFFFFu : 0x0000FFu) << col << "," << row;
    }
  }
}

TEST(TextColourLook, EightFixedColoursAndTheBandedCodes) {
  const struct {
    int code;
    uint32_t glyph;
    bool band;
  } cases[] = {
      // The machine's order of the colour bits: blue 1, red 2, green 4.
      {0, 0x000000, false},  {1, 0x5555FF, false},  {2, 0xFF5555, false},
      {3, 0xFF00FF, false},  {4, 0x00FF00, false},  {5, 0x00FFFF, false},
      {6, 0xFFFF00, false},  {7, 0xFFFFFF, false},  {8, 0x000000, false},
      {13, 0x00FFFF, false}, {15, 0xFFFFFF, false}, {19, 0x00FFFF, true},  // prompt: cyan
      {20, 0xFF5555, true},                                                // error: red
      {22, 0xFFFF00, true},                                                // print pause: yellow
  };
  for (const auto& c : cases) {
    const TextLook look = TextColourLook(c.code);
    EXPECT_EQ(look.glyph, c.glyph) << "code " << c.code;
    EXPECT_EQ(look.band, c.band) << "code " << c.code;
    if (c.band) {
      EXPECT_EQ(look.band_rgb, 0x000000u) << "code " << c.code;
    }
  }
}

// A message in a banded code lies on a dark band from its first to its last character, half a
// cell wider where blanks pad it; the padding blanks further out show the graphics.
TEST_F(ComposeTest, BandedCodeLaysABandUnderItsText) {
  plane.FillBox(0, 0, 639, 399, 7);  // a light panel: value 63, white
  grid.SetCursor(5, 1);
  grid.SetColour(20);
  grid.Write("   AB CD   ");  // columns 1-11: text in columns 4-8
  grid.SetColour(7);
  grid.Write("E");
  auto pixels = ComposeScreen(plane, grid);
  const int y = 4 * 16;
  auto column_has = [&](int x, uint32_t rgb) {
    for (int row = 0; row < 16; ++row) {
      if (At(pixels, x, y + row) == rgb) return true;
    }
    return false;
  };
  EXPECT_FALSE(column_has(2 * 8 + 3, 0x000000));  // column 3, its left half: no band
  EXPECT_TRUE(column_has(2 * 8 + 4, 0x000000));   // column 3, its right half: the padding
  EXPECT_TRUE(column_has(5 * 8 + 2, 0x000000));   // the blank between the words
  EXPECT_TRUE(column_has(7 * 8 + 7, 0x000000));   // column 8, the last character
  EXPECT_TRUE(column_has(8 * 8 + 3, 0x000000));   // column 9, left half: padding
  EXPECT_FALSE(column_has(8 * 8 + 4, 0x000000));
  EXPECT_FALSE(column_has(11 * 8 + 1, 0x000000));  // "E" in code 7 has no band
  // The letters themselves are red on it.
  std::set<uint32_t> colours;
  for (int row = 0; row < 16; ++row) {
    for (int col = 0; col < 8; ++col) colours.insert(At(pixels, 3 * 8 + col, y + row));
  }
  EXPECT_EQ(colours, (std::set<uint32_t>{0x000000, 0xFF5555}));
}

TEST_F(ComposeTest, CursorIsABlockOrScanLines) {
  auto plain = ComposeScreen(plane, grid);
  grid.SetCursor(3, 5);  // x 32, y 32
  grid.SetCursorShown(true);
  auto block = ComposeScreen(plane, grid);
  for (int row = 0; row < 16; ++row) {
    EXPECT_NE(At(block, 32, 32 + row), At(plain, 32, 32 + row));
    EXPECT_NE(At(block, 39, 32 + row), At(plain, 39, 32 + row));
  }
  EXPECT_EQ(At(block, 40, 32), At(plain, 40, 32));
  EXPECT_EQ(At(block, 32, 48), At(plain, 32, 48));

  grid.SetCursorShape(14, 15);
  auto underline = ComposeScreen(plane, grid);
  EXPECT_EQ(At(underline, 32, 45), At(plain, 32, 45));
  EXPECT_NE(At(underline, 32, 46), At(plain, 32, 46));
  EXPECT_NE(At(underline, 32, 47), At(plain, 32, 47));

  grid.SetCursorShown(false);
  EXPECT_EQ(ComposeScreen(plane, grid), plain);
}

TEST_F(ComposeTest, PngHoldsTheComposedScreen) {
  plane.SetPalette(4, 27);
  plane.FillBox(100, 100, 200, 150, 4);
  grid.SetCursor(1, 1);
  grid.Write("SIRVEL \x8B\xE0\x97\x98");
  auto pixels = ComposeScreen(plane, grid);
  std::string path = (std::filesystem::temp_directory_path() /
                      ("screen_test_" + std::to_string(getpid()) + ".png"))
                         .string();
  ASSERT_TRUE(WritePng(path, pixels, 640, 400));
  tests::PngImage back;
  ASSERT_TRUE(tests::ReadPng(path, &back));
  EXPECT_EQ(back.width, 640);
  EXPECT_EQ(back.height, 400);
  EXPECT_EQ(back.pixels, pixels);
  EXPECT_EQ(At(back.pixels, 150, 120), 0x00FFFFu);
  std::filesystem::remove(path);

  EXPECT_FALSE(WritePng("/nonexistent-dir/x.png", pixels, 640, 400));
  EXPECT_FALSE(WritePng(path, pixels, 640, 399));  // size does not match the pixels
}

// The window redraws only when a generation moved: every change that shows must move it.
TEST(ScreenGeneration, EveryChangeThatShowsCounts) {
  GraphicsPlane plane;
  TextGrid grid;
  uint16_t rows[16] = {};
  const std::function<void()> graphics_changes[] = {
      [&] { plane.SetDot(1, 1, 3); },
      [&] { plane.Line(0, 0, 5, 5, 2); },
      [&] { plane.FillBox(0, 0, 3, 3, 4); },
      [&] { plane.Paint(100, 100, 5, 9); },
      [&] { plane.SetPalette(2, 40); },
      [&] { plane.DrawGlyph(8, 8, 8, rows, 0x2941, 1, 2); },
      [&] { plane.Clear(); },
  };
  for (const auto& change : graphics_changes) {
    const uint64_t before = plane.generation();
    change();
    EXPECT_GT(plane.generation(), before);
  }
  const std::function<void()> text_changes[] = {
      [&] { grid.Write("a"); },
      [&] { grid.NewLine(); },
      [&] { grid.SetCursor(3, 3); },
      [&] { grid.SetCursorShown(true); },
      [&] { grid.SetCursorShape(7, 8); },
      [&] { grid.ClearWindow(); },
      [&] { grid.Clear(); },
  };
  for (const auto& change : text_changes) {
    const uint64_t before = grid.generation();
    change();
    EXPECT_GT(grid.generation(), before);
  }
}

}  // namespace
}  // namespace sirvel
