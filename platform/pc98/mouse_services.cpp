// The mouse driver, interrupt 33h: functions 0-8 and 0Ah over the machine's mouse, which the
// front end feeds. Without a driver the vector leads nowhere and the registers come back as
// they went in, so function 0 answers AX = 0.
#include <algorithm>

#include "platform/machine/machine.h"
#include "platform/pc98/bios.h"

namespace sirvel::pc98 {

namespace {

int16_t Signed(uint16_t v) {
  return static_cast<int16_t>(v);
}

uint16_t Buttons(const sirvel::MouseDriver& m) {
  return static_cast<uint16_t>((m.LeftReported() ? 1 : 0) | (m.right ? 2 : 0));
}

}  // namespace

void Bios::MouseCall(Registers& regs) {
  sirvel::MouseDriver& m = machine_.mouse();
  if (!m.present) return;
  switch (regs.ax) {
    case 0x00:  // reset: pointer hidden, the whole screen as the limits, counters cleared
      m.pointer_visible = false;
      m.limit_x1 = 0;
      m.limit_x2 = kScreenWidth - 1;
      m.limit_y1 = 0;
      m.limit_y2 = kScreenHeight - 1;
      std::fill(std::begin(m.press_count), std::end(m.press_count), 0);
      std::fill(std::begin(m.release_count), std::end(m.release_count), 0);
      regs.ax = 0xFFFF;
      regs.bx = static_cast<uint16_t>(m.buttons);
      break;
    case 0x01:
      m.pointer_visible = true;
      break;
    case 0x02:
      m.pointer_visible = false;
      break;
    case 0x03:
      // The program reads the mouse: the front end may feed what happened since.
      machine_.Poll(PollReason::kMouse);
      ++m.state_polls;
      regs.bx = Buttons(m);
      regs.cx = static_cast<uint16_t>(m.x);
      regs.dx = static_cast<uint16_t>(m.y);
      break;
    case 0x04:
      m.MoveTo(Signed(regs.cx), Signed(regs.dx));
      break;
    case 0x05:
    case 0x06: {
      const bool press = regs.ax == 0x05;
      const int b = regs.bx;
      regs.ax = Buttons(m);
      if (b != 0 && b != 1) {
        regs.bx = regs.cx = regs.dx = 0;
        break;
      }
      int* count = press ? m.press_count : m.release_count;
      regs.bx = static_cast<uint16_t>(count[b]);
      regs.cx = static_cast<uint16_t>(press ? m.press_x[b] : m.release_x[b]);
      regs.dx = static_cast<uint16_t>(press ? m.press_y[b] : m.release_y[b]);
      count[b] = 0;  // the driver counts from its last report
      break;
    }
    case 0x07:
      m.limit_x1 = Signed(regs.cx);
      m.limit_x2 = Signed(regs.dx);
      m.MoveTo(m.x, m.y);
      break;
    case 0x08:
      m.limit_y1 = Signed(regs.cx);
      m.limit_y2 = Signed(regs.dx);
      m.MoveTo(m.x, m.y);
      break;
    case 0x0A:
      break;  // the pointer's shape: the front end draws the pointer its own way
    default:
      break;
  }
}

}  // namespace sirvel::pc98
