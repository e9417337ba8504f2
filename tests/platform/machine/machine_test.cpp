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
  RunOutcome Run(const std::string& file, Text tag = "") {
    MachineOptions o;
    o.suite_dir = dir_.path();
    o.programs = &registry_;
    Machine m(o);
    m.shared().version_tag = tag;
    return m.Run(file);
  }
  TempDir dir_;
  ProgramRegistry registry_;
  Log log_;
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
