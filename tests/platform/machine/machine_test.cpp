// The machine: program files, chaining with the shared block, child programs, shell commands.
#include "platform/machine/machine.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/pc98/bios.h"
#include "platform/runtime.h"
#include "tests/support/temp_dir.h"

namespace sirvel {
namespace {

using tests::TempDir;

// What the test programs saw, kept outside them (their objects are gone when they end).
struct Log {
  std::vector<std::string> lines;
};

// A program that records the version tag it finds, sets it, and chains or ends as told.
class ScriptedProgram : public Program {
 public:
  ScriptedProgram(Runtime& rt, Log& log, std::function<void(Runtime&, Log&)> body)
      : rt_(rt), log_(log), body_(std::move(body)) {}
  void Run() override { body_(rt_, log_); }

 private:
  Runtime& rt_;
  Log& log_;
  std::function<void(Runtime&, Log&)> body_;
};

class MachineTest : public testing::Test {
 protected:
  void Add(const std::string& file, std::function<void(Runtime&, Log&)> body) {
    registry_.Add(file, [this, body](Runtime& rt) {
      return std::make_unique<ScriptedProgram>(rt, log_, body);
    });
    dir_.Touch(file);
  }
  RunOutcome Run(const std::string& file, Text tag = "", FrontEnd* front_end = nullptr) {
    MachineOptions o;
    o.suite_dir = dir_.path();
    o.programs = &registry_;
    o.front_end = front_end;
    Machine m(o);
    m.shared().version_tag = tag;
    RunOutcome out = m.Run(file);
    beeps_ = m.beeps();
    return out;
  }
  TempDir dir_;
  ProgramRegistry registry_;
  Log log_;
  int beeps_ = 0;  // of the last run
};

// A front end that does one prepared step of input at each poll of the keys, and closes once
// the steps are done.
class SteppedFrontEnd : public FrontEnd {
 public:
  explicit SteppedFrontEnd(std::vector<std::function<void(Machine&)>> steps, bool holds = true)
      : steps_(std::move(steps)), holds_(holds) {}
  void Poll(Machine& machine, PollReason reason) override {
    if (reason != PollReason::kKey) return;
    if (done_ == steps_.size()) throw ShutdownRequest{};
    steps_[done_++](machine);
  }
  bool HoldsFinalErrorStop() const override { return holds_; }
  size_t done() const { return done_; }

 private:
  std::vector<std::function<void(Machine&)>> steps_;
  bool holds_;
  size_t done_ = 0;
};

TEST_F(MachineTest, ChainingKeepsTheSharedBlockAndStartsTheNextProgramAfresh) {
  Add("MENU.EXE", [](Runtime& rt, Log& log) {
    log.lines.push_back("menu '" + rt.Shared().version_tag + "'");
    if (rt.Shared().version_tag.empty()) {
      rt.Shared().version_tag = "SIRVEL2 Ver2.0      ";
      rt.ChainProgram("calc.exe ");  // case and trailing blanks as DOS takes them
    }
    rt.EndProgram();
  });
  Add("CALC.EXE", [](Runtime& rt, Log& log) {
    log.lines.push_back("calc '" + rt.Shared().version_tag + "'");
    rt.ChainProgram("MENU.EXE");
  });
  RunOutcome out = Run("MENU.EXE");
  EXPECT_EQ(out.kind, RunOutcome::Kind::kEnded);
  EXPECT_EQ(log_.lines, (std::vector<std::string>{"menu ''", "calc 'SIRVEL2 Ver2.0      '",
                                                  "menu 'SIRVEL2 Ver2.0      '"}));
}

TEST_F(MachineTest, ChainingRefusesPathsWildcardsAndMissingFilesWithFileNotFound) {
  for (const char* bad : {"../CALC.EXE", "SUB\\CALC.EXE", "C:CALC.EXE", "CALC*.EXE", "GONE.EXE"}) {
    log_.lines.clear();
    Add("MENU.EXE", [bad](Runtime& rt, Log& log) {
      try {
        rt.ChainProgram(bad);
      } catch (const RuntimeError& e) {
        log.lines.push_back("error " + std::to_string(e.number()));
      }
    });
    Add("CALC.EXE", [](Runtime&, Log& log) { log.lines.push_back("calc ran"); });
    EXPECT_EQ(Run("MENU.EXE").kind, RunOutcome::Kind::kEnded) << bad;
    EXPECT_EQ(log_.lines, std::vector<std::string>{"error 53"}) << bad;
  }
}

TEST_F(MachineTest, AChildProgramReturnsToItsCallerWithTheCallerStateKept) {
  Add("MENU.EXE", [](Runtime& rt, Log& log) {
    int selection = 7;  // the caller's own state
    rt.OpenFile("DATA.DAT", 2);
    rt.RunShellCommand("child");  // found as CHILD.EXE, as the command interpreter would
    log.lines.push_back("back with " + std::to_string(selection));
    rt.PutRecord(2, 1, "still open");  // the caller's open file survived
    rt.CloseFile(2);
  });
  Add("CHILD.EXE", [](Runtime& rt, Log& log) {
    log.lines.push_back("child tag '" + rt.Shared().version_tag + "'");
    rt.EndProgram();
  });
  EXPECT_EQ(Run("MENU.EXE", "V").kind, RunOutcome::Kind::kEnded);
  EXPECT_EQ(log_.lines, (std::vector<std::string>{"child tag 'V'", "back with 7"}));
  EXPECT_EQ(dir_.Read("DATA.DAT").substr(0, 10), "still open");
}

TEST_F(MachineTest, AShellCommandRunsInTheSuiteDirectoryAndIsWaitedFor) {
  Add("CALC.EXE", [](Runtime& rt, Log& log) {
    rt.RunShellCommand("sleep 0.2; echo done > marker.txt");
    log.lines.push_back(rt.FileExists("MARKER.TXT") ? "marker there" : "no marker");
  });
  Run("CALC.EXE");
  EXPECT_EQ(log_.lines, std::vector<std::string>{"marker there"});
}

// The left button as a program reads it from the mouse driver (function 3, bit 0 of BX).
bool LeftAsRead(Runtime& rt) {
  pc98::Registers regs;
  regs.ax = 3;
  rt.machine().pc98().Interrupt(0x33, regs);
  return (regs.bx & 1) != 0;
}

TEST_F(MachineTest, APressHeldAcrossAProgramStartOrAChildsReturnReadsUpUntilReleased) {
  // The menu holds the button down and chains or runs a child; each program notes the button
  // as it reads it at its start, then after a release and a new press of its own.
  auto note = [](Runtime& rt, Log& log, const std::string& who) {
    log.lines.push_back(who + (LeftAsRead(rt) ? " down" : " up"));
  };
  Add("MENU.EXE", [note](Runtime& rt, Log& log) {
    rt.machine().mouse().SetLeft(true);
    note(rt, log, "menu");
    rt.RunShellCommand("CHILD");
    note(rt, log, "menu back");
    rt.machine().mouse().SetLeft(false);
    rt.machine().mouse().SetLeft(true);
    note(rt, log, "menu pressed again");
    rt.ChainProgram("CALC.EXE");
  });
  Add("CHILD.EXE", [note](Runtime& rt, Log& log) {
    note(rt, log, "child");
    rt.machine().mouse().SetLeft(false);
    rt.machine().mouse().SetLeft(true);  // pressed in the child, held as it ends
    note(rt, log, "child pressed");
  });
  Add("CALC.EXE", [note](Runtime& rt, Log& log) {
    note(rt, log, "calc");
    rt.machine().mouse().SetLeft(false);
    note(rt, log, "calc released");
    rt.machine().mouse().SetLeft(true);
    note(rt, log, "calc pressed");
  });
  EXPECT_EQ(Run("MENU.EXE").kind, RunOutcome::Kind::kEnded);
  EXPECT_EQ(log_.lines,
            (std::vector<std::string>{"menu down", "child up", "child pressed down", "menu back up",
                                      "menu pressed again down", "calc up", "calc released up",
                                      "calc pressed down"}));
}

TEST_F(MachineTest, ProgramFilesThatAreMissingOrNotBuiltStartNothing) {
  dir_.Touch("SV999.EXE");
  EXPECT_EQ(Run("SV999.EXE").kind, RunOutcome::Kind::kNotASuiteProgram);
  EXPECT_EQ(Run("NOFILE.EXE").kind, RunOutcome::Kind::kNotFound);
  registry_.Add("GHOST.EXE", [this](Runtime& rt) {
    return std::make_unique<ScriptedProgram>(rt, log_, [](Runtime&, Log&) {});
  });
  EXPECT_EQ(Run("GHOST.EXE").kind, RunOutcome::Kind::kNotFound);  // registered, but no file
}

TEST_F(MachineTest, AnErrorWithoutAHandlerEndsTheProgramWithThePlatformMessage) {
  Add("CALC.EXE", [](Runtime& rt, Log& log) {
    rt.SetCursor(1, 1);
    RaiseError(68);
  });
  RunOutcome out = Run("CALC.EXE");
  EXPECT_EQ(out.kind, RunOutcome::Kind::kError);
  EXPECT_EQ(out.error, 68);
  EXPECT_NE(out.message.find("Device unavailable"), std::string::npos);
}

// What the screen's text shows, as one string per row with text on it.
std::vector<std::string> ScreenRows(Machine& m) {
  std::vector<std::string> rows;
  for (int row = 1; row <= kTextRows; ++row) {
    std::string text = m.text().RowUtf8(row);
    while (!text.empty() && text.back() == ' ') text.pop_back();
    if (!text.empty()) rows.push_back(text);
  }
  return rows;
}

TEST_F(MachineTest, AChildsErrorStopWaitsForANewKeyWhichTheCallerNeverSees) {
  Add("MENU.EXE", [](Runtime& rt, Log& log) {
    rt.RunShellCommand("CHILD");
    log.lines.push_back(rt.machine().keyboard().Empty() ? "menu back, no key" : "menu got a key");
  });
  Add("CHILD.EXE", [](Runtime& rt, Log&) {
    rt.machine().keyboard().Push("y");  // typed ahead, for the program that is about to stop
    RaiseError(75);
  });
  auto look = [this](Machine& m) {
    log_.lines.push_back("waiting");
    const std::vector<std::string> rows = ScreenRows(m);
    log_.lines.insert(log_.lines.end(), rows.begin(), rows.end());
  };
  SteppedFrontEnd front({look, [](Machine& m) { m.keyboard().Push("\r"); }});
  EXPECT_EQ(Run("MENU.EXE", "", &front).kind, RunOutcome::Kind::kEnded);
  EXPECT_EQ(front.done(), 2u);
  EXPECT_EQ(log_.lines,
            (std::vector<std::string>{"waiting", "Path/File access error in module CHILD.EXE",
                                      "menu back, no key"}));
  EXPECT_EQ(beeps_, 1);
}

TEST_F(MachineTest, AChildsErrorStopIsAnsweredByANewPressNotByOneHeldFromBefore) {
  Add("MENU.EXE", [](Runtime& rt, Log& log) {
    rt.RunShellCommand("CHILD");
    log.lines.push_back(std::string("menu back, button ") + (LeftAsRead(rt) ? "down" : "up"));
    rt.machine().mouse().SetLeft(false);
    rt.machine().mouse().SetLeft(true);
    log.lines.push_back(std::string("menu pressed ") + (LeftAsRead(rt) ? "down" : "up"));
  });
  Add("CHILD.EXE", [](Runtime& rt, Log&) {
    rt.machine().mouse().SetLeft(true);  // the press that made the program fail, still held
    RaiseError(57);
  });
  SteppedFrontEnd front({
      [this](Machine&) { log_.lines.push_back("still waiting with the button held"); },
      [](Machine& m) { m.mouse().SetLeft(false); },
      [](Machine& m) { m.mouse().SetLeft(true); },  // the click that answers
  });
  EXPECT_EQ(Run("MENU.EXE", "", &front).kind, RunOutcome::Kind::kEnded);
  EXPECT_EQ(front.done(), 3u);
  EXPECT_EQ(log_.lines, (std::vector<std::string>{"still waiting with the button held",
                                                  "menu back, button up", "menu pressed down"}));
}

TEST_F(MachineTest, TheFirstProgramsErrorStopWaitsOnlyWhereTheFrontEndHoldsIt) {
  Add("CALC.EXE", [](Runtime&, Log&) { RaiseError(68); });
  const struct {
    bool holds;
    size_t polls;  // while the message showed; the last one closes the front end
    int beeps;
  } cases[] = {{true, 1, 1}, {false, 0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.holds);
    SteppedFrontEnd front({[](Machine&) { throw ShutdownRequest{}; }}, c.holds);
    const RunOutcome out = Run("CALC.EXE", "", &front);
    // Closing the front end answers the message: the run ends with the error all the same.
    EXPECT_EQ(out.kind, RunOutcome::Kind::kError);
    EXPECT_EQ(out.error, 68);
    EXPECT_EQ(front.done(), c.polls);
    EXPECT_EQ(beeps_, c.beeps);
  }
}

TEST_F(MachineTest, ChildrenNestedBeyondTheLimitAreNotStartedAndEveryLevelReturns) {
  // A program that starts itself as a child, as an external program entry naming a program
  // that has the same entry would.
  int deepest = 0, returned = 0;
  RunOutcome refused;
  Add("SELF.EXE", [&](Runtime& rt, Log&) {
    deepest = std::max(deepest, rt.machine().child_depth());
    if (rt.machine().child_depth() == Machine::kMaxChildDepth) {
      refused = rt.machine().RunChild("SELF.EXE");
    }
    rt.RunShellCommand("SELF");  // beyond the limit, it returns as a command that cannot run
    EXPECT_EQ(rt.machine().current_program(), "SELF.EXE");
    ++returned;
  });
  EXPECT_EQ(Run("SELF.EXE").kind, RunOutcome::Kind::kEnded);
  EXPECT_EQ(deepest, Machine::kMaxChildDepth);
  EXPECT_EQ(returned, Machine::kMaxChildDepth + 1);
  EXPECT_EQ(refused.kind, RunOutcome::Kind::kNestedTooDeep);
}

TEST_F(MachineTest, ATrappedErrorGoesToTheHandlerAndTheStatementsValueIsNotStored) {
  Add("CALC.EXE", [](Runtime& rt, Log& log) {
    int last_error = 0;
    rt.SetErrorHandler([&](int n) { last_error = n; });
    int16_t stored = 1;
    rt.Trap([&] { stored = FpToInt(40000.0); });  // overflow: nothing stored
    log.lines.push_back(std::to_string(stored) + " " + std::to_string(last_error));
    rt.Trap([&] { stored = FpToInt(2.5); });
    log.lines.push_back(std::to_string(stored));
  });
  Run("CALC.EXE");
  EXPECT_EQ(log_.lines, (std::vector<std::string>{"1 6", "3"}));
}

TEST_F(MachineTest, WithoutAFrontEndAProgramWaitingForAKeyIsShutDown) {
  Add("CALC.EXE", [](Runtime& rt, Log&) {
    for (;;) rt.ReadKey();
  });
  EXPECT_EQ(Run("CALC.EXE").kind, RunOutcome::Kind::kShutdown);
}

}  // namespace
}  // namespace sirvel
