#include "platform/window/key_map.h"

#include <gtest/gtest.h>

#include "platform/io/keyboard.h"

namespace sirvel {
namespace {

SDL_Keysym Key(SDL_Keycode sym, Uint16 mod = KMOD_NONE) {
  SDL_Keysym k{};
  k.sym = sym;
  k.scancode = SDL_GetScancodeFromKey(sym);
  k.mod = mod;
  return k;
}

// A key as a layout gives it: where the key is and what the layout makes of it.
SDL_Keysym KeyAt(SDL_Scancode code, SDL_Keycode sym, Uint16 mod = KMOD_NONE) {
  SDL_Keysym k{};
  k.scancode = code;
  k.sym = sym;
  k.mod = mod;
  return k;
}

TEST(KeyMap, SpecialKeysGiveTheProgramsCodes) {
  struct Case {
    SDL_Keycode sym;
    Text text;
  } cases[] = {
      {SDLK_F1, keys::Extended(59)},
      {SDLK_F6, keys::Extended(64)},
      {SDLK_F10, keys::Extended(68)},
      {SDLK_PAGEUP, keys::Extended(73)},
      {SDLK_PAGEDOWN, keys::Extended(81)},
      {SDLK_HOME, keys::Extended(71)},
      {SDLK_END, keys::Extended(79)},
      {SDLK_INSERT, keys::Extended(82)},
      {SDLK_DELETE, keys::Extended(83)},
      {SDLK_UP, keys::Extended(72)},
      {SDLK_LEFT, keys::Extended(75)},
      {SDLK_RIGHT, keys::Extended(77)},
      {SDLK_DOWN, keys::Extended(80)},
      {SDLK_RETURN, "\r"},
      {SDLK_KP_ENTER, "\r"},
      {SDLK_BACKSPACE, "\b"},
      {SDLK_ESCAPE, "\x1b"},
      {SDLK_F11, ""},
      {SDLK_TAB, ""},
      {SDLK_LSHIFT, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(KeyTextFor(Key(c.sym), false), c.text) << SDL_GetKeyName(c.sym);
    // The same with the input method on: these keys never come as text.
    EXPECT_EQ(KeyTextFor(Key(c.sym), true), c.text) << SDL_GetKeyName(c.sym);
  }
}

TEST(KeyMap, PrintableKeysWithoutTheInputMethod) {
  struct Case {
    SDL_Keycode sym;
    Uint16 mod;
    Text text;
  } cases[] = {
      {SDLK_SPACE, KMOD_NONE, " "},
      {SDLK_a, KMOD_NONE, "a"},
      {SDLK_a, KMOD_LSHIFT, "A"},
      {SDLK_y, KMOD_CAPS, "Y"},
      {SDLK_y, KMOD_CAPS | KMOD_RSHIFT, "y"},
      {SDLK_5, KMOD_NONE, "5"},
      {SDLK_5, KMOD_LSHIFT, "%"},
      {SDLK_PERIOD, KMOD_NONE, "."},
      {SDLK_SLASH, KMOD_RSHIFT, "?"},
      {SDLK_KP_7, KMOD_NONE, "7"},
      {SDLK_KP_PERIOD, KMOD_NONE, "."},
      {SDLK_c, KMOD_LCTRL, ""},
      {SDLK_x, KMOD_LALT, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(KeyTextFor(Key(c.sym, c.mod), false), c.text) << SDL_GetKeyName(c.sym);
    // With the input method on, the characters come as text events instead.
    EXPECT_EQ(KeyTextFor(Key(c.sym, c.mod), true), "") << SDL_GetKeyName(c.sym);
  }
}

TEST(KeyMap, TheWindowKeepsItsOwnKeys) {
  struct Case {
    const char* what;
    SDL_Keysym key;
    HostKey host;
  } cases[] = {
      {"F11", Key(SDLK_F11), HostKey::kFullScreen},
      {"Alt+Enter", Key(SDLK_RETURN, KMOD_LALT), HostKey::kFullScreen},
      {"Alt+keypad Enter", Key(SDLK_KP_ENTER, KMOD_RALT), HostKey::kFullScreen},
      {"Enter", Key(SDLK_RETURN), HostKey::kNone},
      {"Ctrl+Enter", Key(SDLK_RETURN, KMOD_LCTRL), HostKey::kNone},
      {"F10", Key(SDLK_F10), HostKey::kNone},
      {"Ctrl+Space", Key(SDLK_SPACE, KMOD_LCTRL), HostKey::kKanjiInput},
      {"right Ctrl+Space", Key(SDLK_SPACE, KMOD_RCTRL), HostKey::kKanjiInput},
      {"Space", Key(SDLK_SPACE), HostKey::kNone},
      {"Shift+Space", Key(SDLK_SPACE, KMOD_LSHIFT), HostKey::kNone},
      {"Henkan", KeyAt(SDL_SCANCODE_INTERNATIONAL4, SDLK_UNKNOWN), HostKey::kKanjiInput},
      {"Zenkaku/Hankaku as LANG5", KeyAt(SDL_SCANCODE_LANG5, SDLK_UNKNOWN), HostKey::kKanjiInput},
      {"Zenkaku/Hankaku on a Japanese layout",
       KeyAt(SDL_SCANCODE_GRAVE, SDL_SCANCODE_TO_KEYCODE(SDL_SCANCODE_UNKNOWN)),
       HostKey::kKanjiInput},
      {"backquote on a US layout", KeyAt(SDL_SCANCODE_GRAVE, SDLK_BACKQUOTE), HostKey::kNone},
      {"tilde on a US layout", KeyAt(SDL_SCANCODE_GRAVE, SDLK_BACKQUOTE, KMOD_LSHIFT),
       HostKey::kNone},
      {"caret on a German layout", KeyAt(SDL_SCANCODE_GRAVE, SDLK_CARET), HostKey::kNone},
      {"a", Key(SDLK_a), HostKey::kNone},
  };
  for (const Case& c : cases) EXPECT_EQ(HostKeyFor(c.key), c.host) << c.what;
}

}  // namespace
}  // namespace sirvel
