// EditLine: one line of Shift-JIS text edited in place on the text screen.
#include <algorithm>
#include <vector>

#include "kit/gen.h"
#include "platform/errors.h"
#include "platform/io/keyboard.h"

namespace sirvel::kit {

namespace {

// The leading byte of a double-byte character as the editor tests the field's last byte.
bool IsDoubleByteStart(unsigned char b) {
  return (b >= 0x80 && b <= 0x9F) || b >= 0xE0;
}

// The byte positions (from 1) at which the characters of `t` start.
std::vector<int> CharStarts(const Text& t) {
  std::vector<int> starts;
  int pos = 1;
  for (int i = 1, n = CharCount(t); i <= n; ++i) {
    starts.push_back(pos);
    pos += StrLen(CharMid(t, i, 1));
  }
  return starts;
}

Text DeleteChar(const Text& t, int c) {
  return CharMid(t, 1, c - 1) + CharMid(t, c + 1);
}

bool IsLeavingKey(const Text& k) {
  return k == keys::kRollUp || k == keys::kRollDown || k == keys::kUp || k == keys::kDown ||
         k == keys::kRet || k == keys::kEsc;
}

}  // namespace

Text Gen::EditLine(const Text& text, int width, Text& key, int mode) {
  const int row = rt_.CursorRow(), col = rt_.CursorCol();
  // A field of no width has no cell for the cursor.
  if (col + width > kTextCols || width < 1) RaiseError(kErrIllegalCall);
  rt_.SetColor(3, 0);
  bool insert = true;
  int p = 0;
  Text buffer = StrLeft(text, width) + StrSpaces(width);
  if (mode == 1 || mode <= -2) {
    Text off = "OFF";
    SetKanjiInput(off);
  } else if (mode >= 2 || mode == -1) {
    Text on = "ON";
    SetKanjiInput(on);
  }
  bool redraw = true;
  int previous_p = 0;
  auto step_left = [&] {
    p = std::max(p - 1, 0);
    // Onto the right half of a double-byte character: on to its left half.
    if (rt_.ScreenCharAt(row, col + p) < 0) p = std::max(p - 1, 0);
  };

  for (;;) {
    // The cursor never goes beyond the last character of the field, and a double-byte
    // character never straddles the field's end.
    std::vector<int> starts = CharStarts(buffer);
    int last = 0;
    for (int s : starts) {
      if (s <= width) last = s;
    }
    if (p + 1 >= width) p = last - 1;
    if (last == width && IsDoubleByteStart(static_cast<unsigned char>(buffer[last - 1]))) {
      buffer[last - 1] = ' ';
      starts = CharStarts(buffer);
    }
    // The character under the cursor (one past the last when none starts there).
    const auto at = std::find(starts.begin(), starts.end(), p + 1);
    const int c = static_cast<int>(at - starts.begin()) + 1;

    Text k = rt_.ReadKey();
    buffer = StrLeft(buffer + StrSpaces(width), width);
    if (redraw) {
      const int from = std::min(p, previous_p);
      rt_.SetCursor(row, col + from);
      rt_.PrintStr(StrMid(buffer, from + 1));
      redraw = false;
    }
    previous_p = p;
    rt_.SetCursor(row, col + p, 1, insert ? 13 : 0, 15);
    while (k.empty()) k = rt_.ReadKey();
    key = k;

    if (IsLeavingKey(k)) break;
    if (k == keys::kLeft) {
      step_left();
    } else if (k == keys::kRight) {
      if (rt_.ScreenCharAt(row, col + p) > 255) ++p;
      ++p;
    } else if (k == keys::kIns) {
      insert = !insert;
    } else if (k == keys::kDel) {
      buffer = DeleteChar(buffer, c) + "  ";
      redraw = true;
    } else if (k == keys::kBs) {
      step_left();
      buffer = DeleteChar(buffer, c >= 2 ? c - 1 : 1);
      redraw = true;
    } else if (k == keys::kHome) {
      p = 0;
    } else if (k == keys::kEnd) {
      p = StrLen(StrRTrim(buffer));
    } else if (static_cast<unsigned char>(k[0]) >= 0x20) {
      redraw = true;
      const Text ch = mode < 0 ? ToHalfWidth(k) : mode > 0 ? ToFullWidth(k) : k;
      const int code = StrCharCode(ch);
      if (mode == 0 || (mode < 0 && code < 256) || (mode > 0 && code >= 256)) {
        if (insert) {
          buffer = CharMid(buffer, 1, c - 1) + ch + CharMid(buffer, c);
        } else {
          buffer += " ";  // so that a character at the end can be replaced
          buffer = CharMid(buffer, 1, c - 1) + ch + CharMid(buffer, c + 1);
        }
        // Past what was put in: two bytes for a double-byte character, one otherwise (and
        // both bytes of a kana that the conversion gave its voicing mark).
        p += StrLen(ch);
      }
    }
  }

  rt_.SetColor(7, 0);
  rt_.SetCursor(row, col, 0);
  rt_.PrintStr(buffer);
  return StrRTrim(buffer);
}

}  // namespace sirvel::kit
