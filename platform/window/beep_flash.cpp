#include "platform/window/beep_flash.h"

namespace sirvel {

namespace {

constexpr uint32_t kPeriodMs = BeepFlash::kLitMs + BeepFlash::kPauseMs;

// `a` is at or after `b` on a clock that may wrap.
bool NotBefore(uint32_t a, uint32_t b) {
  return static_cast<int32_t>(a - b) >= 0;
}

}  // namespace

uint32_t BeepFlash::End() const {
  return start_ + static_cast<uint32_t>(flashes_ - 1) * kPeriodMs + kLitMs;
}

void BeepFlash::Beep(uint32_t now_ms) {
  // A flash that has ended and its pause are over: start afresh.
  if (flashes_ > 0 && NotBefore(now_ms, End() + kPauseMs)) flashes_ = 0;
  if (flashes_ == 0) {
    start_ = now_ms;
    flashes_ = 1;
    return;
  }
  // Drop the flashes that are over, so that the count is of those still to be seen.
  while (flashes_ > 1 && NotBefore(now_ms, start_ + kPeriodMs)) {
    start_ += kPeriodMs;
    --flashes_;
  }
  if (flashes_ < kMaxWaiting) ++flashes_;
}

bool BeepFlash::Lit(uint32_t now_ms) const {
  if (flashes_ == 0 || !NotBefore(now_ms, start_) || NotBefore(now_ms, End())) return false;
  return (now_ms - start_) % kPeriodMs < kLitMs;
}

int BeepFlash::MsToNextChange(uint32_t now_ms) const {
  if (flashes_ == 0 || NotBefore(now_ms, End())) return -1;
  if (!NotBefore(now_ms, start_)) return static_cast<int>(start_ - now_ms);
  const uint32_t into = (now_ms - start_) % kPeriodMs;
  return static_cast<int>(into < kLitMs ? kLitMs - into : kPeriodMs - into);
}

}  // namespace sirvel
