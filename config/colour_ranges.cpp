/*
 * Clamps colour numbers to the nearer end of their range: 70 becomes 63 or, as a text code, 13.
 */
#include "config/colour_ranges.h"

#include <algorithm>

namespace sirvel::config {

int16_t ColourValueInRange(int16_t value) {
  return std::clamp<int16_t>(value, 0, kHighestColourValue);
}

int16_t NumberTextCodeInRange(int16_t code) {
  return std::clamp<int16_t>(code, 0, kHighestNumberTextCode);
}

}  // namespace sirvel::config
