/*
 * Turns one recorded screen into plain strings for test comparisons. Text rows are read from the
 * grid, while graphics texts are parsed out of the dump.
 */
#include "tests/support/shot.h"

#include <cstdio>
#include <sstream>

#include "platform/text/sjis.h"

namespace sirvel::tests {

std::string Shot::Row(int row) const {
  std::string s = t.RowUtf8(row);
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

std::string Shot::At(int row, int col, int bytes) const {
  // Bytes are joined before conversion because a double-byte character spans two cells.
  Text b;
  for (int c = col; c < col + bytes; ++c) b += static_cast<char>(t.Cell(row, c).byte);
  return SjisToUtf8(b);
}

std::vector<std::string> Shot::GraphicsTexts(int min_y) const {
  std::vector<std::string> out;
  std::istringstream in(dump.substr(dump.find("graphics texts:")));
  std::string line;
  std::getline(in, line);
  while (std::getline(in, line)) {
    int x = 0, y = 0;
    // Lines that don't open with a coordinate pair are skipped.
    if (std::sscanf(line.c_str(), "(%d,%d)", &x, &y) != 2 || y < min_y) continue;
    const size_t label = line.find(' ', line.find("bg="));
    // The label follows the bg value: "(8,340)" with "bg=0 OK" gives "8,340 OK".
    out.push_back(std::to_string(x) + "," + std::to_string(y) + " " + line.substr(label + 1));
  }
  return out;
}

bool Shot::HasGraphicsText(int x, int y, const std::string& text) const {
  const std::string at = "(" + std::to_string(x) + "," + std::to_string(y) + ") ";
  // Keeps searching after a mismatch, since several texts may share one position.
  for (size_t pos = dump.find(at); pos != std::string::npos; pos = dump.find(at, pos + 1)) {
    const size_t label = dump.find(' ', dump.find("bg=", pos)) + 1;
    if (dump.compare(label, text.size(), text) == 0) return true;
  }
  return false;
}

}  // namespace sirvel::tests
