#pragma once
// What the machine needs of a front end (window or headless script).
#include <string>

namespace sirvel {

class Machine;

enum class PollReason {
  kKey,    // ReadKey found the buffer empty
  kMouse,  // the mouse driver's position and buttons were read
};

class FrontEnd {
 public:
  virtual ~FrontEnd() = default;
  // The program polls for input. The front end may feed keys and mouse state into the machine,
  // may wait briefly for the next event (so that a polling loop costs next to no CPU), and may
  // throw ShutdownRequest to end the suite.
  virtual void Poll(Machine& machine, PollReason reason) = 0;
  virtual void Beep(Machine&) {}
  // A program starts (by chaining, as a child, or on its own).
  virtual void ProgramStarted(Machine&, const std::string& file) {}
  // Japanese input is switched on or off for the running program.
  virtual void KanjiInput(Machine&, bool on) {}
  // Whether the message of an error that ends the first program (and with it the run) waits
  // on the screen for the user's key or click before the run ends. A child's message always
  // waits, since its caller would draw over it at once.
  virtual bool HoldsFinalErrorStop() const { return true; }
};

}  // namespace sirvel
