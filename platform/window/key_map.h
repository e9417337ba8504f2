#pragma once
// The host's keys as the programs' key texts: one character, or a zero byte and the code.
#include <SDL.h>

#include "platform/text/sjis.h"

namespace sirvel {

// The key text of a key press, or "" for a key the programs do not know. While the host's
// input method delivers text (`text_input`), printable keys give "" here: their characters
// come as text events instead. Without it, printable ASCII comes from the key itself; the
// shifted symbols follow the US layout.
Text KeyTextFor(const SDL_Keysym& key, bool text_input);

// The keys the window keeps for itself; they never reach a program.
enum class HostKey {
  kNone,
  kFullScreen,  // F11, Alt+Enter
  // Ctrl+Space, and where the keyboard has them Henkan and Zenkaku/Hankaku, as the host's
  // Japanese input switches are commonly placed.
  kKanjiInput,
};
HostKey HostKeyFor(const SDL_Keysym& key);

}  // namespace sirvel
