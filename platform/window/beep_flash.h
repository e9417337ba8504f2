#pragma once
// The beep without a sound device: a short flash of a frame around the window's edge. Beeps in
// a row flash one after another, with a dark pause between, as they would sound.
#include <cstdint>

namespace sirvel {

class BeepFlash {
 public:
  static constexpr uint32_t kLitMs = 100;
  static constexpr uint32_t kPauseMs = 60;
  // A program that beeps in a loop must not build up a long string of flashes.
  static constexpr int kMaxWaiting = 4;

  // A beep at `now_ms` (any steadily rising clock).
  void Beep(uint32_t now_ms);
  // Whether the frame is lit at `now_ms`.
  bool Lit(uint32_t now_ms) const;
  // Milliseconds from `now_ms` to the next change of Lit, or -1 when nothing is to come.
  int MsToNextChange(uint32_t now_ms) const;

 private:
  // The flashes that have not ended: the first starts at `start_`, each next one a flash and
  // a pause later.
  uint32_t start_ = 0;
  int flashes_ = 0;
  uint32_t End() const;  // when the last flash ends
};

}  // namespace sirvel
