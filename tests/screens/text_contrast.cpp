#include "tests/screens/text_contrast.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/screen/glyphs.h"
#include "platform/text/sjis.h"

namespace sirvel::screens {
namespace {

double Linear(uint32_t channel) {
  const double c = channel / 255.0;
  return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(uint32_t rgb) {
  return 0.2126 * Linear((rgb >> 16) & 0xFF) + 0.7152 * Linear((rgb >> 8) & 0xFF) +
         0.0722 * Linear(rgb & 0xFF);
}

}  // namespace

double ContrastRatio(uint32_t a, uint32_t b) {
  double la = Luminance(a), lb = Luminance(b);
  if (la < lb) std::swap(la, lb);
  return (la + 0.05) / (lb + 0.05);
}

std::vector<CharacterContrast> MeasureTextContrast(const std::vector<uint32_t>& pixels,
                                                   const TextGrid& grid, int first_row) {
  const GlyphSet& glyphs = GlyphSet::Instance();
  std::vector<CharacterContrast> out;
  for (int row = first_row; row <= kTextRows; ++row) {
    for (int col = 1; col <= kTextCols; ++col) {
      const TextCell& cell = grid.Cell(row, col);
      if (cell.half == CellHalf::kRight) continue;
      const Glyph glyph = cell.half == CellHalf::kLeft
                              ? glyphs.Jis(SjisToJis(cell.byte, grid.Cell(row, col + 1).byte))
                              : glyphs.SingleByte(cell.byte);
      // The box around the glyph's ink: a character drawn next to a box edge is read against
      // what lies under its strokes, not against the other side of the edge.
      int left = glyph.width, right = -1, top = 16, bottom = -1;
      for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < glyph.width; ++x) {
          if (!((glyph.rows[y] >> (15 - x)) & 1)) continue;
          left = std::min(left, x), right = std::max(right, x);
          top = std::min(top, y), bottom = std::max(bottom, y);
        }
      }
      if (right < 0) continue;  // a blank, half- or full-width: no ink to read
      // One dot more all round, so that a small mark (a point) has its surroundings too.
      left = std::max(left - 1, 0), right = std::min(right + 1, glyph.width - 1);
      top = std::max(top - 1, 0), bottom = std::min(bottom + 1, 15);
      std::map<uint32_t, int> counts;
      for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
          const int px = (col - 1) * 8 + x, py = (row - 1) * 16 + y;
          if (px < 640) ++counts[pixels[static_cast<size_t>(py) * 640 + px] & 0xFFFFFF];
        }
      }
      std::vector<std::pair<int, uint32_t>> by_count;
      for (const auto& [rgb, n] : counts) by_count.emplace_back(n, rgb);
      std::sort(by_count.rbegin(), by_count.rend());
      CharacterContrast c{row, col, 1.0};
      if (by_count.size() > 1) c.ratio = ContrastRatio(by_count[0].second, by_count[1].second);
      out.push_back(c);
    }
  }
  return out;
}

}  // namespace sirvel::screens
