// The window front end under a private X server: what the window shows against the headless
// PNG of the same screen, keys, text and clicks made up as SDL events reaching a program, the
// window's own keys, its picture in a window of another size, and the real pointer on it.
#include "platform/window/window_front_end.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <thread>
#include <vector>

#include "platform/headless/headless_front_end.h"
#include "platform/runtime.h"
#include "platform/screen/glyphs.h"
#include "platform/screen/screen_image.h"
#include "platform/window/beep_flash.h"
#include "tests/support/png_reading.h"
#include "tests/support/temp_dir.h"
#include "tests/support/xvfb_server.h"

// Last: the X headers it brings define words such as None as macros.
#include <SDL_syswm.h>

// The X and D-Bus libraries keep allocations for the life of the process.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libX11\nleak:libxcb\nleak:libdbus\n";
}

namespace sirvel {
namespace {

using tests::TempDir;

// A program with a panel, a button drawn with the turtle language, a caption drawn into the
// graphics, Japanese text on the text layer and a block cursor; then a key loop that writes
// down every key and every left press. F2 switches Japanese input on and beeps, ESC ends.
class PanelProgram : public Program {
 public:
  // `drawn` is called once the screen stands.
  PanelProgram(Runtime& rt, const std::function<void(Machine&)>& drawn,
               std::vector<std::string>* log)
      : rt_(rt), drawn_(drawn), log_(log) {}

  void Run() override {
    rt_.SetScreenMode(0, 2, 0, 0);
    rt_.SetPalette(1, 8);
    rt_.SetPalette(3, 9);
    rt_.SetPalette(11, 54);
    rt_.LineDraw(0, 19, 639, 399, 1, LineKind::kFilled);
    rt_.LineDraw(8, 25, 630, 304, 11, LineKind::kFilled);
    rt_.DrawMacro(SJ("BM480,47C3R24D17L24U17C4U1R25C5D19L26C4U19BF2P3,3"));
    DrawCaption(48, 336, SJ("再 計 算:RET"), 3, 4);
    rt_.SetCursor(1, 3);
    rt_.SetColor(7);
    rt_.PrintStr(SJ("ローン返済（元利均等毎月返済）の計算"));
    rt_.SetCursor(19, 10);
    rt_.SetColor(20);
    rt_.PrintStr(SJ("計算結果が オーバーフローです。"));
    rt_.SetColor(7);
    rt_.SetCursor(6, 50, 1, 0, 15);
    if (drawn_) drawn_(rt_.machine());

    MouseDriver& mouse = rt_.machine().mouse();
    bool was_down = false;
    for (;;) {
      const Text k = rt_.ReadKey();
      rt_.machine().Poll(PollReason::kMouse);
      if (mouse.left && !was_down) {
        log_->push_back("click " + std::to_string(mouse.x) + "," + std::to_string(mouse.y));
      }
      was_down = mouse.left;
      if (k.empty()) continue;
      if (k == keys::Extended(keys::code::kF2)) {
        rt_.machine().SetKanjiInput(true);
        rt_.Beep();  // through the sound device (SDL's dummy one here)
      }
      if (k == Text(1, keys::code::kEsc)) rt_.EndProgram();
      std::string shown;
      for (unsigned char c : k) shown += (shown.empty() ? "" : " ") + std::to_string(c);
      log_->push_back(shown);
    }
  }

 private:
  // What the graphics text module does with a text: one glyph after another.
  void DrawCaption(int x, int y, const Text& text, int fg, int bg) {
    const GlyphSet& font = GlyphSet::Instance();
    for (int i = 1; i <= CharCount(text); ++i) {
      const int code = StrCharCode(CharMid(text, i, 1));
      const int jis = JisFromCode(code < 0x80 ? code + 975 : code < 0xE0 ? code + 941 : code);
      const Glyph g = font.Jis(jis);
      rt_.machine().graphics().DrawGlyph(x, y, g.width, g.rows, jis, fg, bg);
      x += g.width;
    }
  }

  Runtime& rt_;
  const std::function<void(Machine&)>& drawn_;
  std::vector<std::string>* log_;
};

// CPU time of this process so far, in seconds.
double CpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return t.tv_sec + t.tv_nsec / 1e9;
}

// Sends the quit event after `seconds` unless stopped first, so that a test whose events never
// reach the program fails instead of waiting for ever.
class Watchdog {
 public:
  explicit Watchdog(int seconds)
      : thread_([this, seconds](std::stop_token stop) {
          for (int i = 0; i < seconds * 10 && !stop.stop_requested(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
          }
          if (stop.stop_requested()) return;
          fired = true;
          SDL_Event quit{};
          quit.type = SDL_QUIT;
          SDL_PushEvent(&quit);
        }) {}
  std::atomic<bool> fired{false};

 private:
  std::jthread thread_;
};

class WindowTest : public testing::Test {
 protected:
  // The size of the private X server's screen.
  virtual int DesktopWidth() const { return 1400; }
  virtual int DesktopHeight() const { return 900; }

  void SetUp() override {
    std::string error;
    if (!xvfb_.Start(DesktopWidth(), DesktopHeight(), &error)) GTEST_SKIP() << error;
    setenv("DISPLAY", xvfb_.display().c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // The software renderer straight to the window: the same pixels on every machine, and no
    // GL driver loaded (its libraries keep allocations the leak checker would report).
    setenv("SDL_RENDER_DRIVER", "software", 1);
    setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
    dir_.Touch("PANEL.EXE");
    registry_.Add("PANEL.EXE", [this](Runtime& rt) {
      return std::make_unique<PanelProgram>(rt, drawn_, &log_);
    });
  }

  RunOutcome RunInWindow(WindowFrontEnd& window) {
    MachineOptions o;
    o.suite_dir = dir_.path();
    o.front_end = &window;
    o.programs = &registry_;
    o.date = "2026-12-21";
    Machine machine(o);
    machine_ = &machine;
    const Watchdog watchdog(30);
    RunOutcome out = machine.Run("PANEL.EXE");
    machine_ = nullptr;
    EXPECT_FALSE(watchdog.fired) << "the program did not get to the end of its events";
    return out;
  }

  // Runs the next steps each time the program has taken everything before them and the window
  // is about to wait: one after another until one has given the program an event to take. A
  // step that returns false is tried again at the next wait.
  void PlayActions(WindowFrontEnd& window, std::vector<std::function<bool()>> actions) {
    actions_ = std::move(actions);
    window.before_wait = [this] {
      auto queued = [] {
        SDL_PumpEvents();
        return SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0;
      };
      while (next_step_ < actions_.size() && !queued()) {
        if (!actions_[next_step_]()) return;
        ++next_step_;
      }
    };
  }
  // Queues the events of the next step once the program has taken all before them.
  void PlaySteps(WindowFrontEnd& window, std::vector<std::vector<SDL_Event>> steps) {
    std::vector<std::function<bool()>> actions;
    for (const std::vector<SDL_Event>& step : steps) actions.push_back(Push(step));
    PlayActions(window, std::move(actions));
  }
  static std::function<bool()> Push(std::vector<SDL_Event> events) {
    return [events]() mutable {
      for (SDL_Event& e : events) SDL_PushEvent(&e);
      return true;
    };
  }

  SDL_Event KeyDown(SDL_Keycode sym, Uint16 mod = KMOD_NONE) const {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.windowID = window_id_;
    e.key.state = SDL_PRESSED;
    e.key.keysym.sym = sym;
    e.key.keysym.scancode = SDL_GetScancodeFromKey(sym);
    e.key.keysym.mod = mod;
    return e;
  }
  SDL_Event ScancodeDown(SDL_Scancode code) const {
    SDL_Event e = KeyDown(SDLK_UNKNOWN);
    e.key.keysym.scancode = code;
    e.key.keysym.sym = SDL_SCANCODE_TO_KEYCODE(code);
    return e;
  }
  SDL_Event TextInput(const char* utf8) const {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    e.text.windowID = window_id_;
    SDL_strlcpy(e.text.text, utf8, sizeof e.text.text);
    return e;
  }
  // A mouse event at a dot of the screen, given in window pixels as the host sends it.
  SDL_Event Mouse(Uint32 type, int x, int y) const {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      e.motion.windowID = window_id_;
      e.motion.x = x * scale_ + scale_ / 2;
      e.motion.y = y * scale_ + scale_ / 2;
    } else {
      e.button.windowID = window_id_;
      e.button.button = SDL_BUTTON_LEFT;
      e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
      e.button.clicks = 1;
      e.button.x = x * scale_ + scale_ / 2;
      e.button.y = y * scale_ + scale_ / 2;
    }
    return e;
  }

  bool OpenWindow(WindowFrontEnd& window) {
    std::string error;
    if (!window.Open("SIRVEL test", &error)) {
      ADD_FAILURE() << "no window: " << error;
      return false;
    }
    window_id_ = window.window_id();
    scale_ = window.scale();
    return true;
  }
  SDL_Window* Window() const { return SDL_GetWindowFromID(window_id_); }

  tests::XvfbServer xvfb_;
  TempDir dir_;
  ProgramRegistry registry_;
  std::function<void(Machine&)> drawn_;
  std::vector<std::string> log_;
  std::vector<std::function<bool()>> actions_;
  size_t next_step_ = 0;
  Uint32 window_id_ = 0;
  int scale_ = 1;
  Machine* machine_ = nullptr;  // while RunInWindow runs
};

TEST_F(WindowTest, ShowsTheSamePixelsAsTheHeadlessPng) {
  TempDir out;
  HeadlessOptions h;
  h.suite_dir = dir_.path();
  h.program = "PANEL.EXE";
  h.script = "dump panel\nkey ESC\n";
  h.out_dir = out.path();
  h.programs = &registry_;
  ASSERT_EQ(RunHeadless(h).outcome.kind, RunOutcome::Kind::kEnded);
  tests::PngImage png;
  ASSERT_TRUE(tests::ReadPng(out.path() + "/panel.png", &png));
  const std::vector<uint32_t>& headless = png.pixels;

  WindowFrontEnd window;
  ASSERT_TRUE(OpenWindow(window));
  EXPECT_EQ(scale_, 2);  // the largest whole factor for 1400 x 900
  std::vector<uint32_t> shown;
  drawn_ = [&](Machine& m) { shown = window.ReadBackScreen(m); };
  PlaySteps(window, {{KeyDown(SDLK_ESCAPE)}});
  ASSERT_EQ(RunInWindow(window).kind, RunOutcome::Kind::kEnded);

  ASSERT_EQ(shown.size(), headless.size());
  int differing = 0;
  for (size_t i = 0; i < shown.size(); ++i) differing += shown[i] != headless[i];
  EXPECT_EQ(differing, 0);
  // The screen is not empty: the panel's colour and the caption's are there.
  EXPECT_EQ(shown[100 * kScreenWidth + 100], ColourValueRgb(54));
}

TEST_F(WindowTest, KeysTextAndClicksReachTheProgram) {
  WindowFrontEnd window;
  ASSERT_TRUE(OpenWindow(window));
  PlaySteps(window,
            {
                {KeyDown(SDLK_1), KeyDown(SDLK_a, KMOD_LSHIFT), KeyDown(SDLK_F1),
                 KeyDown(SDLK_PAGEDOWN), KeyDown(SDLK_PAGEUP), KeyDown(SDLK_RETURN),
                 KeyDown(SDLK_SPACE), KeyDown(SDLK_BACKSPACE), KeyDown(SDLK_LEFT)},
                // Text from the input method is dropped while Japanese input is off.
                {TextInput("x日")},
                // A quick click: both events in one batch, the press still reaches the program.
                {Mouse(SDL_MOUSEMOTION, 300, 20), Mouse(SDL_MOUSEBUTTONDOWN, 100, 200),
                 Mouse(SDL_MOUSEBUTTONUP, 100, 200)},
                {Mouse(SDL_MOUSEBUTTONDOWN, 639, 399), Mouse(SDL_MOUSEBUTTONUP, 639, 399)},
                {KeyDown(SDLK_F2)},
                // Japanese input on: the text comes in Shift-JIS, one key a character, and
                // printable keys are left to the input method.
                {TextInput("日b"), KeyDown(SDLK_b)},
                {KeyDown(SDLK_ESCAPE)},
            });
  ASSERT_EQ(RunInWindow(window).kind, RunOutcome::Kind::kEnded);
  const std::vector<std::string> expected = {
      "49", "65",   "0 59",          "0 81",          "0 73", "13",      "32",
      "8",  "0 75", "click 100,200", "click 639,399", "0 60", "147 250", "98",
  };
  EXPECT_EQ(log_, expected);
}

TEST_F(WindowTest, ClosingTheWindowShutsTheSuiteDown) {
  WindowFrontEnd window;
  ASSERT_TRUE(OpenWindow(window));
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  PlaySteps(window, {{KeyDown(SDLK_x)}, {quit}});
  EXPECT_EQ(RunInWindow(window).kind, RunOutcome::Kind::kShutdown);
  EXPECT_EQ(log_, std::vector<std::string>{"120"});
}

TEST_F(WindowTest, WaitingForAKeyCostsLittleCpu) {
  WindowFrontEnd window;
  ASSERT_TRUE(OpenWindow(window));
  double share = -1;
  // The program runs on this thread; another one measures and then closes the window.
  std::jthread meter([&share] {
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    const double start = CpuSeconds();
    std::this_thread::sleep_for(std::chrono::seconds(2));
    share = (CpuSeconds() - start) / 2;
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
  });
  EXPECT_EQ(RunInWindow(window).kind, RunOutcome::Kind::kShutdown);
  meter.join();
  ASSERT_GE(share, 0);
  RecordProperty("idle_cpu_percent", std::to_string(share * 100));
  std::printf("idle CPU while waiting for a key: %.2f %% of one core\n", share * 100);
  EXPECT_LT(share, 0.05);
}

// The window's own keys: full screen and Japanese input; none of them reaches the program, and
// the program's own switching of Japanese input goes on working beside them.
TEST_F(WindowTest, TheWindowsOwnKeysStayWithTheWindow) {
  WindowFrontEnd window;
  ASSERT_TRUE(OpenWindow(window));
  std::vector<std::string> states;  // Japanese input, full screen and the caption, step by step
  auto note = [&] {
    states.push_back(std::string(machine_->kanji_input() ? "kanji" : "-") + " " +
                     (window.full_screen() ? "full" : "window") + " " +
                     SDL_GetWindowTitle(Window()));
    return true;
  };
  auto then_note = [&](std::vector<SDL_Event> events) {
    return std::vector<std::function<bool()>>{Push(std::move(events)), note};
  };
  std::vector<std::function<bool()>> actions;
  const std::vector<std::vector<SDL_Event>> steps = {
      {KeyDown(SDLK_SPACE, KMOD_LCTRL)},
      {KeyDown(SDLK_SPACE, KMOD_RCTRL)},
      {ScancodeDown(SDL_SCANCODE_INTERNATIONAL4)},  // Henkan
      {KeyDown(SDLK_F2)},  // the program switches it on: it is on already, and stays so
      {ScancodeDown(SDL_SCANCODE_LANG5)},  // Zenkaku/Hankaku
      {KeyDown(SDLK_F11)},
      {KeyDown(SDLK_F11)},
      {KeyDown(SDLK_RETURN, KMOD_LALT)},
      {KeyDown(SDLK_KP_ENTER, KMOD_RALT)},
  };
  for (const auto& step : steps) {
    for (auto& a : then_note(step)) actions.push_back(std::move(a));
  }
  actions.push_back(Push({KeyDown(SDLK_ESCAPE)}));
  PlayActions(window, std::move(actions));
  ASSERT_EQ(RunInWindow(window).kind, RunOutcome::Kind::kEnded);
  const std::vector<std::string> expected = {
      "kanji window SIRVEL test — 日本語入力",
      "- window SIRVEL test",
      "kanji window SIRVEL test — 日本語入力",
      "kanji window SIRVEL test — 日本語入力",
      "- window SIRVEL test",
      "- full SIRVEL test",
      "- window SIRVEL test",
      "- full SIRVEL test",
      "- window SIRVEL test",
  };
  EXPECT_EQ(states, expected);
  EXPECT_EQ(log_, std::vector<std::string>{"0 60"});  // F2 only
}

// Without a sound device a beep is seen instead: the window's edge flashes light for a moment,
// and the missing device is said once.
TEST_F(WindowTest, WithoutSoundABeepFlashesTheEdge) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  WindowFrontEnd window;
  ASSERT_TRUE(OpenWindow(window));
  std::vector<uint32_t> corner;  // the window's top left pixel, step by step
  auto look = [&] {
    corner.push_back(window.ReadBackWindow(*machine_).At(0, 0));
    return true;
  };
  testing::internal::CaptureStdout();
  PlayActions(window, {look, Push({KeyDown(SDLK_F2)}), look,
                       [] {
                         SDL_Delay(BeepFlash::kLitMs + 50);
                         return true;
                       },
                       look, Push({KeyDown(SDLK_F2)}), Push({KeyDown(SDLK_ESCAPE)})});
  ASSERT_EQ(RunInWindow(window).kind, RunOutcome::Kind::kEnded);
  const std::string said = testing::internal::GetCapturedStdout();
  const uint32_t lit = 0xE0E0E0, unlit = corner.empty() ? 0 : corner[0];
  EXPECT_EQ(corner, (std::vector<uint32_t>{unlit, lit, unlit}));
  EXPECT_NE(unlit, lit);
  EXPECT_EQ(said, "no sound device: a beep flashes the window's edge instead\n");
}

class LargeDesktopWindowTest : public WindowTest {
 protected:
  int DesktopWidth() const override { return 1920; }
  int DesktopHeight() const override { return 1080; }

  // Clicks with the X server's own pointer at a pixel of the window. Its place is asked of the
  // X server: without a window manager a full-screen window stays where it was, whatever SDL
  // says.
  bool ClickAt(int window_x, int window_y) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(Window(), &info) || info.subsystem != SDL_SYSWM_X11) {
      ADD_FAILURE() << "not an X11 window";
      return true;
    }
    const std::string cmd = "xdotool mousemove --window " +
                            std::to_string(static_cast<unsigned long>(info.info.x11.window)) +
                            " --sync " + std::to_string(window_x) + " " + std::to_string(window_y) +
                            " click 1";
    EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
    return true;
  }
  // A step that holds the next ones back until the program has written `n` lines.
  std::function<bool()> UntilLogged(size_t n) {
    return [this, n] { return log_.size() >= n; };
  }
};

// The window opens at the largest whole factor that fits the desktop; made smaller, or full
// screen, it shows the screen centred at the factor that fits, with black around, and the
// real pointer still lands on the dots it is over.
TEST_F(LargeDesktopWindowTest, ThePictureIsCentredAndThePointerFollowsIt) {
  if (std::system("command -v xdotool >/dev/null 2>&1") != 0) {
    GTEST_SKIP() << "xdotool is not installed";
  }
  WindowFrontEnd window;
  ASSERT_TRUE(OpenWindow(window));
  int w = 0, h = 0;
  SDL_GetWindowSize(Window(), &w, &h);
  EXPECT_EQ(w, 1280);
  EXPECT_EQ(h, 800);
  EXPECT_TRUE(SDL_GetWindowFlags(Window()) & SDL_WINDOW_RESIZABLE);

  const uint32_t panel = ColourValueRgb(54);
  std::vector<std::string> seen;
  // Where the picture stands in the window now, and whether it is whole and black around.
  auto look = [&] {
    const WindowFrontEnd::WindowPixels shot = window.ReadBackWindow(*machine_);
    const int s = window.scale();
    const int x0 = (shot.width - 640 * s) / 2, y0 = (shot.height - 400 * s) / 2;
    const std::vector<uint32_t> dots = window.ReadBackScreen(*machine_);
    const bool sharp = std::find(dots.begin(), dots.end(), WindowFrontEnd::kBlurred) == dots.end();
    const bool black_around = x0 > 0 && (shot.At(0, 0) == 0 && shot.At(x0 - 1, y0) == 0 &&
                                         shot.At(shot.width - 1, shot.height - 1) == 0);
    seen.push_back(std::to_string(shot.width) + "x" + std::to_string(shot.height) + " " +
                   std::to_string(s) + "x at " + std::to_string(x0) + "," + std::to_string(y0) +
                   (sharp ? " sharp" : " blurred") + (black_around ? " black around" : "") +
                   (shot.At(x0 + 100 * s, y0 + 100 * s) == panel ? " panel" : ""));
    return true;
  };
  PlayActions(window, {
                          look,
                          [&] {
                            SDL_SetWindowSize(Window(), 1000, 700);
                            return true;
                          },
                          look,
                          [&] { return ClickAt(180 + 100, 150 + 200); },
                          UntilLogged(1),
                          // On the black around the picture a press is nobody's.
                          [&] { return ClickAt(50, 40); },
                          [&] { return ClickAt(180 + 639, 150 + 399); },
                          UntilLogged(2),
                          Push({KeyDown(SDLK_F11)}),
                          look,
                          [&] { return ClickAt(320 + 2 * 300 + 1, 140 + 2 * 20 + 1); },
                          UntilLogged(3),
                          Push({KeyDown(SDLK_F11)}),
                          look,
                          Push({KeyDown(SDLK_ESCAPE)}),
                      });
  EXPECT_EQ(RunInWindow(window).kind, RunOutcome::Kind::kEnded);
  const std::vector<std::string> expected_seen = {
      "1280x800 2x at 0,0 sharp panel",
      "1000x700 1x at 180,150 sharp black around panel",
      "1920x1080 2x at 320,140 sharp black around panel",
      "1000x700 1x at 180,150 sharp black around panel",
  };
  EXPECT_EQ(seen, expected_seen);
  const std::vector<std::string> expected_log = {"click 100,200", "click 639,399", "click 300,20"};
  EXPECT_EQ(log_, expected_log);
}

}  // namespace
}  // namespace sirvel
