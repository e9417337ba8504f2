#pragma once
// The external-program slots of the large calculators: which one holds no program, and the
// message when f.1 to f.4 ask for such a slot.
#include <array>

#include "config/records.h"
#include "platform/io/keyboard.h"
#include "platform/runtime.h"

namespace sirvel::frame {

// The external program that a key asks for: 1 to 4 for f.1 to f.4, else 0.
inline int ExternalProgramNumber(const Text& key) {
  const int n = keys::FunctionKeyNumber(key);
  return n <= 4 ? n : 0;
}

// Slot k (1 to 4) holds no program when its label is all blanks.
bool ExtProgSlotEmpty(const std::array<Text, config::kExtProgramCount>& labels, int k);

// Two beeps and "外部プログラムが未登録" in the error colour on row 19, then the normal text
// colour again.
void ShowExtProgNotRegistered(Runtime& rt, int normal_text_colour);

}  // namespace sirvel::frame
