#pragma once
// The keyboard buffer: keys as the run time hands them out, one character or a zero byte
// followed by the key code.
#include <deque>
#include <string>

#include "platform/text/sjis.h"

namespace sirvel {

namespace key {
// Codes after the zero byte.
constexpr int kF1 = 59, kF2 = 60, kF3 = 61, kF4 = 62, kF5 = 63, kF6 = 64, kF7 = 65, kF8 = 66,
              kF9 = 67, kF10 = 68;
constexpr int kHome = 71, kUp = 72, kRollDown = 73, kLeft = 75, kRight = 77, kEnd = 79,
              kDown = 80, kRollUp = 81, kIns = 82, kDel = 83;
// One-character keys.
constexpr char kRet = 13, kSpace = 32, kBs = 8, kEsc = 27;
// The key text of an extended key.
inline Text Extended(int code) { return Text{'\0', static_cast<char>(code)}; }
}  // namespace key

class Keyboard {
 public:
  // A key as the run time gives it: one character (a double-byte character typed through the
  // Japanese input is one key of two bytes), or a zero byte followed by the key code.
  void Push(const Text& key_text);
  void PushExtended(int code) { Push(key::Extended(code)); }
  bool Empty() const { return keys_.empty(); }
  size_t Size() const { return keys_.size(); }
  Text Take();  // "" when empty
  void Clear() { keys_.clear(); }

 private:
  std::deque<Text> keys_;
};

}  // namespace sirvel
