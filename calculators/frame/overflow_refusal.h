#pragma once
// The refusal of the overflow pre-check: the entered values would take a result past the limit.
#include "platform/runtime.h"

namespace sirvel::frame {

// Two beeps and "計算結果が オーバーフローです。" in the error colour from column 40 of the row.
void ShowOverflowRefusal(Runtime& rt, int row);

}  // namespace sirvel::frame
