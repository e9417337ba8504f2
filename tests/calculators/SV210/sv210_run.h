#pragma once
// SV210 run headless: script pieces that type its dates and numbers, and text rows written out
// by their columns.
#include <string>
#include <utility>
#include <vector>

#include "tests/calculators/small_frame/small_calc_cases.h"
#include "tests/calculators/small_frame/small_run.h"

namespace sirvel::tests {

// A whole date (each part typed with RET behind it unless it fills the part): the era key ("1"
// Heisei, "2" Showa), then year, month and day.
inline std::string TypeDate(const std::string& era, const std::string& year,
                            const std::string& month, const std::string& day) {
  return "type " + era + "\n" + Field(year, 2) + Field(month, 2) + Field(day, 2);
}

// The three numbers: purchase unit price, share count, sale unit price.
inline std::string TypeNumbers(const std::string& price, const std::string& shares,
                               const std::string& sale_price) {
  return Field(price, 6) + Field(shares, 6) + Field(sale_price, 6);
}

// The columns a UTF-8 text takes on the text screen: one for ASCII and half-width katakana,
// two for every other character.
inline int ColumnsOf(const std::string& utf8) {
  int columns = 0;
  for (size_t i = 0; i < utf8.size();) {
    const unsigned char c = utf8[i];
    const int len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    unsigned code = 0;
    if (len == 3) code = ((c & 0x0F) << 12) | ((utf8[i + 1] & 0x3F) << 6) | (utf8[i + 2] & 0x3F);
    const bool half_kana = code >= 0xFF61 && code <= 0xFF9F;
    columns += (len == 1 || half_kana) ? 1 : 2;
    i += len;
  }
  return columns;
}

// A text row made of texts placed at their columns (from 1), blanks between them.
inline std::string RowOf(const std::vector<std::pair<int, std::string>>& items) {
  std::string row;
  int column = 1;
  for (const auto& [at, text] : items) {
    if (at > column) row += std::string(at - column, ' ');
    column = std::max(column, at);
    row += text;
    column += ColumnsOf(text);
  }
  return row;
}

}  // namespace sirvel::tests
