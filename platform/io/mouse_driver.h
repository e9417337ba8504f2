#pragma once
// The mouse as the driver sees it: fed by the front end, read through the driver's functions.
#include <cstdint>

#include "platform/screen/graphics_plane.h"

namespace sirvel {

class MouseDriver {
 public:
  bool present = true;               // false: no driver installed (function 0 answers AX = 0)
  int x = 0, y = 0;                  // dots
  bool left = false, right = false;  // the buttons as the front end feeds them
  // The left button is held by a press that began before the running program got the machine
  // (in the program it replaced, or before a child it ran returned). The driver reports the
  // button up until it is let go: on the real machine loading a program outlasted a click, so
  // a program never saw the click that started it.
  bool left_held_over = false;
  bool pointer_visible = false;  // function 1 / 2
  int buttons = 2;
  // Press and release counters and positions of functions 5 and 6, per button (0 left, 1 right).
  int press_count[2] = {0, 0}, release_count[2] = {0, 0};
  int press_x[2] = {0, 0}, press_y[2] = {0, 0}, release_x[2] = {0, 0}, release_y[2] = {0, 0};
  int limit_x1 = 0, limit_x2 = kScreenWidth - 1, limit_y1 = 0, limit_y2 = kScreenHeight - 1;
  // How many times function 3 (position and buttons) was called: the headless front end
  // holds a click's button down over at least one such poll.
  long state_polls = 0;

  // Front-end input.
  void MoveTo(int nx, int ny);
  void SetLeft(bool down);
  void SetRight(bool down);
  // A program starts or gets the machine back: a left press held now is not its own.
  void HoldOverLeftPress() { left_held_over = left; }
  // The left button as the driver reports it to the program.
  bool LeftReported() const { return left && !left_held_over; }
};

}  // namespace sirvel
