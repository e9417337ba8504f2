#pragma once
// Pieces of the scripts the headless runs play, and texts the tests compare with.
#include <string>

namespace sirvel::testing {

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

}  // namespace sirvel::testing
