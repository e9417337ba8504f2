#pragma once
// The button bar at the foot of a large-frame calculator screen: two rows of five buttons,
// each labelled with what it does and the key that does the same. The legend table holds each
// code's labels and what a click on each button gives; the key readers hit-test its geometry.
#include <array>

#include "calculators/frame/state_texts.h"
#include "config/records.h"
#include "kit/graph.h"
#include "platform/io/keyboard.h"
#include "platform/runtime.h"

namespace sirvel::frame {

// Geometry of the bar: faces 96 dots wide at five left edges, tops from the bar row R.
constexpr std::array<int, 5> kSlotLeft = {48, 160, 272, 384, 496};
constexpr int kFaceWidth = 96;
inline int FaceTop(int bar_row, int button_row) {
  return 16 * bar_row + (button_row == 1 ? 240 : 262);
}
// Does the pointer hit the face at (x0, y0)?
inline bool HitsFace(int x, int y, int x0, int y0) {
  return x >= x0 && x <= x0 + kFaceWidth - 1 && y >= y0 && y <= y0 + 16;
}

// What the key readers hand back for a left click that hit no button.
inline const Text kStrayClick = "RE";

// The bevelled frame around one face (also the YES and NO buttons).
void DrawButtonFrame(Runtime& rt, int x0, int y0);
// The outline of a face in `attribute`: 14 while pressed, 5 (the frame's) again after.
void DrawFaceOutline(Runtime& rt, int x0, int y0, int attribute);

// One button of a bar: its label (UTF-8; nullptr: no face is drawn) and the key that a click
// on it gives (nullptr: the click counts as one on no button). The button that gives f10 ends
// the program after the press is shown.
struct LegendButton {
  const char* label = nullptr;
  const Text* key = nullptr;
};

// What the second row of a bar draws: nothing but its labelled buttons, or the four
// external-program buttons (labels from the configuration) before them.
enum class SecondRow { kButtons, kExternalPrograms };

// The bar of one legend code: where it stands, what each button shows and what a click on each
// gives.
struct Legend {
  int bar_row = 6;
  std::array<LegendButton, 5> row1{};
  SecondRow row2_kind = SecondRow::kButtons;
  // kExternalPrograms: slots 1 to 4 carry no label of their own.
  std::array<LegendButton, 5> row2{};
  // A click on no button is waited out and forgotten: no "RE", no cursor.
  bool ignores_stray_clicks = false;
  // The text row where the cursor goes back after a click on no button (0: it stays hidden).
  int field_row = 0;
};

const Legend& LegendOf(LegendCode code);

// The button of `legend` under the pointer that gives a key: its key, button row (1 or 2) and
// slot (1 to 5), and the face's top-left corner; key is nullptr when the pointer hits none.
struct ButtonHit {
  const Text* key = nullptr;
  int row = 0, slot = 0;
  int x0 = 0, y0 = 0;
};
ButtonHit ButtonAt(const Legend& legend, int x, int y);

// Draws the bar for `code`; `labels` are the four external-program labels (10 bytes each).
void DrawKeyLegend(Runtime& rt, kit::Graph& graph,
                   const std::array<Text, config::kExtProgramCount>& labels, LegendCode code);

}  // namespace sirvel::frame
