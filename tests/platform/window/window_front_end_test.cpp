// The window front end under a private X server: what the window shows against the headless
// PNG of the same screen, and keys, text and clicks made up as SDL events reaching a program.
#include "platform/window/window_front_end.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <png.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <vector>

#include "platform/headless/headless_front_end.h"
#include "platform/runtime.h"
#include "platform/screen/glyphs.h"
#include "platform/screen/screen_image.h"
#include "tests/platform/window/xvfb_server.h"
#include "tests/support/temp_dir.h"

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
  // `drawn` is called once the screen stands, `idle` whenever no key was waiting.
  PanelProgram(Runtime& rt, const std::function<void(Machine&)>& drawn,
               const std::function<void(Machine&)>& idle, std::vector<std::string>* log)
      : rt_(rt), drawn_(drawn), idle_(idle), log_(log) {}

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
      if (k.empty()) {
        if (idle_) idle_(rt_.machine());
        continue;
      }
      if (k == key::Extended(key::kF2)) {
        rt_.machine().SetKanjiInput(true);
        rt_.Beep();  // through the sound device (SDL's dummy one here)
      }
      if (k == Text(1, key::kEsc)) rt_.EndProgram();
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
  const std::function<void(Machine&)>& idle_;
  std::vector<std::string>* log_;
};

bool ReadPng(const std::string& path, std::vector<uint32_t>* pixels) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
  image.format = PNG_FORMAT_RGB;
  std::vector<uint8_t> buffer(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, buffer.data(), 0, nullptr)) return false;
  if (image.width != kScreenWidth || image.height != kScreenHeight) return false;
  pixels->clear();
  for (size_t i = 0; i + 2 < buffer.size(); i += 3) {
    pixels->push_back((buffer[i] << 16) | (buffer[i + 1] << 8) | buffer[i + 2]);
  }
  return true;
}

// CPU time of this process so far, in seconds.
double CpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return t.tv_sec + t.tv_nsec / 1e9;
}

class WindowTest : public testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    if (!xvfb_.Start(1400, 900, &error)) GTEST_SKIP() << error;
    setenv("DISPLAY", xvfb_.display().c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // The software renderer straight to the window: the same pixels on every machine, and no
    // GL driver loaded (its libraries keep allocations the leak checker would report).
    setenv("SDL_RENDER_DRIVER", "software", 1);
    setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
    dir_.Touch("PANEL.EXE");
    registry_.Add("PANEL.EXE", [this](Runtime& rt) {
      return std::make_unique<PanelProgram>(rt, drawn_, idle_, &log_);
    });
  }

  RunOutcome RunInWindow(WindowFrontEnd& window) {
    MachineOptions o;
    o.suite_dir = dir_.path();
    o.front_end = &window;
    o.programs = &registry_;
    o.date = "2026-12-21";
    Machine machine(o);
    return machine.Run("PANEL.EXE");
  }

  // Queues the events of the next step once the program has taken all before them.
  void PlaySteps(std::vector<std::vector<SDL_Event>> steps) {
    steps_ = std::move(steps);
    idle_ = [this](Machine&) {
      SDL_PumpEvents();
      if (next_step_ >= steps_.size()) return;
      if (SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) return;
      for (SDL_Event e : steps_[next_step_]) SDL_PushEvent(&e);
      ++next_step_;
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

  tests::XvfbServer xvfb_;
  TempDir dir_;
  ProgramRegistry registry_;
  std::function<void(Machine&)> drawn_, idle_;
  std::vector<std::string> log_;
  std::vector<std::vector<SDL_Event>> steps_;
  size_t next_step_ = 0;
  Uint32 window_id_ = 0;
  int scale_ = 1;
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
  std::vector<uint32_t> headless;
  ASSERT_TRUE(ReadPng(out.path() + "/panel.png", &headless));

  WindowFrontEnd window;
  ASSERT_TRUE(OpenWindow(window));
  EXPECT_EQ(scale_, 2);  // the largest whole factor for 1400 x 900
  std::vector<uint32_t> shown;
  drawn_ = [&](Machine& m) { shown = window.ReadBackScreen(m); };
  PlaySteps({{KeyDown(SDLK_ESCAPE)}});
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
  PlaySteps({
      {KeyDown(SDLK_1), KeyDown(SDLK_a, KMOD_LSHIFT), KeyDown(SDLK_F1), KeyDown(SDLK_PAGEDOWN),
       KeyDown(SDLK_PAGEUP), KeyDown(SDLK_RETURN), KeyDown(SDLK_SPACE), KeyDown(SDLK_BACKSPACE),
       KeyDown(SDLK_LEFT)},
      // Text from the input method is dropped while Japanese input is off.
      {TextInput("x日")},
      // A quick click: both events in one batch, the press still reaches the program.
      {Mouse(SDL_MOUSEMOTION, 300, 20), Mouse(SDL_MOUSEBUTTONDOWN, 100, 200),
       Mouse(SDL_MOUSEBUTTONUP, 100, 200)},
      {Mouse(SDL_MOUSEBUTTONDOWN, 639, 399), Mouse(SDL_MOUSEBUTTONUP, 639, 399)},
      {KeyDown(SDLK_F2)},
      // Japanese input on: the text comes in Shift-JIS, one key a character, and printable
      // keys are left to the input method.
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
  PlaySteps({{KeyDown(SDLK_x)}, {quit}});
  EXPECT_EQ(RunInWindow(window).kind, RunOutcome::Kind::kShutdown);
  EXPECT_EQ(log_, std::vector<std::string>{"120"});
}

TEST_F(WindowTest, WaitingForAKeyCostsLittleCpu) {
  WindowFrontEnd window;
  ASSERT_TRUE(OpenWindow(window));
  double start_cpu = 0;
  Uint32 start_ms = 0;
  double share = -1;
  idle_ = [&](Machine&) {
    if (share >= 0) return;
    const Uint32 now = SDL_GetTicks();
    if (start_ms == 0) {
      start_ms = now;
      start_cpu = CpuSeconds();
      return;
    }
    if (now - start_ms < 2000) return;
    share = (CpuSeconds() - start_cpu) / ((now - start_ms) / 1000.0);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
  };
  EXPECT_EQ(RunInWindow(window).kind, RunOutcome::Kind::kShutdown);
  ASSERT_GE(share, 0);
  RecordProperty("idle_cpu_percent", std::to_string(share * 100));
  std::printf("idle CPU while waiting for a key: %.2f %% of one core\n", share * 100);
  EXPECT_LT(share, 0.05);
}

}  // namespace
}  // namespace sirvel
