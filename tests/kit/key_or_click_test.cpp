// The wait for a key or a click: what it hands back, and how its mouse calls meet a missing
// mouse driver.
#include "kit/key_or_click.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/errors.h"
#include "tests/kit/kit_fixture.h"

namespace sirvel::kit {
namespace {

class KeyOrClickTest : public KitTest {};

TEST_F(KeyOrClickTest, HandsBackTheKeyOrThePressAndHidesThePointerAgain) {
  struct Case {
    const char* what;
    bool left;
    Text key;
    bool want_clicked;
  };
  const Case cases[] = {
      {"a key alone", false, keys::kF6, false},
      {"a key read in the pass that sees the button", true, "7", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Start(true);
    Mouse mouse(rt());
    mouse.MouseReset();
    MouseDriver& driver = machine().mouse();
    driver.MoveTo(123, 45);
    driver.SetLeft(c.left);
    machine().keyboard().Push(c.key);
    KeyOrClickPoll poll(rt(), mouse);
    const KeyOrClick got = poll.WaitForKeyOrClick();
    EXPECT_EQ(got.key, c.key);
    EXPECT_EQ(got.clicked, c.want_clicked);
    if (c.want_clicked) {
      EXPECT_EQ(got.x, 123);
      EXPECT_EQ(got.y, 45);
    }
    EXPECT_FALSE(mouse.pointer_shown());
    driver.SetLeft(false);
    const PointerPosition released = poll.WaitForRelease();
    EXPECT_EQ(released.x, 123);
    EXPECT_EQ(released.y, 45);
  }
}

TEST_F(KeyOrClickTest, WithoutADriverTrappedCallsLeaveTheKeyboardWorking) {
  Start(false);
  Mouse mouse(rt());
  std::vector<int> errors;
  rt().SetErrorHandler([&](int n) { errors.push_back(n); });
  machine().keyboard().Push(keys::kRet);
  KeyOrClickPoll poll(rt(), mouse, MouseErrors::kTrapped);
  const KeyOrClick got = poll.WaitForKeyOrClick();
  EXPECT_EQ(got.key, keys::kRet);
  EXPECT_FALSE(got.clicked);
  // Show, one state call and hide each raised "device unavailable" and were passed over.
  EXPECT_EQ(errors, std::vector<int>(3, 68));
  poll.WaitForRelease();
  EXPECT_EQ(errors.size(), 4u);
}

TEST_F(KeyOrClickTest, WithoutADriverUntrappedCallsRaiseTheError) {
  Start(false);
  Mouse mouse(rt());
  machine().keyboard().Push(keys::kRet);
  KeyOrClickPoll poll(rt(), mouse);
  try {
    poll.WaitForKeyOrClick();
    FAIL() << "no error raised";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.number(), 68);
  }
}

}  // namespace
}  // namespace sirvel::kit
