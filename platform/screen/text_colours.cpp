#include "platform/screen/text_colours.h"

namespace sirvel {
namespace {

// The digital colours at full strength, but for blue and red: pure blue is all but invisible on
// black and on the dark-blue panels, and pure red too dim on them, so both are lightened.
constexpr uint32_t kEightColours[8] = {
    0x000000,  // black
    0x5555FF,  // blue
    0x00FF00,  // green
    0x00FFFF,  // cyan
    0xFF5555,  // red
    0xFF00FF,  // magenta
    0xFFFF00,  // yellow
    0xFFFFFF,  // white
};

constexpr uint32_t kBand = 0x000000;

}  // namespace

TextLook TextColourLook(int code) {
  TextLook look;
  look.glyph = kEightColours[((code % 8) + 8) % 8];
  if (code == 19 || code == 20 || code == 22) {
    look.band = true;
    look.band_rgb = kBand;
  }
  return look;
}

}  // namespace sirvel
