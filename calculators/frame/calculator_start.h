#pragma once
// What every calculator does as it starts: it reads its settings from SIRVEL.CFG, sets the
// palette of its screens and draws the title bar.
#include <array>

#include "config/records.h"
#include "platform/runtime.h"

namespace sirvel::frame {

// The colour items 1 to 12 and the external programs' labels and commands (ExtProgName and
// ExtProgFile 1 to 4, as read). A missing SIRVEL.CFG reads as never-written records.
void ReadCalculatorSettings(Runtime& rt, std::array<int, config::kCalcColourCount>& colours,
                            std::array<Text, config::kExtProgramCount>& labels,
                            std::array<Text, config::kExtProgramCount>& commands);

// Attribute 0 black, 1 to 11 the colour items 1 to 11, 12 to 15 the title bar's and the
// frames' fixed colours.
void SetCalculatorPalette(Runtime& rt, const std::array<int, config::kCalcColourCount>& colours);
// The same settings, each a trapped statement: one that fails is passed over.
void SetCalculatorPaletteTrapped(Runtime& rt,
                                 const std::array<int, config::kCalcColourCount>& colours);

// The version text and the date on the right of the title bar, the title from column
// `title_column` of row 1.
void WriteTitleTexts(Runtime& rt, const Text& title, int title_column = 3);
// The title bar's two fields, then its texts.
void DrawTitleBar(Runtime& rt, const Text& title, int title_column = 3);

}  // namespace sirvel::frame
