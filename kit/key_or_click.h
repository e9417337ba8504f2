#pragma once
// The wait with which every screen of the suite takes its input: the keyboard and the mouse
// read in turn until a key comes or the left button is pressed.
#include "kit/mouse.h"
#include "platform/runtime.h"

namespace sirvel::kit {

// How the wait's mouse calls meet a missing mouse driver.
enum class MouseErrors {
  kRaised,   // as every mouse call: the error goes to the handler, or ends the program
  kTrapped,  // each call is trapped and passed over, so that the keyboard alone still works
};

// A key, or a press of the left button with where the pointer stood. A key read in the same
// pass as the press comes with it; the caller decides whether it is dropped.
struct KeyOrClick {
  Text key;
  int x = 0, y = 0;
  bool clicked = false;
};

struct PointerPosition {
  int x = 0, y = 0;
};

class KeyOrClickPoll {
 public:
  KeyOrClickPoll(Runtime& rt, Mouse& mouse, MouseErrors errors = MouseErrors::kRaised)
      : rt_(rt), mouse_(mouse), errors_(errors) {}

  // Shows the pointer, waits for a key or the left button and hides the pointer again.
  KeyOrClick WaitForKeyOrClick();
  // Reads the mouse until the left button is up; the pointer's last position.
  PointerPosition WaitForRelease();

 private:
  template <typename F>
  void MouseCall(F&& call) {
    if (errors_ == MouseErrors::kTrapped) {
      rt_.Trap(call);
    } else {
      call();
    }
  }

  Runtime& rt_;
  Mouse& mouse_;
  MouseErrors errors_;
};

}  // namespace sirvel::kit
