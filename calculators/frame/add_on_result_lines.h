#pragma once
// The result lines of the add-on loans, on the results screen and in the printout, with the
// instalment captioned for its period ("毎 月 の 返済金", "毎 期 の 返済金"). The rows before
// them differ between the calculators and stay with each.
#include "calculators/figures/add_on_figures.h"
#include "platform/runtime.h"

namespace sirvel::frame {

// The totals in colour 6 behind 26 blanks, an empty row, and in colour 2 after another empty
// row the instalment behind 13 blanks, then an empty row.
void ShowAddOnResultLines(Runtime& rt, const add_on::AddOnResults& results,
                          const char* instalment_caption);

// After the entered values: an empty line, the totals behind 8 blanks, two empty lines and the
// instalment behind 7 blanks.
void PrintAddOnResultLines(PrintChannel& p, const add_on::AddOnResults& results,
                           const char* instalment_caption);

}  // namespace sirvel::frame
