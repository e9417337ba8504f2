#pragma once
// The texts of the printer prompts: the question before printing, the notice while it prints.
#include "platform/runtime.h"

namespace sirvel::frame {

// "プリンターの用意は良いですか" in the prompt colour from column 26 of the row.
void AskPrinterReady(Runtime& rt, int row);
// "印刷中" in `colour` at row 22, column 2.
void ShowPrintingNotice(Runtime& rt, int colour);

}  // namespace sirvel::frame
