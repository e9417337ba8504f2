#include "calculators/frame/calculator_start.h"

#include "config/config_file.h"
#include "config/drawable_text.h"

namespace sirvel::frame {

namespace {

constexpr int kFixedPalette[4][2] = {{12, 16}, {13, 14}, {14, 3}, {15, 21}};

}  // namespace

void ReadCalculatorSettings(Runtime& rt, std::array<int, config::kCalcColourCount>& colours,
                            std::array<Text, config::kExtProgramCount>& labels,
                            std::array<Text, config::kExtProgramCount>& commands) {
  const config::CalculatorRecords records = config::ReadCalculatorRecords(rt);
  for (int i = 0; i < 12; ++i) colours[i] = records.colours.colours[i];
  labels = records.programs.labels;
  commands = records.programs.commands;
}

void SetCalculatorPalette(Runtime& rt, const std::array<int, config::kCalcColourCount>& colours) {
  rt.SetPalette(0, 0);
  for (int a = 1; a <= 11; ++a) rt.SetPalette(a, colours[a - 1]);
  for (const auto& f : kFixedPalette) rt.SetPalette(f[0], f[1]);
}

void SetCalculatorPaletteTrapped(Runtime& rt,
                                 const std::array<int, config::kCalcColourCount>& colours) {
  rt.Trap([&] { rt.SetPalette(0, 0); });
  for (int a = 1; a <= 11; ++a) rt.Trap([&] { rt.SetPalette(a, colours[a - 1]); });
  for (const auto& f : kFixedPalette) rt.Trap([&] { rt.SetPalette(f[0], f[1]); });
}

void WriteTitleTexts(Runtime& rt, const Text& title, int title_column) {
  rt.SetCursor(1, 53);
  rt.SetColor(5);
  // The shared block keeps the tag exactly as the menu read it; only what is shown of it is
  // made safe.
  rt.PrintStr(config::DrawableText(rt.Shared().version_tag));
  // The date overwrites the end of the version text from column 70 on.
  rt.SetCursor(1, 70);
  rt.PrintStrEnd(rt.CurrentDate());
  rt.SetCursor(1, title_column);
  rt.SetColor(6);
  rt.PrintStrEnd(title);
}

void DrawTitleBar(Runtime& rt, const Text& title, int title_column) {
  rt.LineDraw(0, 0, 400, 17, 12, LineKind::kFilled);
  rt.LineDraw(401, 0, 639, 17, 13, LineKind::kFilled);
  WriteTitleTexts(rt, title, title_column);
}

}  // namespace sirvel::frame
