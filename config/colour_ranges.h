#pragma once
// Colour numbers as every program takes them from SIRVEL.CFG. The settings program writes only
// palette colour values 0 to 63 and, for the figures of the number fields, text colour codes
// 0 to 13; anything else is damage, which would stop a program in the palette or colour
// statement, and the nearest value of the range is the least surprising stand-in.
#include <cstdint>

namespace sirvel::config {

constexpr int16_t kHighestColourValue = 63;
constexpr int16_t kHighestNumberTextCode = 13;

int16_t ColourValueInRange(int16_t value);
int16_t NumberTextCodeInRange(int16_t code);

}  // namespace sirvel::config
