#include "platform/screen/screen_image.h"

#include <png.h>

#include <algorithm>
#include <cstdio>
#include <memory>

#include "platform/screen/glyphs.h"
#include "platform/screen/text_colours.h"

namespace sirvel {
namespace {

constexpr int kCellWidth = 8;
constexpr int kCellHeight = 16;

// Draws the glyph's dots in `rgb` with the cell's top-left corner at (x, y); the dots between
// them leave the graphics showing.
void PaintGlyph(std::vector<uint32_t>& pixels, int x, int y, const Glyph& glyph, uint32_t rgb) {
  for (int row = 0; row < kCellHeight; ++row) {
    uint16_t bits = glyph.rows[row];
    for (int col = 0; col < glyph.width; ++col) {
      if (!((bits >> (15 - col)) & 1)) continue;
      int px = x + col;
      if (px >= kScreenWidth) break;
      pixels[(y + row) * kScreenWidth + px] = rgb;
    }
  }
}

// The cursor inverts the dots under it, so it shows on any colour and the character beneath
// it stays readable.
void PaintCursor(std::vector<uint32_t>& pixels, const TextGrid& grid) {
  int x = (grid.CursorCol() - 1) * kCellWidth;
  int y = (grid.CursorRow() - 1) * kCellHeight;
  int first = grid.CursorFirstScan(), last = grid.CursorLastScan();
  for (int row = first; row <= last; ++row) {
    for (int col = 0; col < kCellWidth; ++col) {
      uint32_t& p = pixels[(y + row) * kScreenWidth + x + col];
      p = ~p & 0xFFFFFF;
    }
  }
}

bool BlankCell(const TextCell& cell) {
  return cell.half == CellHalf::kSingle && cell.byte == ' ';
}

void FillRect(std::vector<uint32_t>& pixels, int x1, int x2, int y, uint32_t rgb) {
  x1 = std::max(x1, 0);
  x2 = std::min(x2, kScreenWidth);
  for (int row = 0; row < kCellHeight; ++row) {
    for (int x = x1; x < x2; ++x) pixels[(y + row) * kScreenWidth + x] = rgb;
  }
}

// A banded colour code lays its band under the text of each run of cells in that code: from
// its first to its last character (the blanks that pad a message stay clear), with half a cell
// more on either side where the neighbour is blank, so the letters do not touch the band's edge.
void PaintBands(std::vector<uint32_t>& pixels, const TextGrid& grid, int row) {
  const int y = (row - 1) * kCellHeight;
  for (int col = 1; col <= kTextCols;) {
    const int code = grid.Cell(row, col).colour;
    const TextLook look = TextColourLook(code);
    int end = col;  // one past the run of cells in this code
    while (end <= kTextCols && grid.Cell(row, end).colour == code) ++end;
    if (look.band) {
      int first = col, last = end - 1;
      while (first <= last && BlankCell(grid.Cell(row, first))) ++first;
      while (last >= first && BlankCell(grid.Cell(row, last))) --last;
      if (first <= last) {
        int x1 = (first - 1) * kCellWidth, x2 = last * kCellWidth;
        if (first > 1 && BlankCell(grid.Cell(row, first - 1))) x1 -= kCellWidth / 2;
        if (last < kTextCols && BlankCell(grid.Cell(row, last + 1))) x2 += kCellWidth / 2;
        FillRect(pixels, x1, x2, y, look.band_rgb);
      }
    }
    col = end;
  }
}

}  // namespace

std::vector<uint32_t> ComposeScreen(const GraphicsPlane& plane, const TextGrid& grid) {
  uint32_t palette_rgb[16];
  for (int a = 0; a < 16; ++a) palette_rgb[a] = ColourValueRgb(plane.Palette(a));
  const std::vector<uint8_t>& dots = plane.dots();
  std::vector<uint32_t> pixels(dots.size());
  for (size_t i = 0; i < dots.size(); ++i) pixels[i] = palette_rgb[dots[i] & 15];

  for (int row = 1; row <= kTextRows; ++row) PaintBands(pixels, grid, row);
  const GlyphSet& glyphs = GlyphSet::Instance();
  for (int row = 1; row <= kTextRows; ++row) {
    int y = (row - 1) * kCellHeight;
    for (int col = 1; col <= kTextCols; ++col) {
      const TextCell& cell = grid.Cell(row, col);
      int x = (col - 1) * kCellWidth;
      if (cell.half == CellHalf::kSingle) {
        if (cell.byte == ' ') continue;
        PaintGlyph(pixels, x, y, glyphs.SingleByte(cell.byte), TextColourLook(cell.colour).glyph);
      } else if (cell.half == CellHalf::kLeft) {
        unsigned jis = SjisToJis(cell.byte, grid.Cell(row, col + 1).byte);
        PaintGlyph(pixels, x, y, glyphs.Jis(jis), TextColourLook(cell.colour).glyph);
      }
    }
  }
  if (grid.CursorShown()) PaintCursor(pixels, grid);
  return pixels;
}

namespace {

// The caller reports a failed write in its own words: the library says nothing on the terminal.
[[noreturn]] void PngFailed(png_structp png, png_const_charp) {
  png_longjmp(png, 1);
}
void PngWarning(png_structp, png_const_charp) {}

}  // namespace

bool WritePng(const std::string& path, const std::vector<uint32_t>& pixels, int width, int height) {
  if (width <= 0 || height <= 0 || pixels.size() != static_cast<size_t>(width) * height) {
    return false;
  }
  std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), std::fclose);
  if (!file) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, PngFailed, PngWarning);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    return false;
  }
  std::vector<uint8_t> row(static_cast<size_t>(width) * 3);
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_init_io(png, file.get());
  png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      uint32_t p = pixels[static_cast<size_t>(y) * width + x];
      row[x * 3] = static_cast<uint8_t>(p >> 16);
      row[x * 3 + 1] = static_cast<uint8_t>(p >> 8);
      row[x * 3 + 2] = static_cast<uint8_t>(p);
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  // A full disk shows up only when the buffered data is flushed.
  return std::fclose(file.release()) == 0;
}

}  // namespace sirvel
