#pragma once
// The boxes of the input panels' fields (amount, rate, period), each placed by y, the top row
// of its lit cells: the outlines stand one and two dots around them. The captions beside a box
// stand where each panel puts its own.
#include "platform/runtime.h"

namespace sirvel::frame {

// Ten cells, with the lines that group the digits in threes.
void DrawAmountBox(Runtime& rt, int y);
// Six cells, columns 40 to 50.
void DrawRateBox(Runtime& rt, int y);
// Three cells, columns 46 to 50.
void DrawPeriodBox(Runtime& rt, int y);

}  // namespace sirvel::frame
