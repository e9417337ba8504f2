#pragma once
// The binary's command line, read and checked whole before anything is made: a wrong argument
// is named and nothing is touched.
#include <string>
#include <vector>

namespace sirvel {

struct CommandLine {
  std::string dir;      // --dir; empty: the default suite directory
  std::string program;  // the program file to start (SV101.EXE); empty: the menu
  bool headless = false;
  std::string script;
  std::string out;
  std::string date;  // --date, a real date YYYY-MM-DD; empty: the host's
  bool no_mouse = false;
  bool prepare_only = false;
  std::string printer_command;
};

struct ParsedCommandLine {
  enum class Kind {
    kRun,    // `line` holds what to do
    kHelp,   // --help or -h: the usage on standard output
    kWrong,  // `error` says which argument is wrong
  };
  Kind kind = Kind::kRun;
  CommandLine line;
  std::string error;
};

// Reads the arguments after the program's name. `started_as` is the program file the binary
// was started as (a link in a suite directory), which then is the program; empty for `sirvel`.
ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args,
                                   const std::string& started_as);

// The usage text, several lines, each ending in a newline.
std::string UsageText();

// Is `file` (upper case, with its extension) one of the suite's program files?
bool IsSuiteProgram(const std::string& file);

// `name` as a program file of the suite: upper case, ".EXE" added when it has no extension.
std::string ProgramFile(std::string name);

// True for a real date of the calendar written YYYY-MM-DD, years 0001 to 9999 (the title bars
// show four digits).
bool IsCalendarDate(const std::string& text);

}  // namespace sirvel
