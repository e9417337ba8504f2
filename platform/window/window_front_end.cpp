#include "platform/window/window_front_end.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/errors.h"
#include "platform/machine/machine.h"
#include "platform/screen/screen_image.h"
#include "platform/text/sjis.h"
#include "platform/window/beep_flash.h"
#include "platform/window/beeper.h"
#include "platform/window/key_map.h"
#include "platform/window/layout.h"
#include "platform/window/stderr_muted.h"

namespace sirvel {
namespace {

// A screen reads keys and the mouse in turn, so it may take a round or two of polls to see
// what was fed last; once this many polls in a row found nothing new, it is waiting, and so
// may the front end, for the host's next event.
constexpr int kQuietPollsBeforeWait = 4;
// A screen that reads keys only never reads the mouse: a click's release is let go after this
// many key polls all the same.
constexpr int kReleaseAfterKeyPolls = 2;
// The beep's flash: a light frame over the window's edge, this many dots wide.
constexpr int kFlashDots = 3;
constexpr Uint8 kFlashGrey = 0xE0;
// Shown after the title while Japanese input is on.
constexpr char kKanjiCaption[] = " — 日本語入力";

// Splits UTF-8 text into its characters.
std::vector<std::string> Utf8Chars(const char* text) {
  std::vector<std::string> chars;
  for (const char* p = text; *p;) {
    const unsigned char c = static_cast<unsigned char>(*p);
    size_t n = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
    n = std::min(n, std::char_traits<char>::length(p));
    chars.emplace_back(p, n);
    p += n;
  }
  return chars;
}

}  // namespace

struct WindowFrontEnd::Impl {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;
  bool sdl_video = false;
  std::unique_ptr<Beeper> beeper;  // null once there turned out to be no sound
  bool no_sound_said = false;
  BeepFlash flash;
  std::string title;

  // What the window shows now, so that a poll redraws only after a change.
  uint64_t shown_graphics = ~uint64_t{0};
  uint64_t shown_text = ~uint64_t{0};
  bool shown_lit = false;
  bool redraw = true;
  bool text_input = false;
  int pointer_shown = -1;  // the host pointer follows the driver's pointer; -1 not set yet
  int quiet_polls = 0;
  size_t keys_left = 0;  // keys in the machine's buffer when the last poll returned
  int windowed_w = kScreenWidth, windowed_h = kScreenHeight;  // the size before full screen

  // A press stays down until the program has read the mouse once, so that a quick click
  // between two polls is not lost; the release and the events behind it wait in SDL's queue
  // meanwhile.
  bool press_unseen = false;
  long press_mark = 0;  // the mouse's state_polls when the press was fed
  int key_polls_since_press = 0;
  // The buttons (left, right) pressed on the picture: a press on the black around it is not
  // the machine's, and neither is its release.
  bool fed_down[2] = {false, false};

  ~Impl() {
    if (texture) SDL_DestroyTexture(texture);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    beeper.reset();
    if (sdl_video) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  PictureRect Picture() const {
    int w = kScreenWidth, h = kScreenHeight;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    return FitPicture(w, h);
  }

  // The mouse's events come in window coordinates.
  bool MouseDot(int window_x, int window_y, int* x, int* y) const {
    int w = kScreenWidth, h = kScreenHeight;
    SDL_GetWindowSize(window, &w, &h);
    return DotAt(FitPicture(w, h), window_x, window_y, x, y);
  }

  void Draw(Machine& machine, bool lit) {
    const std::vector<uint32_t> pixels = ComposeScreen(machine.graphics(), machine.text());
    SDL_UpdateTexture(texture, nullptr, pixels.data(), kScreenWidth * sizeof(uint32_t));
    const PictureRect p = Picture();
    const Uint8 around = lit ? kFlashGrey : 0;
    SDL_SetRenderDrawColor(renderer, around, around, around, 255);
    SDL_RenderClear(renderer);
    const SDL_Rect picture{p.x, p.y, p.width(), p.height()};
    SDL_RenderCopy(renderer, texture, nullptr, &picture);
    if (lit) {
      // Where the picture fills the window there is no black around it to light up: the frame
      // is drawn over the picture's edge.
      int w = 0, h = 0;
      SDL_GetRendererOutputSize(renderer, &w, &h);
      const int t = kFlashDots * p.scale;
      const SDL_Rect frame[] = {{0, 0, w, t}, {0, h - t, w, t}, {0, 0, t, h}, {w - t, 0, t, h}};
      SDL_RenderFillRects(renderer, frame, 4);
    }
    shown_graphics = machine.graphics().generation();
    shown_text = machine.text().generation();
    shown_lit = lit;
    redraw = false;
  }

  void PresentIfChanged(Machine& machine) {
    const bool lit = flash.Lit(SDL_GetTicks());
    if (!redraw && lit == shown_lit && shown_graphics == machine.graphics().generation() &&
        shown_text == machine.text().generation()) {
      return;
    }
    Draw(machine, lit);
    SDL_RenderPresent(renderer);
  }

  void SyncHostState(Machine& machine) {
    if (machine.kanji_input() != text_input) {
      text_input = machine.kanji_input();
      if (text_input) {
        SDL_StartTextInput();
      } else {
        SDL_StopTextInput();
      }
      SDL_SetWindowTitle(window, (title + (text_input ? kKanjiCaption : "")).c_str());
    }
    const int shown = machine.mouse().pointer_visible ? 1 : 0;
    if (shown != pointer_shown) {
      pointer_shown = shown;
      SDL_ShowCursor(shown ? SDL_ENABLE : SDL_DISABLE);
    }
  }

  // Has the program read the mouse since the press was fed? A screen that reads keys only
  // never does: a few of its key polls count as seeing it.
  void NotePressSeen(Machine& machine, PollReason reason) {
    if (!press_unseen) return;
    if (reason == PollReason::kKey) ++key_polls_since_press;
    if (machine.mouse().state_polls > press_mark || key_polls_since_press > kReleaseAfterKeyPolls) {
      press_unseen = false;
    }
  }

  void ToggleFullScreen() {
    const bool full = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    if (!full) SDL_GetWindowSize(window, &windowed_w, &windowed_h);
    SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    // Without a window manager nobody gives the window its old size back.
    if (full) SDL_SetWindowSize(window, windowed_w, windowed_h);
    redraw = true;
  }

  void HandleKey(Machine& machine, const SDL_KeyboardEvent& key) {
    switch (HostKeyFor(key.keysym)) {
      case HostKey::kFullScreen:
        if (!key.repeat) ToggleFullScreen();
        return;
      case HostKey::kKanjiInput:
        // The same switch as the programs' own: whichever came last holds.
        if (!key.repeat) machine.SetKanjiInput(!machine.kanji_input());
        return;
      case HostKey::kNone:
        machine.keyboard().Push(KeyTextFor(key.keysym, text_input));
        return;
    }
  }

  // Feeds one event into the machine. False when the event has to wait (a release behind a
  // press the program has not seen yet).
  bool Handle(Machine& machine, const SDL_Event& e) {
    MouseDriver& mouse = machine.mouse();
    switch (e.type) {
      case SDL_QUIT:
        throw ShutdownRequest{};
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_CLOSE) throw ShutdownRequest{};
        if (e.window.event == SDL_WINDOWEVENT_EXPOSED ||
            e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
          redraw = true;
        }
        return true;
      case SDL_KEYDOWN:
        HandleKey(machine, e.key);
        return true;
      case SDL_TEXTINPUT:
        if (!text_input) return true;
        for (const std::string& ch : Utf8Chars(e.text.text)) {
          const Text sjis = Utf8ToSjis(ch);
          if (sjis == "?" && ch != "?") continue;  // no Shift-JIS form
          machine.keyboard().Push(sjis);
        }
        return true;
      case SDL_MOUSEMOTION: {
        // Off the picture the pointer stays at its edge, as it would at the screen's.
        int x = 0, y = 0;
        MouseDot(e.motion.x, e.motion.y, &x, &y);
        mouse.MoveTo(x, y);
        return true;
      }
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: {
        const bool down = e.type == SDL_MOUSEBUTTONDOWN;
        if (e.button.button != SDL_BUTTON_LEFT && e.button.button != SDL_BUTTON_RIGHT) return true;
        const int b = e.button.button == SDL_BUTTON_LEFT ? 0 : 1;
        int x = 0, y = 0;
        const bool on_picture = MouseDot(e.button.x, e.button.y, &x, &y);
        if (down ? !on_picture : !fed_down[b]) return true;
        if (!down && press_unseen) return false;
        mouse.MoveTo(x, y);
        if (b == 0) {
          mouse.SetLeft(down);
        } else {
          mouse.SetRight(down);
        }
        fed_down[b] = down;
        if (down) {
          press_unseen = true;
          press_mark = mouse.state_polls;
          key_polls_since_press = 0;
        }
        return true;
      }
      default:
        return true;
    }
  }

  // Feeds the queued events; true if any was taken. Stops at a release that has to wait.
  bool Drain(Machine& machine) {
    bool any = false;
    SDL_PumpEvents();
    SDL_Event e;
    while (SDL_PeepEvents(&e, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1) {
      if (!Handle(machine, e)) break;
      SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT);
      any = true;
    }
    return any;
  }

  // How long the front end may wait for the host: until the next thing that must be timed (a
  // flash to end, the sound device to close), or -1 for as long as it takes.
  int WaitMs() const {
    const int flash_ms = flash.MsToNextChange(SDL_GetTicks());
    const int beeper_ms = beeper ? beeper->MsToIdleClose() : -1;
    if (flash_ms < 0) return beeper_ms;
    if (beeper_ms < 0) return flash_ms;
    return std::min(flash_ms, beeper_ms);
  }

  void SayNoSound() {
    if (no_sound_said) return;
    no_sound_said = true;
    std::printf("no sound device: a beep flashes the window's edge instead\n");
    std::fflush(stdout);
  }
};

WindowFrontEnd::WindowFrontEnd() : impl_(std::make_unique<Impl>()) {}

WindowFrontEnd::~WindowFrontEnd() = default;

bool WindowFrontEnd::ConnectDisplay(std::string* error) {
  Impl& w = *impl_;
  if (w.sdl_video) return true;
  // Without a window system SDL would fall back on a driver that shows nothing (offscreen,
  // dummy) and run on unseen. A driver the user chose stays the user's choice.
  const char* chosen_driver = std::getenv("SDL_VIDEODRIVER");
  const bool driver_chosen = chosen_driver && *chosen_driver;
  const char* x_display = std::getenv("DISPLAY");
  const char* wayland_display = std::getenv("WAYLAND_DISPLAY");
  const bool has_x = x_display && *x_display, has_wayland = wayland_display && *wayland_display;
  if (!driver_chosen && !has_x && !has_wayland) {
    if (error) *error = "neither DISPLAY nor WAYLAND_DISPLAY is set";
    return false;
  }
  {
    // The drivers tried on the way print their own complaints; the reason is told below.
    StderrMuted quiet;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      if (error) *error = SDL_GetError();
      return false;
    }
  }
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  if (!driver_chosen && (driver == "offscreen" || driver == "dummy")) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (error) {
      *error = std::string("cannot reach the display ") +
               (has_x ? std::string("DISPLAY=") + x_display : std::string()) +
               (has_x && has_wayland ? " nor " : "") +
               (has_wayland ? std::string("WAYLAND_DISPLAY=") + wayland_display : std::string());
    }
    return false;
  }
  w.sdl_video = true;
  return true;
}

bool WindowFrontEnd::Open(const std::string& title, std::string* error) {
  Impl& w = *impl_;
  w.title = title;
  if (!ConnectDisplay(error)) return false;
  w.beeper = std::make_unique<Beeper>();

  SDL_Rect usable{0, 0, kScreenWidth, kScreenHeight};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) SDL_GetDisplayBounds(0, &usable);
  const int scale = OpeningScale(usable.w, usable.h);
  w.window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                              kScreenWidth * scale, kScreenHeight * scale, SDL_WINDOW_RESIZABLE);
  if (!w.window) {
    if (error) *error = SDL_GetError();
    return false;
  }
  // Smaller than the screen, a window would cut dots off.
  SDL_SetWindowMinimumSize(w.window, kScreenWidth, kScreenHeight);
  w.renderer = SDL_CreateRenderer(w.window, -1, SDL_RENDERER_ACCELERATED);
  if (!w.renderer) w.renderer = SDL_CreateRenderer(w.window, -1, SDL_RENDERER_SOFTWARE);
  if (!w.renderer) {
    if (error) *error = SDL_GetError();
    return false;
  }
  // Whole factors only, so nothing is smoothed; the picture is placed by FitPicture.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  w.texture = SDL_CreateTexture(w.renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                                kScreenWidth, kScreenHeight);
  if (!w.texture) {
    if (error) *error = SDL_GetError();
    return false;
  }
  // Typed text comes from the input method only while Japanese input is on.
  SDL_StopTextInput();
  w.text_input = false;
  return true;
}

int WindowFrontEnd::scale() const {
  return impl_->renderer ? impl_->Picture().scale : 1;
}

bool WindowFrontEnd::full_screen() const {
  return impl_->window && (SDL_GetWindowFlags(impl_->window) & SDL_WINDOW_FULLSCREEN_DESKTOP);
}

uint32_t WindowFrontEnd::window_id() const {
  return impl_->window ? SDL_GetWindowID(impl_->window) : 0;
}

void WindowFrontEnd::Poll(Machine& machine, PollReason reason) {
  Impl& w = *impl_;
  w.SyncHostState(machine);
  w.PresentIfChanged(machine);
  if (w.beeper) w.beeper->CloseWhenIdle();
  w.NotePressSeen(machine, reason);
  // Keys taken since the last poll: the program is still at the keys fed before, and its
  // next poll may come before it takes the rest. Keys that stay untaken are left for later by
  // a screen that reads only the mouse (waiting for a release), which may well wait.
  const bool keys_taken = machine.keyboard().Size() < w.keys_left;
  const bool fed = w.Drain(machine);
  w.keys_left = machine.keyboard().Size();
  if (fed || keys_taken) {
    w.quiet_polls = 0;
    return;
  }
  // A press the program has not read yet: its next poll comes at once and sees it, and a
  // release that came meanwhile must stay queued, so there is nothing to wait for.
  if (w.press_unseen) return;
  if (++w.quiet_polls < kQuietPollsBeforeWait) return;
  if (before_wait) before_wait();
  // Nothing for the program: sleep until the host has an event, or until something timed.
  const int wait_ms = w.WaitMs();
  if (wait_ms < 0) {
    SDL_WaitEvent(nullptr);
  } else {
    SDL_WaitEventTimeout(nullptr, wait_ms);
  }
  if (w.Drain(machine)) w.quiet_polls = 0;
  w.keys_left = machine.keyboard().Size();
  w.SyncHostState(machine);
  w.PresentIfChanged(machine);
}

void WindowFrontEnd::Beep(Machine&) {
  Impl& w = *impl_;
  if (w.beeper && w.beeper->Beep()) return;
  w.beeper.reset();
  w.SayNoSound();
  w.flash.Beep(SDL_GetTicks());
}

void WindowFrontEnd::KanjiInput(Machine& machine, bool) {
  impl_->SyncHostState(machine);
}

WindowFrontEnd::WindowPixels WindowFrontEnd::ReadBackWindow(Machine& machine) {
  Impl& w = *impl_;
  w.Draw(machine, w.flash.Lit(SDL_GetTicks()));
  WindowPixels out;
  SDL_GetRendererOutputSize(w.renderer, &out.width, &out.height);
  out.pixels.resize(static_cast<size_t>(out.width) * out.height);
  SDL_RenderReadPixels(w.renderer, nullptr, SDL_PIXELFORMAT_RGB888, out.pixels.data(),
                       out.width * static_cast<int>(sizeof(uint32_t)));
  for (uint32_t& p : out.pixels) p &= 0xFFFFFF;
  SDL_RenderPresent(w.renderer);
  return out;
}

std::vector<uint32_t> WindowFrontEnd::ReadBackScreen(Machine& machine) {
  const WindowPixels window = ReadBackWindow(machine);
  const PictureRect p = FitPicture(window.width, window.height);
  const int s = p.scale;
  std::vector<uint32_t> dots(static_cast<size_t>(kScreenWidth) * kScreenHeight);
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) {
      // Every pixel of the dot's block must agree: a blurred scaling reads as kBlurred.
      const int x0 = p.x + x * s, y0 = p.y + y * s;
      if (x0 < 0 || y0 < 0 || x0 + s > window.width || y0 + s > window.height) {
        dots[y * kScreenWidth + x] = kBlurred;  // cut off by a window too small
        continue;
      }
      const uint32_t first = window.At(x0, y0);
      uint32_t dot = first;
      for (int py = y0; py < y0 + s; ++py) {
        for (int px = x0; px < x0 + s; ++px) {
          if (window.At(px, py) != first) dot = kBlurred;
        }
      }
      dots[y * kScreenWidth + x] = dot;
    }
  }
  return dots;
}

}  // namespace sirvel
