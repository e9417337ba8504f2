#include "platform/io/mouse_driver.h"

#include <algorithm>

namespace sirvel {

namespace {

// One button's edge: counts it and keeps where the pointer stood, as functions 5 and 6
// report them.
void SetButton(MouseDriver& m, int button, bool& state, bool down) {
  if (down == state) return;
  state = down;
  if (down) {
    ++m.press_count[button];
    m.press_x[button] = m.x;
    m.press_y[button] = m.y;
  } else {
    ++m.release_count[button];
    m.release_x[button] = m.x;
    m.release_y[button] = m.y;
  }
}

}  // namespace

void MouseDriver::MoveTo(int nx, int ny) {
  // The driver never lets the pointer leave the limits set by functions 7 and 8; the limits
  // may have been given in either order.
  x = std::clamp(nx, std::min(limit_x1, limit_x2), std::max(limit_x1, limit_x2));
  y = std::clamp(ny, std::min(limit_y1, limit_y2), std::max(limit_y1, limit_y2));
}

void MouseDriver::SetLeft(bool down) {
  if (left_held_over && !down) {
    // The end of a press the program never saw: no edge for it either.
    left = false;
    left_held_over = false;
    return;
  }
  SetButton(*this, 0, left, down);
}

void MouseDriver::SetRight(bool down) {
  SetButton(*this, 1, right, down);
}

}  // namespace sirvel
