#include <gtest/gtest.h>

#include "platform/io/keyboard.h"
#include "platform/io/mouse_driver.h"

namespace sirvel {
namespace {

TEST(Keyboard, HandsKeysOutInTheOrderTheyCame) {
  Keyboard keyboard;
  EXPECT_TRUE(keyboard.Empty());
  EXPECT_EQ(keyboard.Take(), "");
  keyboard.Push("1");
  keyboard.PushExtended(keys::code::kF10);
  keyboard.Push("");          // no key: nothing queued
  keyboard.Push("\x82\xa0");  // a double-byte character typed through the Japanese input
  EXPECT_EQ(keyboard.Take(), "1");
  EXPECT_EQ(keyboard.Take(), Text("\0D", 2));
  EXPECT_EQ(keyboard.Take(), "\x82\xa0");
  keyboard.Push("2");
  EXPECT_FALSE(keyboard.Empty());
  keyboard.Clear();
  EXPECT_TRUE(keyboard.Empty());
  EXPECT_EQ(keyboard.Take(), "");
}

TEST(MouseDriver, MoveToStaysInsideTheLimits) {
  struct Case {
    int x, y, want_x, want_y;
  } cases[] = {
      {320, 200, 320, 200},
      {-5, -1, 100, 50},
      {700, 500, 400, 300},
      {100, 300, 100, 300},
  };
  for (const Case& c : cases) {
    MouseDriver mouse;
    mouse.limit_x1 = 100;
    mouse.limit_x2 = 400;
    mouse.limit_y1 = 50;
    mouse.limit_y2 = 300;
    mouse.MoveTo(c.x, c.y);
    EXPECT_EQ(mouse.x, c.want_x) << c.x;
    EXPECT_EQ(mouse.y, c.want_y) << c.y;
  }
  MouseDriver mouse;
  mouse.MoveTo(640, 400);  // the whole screen by default
  EXPECT_EQ(mouse.x, 639);
  EXPECT_EQ(mouse.y, 399);
}

TEST(MouseDriver, ButtonsCountEdgesAndKeepWhereTheyHappened) {
  MouseDriver mouse;
  mouse.MoveTo(10, 20);
  mouse.SetLeft(true);
  mouse.SetLeft(true);  // still down: no second press
  mouse.MoveTo(30, 40);
  mouse.SetLeft(false);
  mouse.SetLeft(false);
  mouse.MoveTo(50, 60);
  mouse.SetRight(true);
  EXPECT_FALSE(mouse.left);
  EXPECT_TRUE(mouse.right);
  EXPECT_EQ(mouse.press_count[0], 1);
  EXPECT_EQ(mouse.release_count[0], 1);
  EXPECT_EQ(mouse.press_x[0], 10);
  EXPECT_EQ(mouse.press_y[0], 20);
  EXPECT_EQ(mouse.release_x[0], 30);
  EXPECT_EQ(mouse.release_y[0], 40);
  EXPECT_EQ(mouse.press_count[1], 1);
  EXPECT_EQ(mouse.release_count[1], 0);
  EXPECT_EQ(mouse.press_x[1], 50);
  EXPECT_EQ(mouse.press_y[1], 60);
}

TEST(MouseDriver, APressHeldOverReadsUpUntilItsReleaseAndLeavesNoEdge) {
  MouseDriver mouse;
  mouse.HoldOverLeftPress();  // nothing held: nothing to hold over
  mouse.SetLeft(true);
  EXPECT_TRUE(mouse.LeftReported());
  mouse.HoldOverLeftPress();
  mouse.HoldOverLeftPress();  // a second start while still held
  EXPECT_FALSE(mouse.LeftReported());
  mouse.SetLeft(true);  // the front end still feeds it down
  EXPECT_FALSE(mouse.LeftReported());
  mouse.MoveTo(30, 40);
  mouse.SetLeft(false);
  EXPECT_FALSE(mouse.LeftReported());
  EXPECT_EQ(mouse.release_count[0], 0);  // the release of a press the program never saw
  mouse.SetLeft(true);                   // the next press is the program's own
  EXPECT_TRUE(mouse.LeftReported());
  EXPECT_EQ(mouse.press_count[0], 2);
  mouse.SetLeft(false);
  EXPECT_EQ(mouse.release_count[0], 1);
  EXPECT_EQ(mouse.release_x[0], 30);
}

}  // namespace
}  // namespace sirvel
