#include "platform/machine/machine.h"

#include <cctype>
#include <ctime>

#include "platform/errors.h"
#include "platform/pc98/bios.h"
#include "platform/runtime.h"
#include "platform/screen/text_colours.h"

namespace sirvel {

namespace {

std::string UpperTrimmed(const std::string& name) {
  std::string s = name;
  while (!s.empty() && s.back() == ' ') s.pop_back();
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace

Machine::Machine(MachineOptions options) : options_(std::move(options)), dos_(options_.suite_dir) {
  mouse_.present = options_.mouse_present;
  pc98_ = std::make_unique<pc98::Bios>(*this);
}

Machine::~Machine() = default;

RunOutcome Machine::Run(const std::string& file) {
  try {
    return RunChain(file);
  } catch (const ShutdownRequest&) {
    RunOutcome out;
    out.kind = RunOutcome::Kind::kShutdown;
    out.program = current_;
    out.message = "the front end closed";
    current_.clear();
    return out;
  }
}

RunOutcome Machine::RunChild(const std::string& file) {
  if (child_depth_ >= kMaxChildDepth) {
    RunOutcome out;
    out.kind = RunOutcome::Kind::kNestedTooDeep;
    out.program = UpperTrimmed(file);
    out.message = out.program + ": not started, programs already nested " +
                  std::to_string(child_depth_) + " deep";
    return out;
  }
  const std::string caller = current_;
  RunOutcome out;
  {
    // One level deeper while the child runs, however it ends.
    struct Nesting {
      int& depth;
      explicit Nesting(int& d) : depth(++d) {}
      ~Nesting() { --depth; }
    } nesting(child_depth_);
    out = RunChain(file);  // a ShutdownRequest passes on to the caller's Run
  }
  current_ = caller;
  mouse_.HoldOverLeftPress();  // a press held now began before the caller got the machine back
  return out;
}

RunOutcome Machine::RunChain(std::string file) {
  for (;;) {
    RunOutcome out;
    const std::string name = UpperTrimmed(file);
    out.program = name;
    if (!IsPlainDosName(name) || !dos_.Resolve(name)) {
      out.kind = RunOutcome::Kind::kNotFound;
      out.message = name + ": no such program file in " + dos_.Directory();
      return out;
    }
    const ProgramRegistry* programs = options_.programs;
    const ProgramFactory* factory = programs ? programs->Find(name) : nullptr;
    if (!factory) {
      out.kind = RunOutcome::Kind::kNotASuiteProgram;
      out.message = name + ": not a program of this suite";
      return out;
    }
    current_ = name;
    // A press held now began in the program before; the new one sees the button up until it
    // is let go.
    mouse_.HoldOverLeftPress();
    if (options_.front_end) options_.front_end->ProgramStarted(*this, name);
    try {
      Runtime rt(*this);
      std::unique_ptr<Program> program = (*factory)(rt);  // goes before its run time
      program->Run();
      out.kind = RunOutcome::Kind::kEnded;
      return out;
    } catch (const ChainRequest& chain) {
      file = chain.file;  // the old program and its run time are gone; the shared block stays
      continue;
    } catch (const EndRequest&) {
      out.kind = RunOutcome::Kind::kEnded;
      return out;
    } catch (const RuntimeError& error) {
      ShowErrorStop(name, error);  // the program and its run time are gone by now
      out.kind = RunOutcome::Kind::kError;
      out.error = error.number();
      out.message = name + ": " + error.what() + " (error " + std::to_string(error.number()) + ")";
      return out;
    }
  }
}

void Machine::ShowErrorStop(const std::string& program, const RuntimeError& error) {
  // The platform's message, as under DOS, at the text cursor; in the error colour, whose dark
  // band keeps it readable over whatever panel the program left beneath.
  text_.SetColour(kColourError);
  text_.NewLine();
  text_.Write(error.what());
  text_.Write(" in module " + program);
  text_.NewLine();
  // Nobody could answer without a front end; a run whose front end does not hold the last
  // message ends at once with the message as its last screen.
  if (!options_.front_end) return;
  if (child_depth_ == 0 && !options_.front_end->HoldsFinalErrorStop()) return;
  Beep();
  try {
    AwaitErrorStopAnswer();
  } catch (const ShutdownRequest&) {
    // Closing the window answers the message of the first program too: the run ends with the
    // error all the same. A child's caller is shut down with it.
    if (child_depth_ > 0) throw;
  }
}

void Machine::AwaitErrorStopAnswer() {
  // Only a key pressed or a click begun while the message shows answers it: keys typed ahead
  // for the stopped program are dropped, and a press it saw begin reads up until let go.
  keyboard_.Clear();
  mouse_.HoldOverLeftPress();
  for (;;) {
    // Read as a program reads the mouse driver's state (function 3), so the front end knows
    // the press it fed has been seen.
    Poll(PollReason::kMouse);
    ++mouse_.state_polls;
    // The answer is taken here. A click's button stays held as the caller gets the machine
    // back, which hides it from the caller until it is let go.
    if (mouse_.LeftReported()) return;
    if (keyboard_.Empty()) Poll(PollReason::kKey);
    if (!keyboard_.Empty()) {
      keyboard_.Take();
      return;
    }
  }
}

void Machine::Poll(PollReason reason) {
  if (reason == PollReason::kKey && on_key_wait) on_key_wait();
  if (options_.front_end) {
    options_.front_end->Poll(*this, reason);
  } else if (reason == PollReason::kKey) {
    // Without a front end no input will ever come: a program waiting for a key would wait for
    // ever, so the suite is shut down instead.
    throw ShutdownRequest{};
  }
}

void Machine::Beep() {
  ++beeps_;
  if (options_.front_end) options_.front_end->Beep(*this);
}

std::string Machine::CurrentDate() const {
  if (options_.date.size() == 10) {
    std::string d = options_.date;
    d[4] = '/';
    d[7] = '/';
    return d;
  }
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  char buf[16];
  std::strftime(buf, sizeof buf, "%Y/%m/%d", &tm);
  return buf;
}

void Machine::SetKanjiInput(bool on) {
  kanji_input_ = on;
  if (options_.front_end) options_.front_end->KanjiInput(*this, on);
}

}  // namespace sirvel
