#pragma once
// The headless front end: plays a script of keys and clicks into the machine and writes down
// each screen the script asks for. A run is deterministic: an event is fed only when the program
// polls and finds nothing waiting.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/headless/script.h"
#include "platform/machine/machine.h"

namespace sirvel {

class HeadlessFrontEnd : public FrontEnd {
 public:
  // `out_dir` empty: the dumps are kept in memory only.
  HeadlessFrontEnd(std::vector<ScriptEvent> events, std::string out_dir);

  void Poll(Machine& machine, PollReason reason) override;
  void ProgramStarted(Machine& machine, const std::string& file) override;
  // The run ends on the first program's error at once: its "end" dump shows the message.
  bool HoldsFinalErrorStop() const override { return false; }

  // Dumps the screen under `name` (files and memory). False when its files could not be
  // written: dump_error() says which and why.
  bool Dump(Machine& machine, const std::string& name);
  bool ended() const { return ended_; }
  bool stalled() const { return stalled_; }
  const std::string& dump_error() const { return dump_error_; }

  // The text dumps by name, and the programs started in order.
  std::map<std::string, std::string> dumps;
  std::vector<std::string> programs_started;
  // Called at each dump with the machine, so a test can look at the screen itself.
  std::function<void(const std::string& name, Machine&)> on_dump;

 private:
  bool FeedMouse(Machine& machine, const ScriptEvent& ev);
  // Feeds the script's next character or event, dumping on the way; at the script's end, ends
  // the run or (`end_with_script` false) leaves the program polling.
  void FeedNext(Machine& machine, PollReason reason, bool end_with_script);
  void MarkEvent(PollReason fed_at);  // an event was fed: the program has to see it before the next
  // Dumps at a poll of the program; a dump that cannot be written ends the run there.
  void DumpOrStop(Machine& machine, const std::string& name);
  std::vector<ScriptEvent> events_;
  std::string out_dir_;
  size_t next_ = 0;
  std::string pending_type_;  // the rest of a `type` line, fed a character at a time
  bool click_pending_release_ = false;
  int key_polls_while_pressed_ = 0;
  long mouse_polls_ = 0;     // polls of the mouse so far
  long mouse_mark_ = -1;     // mouse_polls_ when the last event was fed
  int empty_key_polls_ = 0;  // key polls that found nothing since the last event
  long idle_polls_ = 0;
  bool ended_ = false;
  bool stalled_ = false;
  std::string dump_error_;
};

struct HeadlessOptions {
  std::string suite_dir;    // the programs' current directory
  std::string program;      // the program file to start, in suite_dir
  std::string script;       // the script's text
  std::string script_file;  // or, when not empty, the file to read it from
  std::string out_dir;      // where the dumps go; empty: memory only
  std::string date = "2026-12-21";
  bool mouse_present = true;
  Text version_tag;  // the shared block handed to the first program
  const ProgramRegistry* programs = nullptr;
  std::function<void(const std::string& name, Machine&)> on_dump;
  // Called once the script and the dumps' directory are found good, before the machine starts:
  // makes what the run needs (the suite directory). False, with a reason, leaves the run
  // unplayed.
  std::function<bool(std::string* error)> before_run;
};

struct HeadlessResult {
  // A script, dumps' directory or before_run that fails leaves the run unplayed; they are
  // tried in that order, so nothing is made for a script that is refused.
  bool script_ok = true;
  std::string script_error;      // the script could not be read or parsed
  std::string out_error;         // the dumps' directory could not be made or written to
  std::string before_run_error;  // what before_run gave as its reason
  // The first file of the run's output (a dump, printer.txt, outcome.txt) that could not be
  // written, and why. The run stops at a dump that cannot be written: the screens after it
  // could not be checked against the ones before.
  std::string output_error;
  RunOutcome outcome;
  std::map<std::string, std::string> dumps;  // NAME -> the text dump
  std::vector<std::string> programs_started;
  Text printer;              // what was printed, Shift-JIS
  std::string printer_utf8;  // the same as UTF-8
  int beeps = 0;
  bool stalled = false;  // the program polled on and on with nothing left to feed
};

// Runs a program of the suite headless: plays the script, dumps "end" when the program or the
// script ends, and writes printer.txt and outcome.txt beside the dumps. `out_dir` is made when
// it does not exist.
HeadlessResult RunHeadless(const HeadlessOptions& options);

}  // namespace sirvel
