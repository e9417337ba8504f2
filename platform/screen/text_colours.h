#pragma once
// The colours of the text layer. The text plane is a plane of its own with eight fixed digital
// colours: the graphics palette never touches it, so a program's text reads the same whatever
// colours the user gives the graphics.
#include <cstdint>

namespace sirvel {

// Colour codes beyond the 16 attributes.
constexpr int kColourPrompt = 19;
constexpr int kColourError = 20;
constexpr int kColourPrintPause = 22;

// How a text colour code is drawn: the glyph's colour and, for the prompt, error and
// print-pause codes, the dark band behind the text that keeps it readable on light and dark
// panels alike.
struct TextLook {
  uint32_t glyph = 0;  // 0x00RRGGBB
  bool band = false;
  uint32_t band_rgb = 0;
};

// Codes 0-7 in the machine's own order, bit 0 blue, bit 1 red, bit 2 green: black, blue, red,
// magenta, green, cyan, yellow, white; 8-15 the same eight (the plane has no more). The prompt,
// error and print-pause codes are cyan, red and yellow on a band. A code no
// program uses is taken modulo 8.
TextLook TextColourLook(int code);

}  // namespace sirvel
