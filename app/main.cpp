// The suite's one binary. Started by the name of a program file (SV101.EXE, a link in a suite
// directory), it runs that program on its own; started as `sirvel`, it runs the program named on
// the command line (the menu by default) in a window or, with --headless, from a script.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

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

struct Args {
  std::string dir;
  std::string program;
  bool headless = false;
  std::string script;
  std::string out;
  std::string date;
  bool no_mouse = false;
  bool prepare_only = false;
  std::string printer_command;
};

void Usage() {
  std::cerr << "usage: sirvel [--dir SUITE_DIR] [PROGRAM]\n"
               "       sirvel --headless --script FILE --out DIR [--dir SUITE_DIR]\n"
               "              [--date YYYY-MM-DD] [--no-mouse] [PROGRAM]\n"
               "       sirvel --prepare --dir SUITE_DIR\n"
               "PROGRAM is a program file of the suite (SIRVEL2, SVCSZ1, SV101 ... SV210);\n"
               "the menu SIRVEL2 by default. --printer-command CMD hands each print job to CMD.\n";
}

std::string ProgramFile(std::string name) {
  for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (name.find('.') == std::string::npos) name += ".EXE";
  return name;
}

std::string DefaultSuiteDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
    return std::string(xdg) + "/sirvel";
  }
  if (const char* home = std::getenv("HOME"); home && *home) {
    return std::string(home) + "/.local/share/sirvel";
  }
  return "./sirvel-suite";
}

bool ParseArgs(int argc, char** argv, Args* a) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    auto value = [&](std::string* into) {
      if (i + 1 >= argc) return false;
      *into = argv[++i];
      return true;
    };
    if (arg == "--dir") {
      if (!value(&a->dir)) return false;
    } else if (arg == "--headless") {
      a->headless = true;
    } else if (arg == "--script") {
      if (!value(&a->script)) return false;
    } else if (arg == "--out") {
      if (!value(&a->out)) return false;
    } else if (arg == "--date") {
      if (!value(&a->date) || a->date.size() != 10) return false;
    } else if (arg == "--no-mouse") {
      a->no_mouse = true;
    } else if (arg == "--prepare") {
      a->prepare_only = true;
    } else if (arg == "--printer-command") {
      if (!value(&a->printer_command)) return false;
    } else if (!arg.empty() && arg[0] != '-' && a->program.empty()) {
      a->program = arg;
    } else {
      return false;
    }
  }
  return true;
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

int RunHeadlessCommand(const Args& a, const std::string& dir) {
  HeadlessOptions options;
  options.suite_dir = dir;
  options.program = a.program.empty() ? config::kMenuProgramFile : ProgramFile(a.program);
  options.script_file = a.script;
  options.out_dir = a.out;
  if (!a.date.empty()) options.date = a.date;
  options.mouse_present = !a.no_mouse;
  options.programs = &SuitePrograms();
  HeadlessResult result = RunHeadless(options);
  // Refused before the run: the script first, then the dumps' directory.
  if (!result.script_ok) {
    std::cerr << result.script_error << "\n";
    return 2;
  }
  if (!result.out_error.empty()) {
    std::cerr << result.out_error << "\n";
    return 2;
  }
  const int status = Report(result.outcome);
  if (!result.output_error.empty()) {
    std::cerr << result.output_error << "\n";
    return 1;
  }
  return status;
}

int RunWindow(const Args& a, const std::string& dir) {
  WindowFrontEnd front;
  std::string error;
  if (!front.Open("SIRVEL", &error)) {
    std::cerr << "no display (" << error << "); to play a script without a window: "
              << "./sirvel --headless --script FILE --out DIR\n";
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

}  // namespace

int main(int argc, char** argv) {
  Args a;
  if (!ParseArgs(argc, argv, &a)) {
    Usage();
    return 2;
  }
  const std::filesystem::path self(argv[0]);
  const std::string self_name = ProgramFile(self.filename().string());
  bool started_as_program = false;
  for (const std::string& f : config::SuiteFiles()) {
    if (f == self_name) started_as_program = true;
  }
  if (started_as_program) {
    // A program file of a suite directory: the program runs on its own, in its directory.
    a.program = self_name;
    if (a.dir.empty()) a.dir = std::filesystem::absolute(self).parent_path().string();
  }
  if (a.dir.empty()) a.dir = DefaultSuiteDir();
  a.dir = std::filesystem::absolute(a.dir).lexically_normal().string();

  std::string error;
  if (!PrepareSuiteDirectory(a.dir, SelfBinary(), &error)) {
    std::cerr << error << "\n";
    return 2;
  }
  if (a.prepare_only) return 0;
  if (a.headless) {
    if (a.script.empty() || a.out.empty()) {
      Usage();
      return 2;
    }
    return RunHeadlessCommand(a, a.dir);
  }
  return RunWindow(a, a.dir);
}
