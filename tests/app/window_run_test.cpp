// The suite in its window under a private X server, as a user runs it: what waiting for a key
// costs, that a run says nothing on standard error, with or without a sound device, that it
// ends cleanly on a termination signal, that an error stop waits for the user, and that a slow
// printer command keeps nobody waiting.
#include <SDL.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "app/printer_sink.h"
#include "app/suite_directory.h"
#include "app/suite_programs.h"
#include "platform/machine/machine.h"
#include "platform/machine/program.h"
#include "platform/window/window_front_end.h"
#include "tests/app/child_process.h"
#include "tests/support/temp_dir.h"
#include "tests/support/xvfb_server.h"

// The X and D-Bus libraries keep allocations for the life of the process.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libX11\nleak:libxcb\nleak:libdbus\n";
}

namespace sirvel {
namespace {

using tests::TempDir;

double CpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return t.tv_sec + t.tv_nsec / 1e9;
}

class WindowRunTest : public testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    if (!xvfb_.Start(1920, 1080, &error)) GTEST_SKIP() << error;
    setenv("DISPLAY", xvfb_.display().c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
  }

  // A suite directory with its program files and, unless `bare`, the first SIRVEL.CFG that
  // `./sirvel` gives a new one.
  static void PrepareSuite(const TempDir& suite, bool bare) {
    std::string error;
    ASSERT_TRUE(PrepareSuiteDirectory(suite.path(), SIRVEL_BINARY, &error)) << error;
    if (bare) return;
    TempDir out;
    const std::string cmd = std::string("'") + SIRVEL_BINARY + "' --headless --dir '" +
                            suite.path() + "' --script '" + SIRVEL_SOURCE_DIR +
                            "/settings/first_config.script' --out '" + out.path() +
                            "' SVCSZ1 >/dev/null 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    ASSERT_FALSE(suite.Read("SIRVEL.CFG").empty());
  }

  // The share of a core the process uses while `program` waits for a key for ten seconds on
  // its first screen.
  static double IdleShare(const char* program) {
    // The software renderer: no GL driver loaded, whose libraries keep allocations the leak
    // checker would report.
    setenv("SDL_RENDER_DRIVER", "software", 1);
    setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    TempDir suite;
    PrepareSuite(suite, false);
    WindowFrontEnd window;
    std::string error;
    if (!window.Open("SIRVEL", &error)) {
      ADD_FAILURE() << error;
      return -1;
    }
    MachineOptions o;
    o.suite_dir = suite.path();
    o.front_end = &window;
    o.programs = &SuitePrograms();
    o.date = "2026-12-21";
    Machine machine(o);
    double share = -1;
    // The program runs on this thread; another one measures once it has had time to draw
    // its first screen, and then closes the window.
    std::jthread meter([&share] {
      std::this_thread::sleep_for(std::chrono::seconds(2));
      const double start = CpuSeconds();
      std::this_thread::sleep_for(std::chrono::seconds(10));
      share = (CpuSeconds() - start) / 10;
      SDL_Event quit{};
      quit.type = SDL_QUIT;
      SDL_PushEvent(&quit);
    });
    const RunOutcome out = machine.Run(program);
    meter.join();
    EXPECT_EQ(out.kind, RunOutcome::Kind::kShutdown) << program << ": " << out.message;
    EXPECT_EQ(out.program, program);  // still waiting on its first screen
    std::printf("%s waiting for a key: %.3f %% of one core over 10 s\n", program, share * 100);
    RecordProperty(std::string(program) + "_idle_cpu_percent", std::to_string(share * 100));
    return share;
  }

  tests::XvfbServer xvfb_;
};

TEST_F(WindowRunTest, TheMenuWaitingForAKeyCostsNoMeasurableCpu) {
  EXPECT_LE(IdleShare("SIRVEL2.EXE"), 0.003);
}

TEST_F(WindowRunTest, ACalculatorWaitingForAKeyCostsNoMeasurableCpu) {
  EXPECT_LE(IdleShare("SV101.EXE"), 0.003);
}

// A click held for 150 ms, as a hand holds it, on the menu's selected row: the menu starts the
// row's calculator on the press, and the calculator, which puts the pointer on its first
// button, must not take the button still held for a click of its own.
TEST_F(WindowRunTest, AClickHeldAcrossTheMenusLaunchDoesNotReachTheCalculator) {
  setenv("SDL_RENDER_DRIVER", "software", 1);
  setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const struct {
    int group_steps;  // RIGHT presses from group A to the calculator's group
    const char* program;
  } cases[] = {{0, "SV101.EXE"}, {2, "SV201.EXE"}};
  for (const auto& c : cases) {
    TempDir suite;
    PrepareSuite(suite, false);
    WindowFrontEnd window;
    std::string error;
    ASSERT_TRUE(window.Open("SIRVEL", &error)) << error;
    const int scale = window.scale();
    const Uint32 id = window.window_id();
    MachineOptions o;
    o.suite_dir = suite.path();
    o.front_end = &window;
    o.programs = &SuitePrograms();
    o.date = "2026-12-21";
    Machine machine(o);
    std::jthread hand([&] {
      auto push = [](SDL_Event e) { SDL_PushEvent(&e); };
      auto pause = [](int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); };
      pause(1500);  // the menu has drawn its screen
      for (int i = 0; i < c.group_steps; ++i) {
        SDL_Event key{};
        key.type = SDL_KEYDOWN;
        key.key.windowID = id;
        key.key.state = SDL_PRESSED;
        key.key.keysym.sym = SDLK_RIGHT;
        key.key.keysym.scancode = SDL_SCANCODE_RIGHT;
        push(key);
        pause(200);
      }
      SDL_Event button{};
      button.button.windowID = id;
      button.button.button = SDL_BUTTON_LEFT;
      button.button.clicks = 1;
      button.button.x = 200 * scale + scale / 2;  // the first row of the list, selected
      button.button.y = 80 * scale + scale / 2;
      button.type = SDL_MOUSEBUTTONDOWN;
      button.button.state = SDL_PRESSED;
      push(button);
      pause(150);
      button.type = SDL_MOUSEBUTTONUP;
      button.button.state = SDL_RELEASED;
      push(button);
      pause(1500);  // the calculator has drawn its input screen and waits
      SDL_Event quit{};
      quit.type = SDL_QUIT;
      push(quit);
    });
    const RunOutcome out = machine.Run("SIRVEL2.EXE");
    hand.join();
    EXPECT_EQ(out.kind, RunOutcome::Kind::kShutdown) << c.program << ": " << out.message;
    EXPECT_EQ(out.program, c.program);
    std::string row19 = machine.text().RowUtf8(19);
    EXPECT_EQ(row19.find("数字を入れて下さい。"), std::string::npos) << c.program << ": " << row19;
    EXPECT_EQ(machine.beeps(), 0) << c.program;
  }
}

// The binary run as `./sirvel` runs it, with the machine's own sound set-up: nothing on
// standard error, and at most the one line saying that there is no sound device.
TEST_F(WindowRunTest, AWindowRunSaysNothingOnStandardError) {
  struct Case {
    const char* what;
    bool fresh;         // a new suite directory: the run gives it its first SIRVEL.CFG
    int close_after_s;  // the window is closed as the desktop closes it
  } cases[] = {
      {"a new suite directory, the menu waiting for a key", true, 3},
      {"the menu waiting for a key", false, 2},
  };
  for (const Case& c : cases) {
    TempDir out, suite;
    if (!c.fresh) PrepareSuite(suite, false);
    std::string cmd = "env -u SDL_AUDIODRIVER -u SDL_RENDER_DRIVER -u SDL_FRAMEBUFFER_ACCELERATION";
    // This test is about what the suite prints; leaks are looked for by the tests in process.
    cmd += " ASAN_OPTIONS=detect_leaks=0";
    cmd += " timeout --preserve-status -s TERM " + std::to_string(c.close_after_s);
    cmd += std::string(" '") + SIRVEL_BINARY + "' --dir '" + suite.path() + "' >'" + out.path() +
           "/stdout' 2>'" + out.path() + "/stderr'";
    const int status = std::system(cmd.c_str());
    // Closed by SIGTERM, the suite shuts down as from the window's close button.
    EXPECT_TRUE(WIFEXITED(status)) << c.what;
    EXPECT_EQ(WEXITSTATUS(status), 0) << c.what;
    EXPECT_EQ(out.Read("stderr"), "") << c.what;
    EXPECT_EQ(out.Read("stdout"), "") << c.what;  // no beep, no word of the sound device
    EXPECT_FALSE(suite.Read("SIRVEL.CFG").empty()) << c.what;
  }
}

// SIGTERM and SIGINT end a window run as its close button does, whenever they come: while the
// menu starts on a new suite directory's first SIRVEL.CFG, and while it waits for a key.
TEST_F(WindowRunTest, ATerminationSignalEndsAWindowRunCleanly) {
  const struct {
    int signal;
    double after_config_s;  // after the first SIRVEL.CFG appeared
  } cases[] = {{SIGTERM, 0}, {SIGINT, 0}, {SIGTERM, 2.5}, {SIGINT, 2.5}};
  for (const auto& c : cases) {
    TempDir suite;
    tests::ChildStart start;
    start.binary = SIRVEL_BINARY;
    start.args = {"--dir", suite.path()};
    // SDL picks the driver itself, as for a user; the X libraries keep allocations to the end.
    start.env = {{"SDL_VIDEODRIVER", std::nullopt},
                 {"SDL_RENDER_DRIVER", "software"},
                 {"SDL_AUDIODRIVER", "dummy"},
                 {"ASAN_OPTIONS", "detect_leaks=0"}};
    start.timeout_s = 30;
    double signalled_at = -1;
    const auto started = std::chrono::steady_clock::now();
    start.meanwhile = [&](pid_t pid) {
      const auto seconds = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
      };
      while (!std::filesystem::exists(suite.File("SIRVEL.CFG")) && seconds() < 20) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
      }
      std::this_thread::sleep_for(std::chrono::duration<double>(c.after_config_s));
      signalled_at = seconds();
      kill(pid, c.signal);
    };
    const tests::ChildEnd end = tests::RunChildProcess(start);
    const std::string what =
        std::string(strsignal(c.signal)) + " after " + std::to_string(c.after_config_s) + " s";
    EXPECT_FALSE(end.timed_out) << what;
    EXPECT_EQ(end.signal, 0) << what;
    EXPECT_EQ(end.exit_status, 0) << what << ": " << end.err;
    EXPECT_LT(end.seconds - signalled_at, 3) << what;
    EXPECT_EQ(end.err, "") << what;
  }
}

// A program that stops on an error without a handler keeps its message in the window well past
// the moment it stopped, until the user answers with a key or a click; then the run ends as it
// always has, with status 1 and the error's line on standard error.
TEST_F(WindowRunTest, AnErrorStopStaysInTheWindowUntilTheUserAnswers) {
  const struct {
    const char* what;
    const char* program;  // "" for the menu
    bool config_dir;      // a directory in place of SIRVEL.CFG; otherwise a read-only file
    const char* keys;     // xdotool's keys up to the stop, once the window is there
    const char* answer;   // xdotool's words for the user's answer
    const char* said;
  } cases[] = {
      {"the menu with a directory for SIRVEL.CFG", "", true, "", "key space",
       "SIRVEL2.EXE: Device I/O error (error 57)\n"},
      {"a save of the settings program into a read-only SIRVEL.CFG", "SVCSZ1", false,
       "1 plus Escape y", "mousemove --window %1 100 100 click 1",
       "SVCSZ1.EXE: Path/File access error (error 75)\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir out, suite;
    PrepareSuite(suite, c.config_dir);
    if (c.config_dir) {
      std::filesystem::create_directory(suite.File("SIRVEL.CFG"));
    } else {
      ASSERT_EQ(::chmod(suite.File("SIRVEL.CFG").c_str(), 0444), 0);
    }
    const std::string cmd =
        std::string(
            "ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software "
            "SDL_FRAMEBUFFER_ACCELERATION=0 exec '") +
        SIRVEL_BINARY + "' --dir '" + suite.path() + "' " + c.program + " >/dev/null 2>'" +
        out.path() + "/stderr'";
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      execl("/bin/sh", "sh", "-c", cmd.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    auto exited = [pid](int* status) { return waitpid(pid, status, WNOHANG) == pid; };
    // To the suite's window once it is there; a window that never comes fails the command.
    auto xdotool = [](const std::string& words) {
      const std::string line = "timeout 5 xdotool search --sync --name SIRVEL windowfocus --sync " +
                               words + " 2>/dev/null";
      return std::system(line.c_str());
    };
    int status = 0;
    EXPECT_EQ(xdotool(*c.keys ? std::string("key ") + c.keys : ""), 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(2500));
    if (exited(&status)) {
      ADD_FAILURE() << "the window closed before the message was answered";
    } else {
      // The answer closes the window at once, which xdotool may find gone before it is done
      // with it: what it says is no guide, the run's end is.
      xdotool(c.answer);
      bool ended = false;
      for (int i = 0; i < 100 && !ended; ++i) {
        ended = exited(&status);
        if (!ended) std::this_thread::sleep_for(std::chrono::milliseconds(100));
      }
      if (!ended) {
        ADD_FAILURE() << "still running ten seconds after the answer";
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
        continue;
      }
    }
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_EQ(out.Read("stderr"), c.said);
  }
}

// A calculator printing to a printer command that takes its time: the window goes on taking
// keys, and the command still gets the printout.
TEST_F(WindowRunTest, ACalculatorPrintingToASlowCommandStillTakesKeys) {
  using Clock = std::chrono::steady_clock;
  const auto seconds_since = [](Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
  };
  // The software renderer: no GL driver loaded, whose libraries keep allocations the leak
  // checker would report.
  setenv("SDL_RENDER_DRIVER", "software", 1);
  setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  TempDir suite;
  PrepareSuite(suite, false);
  std::string error;

  WindowFrontEnd window;
  ASSERT_TRUE(window.Open("SIRVEL", &error)) << error;
  const Uint32 id = window.window_id();
  MachineOptions o;
  o.suite_dir = suite.path();
  o.front_end = &window;
  o.programs = &SuitePrograms();
  o.date = "2026-12-21";
  Machine machine(o);
  auto sink = std::make_unique<PrinterSink>(machine, suite.path(), "sleep 5; cat >received.txt",
                                            [](const std::string&) {});
  Clock::time_point printed;
  std::jthread hand([&] {
    auto key = [id](SDL_Keycode sym) {
      SDL_Event e{};
      e.type = SDL_KEYDOWN;
      e.key.windowID = id;
      e.key.state = SDL_PRESSED;
      e.key.keysym.sym = sym;
      SDL_PushEvent(&e);
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    };
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));  // the input screen is up
    // A loan of 1,000,000 yen at 12 % over 12 months, confirmed; the results' printer prompt.
    for (const char* field : {"1000000", "12", "12"}) {
      for (const char* c = field; *c; ++c) key(*c);
      key(SDLK_RETURN);
    }
    key(SDLK_RETURN);
    key(SDLK_F6);
    printed = Clock::now();
    key(SDLK_RETURN);  // prints
    key(SDLK_F10);     // ends the suite
  });
  const RunOutcome outcome = machine.Run("SV101.EXE");
  hand.join();
  EXPECT_EQ(outcome.kind, RunOutcome::Kind::kEnded) << outcome.message;
  EXPECT_LT(seconds_since(printed), 3);  // the command sleeps for 5
  sink.reset();

  const auto start = Clock::now();
  while (suite.Read("received.txt").find("88,849") == std::string::npos &&
         seconds_since(start) < 15) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  EXPECT_NE(suite.Read("received.txt").find("毎月の返済金額"), std::string::npos)
      << suite.Read("received.txt");
  EXPECT_NE(suite.Read("received.txt").find("88,849"), std::string::npos);
}

}  // namespace
}  // namespace sirvel
