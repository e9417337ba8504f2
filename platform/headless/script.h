#pragma once
// The headless front end's scripts: one event a line.
//
//   key NAME       RET SPACE BS ESC F1..F10 HOME END UP DOWN LEFT RIGHT ROLLUP ROLLDOWN INS DEL;
//                  KANJI switches Japanese input on or off, as the user's key for the input method
//   type TEXT      each character in turn (Japanese is typed through the input method)
//   move X Y       press X Y      release X Y      click X Y     (dots, left button)
//   dump NAME      end
// Blank lines and lines starting with '#' are skipped.
#include <string>
#include <vector>

#include "platform/text/sjis.h"

namespace sirvel {

struct ScriptEvent {
  enum class Kind { kKey, kKanjiSwitch, kType, kMove, kPress, kRelease, kClick, kDump, kEnd };
  Kind kind = Kind::kEnd;
  Text key;          // kKey: the key text as ReadKey gives it
  std::string text;  // kType: UTF-8; kDump: the name
  int x = 0, y = 0;
  int line = 0;  // line number in the script, for messages
};

// Parses a whole script; on a bad line returns false with a message naming the line.
bool ParseScript(const std::string& source, std::vector<ScriptEvent>* events, std::string* error);
// The key text of a key name ("RET" -> "\r", "F1" -> "\0;"); empty when the name is unknown.
Text KeyTextForName(const std::string& name);

}  // namespace sirvel
