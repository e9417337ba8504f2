#pragma once
// The virtual PC-9801: screen, keyboard, mouse, printer, the current directory, the shared
// block, and the programs that run on it one at a time.
#include <functional>
#include <memory>
#include <string>

#include "platform/io/dos_fs.h"
#include "platform/io/keyboard.h"
#include "platform/io/mouse_driver.h"
#include "platform/io/printer.h"
#include "platform/machine/front_end.h"
#include "platform/machine/program.h"
#include "platform/screen/graphics_plane.h"
#include "platform/screen/text_grid.h"
#include "platform/text/sjis.h"

namespace sirvel {

namespace pc98 {
class Bios;
}
class RuntimeError;

// The variables kept across program chaining.
struct SharedBlock {
  Text version_tag;  // empty when a program was started on its own
};

struct MachineOptions {
  std::string suite_dir = ".";  // the current directory of the programs
  std::string date;             // "YYYY-MM-DD" to fix today's date; empty: the host's
  bool mouse_present = true;
  FrontEnd* front_end = nullptr;              // nullptr: no input ever arrives (ReadKey gives "")
  const ProgramRegistry* programs = nullptr;  // the programs the suite's files stand for
};

struct RunOutcome {
  enum class Kind {
    kEnded,             // EndProgram or the program returned
    kShutdown,          // the front end closed
    kError,             // a run-time error without a handler ended the program
    kNotASuiteProgram,  // the file exists but no program of the suite stands for it
    kNotFound,          // no such program file in the current directory
    kNestedTooDeep,     // a child of children kMaxChildDepth deep: not started
  };
  Kind kind = Kind::kEnded;
  int error = 0;        // kError: the error number
  std::string program;  // the program file that ran last
  std::string message;  // one line for the user
};

class Machine {
 public:
  // How deep children may nest (a child that runs a child that runs ...). Each level runs on
  // this process's stack, so without a bound a program that starts itself would overflow it;
  // a start beyond the bound fails as a command the host cannot run. Far above any real use
  // (a child rarely runs a child of its own) and far below where the stack runs out: a level
  // takes some 8 KB of stack in the sanitizer build, so 64 levels need about half a megabyte
  // of the usual 8.
  static constexpr int kMaxChildDepth = 64;

  explicit Machine(MachineOptions options);
  ~Machine();

  // Starts the named program file of the current directory and whatever it chains to, until
  // the suite ends.
  RunOutcome Run(const std::string& file);
  // A child command that names a program file of the suite: runs it (and its chain) in the same
  // screen and returns when it ends; the caller's state is untouched. Nested kMaxChildDepth
  // deep already, it starts nothing and says kNestedTooDeep.
  RunOutcome RunChild(const std::string& file);
  // How many children are running now, one inside the other (0 in the first program).
  int child_depth() const { return child_depth_; }

  GraphicsPlane& graphics() { return graphics_; }
  TextGrid& text() { return text_; }
  Keyboard& keyboard() { return keyboard_; }
  MouseDriver& mouse() { return mouse_; }
  Printer& printer() { return printer_; }
  DosFileSystem& dos() { return dos_; }
  SharedBlock& shared() { return shared_; }
  const MachineOptions& options() const { return options_; }
  FrontEnd* front_end() { return options_.front_end; }
  // The register-level PC-9801 (interrupts, memory, I/O ports) that the kit modules talk to.
  pc98::Bios& pc98() { return *pc98_; }

  // Asks the front end for input (see FrontEnd::Poll).
  void Poll(PollReason reason);
  void Beep();
  int beeps() const { return beeps_; }
  // Today's date as "YYYY/MM/DD".
  std::string CurrentDate() const;
  // Japanese input on or off (the front end decides what it means).
  void SetKanjiInput(bool on);
  bool kanji_input() const { return kanji_input_; }
  // The program file running now ("" between programs).
  const std::string& current_program() const { return current_; }

  // Called whenever a program waits for a key: a print job is complete by then.
  std::function<void()> on_key_wait;

 private:
  RunOutcome RunChain(std::string file);
  // A program stopped on an error without a handler: its message goes on the screen and, unless
  // it ends a run whose front end closes at once, stays there until the user answers it.
  void ShowErrorStop(const std::string& program, const RuntimeError& error);
  void AwaitErrorStopAnswer();
  MachineOptions options_;
  GraphicsPlane graphics_;
  TextGrid text_;
  Keyboard keyboard_;
  MouseDriver mouse_;
  Printer printer_;
  DosFileSystem dos_;
  SharedBlock shared_;
  std::unique_ptr<pc98::Bios> pc98_;  // after the parts it works on
  int beeps_ = 0;
  int child_depth_ = 0;
  bool kanji_input_ = false;
  std::string current_;
};

}  // namespace sirvel
