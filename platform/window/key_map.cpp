/*
 * Turns an SDL key press into the text a program reads, or into a command for the window itself.
 * HandleKey asks HostKeyFor first and calls KeyTextFor only on kNone, so a key claimed there never
 * reaches the machine's keyboard. KeyTextFor tries the named keys first and falls back on
 * PrintableChar for the rest. No state is kept between calls.
 */
#include "platform/window/key_map.h"

#include <cstring>

#include "platform/io/keyboard.h"

namespace sirvel {
namespace {

// The character of a printable key without the input method, or 0.
char PrintableChar(const SDL_Keysym& key) {
  const bool shift = (key.mod & KMOD_SHIFT) != 0;
  const bool caps = (key.mod & KMOD_CAPS) != 0;
  const SDL_Keycode sym = key.sym;
  // The keypad codes run from 1 to 9 with 0 after them, so 0 needs its own case below; SDLK_KP_3
  // gives '1' + 2, which is '3'.
  if (sym >= SDLK_KP_1 && sym <= SDLK_KP_9) return static_cast<char>('1' + (sym - SDLK_KP_1));
  switch (sym) {
    case SDLK_KP_0:
      return '0';
    case SDLK_KP_PERIOD:
      return '.';
    case SDLK_KP_COMMA:
      return ',';
    case SDLK_KP_PLUS:
      return '+';
    case SDLK_KP_MINUS:
      return '-';
    case SDLK_KP_MULTIPLY:
      return '*';
    case SDLK_KP_DIVIDE:
      return '/';
    default:
      break;
  }
  if (sym < 0x21 || sym > 0x7E) return 0;
  // With Ctrl, Alt or GUI held the key types no character; keypad keys have returned above,
  // whatever the modifiers.
  if (key.mod & (KMOD_CTRL | KMOD_ALT | KMOD_GUI)) return 0;
  const char c = static_cast<char>(sym);
  // Shift and Caps Lock cancel out: with both on, 'a' stays 'a'.
  if (c >= 'a' && c <= 'z') return shift != caps ? static_cast<char>(c - 'a' + 'A') : c;
  if (!shift) return c;
  static const char kPlain[] = "`1234567890-=[]\\;',./";
  static const char kShifted[] = "~!@#$%^&*()_+{}|:\"<>?";
  // The two strings pair up by position, so they must stay equally long: Shift+2 finds '2' at
  // index 2 and gives '@'.
  const char* at = std::strchr(kPlain, c);
  return at ? kShifted[at - kPlain] : c;
}

}  // namespace

Text KeyTextFor(const SDL_Keysym& key, bool text_input) {
  const SDL_Keycode sym = key.sym;
  if (sym >= SDLK_F1 && sym <= SDLK_F10) return keys::FunctionKey(1 + (sym - SDLK_F1));
  switch (sym) {
    case SDLK_HOME:
      return keys::kHome;
    case SDLK_UP:
      return keys::kUp;
    case SDLK_PAGEUP:
      return keys::kRollDown;
    case SDLK_LEFT:
      return keys::kLeft;
    case SDLK_RIGHT:
      return keys::kRight;
    case SDLK_END:
      return keys::kEnd;
    case SDLK_DOWN:
      return keys::kDown;
    case SDLK_PAGEDOWN:
      return keys::kRollUp;
    case SDLK_INSERT:
      return keys::kIns;
    case SDLK_DELETE:
      return keys::kDel;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return keys::kRet;
    case SDLK_BACKSPACE:
      return keys::kBs;
    case SDLK_ESCAPE:
      return keys::kEsc;
    case SDLK_SPACE:
      return text_input ? Text() : keys::kSpace;
    default:
      break;
  }
  // Only characters are held back; Enter, the arrows and the like have returned above even with
  // text_input on.
  if (text_input) return Text();
  const char c = PrintableChar(key);
  return c ? Text(1, c) : Text();
}

HostKey HostKeyFor(const SDL_Keysym& key) {
  const bool alt = (key.mod & KMOD_ALT) != 0, ctrl = (key.mod & KMOD_CTRL) != 0;
  if (key.sym == SDLK_F11) return HostKey::kFullScreen;
  if ((key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER) && alt) return HostKey::kFullScreen;
  if (key.sym == SDLK_SPACE && ctrl) return HostKey::kKanjiInput;
  switch (key.scancode) {
    case SDL_SCANCODE_INTERNATIONAL4:  // Henkan
    case SDL_SCANCODE_LANG5:           // Zenkaku/Hankaku, as some keyboards report it
      return HostKey::kKanjiInput;
    case SDL_SCANCODE_GRAVE:
      // The key left of 1 is Zenkaku/Hankaku on a Japanese layout, where it types no
      // character; other layouts type a character with it (` ^ ² ...), which is left alone.
      return key.sym == SDLK_UNKNOWN || (key.sym & SDLK_SCANCODE_MASK) ? HostKey::kKanjiInput
                                                                       : HostKey::kNone;
    default:
      return HostKey::kNone;
  }
}

}  // namespace sirvel
