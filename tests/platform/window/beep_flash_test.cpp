#include "platform/window/beep_flash.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sirvel {
namespace {

// The frame's state every 10 ms from `from` to `to`, as '#' lit and '.' dark.
std::string Timeline(const BeepFlash& f, uint32_t from, uint32_t to) {
  std::string s;
  for (uint32_t t = from; t < to; t += 10) s += f.Lit(t) ? '#' : '.';
  return s;
}

TEST(BeepFlash, OneBeepLightsTheFrameOnceForAMoment) {
  BeepFlash f;
  EXPECT_FALSE(f.Lit(1000));
  EXPECT_EQ(f.MsToNextChange(1000), -1);
  f.Beep(1000);
  EXPECT_EQ(Timeline(f, 1000, 1200), "##########..........");
  EXPECT_EQ(f.MsToNextChange(1000), 100);
  EXPECT_EQ(f.MsToNextChange(1030), 70);
  EXPECT_EQ(f.MsToNextChange(1100), -1);  // nothing more to wake up for
}

TEST(BeepFlash, BeepsInARowFlashOneAfterAnother) {
  BeepFlash f;
  f.Beep(0);
  f.Beep(0);  // the menu's two beeps
  EXPECT_EQ(Timeline(f, 0, 300), "##########......##########....");
  EXPECT_EQ(f.MsToNextChange(100), 60);
  EXPECT_EQ(f.MsToNextChange(160), 100);
  EXPECT_EQ(f.MsToNextChange(260), -1);
  // A beep during the second flash comes after it; one long after starts afresh.
  f.Beep(200);
  EXPECT_EQ(Timeline(f, 160, 500), "##########......##########........");
  f.Beep(5000);
  EXPECT_EQ(Timeline(f, 5000, 5200), "##########..........");
}

TEST(BeepFlash, ALoopOfBeepsDoesNotBuildUp) {
  BeepFlash f;
  for (int i = 0; i < 100; ++i) f.Beep(0);
  const uint32_t period = BeepFlash::kLitMs + BeepFlash::kPauseMs;
  EXPECT_TRUE(f.Lit(period * (BeepFlash::kMaxWaiting - 1)));
  EXPECT_FALSE(f.Lit(period * BeepFlash::kMaxWaiting));
  EXPECT_EQ(f.MsToNextChange(period * BeepFlash::kMaxWaiting), -1);
}

TEST(BeepFlash, TheClockMayWrap) {
  BeepFlash f;
  f.Beep(0xFFFFFFF0u);
  EXPECT_TRUE(f.Lit(0xFFFFFFF0u));
  EXPECT_TRUE(f.Lit(20));
  EXPECT_FALSE(f.Lit(90));
  EXPECT_EQ(f.MsToNextChange(20), 64);
}

}  // namespace
}  // namespace sirvel
