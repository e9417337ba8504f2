#include "calculators/frame/overflow_refusal.h"

namespace sirvel::frame {

void ShowOverflowRefusal(Runtime& rt, int row) {
  rt.Beep();
  rt.Beep();
  rt.SetColor(kColourError);
  rt.SetCursor(row, 40);
  rt.PrintStrEnd(SJ("計算結果が オーバーフローです。"));
}

}  // namespace sirvel::frame
