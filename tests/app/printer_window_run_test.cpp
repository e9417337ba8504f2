// A calculator printing in its window under a private X server while the printer command takes
// its time: the window goes on taking keys, and the command still gets the printout.
#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "app/printer_sink.h"
#include "app/suite_directory.h"
#include "app/suite_programs.h"
#include "platform/machine/machine.h"
#include "platform/window/window_front_end.h"
#include "tests/support/temp_dir.h"
#include "tests/support/xvfb_server.h"

namespace sirvel {
namespace {

using Clock = std::chrono::steady_clock;
using tests::TempDir;

double SecondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

TEST(PrinterWindowRun, AWindowPrintingToASlowCommandStillTakesKeys) {
  tests::XvfbServer xvfb;
  std::string error;
  if (!xvfb.Start(1920, 1080, &error)) GTEST_SKIP() << error;
  setenv("DISPLAY", xvfb.display().c_str(), 1);
  setenv("SDL_VIDEODRIVER", "x11", 1);
  // The software renderer: no GL driver loaded, whose libraries keep allocations the leak
  // checker would report.
  setenv("SDL_RENDER_DRIVER", "software", 1);
  setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);

  TempDir suite, out;
  ASSERT_TRUE(PrepareSuiteDirectory(suite.path(), SIRVEL_BINARY, &error)) << error;
  const std::string first_config = std::string("'") + SIRVEL_BINARY + "' --headless --dir '" +
                                   suite.path() + "' --script '" + SIRVEL_SOURCE_DIR +
                                   "/settings/first_config.script' --out '" + out.path() +
                                   "' SVCSZ1 >/dev/null 2>&1";
  ASSERT_EQ(std::system(first_config.c_str()), 0) << first_config;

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
  EXPECT_LT(SecondsSince(printed), 3);  // the command sleeps for 5
  sink.reset();

  const auto start = Clock::now();
  while (suite.Read("received.txt").find("88,849") == std::string::npos &&
         SecondsSince(start) < 15) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  EXPECT_NE(suite.Read("received.txt").find("毎月の返済金額"), std::string::npos)
      << suite.Read("received.txt");
  EXPECT_NE(suite.Read("received.txt").find("88,849"), std::string::npos);
}

}  // namespace
}  // namespace sirvel
