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
constexpr int kHome = 71, kUp = 72, kRollDown = 73, kLeft = 75, kRight = 77, kEnd = 79, kDown = 80,
              kRollUp = 81, kIns = 82, kDel = 83;
// One-character keys.
constexpr char kRet = 13, kSpace = 32, kBs = 8, kEsc = 27;
// The key text of an extended key.
inline Text Extended(int code) {
  return Text{'\0', static_cast<char>(code)};
}
}  // namespace key

// The key texts as ReadKey hands them out, built from the codes above: what every program
// compares a key with.
namespace keys {
inline const Text kRet(1, key::kRet);
inline const Text kSpace(1, key::kSpace);
inline const Text kBs(1, key::kBs);
inline const Text kEsc(1, key::kEsc);
inline const Text kF1 = key::Extended(key::kF1);
inline const Text kF2 = key::Extended(key::kF2);
inline const Text kF3 = key::Extended(key::kF3);
inline const Text kF4 = key::Extended(key::kF4);
inline const Text kF5 = key::Extended(key::kF5);
inline const Text kF6 = key::Extended(key::kF6);
inline const Text kF7 = key::Extended(key::kF7);
inline const Text kF8 = key::Extended(key::kF8);
inline const Text kF9 = key::Extended(key::kF9);
inline const Text kF10 = key::Extended(key::kF10);
inline const Text kHome = key::Extended(key::kHome);
inline const Text kUp = key::Extended(key::kUp);
inline const Text kRollDown = key::Extended(key::kRollDown);
inline const Text kLeft = key::Extended(key::kLeft);
inline const Text kRight = key::Extended(key::kRight);
inline const Text kEnd = key::Extended(key::kEnd);
inline const Text kDown = key::Extended(key::kDown);
inline const Text kRollUp = key::Extended(key::kRollUp);
inline const Text kIns = key::Extended(key::kIns);
inline const Text kDel = key::Extended(key::kDel);

// f.n for n from 1 to 10.
inline Text FunctionKey(int n) {
  return key::Extended(key::kF1 + n - 1);
}
// n for f.n, 0 for every other key.
inline int FunctionKeyNumber(const Text& k) {
  for (int n = 1; n <= 10; ++n) {
    if (k == FunctionKey(n)) return n;
  }
  return 0;
}
inline bool IsDigit(const Text& k) {
  return k.size() == 1 && k[0] >= '0' && k[0] <= '9';
}
}  // namespace keys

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
