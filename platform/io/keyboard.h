#pragma once
// The keyboard buffer: keys as the run time hands them out, one character or a zero byte
// followed by the key code.
#include <deque>
#include <string>

#include "platform/text/sjis.h"

namespace sirvel {

// The keys as the programs know them: the codes that follow the zero byte of an extended key
// (and the four one-character keys' codes), and the key texts built from them, which every
// program compares a key with.
namespace keys::code {
constexpr int kF1 = 59, kF2 = 60, kF3 = 61, kF4 = 62, kF5 = 63, kF6 = 64, kF7 = 65, kF8 = 66,
              kF9 = 67, kF10 = 68;
constexpr int kHome = 71, kUp = 72, kRollDown = 73, kLeft = 75, kRight = 77, kEnd = 79, kDown = 80,
              kRollUp = 81, kIns = 82, kDel = 83;
// One-character keys.
constexpr char kRet = 13, kSpace = 32, kBs = 8, kEsc = 27;
}  // namespace keys::code

namespace keys {
// The key text of an extended key.
inline Text Extended(int code) {
  return Text{'\0', static_cast<char>(code)};
}

inline const Text kRet(1, code::kRet);
inline const Text kSpace(1, code::kSpace);
inline const Text kBs(1, code::kBs);
inline const Text kEsc(1, code::kEsc);
inline const Text kF1 = Extended(code::kF1);
inline const Text kF2 = Extended(code::kF2);
inline const Text kF3 = Extended(code::kF3);
inline const Text kF4 = Extended(code::kF4);
inline const Text kF5 = Extended(code::kF5);
inline const Text kF6 = Extended(code::kF6);
inline const Text kF7 = Extended(code::kF7);
inline const Text kF8 = Extended(code::kF8);
inline const Text kF9 = Extended(code::kF9);
inline const Text kF10 = Extended(code::kF10);
inline const Text kHome = Extended(code::kHome);
inline const Text kUp = Extended(code::kUp);
inline const Text kRollDown = Extended(code::kRollDown);
inline const Text kLeft = Extended(code::kLeft);
inline const Text kRight = Extended(code::kRight);
inline const Text kEnd = Extended(code::kEnd);
inline const Text kDown = Extended(code::kDown);
inline const Text kRollUp = Extended(code::kRollUp);
inline const Text kIns = Extended(code::kIns);
inline const Text kDel = Extended(code::kDel);

// f.n for n from 1 to 10.
inline Text FunctionKey(int n) {
  return Extended(code::kF1 + n - 1);
}
// n for f.n, 0 for every other key.
inline int FunctionKeyNumber(const Text& k) {
  if (k.size() != 2 || k[0] != '\0') return 0;
  const int c = static_cast<unsigned char>(k[1]);
  return c >= code::kF1 && c <= code::kF10 ? c - code::kF1 + 1 : 0;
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
  void PushExtended(int code) { Push(keys::Extended(code)); }
  bool Empty() const { return keys_.empty(); }
  size_t Size() const { return keys_.size(); }
  Text Take();  // "" when empty
  void Clear() { keys_.clear(); }

 private:
  std::deque<Text> keys_;
};

}  // namespace sirvel
