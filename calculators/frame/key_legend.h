#pragma once
// The button bar at the foot of a large-frame calculator screen: two rows of five buttons,
// each labelled with what it does and the key that does the same. The legend table is data;
// the key readers hit-test the same geometry.
#include <array>

#include "calculators/frame/state_texts.h"
#include "kit/graph.h"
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

// What the second row of a bar holds.
enum class SecondRow { kNothing, kExternalPrograms, kPaging };

// One line of the legend table. Labels are UTF-8; nullptr means no button in that slot.
struct LegendLayout {
  int bar_row = 6;
  std::array<const char*, 5> row1{};
  SecondRow row2 = SecondRow::kNothing;
  // kPaging: which of slots 2 to 5 (index 1 to 4) carry ←, →, ↑ and ↓.
  std::array<bool, 5> paging{};
};

const LegendLayout& LegendLayoutOf(LegendCode code);

// The paging labels of row 2, slots 2 to 5.
extern const std::array<const char*, 5> kPagingLabels;

// Draws the bar for `code`; `labels` are the four external-program labels (10 bytes each).
void DrawKeyLegend(Runtime& rt, kit::Graph& graph, const std::array<Text, 4>& labels,
                   LegendCode code);

}  // namespace sirvel::frame
