#pragma once
// The window front end: the machine's screen in a resizable SDL2 window, enlarged by a whole
// factor and centred, with the host's keyboard, mouse and input method.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/machine/front_end.h"

namespace sirvel {

class WindowFrontEnd : public FrontEnd {
 public:
  WindowFrontEnd();
  ~WindowFrontEnd() override;
  // Reaches the display without showing anything yet; false with a one-line reason when no
  // display can be had. Open does it when it has not been done.
  bool ConnectDisplay(std::string* error);
  // Opens the window; false with a one-line reason when no display can be had.
  bool Open(const std::string& title, std::string* error);

  void Poll(Machine& machine, PollReason reason) override;
  void Beep(Machine& machine) override;
  void KanjiInput(Machine& machine, bool on) override;

  // Called when the program has taken every event so far and the front end is about to wait
  // for the host's next one; a test makes up its next events here.
  std::function<void()> before_wait;

  // The whole factor the 640 x 400 screen is shown at now.
  int scale() const;
  bool full_screen() const;
  // SDL's id of the window, for events made up by a test.
  uint32_t window_id() const;
  // Draws the machine's screen into the window as Poll does and reads it back, one pixel per
  // dot (0x00RRGGBB, 640 x 400), so a test sees what the window shows. A dot whose block of
  // window pixels is not of one colour reads as kBlurred.
  static constexpr uint32_t kBlurred = 0xFF000000;
  std::vector<uint32_t> ReadBackScreen(Machine& machine);
  // The same, every pixel of the window (0x00RRGGBB, row by row).
  struct WindowPixels {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;
    uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
  };
  WindowPixels ReadBackWindow(Machine& machine);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace sirvel
