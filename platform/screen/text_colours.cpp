#include "platform/screen/text_colours.h"

namespace sirvel {
namespace {

// The digital colours at full strength, in the order of the machine's colour bits, but for blue
// and red: pure blue is all but invisible on black and on the dark-blue panels, and pure red too
// dim on them, so both are lightened.
constexpr uint32_t kEightColours[8] = {
    0x000000,  // black
    0x5555FF,  // blue
    0xFF5555,  // red
    0xFF00FF,  // magenta
    0x00FF00,  // green
    0x00FFFF,  // cyan
    0xFFFF00,  // yellow
    0xFFFFFF,  // white
};

constexpr uint32_t kBand = 0x000000;

}  // namespace

TextLook TextColourLook(int code) {
  switch (code) {
    case kColourPrompt:
      return {kEightColours[5], true, kBand};  // prompt: cyan
    case kColourError:
      return {kEightColours[2], true, kBand};  // error: red
    case kColourPrintPause:
      return {kEightColours[6], true, kBand};  // print pause: yellow
    default:
      return {kEightColours[((code % 8) + 8) % 8], false, 0};
  }
}

}  // namespace sirvel
