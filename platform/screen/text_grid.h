#pragma once
// The 80 x 25 text layer over the graphics screen: Shift-JIS bytes with their colour code,
// the text window, the cursor, and printing at the cursor.
#include <array>
#include <cstdint>

#include "platform/text/sjis.h"

namespace sirvel {

constexpr int kTextCols = 80;
constexpr int kTextRows = 25;

enum class CellHalf : uint8_t { kSingle, kLeft, kRight };

struct TextCell {
  uint8_t byte = ' ';  // kLeft: lead byte, kRight: trail byte
  uint8_t colour = 7;  // colour code 0-15 or one of the banded codes (text_colours.h)
  CellHalf half = CellHalf::kSingle;
};

class TextGrid {
 public:
  TextGrid();

  // Rows and columns from 1.
  const TextCell& Cell(int row, int col) const;
  void Clear();        // whole screen; window back to rows 1-25; cursor to 1,1
  void ClearWindow();  // rows of the text window; cursor to the window's top row, col 1
  void SetWindow(int top, int bottom);
  int WindowTop() const { return top_; }
  int WindowBottom() const { return bottom_; }

  void SetCursor(int row, int col);  // clamped to the screen
  int CursorRow() const { return row_; }
  int CursorCol() const { return col_; }
  void SetCursorShown(bool shown) {
    cursor_shown_ = shown;
    ++generation_;
  }
  bool CursorShown() const { return cursor_shown_; }
  void SetCursorShape(int first_scan, int last_scan);
  int CursorFirstScan() const { return first_scan_; }
  int CursorLastScan() const { return last_scan_; }

  void SetColour(int code) { colour_ = static_cast<uint8_t>(code); }
  int Colour() const { return colour_; }

  // Writes the bytes at the cursor in the current colour; a double-byte character takes two
  // cells and moves to the next row when only one is left; wraps at column 80 and scrolls the
  // window at its bottom row. Control bytes other than the line feed take a cell as they are.
  // Below the window the cursor goes down to row 25 and stays there; nothing scrolls.
  void Write(const Text& bytes);
  void NewLine();  // cursor to column 1 of the next row, scrolling at the window's bottom

  // Above 255 on the left cell of a double-byte character (its code in StrCharCode's
  // numbering), the negated code on its right cell, the byte otherwise.
  int ScreenCharAt(int row, int col) const;

  // The row as UTF-8 (for the dumps).
  std::string RowUtf8(int row) const;

  // Goes up with every change that can alter what the layer shows (cells, cursor), so a front
  // end redraws only when something changed.
  uint64_t generation() const { return generation_; }

 private:
  TextCell& At(int row, int col) { return cells_[(row - 1) * kTextCols + (col - 1)]; }
  // Puts one byte at the cursor's row in column `col`; the other half of a double-byte
  // character it lands on becomes a blank.
  void Put(int col, uint8_t b, CellHalf half);
  void AdvanceRow();  // the line feed: column 1 of the next row, scrolling at the bottom
  void ScrollUp();
  std::array<TextCell, kTextRows * kTextCols> cells_;
  int top_ = 1, bottom_ = kTextRows;
  int row_ = 1, col_ = 1;
  // A byte went into column 80: the cursor stays there until the next byte or line feed moves
  // it to the next row, so that a text ending at column 80 of the bottom row scrolls nothing.
  bool wrap_pending_ = false;
  bool cursor_shown_ = false;
  int first_scan_ = 0, last_scan_ = 15;
  uint8_t colour_ = 7;
  uint64_t generation_ = 0;
};

}  // namespace sirvel
