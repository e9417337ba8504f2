#include "calculators/frame/printer_question.h"

namespace sirvel::frame {

void AskPrinterReady(Runtime& rt, int row) {
  rt.SetColor(kColourPrompt);
  rt.SetCursor(row, 26);
  rt.PrintStrEnd(SJ("プリンターの用意は良いですか"));
}

void ShowPrintingNotice(Runtime& rt, int colour) {
  rt.SetColor(colour);
  rt.SetCursor(22, 2);
  rt.PrintStrEnd(SJ("印刷中"));
}

}  // namespace sirvel::frame
