#pragma once
// The beep: a short square wave on the host's sound device.
#include <SDL.h>

namespace sirvel {

class Beeper {
 public:
  Beeper() = default;
  Beeper(const Beeper&) = delete;
  Beeper& operator=(const Beeper&) = delete;
  ~Beeper();
  // Queues one beep and the pause after it, so that two beeps in a row are heard as two. SDL's
  // audio and the sound device are started for it; false when there is no device.
  bool Beep();
  // Closes the device, and stops SDL's audio, a while after the last beep has been played: an
  // open device keeps a thread of SDL's busy feeding silence, even when paused, and SDL's ALSA
  // audio looks for new devices ten times a second while it runs.
  void CloseWhenIdle();
  // Milliseconds until CloseWhenIdle has something to do, or -1 while the device is closed.
  int MsToIdleClose() const;

 private:
  bool OpenDevice();
  void Close();
  SDL_AudioDeviceID device_ = 0;
  int rate_ = 0;
  Uint32 last_beep_ms_ = 0;
};

}  // namespace sirvel
