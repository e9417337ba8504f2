/*
 * Works out the picture's scale and place from the window's size, and maps window pixels back to
 * dots with the same rectangle, so drawing and mouse agree.
 */
#include "platform/window/layout.h"

#include <algorithm>

#include "platform/screen/graphics_plane.h"

namespace sirvel {

int OpeningScale(int usable_width, int usable_height) {
  // A usable area of 1920 x 1080 gives min(3, 1040 / 400 = 2), so 2.
  return std::max(1, std::min(usable_width / kScreenWidth,
                              (usable_height - kTitleBarAllowance) / kScreenHeight));
}

int PictureRect::width() const {
  return kScreenWidth * scale;
}

int PictureRect::height() const {
  return kScreenHeight * scale;
}

PictureRect FitPicture(int window_width, int window_height) {
  PictureRect p;
  p.scale = std::max(1, std::min(window_width / kScreenWidth, window_height / kScreenHeight));
  // A 1000 x 900 window gets scale 1 and the corner (180, 250); one 600 wide gets x = -20.
  p.x = (window_width - p.width()) / 2;
  p.y = (window_height - p.height()) / 2;
  return p;
}

bool DotAt(const PictureRect& picture, int window_x, int window_y, int* dot_x, int* dot_y) {
  const int dx = window_x - picture.x, dy = window_y - picture.y;
  const bool inside = dx >= 0 && dy >= 0 && dx < picture.width() && dy < picture.height();
  // Pixels left of or above the picture are negative: clamp before dividing, which would
  // round them towards zero.
  *dot_x = std::clamp(dx, 0, picture.width() - 1) / picture.scale;
  *dot_y = std::clamp(dy, 0, picture.height() - 1) / picture.scale;
  return inside;
}

}  // namespace sirvel
