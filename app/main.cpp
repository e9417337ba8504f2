// The suite's one binary. Started by the name of a program file (SV101.EXE, a link in a suite
// directory), it runs that program on its own; started as `sirvel`, it runs the program named on
// the command line (the menu by default) in a window or, with --headless, from a script.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/first_config.h"
#include "app/printer_sink.h"
#include "app/suite_directory.h"
#include "app/suite_programs.h"
#include "config/suite_catalogue.h"
#include "platform/headless/headless_front_end.h"
#include "platform/machine/machine.h"
#include "platform/machine/program.h"
#include "platform/window/window_front_end.h"

namespace {

using namespace sirvel;

using Args = CommandLine;

std::string DefaultSuiteDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
    return std::string(xdg) + "/sirvel";
  }
  if (const char* home = std::getenv("HOME"); home && *home) {
    return std::string(home) + "/.local/share/sirvel";
  }
  return "./sirvel-suite";
}

int Report(const RunOutcome& out) {
  switch (out.kind) {
    case RunOutcome::Kind::kEnded:
    case RunOutcome::Kind::kShutdown:
      return 0;
    default:
      std::cerr << out.message << "\n";
      return 1;
  }
}

// The suite directory gets its program files only once the script and the dumps' directory
// are found good.
int RunHeadlessCommand(const Args& a, const std::string& dir) {
  HeadlessOptions options;
  options.suite_dir = dir;
  options.program = a.program.empty() ? config::kMenuProgramFile : ProgramFile(a.program);
  options.script_file = a.script;
  options.out_dir = a.out;
  if (!a.date.empty()) options.date = a.date;
  options.mouse_present = !a.no_mouse;
  options.programs = &SuitePrograms();
  options.before_run = [&](std::string* error) {
    return PrepareSuiteDirectory(dir, SelfBinary(), error);
  };
  HeadlessResult result = RunHeadless(options);
  // Refused before the run: the script first, then the dumps' directory, then the suite
  // directory.
  if (!result.script_ok) {
    std::cerr << result.script_error << "\n";
    return 2;
  }
  for (const std::string* refused : {&result.out_error, &result.before_run_error}) {
    if (!refused->empty()) {
      std::cerr << *refused << "\n";
      return 2;
    }
  }
  const int status = Report(result.outcome);
  if (!result.output_error.empty()) {
    std::cerr << result.output_error << "\n";
    return 1;
  }
  return status;
}

// The display is reached first: without one nothing is made. A new suite directory then gets
// its program files and its first SIRVEL.CFG, and only then does the window appear, so that a
// directory that cannot be used is said on the terminal without a window flashing up.
int RunWindow(const Args& a, const std::string& dir) {
  WindowFrontEnd front;
  std::string error;
  if (!front.ConnectDisplay(&error)) {
    std::cerr << "no display (" << error << "); to play a script without a window: "
              << "./sirvel --headless --script FILE --out DIR\n";
    return 2;
  }
  if (!PrepareSuiteDirectory(dir, SelfBinary(), &error)) {
    std::cerr << error << "\n";
    return 2;
  }
  if (!GiveFirstConfig(dir, SelfBinary(), &error)) {
    std::cerr << error << "\n";
    return 1;
  }
  if (!front.Open("SIRVEL", &error)) {
    std::cerr << "cannot open the window (" << error << ")\n";
    return 2;
  }
  MachineOptions mo;
  mo.suite_dir = dir;
  mo.date = a.date;
  mo.mouse_present = !a.no_mouse;
  mo.front_end = &front;
  mo.programs = &SuitePrograms();
  Machine machine(mo);
  PrinterSink sink(machine, dir, a.printer_command);
  return Report(machine.Run(a.program.empty() ? config::kMenuProgramFile : ProgramFile(a.program)));
}

// The suite directory a program file started on its own runs in: its own directory, the one
// the shell found it in when it was started by its name alone.
bool ProgramFileDirectory(const std::string& started_by, const std::string& file,
                          std::string* dir) {
  const std::string path = started_by.find('/') != std::string::npos
                               ? started_by
                               : FindOnPath(started_by, std::getenv("PATH"));
  if (path.empty()) {
    std::cerr << file << " is not found on PATH: start it by its path, or give --dir\n";
    return false;
  }
  *dir = std::filesystem::path(path).parent_path().string();
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string started_by = argc > 0 ? argv[0] : "sirvel";
  const std::string self_name = ProgramFile(std::filesystem::path(started_by).filename().string());
  // A program file of a suite directory: the program runs on its own, in its directory.
  const bool started_as_program = IsSuiteProgram(self_name);
  const ParsedCommandLine parsed =
      ParseCommandLine(std::vector<std::string>(argv + std::min(argc, 1), argv + argc),
                       started_as_program ? self_name : "");
  switch (parsed.kind) {
    case ParsedCommandLine::Kind::kHelp:
      std::cout << UsageText();
      return 0;
    case ParsedCommandLine::Kind::kWrong:
      std::cerr << parsed.error << "\n" << UsageText();
      return 2;
    case ParsedCommandLine::Kind::kRun:
      break;
  }
  Args a = parsed.line;
  if (started_as_program && a.dir.empty() && !ProgramFileDirectory(started_by, self_name, &a.dir)) {
    return 2;
  }
  if (a.dir.empty()) a.dir = DefaultSuiteDir();
  std::string error;
  if (!AbsoluteSuiteDirectory(a.dir, &a.dir, &error)) {
    std::cerr << error << "\n";
    return 2;
  }
  if (a.prepare_only) {
    if (!PrepareSuiteDirectory(a.dir, SelfBinary(), &error)) {
      std::cerr << error << "\n";
      return 2;
    }
    // As a window run would leave it: ready for a headless run, whose menu needs SIRVEL.CFG.
    if (!GiveFirstConfig(a.dir, SelfBinary(), &error)) {
      std::cerr << error << "\n";
      return 1;
    }
    return 0;
  }
  if (a.headless) return RunHeadlessCommand(a, a.dir);
  return RunWindow(a, a.dir);
}
