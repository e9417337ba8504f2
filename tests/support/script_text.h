#pragma once
// Pieces of the scripts the headless runs play, and texts the tests compare with.
#include <sstream>
#include <string>
#include <vector>

namespace sirvel::tests {

// A left click at (x, y).
inline std::string Click(int x, int y) {
  return "click " + std::to_string(x) + " " + std::to_string(y) + "\n";
}

// Typing into a field of `cells` characters: RET unless the characters fill it by themselves.
inline std::string Field(const std::string& chars, size_t cells) {
  return "type " + chars + "\n" + (chars.size() < cells ? "key RET\n" : "");
}

// `text` `times` over.
inline std::string Repeat(const std::string& text, int times) {
  std::string s;
  for (int i = 0; i < times; ++i) s += text;
  return s;
}

// The lines of a text, such as the printer's output as UTF-8.
inline std::vector<std::string> Lines(const std::string& utf8) {
  std::vector<std::string> lines;
  std::istringstream in(utf8);
  std::string line;
  while (std::getline(in, line)) lines.push_back(line);
  return lines;
}

}  // namespace sirvel::tests
