#include "config/drawable_text.h"

namespace sirvel::config {

namespace {

bool DrawableSingleByte(unsigned char b) {
  return b >= 0x20 && b != 0x80 && b < 0xFE;
}

}  // namespace

Text DrawableText(const Text& text) {
  Text out = text;
  for (size_t i = 0; i < out.size(); ++i) {
    const unsigned char b = static_cast<unsigned char>(out[i]);
    if (IsLeadByte(b)) {
      // A lead byte takes the next byte along, whatever it is; only a real character is kept.
      if (i + 1 < out.size() && SjisToJis(b, static_cast<unsigned char>(out[i + 1])) != 0) {
        ++i;
        continue;
      }
      out[i] = ' ';
      if (i + 1 < out.size()) out[++i] = ' ';
      continue;
    }
    if (!DrawableSingleByte(b)) out[i] = ' ';
  }
  return out;
}

}  // namespace sirvel::config
