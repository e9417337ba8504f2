#include "platform/window/layout.h"

#include <gtest/gtest.h>

namespace sirvel {
namespace {

TEST(Layout, ANewWindowTakesTheLargestFactorThatFitsTheDesktop) {
  struct Case {
    int usable_w, usable_h, scale;
  } cases[] = {
      {1920, 1080, 2},  // 1280 x 800
      {1280, 1024, 2},  // exactly as wide as the desktop
      {1280, 995, 2},   // the same desktop less a panel
      {1366, 768, 1},   // 800 rows and a title bar do not fit
      {2560, 1440, 3}, {3840, 2160, 5},
      {1279, 1024, 1}, {640, 400, 1},  // smaller than the screen: still 1
      {320, 200, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(OpeningScale(c.usable_w, c.usable_h), c.scale) << c.usable_w << "x" << c.usable_h;
  }
}

TEST(Layout, ThePictureIsCentredAtAWholeFactor) {
  struct Case {
    int w, h, x, y, scale;
  } cases[] = {
      {1280, 800, 0, 0, 2},     {1000, 700, 180, 150, 1}, {1920, 1080, 320, 140, 2},
      {1279, 800, 319, 200, 1}, {640, 400, 0, 0, 1},      {1921, 1201, 0, 0, 3},
      {600, 300, -20, -50, 1},  // smaller than the screen: cut off evenly
  };
  for (const Case& c : cases) {
    const PictureRect p = FitPicture(c.w, c.h);
    EXPECT_EQ(p.scale, c.scale) << c.w << "x" << c.h;
    EXPECT_EQ(p.x, c.x) << c.w << "x" << c.h;
    EXPECT_EQ(p.y, c.y) << c.w << "x" << c.h;
  }
}

TEST(Layout, WindowPixelsGiveTheDotsUnderThem) {
  const PictureRect p = FitPicture(1920, 1080);  // 2x at 320, 140
  struct Case {
    int wx, wy;
    bool inside;
    int x, y;
  } cases[] = {
      {320, 140, true, 0, 0},
      {321, 141, true, 0, 0},
      {322, 140, true, 1, 0},
      {320 + 1279, 140 + 799, true, 639, 399},
      {320 + 2 * 300 + 1, 140 + 2 * 20, true, 300, 20},
      // On the black around the picture: the nearest dot of its edge.
      {319, 140, false, 0, 0},
      {0, 0, false, 0, 0},
      {320 + 1280, 500, false, 639, 180},
      {1919, 1079, false, 639, 399},
      {700, 139, false, 190, 0},
      {-5, -5, false, 0, 0},  // the pointer dragged out of the window
  };
  for (const Case& c : cases) {
    int x = -1, y = -1;
    EXPECT_EQ(DotAt(p, c.wx, c.wy, &x, &y), c.inside) << c.wx << "," << c.wy;
    EXPECT_EQ(x, c.x) << c.wx << "," << c.wy;
    EXPECT_EQ(y, c.y) << c.wx << "," << c.wy;
  }
}

}  // namespace
}  // namespace sirvel
