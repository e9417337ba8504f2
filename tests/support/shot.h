#pragma once
// What the screen showed at one dump of a headless run, with readers for the tests.
#include <string>
#include <vector>

#include "platform/machine/machine.h"

namespace sirvel::tests {

struct Shot {
  GraphicsPlane g;
  TextGrid t;
  int beeps = 0;
  bool kanji_input = false;
  std::string dump;  // the text dump, with the graphics texts and the cursor line

  // The dump without its last line, the text cursor's: what the screen shows when a hidden
  // cursor may have moved.
  std::string Screen() const { return dump.substr(0, dump.rfind("cursor: ")); }

  // Text row `row` as UTF-8, trailing blanks cut.
  std::string Row(int row) const;
  // `bytes` Shift-JIS bytes of text row `row` from column `col` on, as UTF-8.
  std::string At(int row, int col, int bytes) const;
  int Colour(int row, int col) const { return t.Cell(row, col).colour; }
  bool CursorShownAt(int row, int col) const {
    return t.CursorShown() && t.CursorRow() == row && t.CursorCol() == col;
  }
  // The texts drawn on the graphics screen at or below `min_y` (all of them with 0), as
  // "x,y label" each.
  std::vector<std::string> GraphicsTexts(int min_y = 0) const;
  // The button labels drawn in the bar (graphics texts below y 330).
  std::vector<std::string> Buttons() const { return GraphicsTexts(330); }
  // Does the dump list a graphics text at (x, y) that begins with `text`?
  bool HasGraphicsText(int x, int y, const std::string& text) const;
};

}  // namespace sirvel::tests
