#pragma once
// How well the text layer's characters stand out on a composed screen: for every character,
// the contrast between the two colours that most of the dots around its strokes show (the
// glyph and what lies beneath it), by the WCAG relative-luminance formula.
#include <cstdint>
#include <vector>

#include "platform/screen/text_grid.h"

namespace sirvel::screens {

// The contrast ratio of two 0x00RRGGBB colours, 1 to 21.
double ContrastRatio(uint32_t a, uint32_t b);

struct CharacterContrast {
  int row = 0, col = 0;  // the character's (left) cell
  double ratio = 1.0;    // 1 when all its dots show one colour
};

// Every character with ink (a blank, half- or full-width, has none) of rows `first_row` to 25
// of `grid`, measured on `pixels` (640 x 400, as ComposeScreen and the PNG dumps give them)
// within the box around the glyph's ink. A double-byte character is one character.
std::vector<CharacterContrast> MeasureTextContrast(const std::vector<uint32_t>& pixels,
                                                   const TextGrid& grid, int first_row = 2);

}  // namespace sirvel::screens
