#include "platform/window/beeper.h"

#include <cstdint>
#include <vector>

#include "platform/window/stderr_muted.h"

namespace sirvel {
namespace {

constexpr int kToneHz = 2000;  // the pitch of the PC-9801's buzzer
constexpr int kToneMs = 100;
constexpr int kPauseMs = 60;
constexpr int16_t kLevel = 6000;  // well below full scale: a beep, not a blast
// A program that beeps in a loop must not build up minutes of sound.
constexpr Uint32 kMaxQueuedMs = 1000;
// Beeps often come in twos and threes: the device stays open a little while for the next.
constexpr Uint32 kKeepOpenMs = 3000;

}  // namespace

Beeper::~Beeper() {
  Close();
}

void Beeper::Close() {
  if (device_ == 0) return;
  SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  device_ = 0;
}

bool Beeper::OpenDevice() {
  SDL_AudioSpec want{};
  want.freq = 44100;
  want.format = AUDIO_S16SYS;
  want.channels = 1;
  want.samples = 1024;
  SDL_AudioSpec have{};
  {
    const StderrMuted quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  }
  if (device_ == 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  rate_ = have.freq;
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

bool Beeper::Beep() {
  if (device_ == 0 && !OpenDevice()) return false;
  last_beep_ms_ = SDL_GetTicks();
  const Uint32 bytes_per_ms = static_cast<Uint32>(rate_) * sizeof(int16_t) / 1000;
  if (SDL_GetQueuedAudioSize(device_) > bytes_per_ms * kMaxQueuedMs) return true;
  const int tone = rate_ * kToneMs / 1000;
  const int pause = rate_ * kPauseMs / 1000;
  const int half_period = rate_ / (2 * kToneHz);
  std::vector<int16_t> samples(tone + pause, 0);
  for (int i = 0; i < tone; ++i) samples[i] = (i / half_period) % 2 ? -kLevel : kLevel;
  SDL_QueueAudio(device_, samples.data(), static_cast<Uint32>(samples.size() * sizeof(int16_t)));
  return true;
}

void Beeper::CloseWhenIdle() {
  if (device_ == 0 || SDL_GetTicks() - last_beep_ms_ < kKeepOpenMs) return;
  if (SDL_GetQueuedAudioSize(device_) != 0) return;
  Close();
}

int Beeper::MsToIdleClose() const {
  if (device_ == 0) return -1;
  const Uint32 open_for = SDL_GetTicks() - last_beep_ms_;
  // Still playing after the time is up: look again a little later.
  constexpr int kRecheckMs = 200;
  return open_for < kKeepOpenMs ? static_cast<int>(kKeepOpenMs - open_for) : kRecheckMs;
}

}  // namespace sirvel
