#pragma once
// Where the 640 x 400 screen stands in a window of any size: enlarged by a whole factor, so that
// every dot is a square block of window pixels, and centred, with black around it.

namespace sirvel {

// Room kept free above the window on the desktop for the frame's title bar.
constexpr int kTitleBarAllowance = 40;

// The factor a new window opens at: the largest whose window, with its title bar, fits the
// desktop's usable area; at least 1.
int OpeningScale(int usable_width, int usable_height);

struct PictureRect {
  int x = 0, y = 0;  // the top left dot's window pixel; negative when the window is smaller
  int scale = 1;
  int width() const;
  int height() const;
};

// The picture in a window of the given size: the largest whole factor that fits, at least 1.
PictureRect FitPicture(int window_width, int window_height);

// The dot under a window pixel. False for a pixel off the picture, which then gives the nearest
// dot at the picture's edge.
bool DotAt(const PictureRect& picture, int window_x, int window_y, int* dot_x, int* dot_y);

}  // namespace sirvel
