#include "calculators/frame/printer_question.h"

namespace sirvel::frame {

void AskPrinterReady(Runtime& rt, int row) {
  rt.SetColor(kColourPrompt);
  rt.SetCursor(row, 26);
  rt.PrintStrEnd(SJ("プリンターの用意は良いですか"));
}

}  // namespace sirvel::frame
