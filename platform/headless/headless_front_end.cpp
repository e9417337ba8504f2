#include "platform/headless/headless_front_end.h"

#include <cerrno>
#include <fstream>
#include <sstream>
#include <system_error>
#include <utility>

#include "platform/errors.h"
#include "platform/headless/dump_directory.h"
#include "platform/headless/printable_text.h"
#include "platform/headless/screen_dump.h"
#include "platform/headless/script_file.h"
#include "platform/text/sjis.h"
#include "platform/text/text_ops.h"

namespace sirvel {

namespace {

// A program that polls this often without anything to feed is waiting for something the
// script will never give (say, a button release after the last line).
constexpr long kStallPolls = 200000;

// Takes the first UTF-8 character off `s`.
std::string TakeUtf8Char(std::string& s) {
  size_t n = 1;
  const unsigned char c = static_cast<unsigned char>(s[0]);
  if (c >= 0xF0)
    n = 4;
  else if (c >= 0xE0)
    n = 3;
  else if (c >= 0xC0)
    n = 2;
  n = std::min(n, s.size());
  std::string ch = s.substr(0, n);
  s.erase(0, n);
  return ch;
}

// Writes `text` to `path`; on failure returns false with "cannot write FILE: REASON".
bool WriteOutputFile(const std::string& path, const std::string& text, std::string* error) {
  errno = 0;
  std::ofstream out(path, std::ios::binary);
  out << text;
  out.close();
  if (out) return true;
  *error = "cannot write " + PrintableText(path) + ": " +
           (errno != 0 ? std::generic_category().message(errno) : "the write failed");
  return false;
}

}  // namespace

HeadlessFrontEnd::HeadlessFrontEnd(std::vector<ScriptEvent> events, std::string out_dir)
    : events_(std::move(events)), out_dir_(std::move(out_dir)) {}

void HeadlessFrontEnd::ProgramStarted(Machine&, const std::string& file) {
  programs_started.push_back(file);
}

bool HeadlessFrontEnd::Dump(Machine& machine, const std::string& name) {
  dumps[name] = ScreenText(machine);
  bool ok = true;
  if (!out_dir_.empty()) {
    std::string error;
    ok = DumpScreen(machine, out_dir_, name, &error);
    if (!ok && dump_error_.empty()) dump_error_ = error;
  }
  if (on_dump) on_dump(name, machine);
  return ok;
}

void HeadlessFrontEnd::DumpOrStop(Machine& machine, const std::string& name) {
  if (Dump(machine, name)) return;
  ended_ = true;
  throw ShutdownRequest{};
}

bool HeadlessFrontEnd::FeedMouse(Machine& machine, const ScriptEvent& ev) {
  MouseDriver& mouse = machine.mouse();
  switch (ev.kind) {
    case ScriptEvent::Kind::kMove:
      mouse.MoveTo(ev.x, ev.y);
      return true;
    case ScriptEvent::Kind::kPress:
      mouse.MoveTo(ev.x, ev.y);
      mouse.SetLeft(true);
      return true;
    case ScriptEvent::Kind::kRelease:
      mouse.MoveTo(ev.x, ev.y);
      mouse.SetLeft(false);
      return true;
    case ScriptEvent::Kind::kClick:
      mouse.MoveTo(ev.x, ev.y);
      mouse.SetLeft(true);
      click_pending_release_ = true;
      key_polls_while_pressed_ = 0;
      return true;
    default:
      return false;
  }
}

void HeadlessFrontEnd::Poll(Machine& machine, PollReason reason) {
  if (ended_) throw ShutdownRequest{};
  MouseDriver& mouse = machine.mouse();
  if (++idle_polls_ > kStallPolls) {
    stalled_ = true;
    ended_ = true;
    Dump(machine, "end");
    throw ShutdownRequest{};
  }
  // Mouse polls that have returned their state to the program since the last event was fed:
  // a poll of the mouse returns what this call leaves, so it has not returned yet.
  if (reason == PollReason::kMouse) ++mouse_polls_;
  const long completed_mouse_polls = reason == PollReason::kMouse ? mouse_polls_ - 1 : mouse_polls_;
  const bool mouse_event_seen = completed_mouse_polls > mouse_mark_;

  // A click holds the button down over at least one poll of the mouse, then lets it go. A
  // screen that reads keys only never polls the mouse: the button is let go after a few key
  // polls all the same.
  if (click_pending_release_) {
    if (reason == PollReason::kKey) ++key_polls_while_pressed_;
    if (mouse_event_seen || key_polls_while_pressed_ > 2) {
      mouse.SetLeft(false);
      click_pending_release_ = false;
      MarkEvent(reason);
    }
    return;
  }

  if (reason == PollReason::kMouse) {
    if (!mouse_event_seen) return;
    // A loop that polls only the mouse (waiting for a release) is fed mouse events, each after
    // the program has seen the one before.
    if (next_ < events_.size() && pending_type_.empty() && FeedMouse(machine, events_[next_])) {
      ++next_;
      MarkEvent(reason);
      return;
    }
    // While the button is held, such a loop waits for the release: the keys, characters and
    // dumps before it in the script come now, as the user types with the button down (the
    // keys wait in the buffer until the program reads them). When the script runs out, the
    // program goes on waiting for a release that never comes, and the run ends as stalled.
    const bool only_mouse_polls = empty_key_polls_ == 0;
    if (mouse.left && only_mouse_polls) FeedNext(machine, reason, /*end_with_script=*/false);
    return;
  }

  if (!machine.keyboard().Empty()) return;
  // A program that finds no key may only be peeking (a line editor looks for a key before it
  // redraws); it is waiting once it polls again. The next event, and a dump, come then, so a
  // dump shows the screen as the user would see it while the program waits.
  if (++empty_key_polls_ < 2) return;
  FeedNext(machine, reason, /*end_with_script=*/true);
}

void HeadlessFrontEnd::FeedNext(Machine& machine, PollReason reason, bool end_with_script) {
  for (;;) {
    if (!pending_type_.empty()) {
      const std::string ch = TakeUtf8Char(pending_type_);
      const Text sj = Utf8ToSjis(ch);
      // Double-byte text comes through the input method, which only listens while Japanese
      // input is switched on (by the program or by the user's key).
      if (sj.size() == 1 || machine.kanji_input()) {
        machine.keyboard().Push(sj);
        MarkEvent(reason);
        return;
      }
      continue;
    }
    if (next_ >= events_.size()) {
      if (!end_with_script) return;
      ended_ = true;
      Dump(machine, "end");
      throw ShutdownRequest{};
    }
    const ScriptEvent& ev = events_[next_++];
    switch (ev.kind) {
      case ScriptEvent::Kind::kKey:
        machine.keyboard().Push(ev.key);
        MarkEvent(reason);
        return;
      case ScriptEvent::Kind::kKanjiSwitch:
        // The user's key for the input method: no key reaches the program.
        machine.SetKanjiInput(!machine.kanji_input());
        continue;
      case ScriptEvent::Kind::kType:
        pending_type_ = ev.text;
        continue;
      case ScriptEvent::Kind::kDump:
        DumpOrStop(machine, ev.text);
        continue;
      case ScriptEvent::Kind::kEnd:
        ended_ = true;
        Dump(machine, "end");
        throw ShutdownRequest{};
      default:
        FeedMouse(machine, ev);
        MarkEvent(reason);
        return;
    }
  }
}

void HeadlessFrontEnd::MarkEvent(PollReason fed_at) {
  // Whatever came last, key or mouse, the program sees it before a mouse event follows. An
  // event fed at a poll of the mouse is seen when that poll returns; one fed at a key poll, when
  // the next poll of the mouse returns.
  mouse_mark_ = fed_at == PollReason::kMouse ? mouse_polls_ - 1 : mouse_polls_;
  empty_key_polls_ = 0;
  idle_polls_ = 0;
}

HeadlessResult RunHeadless(const HeadlessOptions& options) {
  HeadlessResult result;
  std::string script = options.script;
  if (!options.script_file.empty() &&
      !ReadScriptFile(options.script_file, &script, &result.script_error)) {
    result.script_ok = false;
    return result;
  }
  std::vector<ScriptEvent> events;
  if (!ParseScript(script, &events, &result.script_error)) {
    result.script_ok = false;
    return result;
  }
  if (!options.out_dir.empty() && !PrepareDumpDirectory(options.out_dir, &result.out_error)) {
    return result;
  }
  if (options.before_run && !options.before_run(&result.before_run_error)) return result;
  HeadlessFrontEnd front(std::move(events), options.out_dir);
  front.on_dump = options.on_dump;
  MachineOptions mo;
  mo.suite_dir = options.suite_dir;
  mo.date = options.date;
  mo.mouse_present = options.mouse_present;
  mo.front_end = &front;
  mo.programs = options.programs;
  Machine machine(mo);
  machine.shared().version_tag = options.version_tag;
  result.outcome = machine.Run(options.program);
  if (!front.ended()) front.Dump(machine, "end");
  result.output_error = front.dump_error();
  result.dumps = front.dumps;
  result.programs_started = front.programs_started;
  result.printer = machine.printer().Output();
  result.printer_utf8 = SjisToUtf8(result.printer);
  result.beeps = machine.beeps();
  result.stalled = front.stalled();
  if (!options.out_dir.empty()) {
    std::ostringstream outcome;
    static const char* kinds[] = {"ended",     "shutdown",       "error", "not-a-suite-program",
                                  "not-found", "nested-too-deep"};
    outcome << "outcome " << kinds[static_cast<int>(result.outcome.kind)] << "\n"
            << "program " << result.outcome.program << "\n"
            << "beeps " << result.beeps << "\n";
    if (result.outcome.error) outcome << "error " << result.outcome.error << "\n";
    if (!result.outcome.message.empty()) outcome << "message " << result.outcome.message << "\n";
    if (result.stalled) outcome << "stalled: the program kept polling with nothing left\n";
    if (!result.output_error.empty()) {
      outcome << "stopped: " << result.output_error << "\n";
    }
    outcome << "programs";
    for (const auto& p : result.programs_started) outcome << " " << p;
    outcome << "\n";
    const std::pair<std::string, std::string> files[] = {{"printer.txt", result.printer_utf8},
                                                         {"outcome.txt", outcome.str()}};
    for (const auto& [file, text] : files) {
      std::string error;
      if (!WriteOutputFile(options.out_dir + "/" + file, text, &error) &&
          result.output_error.empty()) {
        result.output_error = error;
      }
    }
  }
  return result;
}

}  // namespace sirvel
