#include "kit/key_or_click.h"

#include <cstdint>

namespace sirvel::kit {

KeyOrClick KeyOrClickPoll::WaitForKeyOrClick() {
  MouseCall([&] { mouse_.MouseShow(); });
  KeyOrClick got;
  // A failed state call reports no button down (see MouseGetState), so without a driver the
  // loop waits for keys alone.
  int16_t y = 0, x = 0, left = 0, right = 0;
  for (;;) {
    got.key = rt_.ReadKey();
    MouseCall([&] { mouse_.MouseGetState(y, x, left, right); });
    if (!got.key.empty() || left != 0) break;
  }
  MouseCall([&] { mouse_.MouseHide(); });
  got.x = x;
  got.y = y;
  got.clicked = left != 0;
  return got;
}

PointerPosition KeyOrClickPoll::WaitForRelease() {
  int16_t y = 0, x = 0, left = 0, right = 0;
  do {
    left = 0;
    MouseCall([&] { mouse_.MouseGetState(y, x, left, right); });
  } while (left != 0);
  return {x, y};
}

}  // namespace sirvel::kit
