#include "calculators/frame/entry_boxes.h"

namespace sirvel::frame {

namespace {

void DrawBoxOutlines(Runtime& rt, int y) {
  rt.LineDraw(248, y - 1, 408, y + 16, 9, LineKind::kOutline);
  rt.LineDraw(247, y - 2, 409, y + 17, 9, LineKind::kOutline);
}

}  // namespace

void DrawAmountBox(Runtime& rt, int y) {
  rt.LineDraw(249, y, 407, y + 15, 10, LineKind::kFilled);
  DrawBoxOutlines(rt, y);
  for (int x : {264, 312, 360}) rt.LineDraw(x, y - 1, x, y + 16, 9);
}

void DrawRateBox(Runtime& rt, int y) {
  DrawBoxOutlines(rt, y);
  rt.LineDraw(311, y, 407, y + 15, 10, LineKind::kFilled);
}

void DrawPeriodBox(Runtime& rt, int y) {
  rt.LineDraw(360, y, 408, y + 15, 10, LineKind::kFilled);
  DrawBoxOutlines(rt, y);
}

}  // namespace sirvel::frame
