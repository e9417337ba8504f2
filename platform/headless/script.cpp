/*
 * Turns the text of a script into a list of events, one for each line that is neither blank nor a
 * comment. ParseScript splits a line into a verb and the rest, and the verb decides how the rest
 * is read. Key names go through KeyTextForName, whose empty result means failure. The first bad
 * line stops the parse, and its message quotes the script's own words through Quoted.
 */
#include "platform/headless/script.h"

#include <map>
#include <sstream>

#include "platform/headless/printable_text.h"
#include "platform/io/keyboard.h"

namespace sirvel {

Text KeyTextForName(const std::string& name) {
  // Built on the first call and kept for later ones. Names match by exact case, so "ret" is
  // unknown.
  static const std::map<std::string, Text> names = [] {
    std::map<std::string, Text> m;
    m["RET"] = keys::kRet;
    m["SPACE"] = keys::kSpace;
    m["BS"] = keys::kBs;
    m["ESC"] = keys::kEsc;
    for (int i = 1; i <= 10; ++i) m["F" + std::to_string(i)] = keys::FunctionKey(i);
    m["HOME"] = keys::kHome;
    m["END"] = keys::kEnd;
    m["UP"] = keys::kUp;
    m["DOWN"] = keys::kDown;
    m["LEFT"] = keys::kLeft;
    m["RIGHT"] = keys::kRight;
    m["ROLLUP"] = keys::kRollUp;
    m["ROLLDOWN"] = keys::kRollDown;
    m["INS"] = keys::kIns;
    m["DEL"] = keys::kDel;
    return m;
  }();
  auto it = names.find(name);
  return it == names.end() ? Text() : it->second;
}

namespace {

// A piece of a script line as a message quotes it: safe to show, and cut short, since a file
// that is no script may have a line of any length.
std::string Quoted(const std::string& piece) {
  constexpr size_t kLongest = 40;
  if (piece.size() <= kLongest) return "'" + PrintableText(piece) + "'";
  // The byte at `cut` is the first one left out. With three-byte characters throughout, byte 40 is
  // inside the character that starts at 39, so the cut moves back to 39.
  size_t cut = kLongest;
  // Not inside a UTF-8 character.
  while (cut > 0 && (static_cast<unsigned char>(piece[cut]) & 0xC0) == 0x80) --cut;
  return "'" + PrintableText(piece.substr(0, cut)) + "'...";
}

}  // namespace

// Events are appended as lines pass, so after a failure `events` still holds those from the lines
// before the bad one.
bool ParseScript(const std::string& source, std::vector<ScriptEvent>* events, std::string* error) {
  std::istringstream in(source);
  std::string line;
  int number = 0;
  auto fail = [&](const std::string& why) {
    *error = "script line " + std::to_string(number) + ": " + why;
    return false;
  };
  while (std::getline(in, line)) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    size_t start = line.find_first_not_of(" \t");
    if (start == std::string::npos || line[start] == '#') continue;
    line = line.substr(start);
    const size_t space = line.find(' ');
    const std::string verb = line.substr(0, space);
    // Just one space is dropped: "type  a" types a blank and then "a".
    const std::string rest = space == std::string::npos ? "" : line.substr(space + 1);
    ScriptEvent ev;
    ev.line = number;
    if (verb == "key") {
      ev.kind = ScriptEvent::Kind::kKey;
      std::string name = rest;
      while (!name.empty() && name.back() == ' ') name.pop_back();
      if (name == "KANJI") {
        ev.kind = ScriptEvent::Kind::kKanjiSwitch;
      } else {
        ev.key = KeyTextForName(name);
        if (ev.key.empty()) return fail("unknown key " + Quoted(name));
      }
    } else if (verb == "type") {
      ev.kind = ScriptEvent::Kind::kType;
      // Trailing blanks stay, unlike in `key` and `dump`, because they are typed too.
      ev.text = rest;
      if (ev.text.empty()) return fail("type needs a text");
    } else if (verb == "move" || verb == "press" || verb == "release" || verb == "click") {
      ev.kind = verb == "move"      ? ScriptEvent::Kind::kMove
                : verb == "press"   ? ScriptEvent::Kind::kPress
                : verb == "release" ? ScriptEvent::Kind::kRelease
                                    : ScriptEvent::Kind::kClick;
      std::istringstream xy(rest);
      if (!(xy >> ev.x >> ev.y)) return fail(verb + " needs X Y");
    } else if (verb == "dump") {
      ev.kind = ScriptEvent::Kind::kDump;
      ev.text = rest;
      while (!ev.text.empty() && ev.text.back() == ' ') ev.text.pop_back();
      // DumpScreen joins the name to the directory with a '/', so a slash here would lead into
      // another directory.
      if (ev.text.empty() || ev.text.find('/') != std::string::npos) {
        return fail("dump needs a plain name");
      }
    } else if (verb == "end") {
      ev.kind = ScriptEvent::Kind::kEnd;
    } else {
      return fail("unknown event " + Quoted(verb));
    }
    events->push_back(std::move(ev));
  }
  return true;
}

}  // namespace sirvel
