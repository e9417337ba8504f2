#include "calculators/frame/ext_program_slot.h"

namespace sirvel::frame {

bool ExtProgSlotEmpty(const std::array<Text, config::kExtProgramCount>& labels, int k) {
  return labels[k - 1] == Text(10, ' ');
}

void ShowExtProgNotRegistered(Runtime& rt, int normal_text_colour) {
  rt.Beep();
  rt.Beep();
  rt.SetColor(kColourError);
  rt.SetCursor(19, 28, 0);
  rt.PrintStrEnd(SJ("外部プログラムが未登録"));
  rt.SetColor(normal_text_colour);
}

}  // namespace sirvel::frame
