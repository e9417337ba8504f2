#pragma once
// The question every printer prompt asks before it prints.
#include "platform/runtime.h"

namespace sirvel::frame {

// "プリンターの用意は良いですか" in the prompt colour from column 26 of the row.
void AskPrinterReady(Runtime& rt, int row);

}  // namespace sirvel::frame
