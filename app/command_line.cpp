/*
 * Turns the argument list into a filled CommandLine, a request for help or a one-line error.
 * ParseCommandLine looks for help first, then walks the arguments from left to right and stops at
 * the first one it refuses; rules that tie several options together wait until the walk is over.
 * The option tables tell a real value from one that was left out. A PROGRAM goes through
 * ProgramFile before IsSuiteProgram, because the catalogue is searched for an exact match.
 */
#include "app/command_line.h"

#include <algorithm>
#include <cctype>

#include "config/suite_catalogue.h"
#include "platform/headless/printable_text.h"

namespace sirvel {
namespace {

// The options that take a value, with what the value is called in the message when it is
// missing.
struct ValueOption {
  const char* name;
  const char* needs;
  // The CommandLine member that receives the value, so a single branch of ParseCommandLine can
  // store every one of these options.
  std::string CommandLine::*into;
};
constexpr ValueOption kValueOptions[] = {
    {"--dir", "a directory", &CommandLine::dir},
    {"--script", "a file", &CommandLine::script},
    {"--out", "a directory", &CommandLine::out},
    {"--date", "a date YYYY-MM-DD", &CommandLine::date},
    {"--printer-command", "a command", &CommandLine::printer_command},
};
// Serves only to spot a left-out value. ParseCommandLine compares each flag by itself, so a new
// flag has to be added in both places.
constexpr const char* kFlagOptions[] = {"--headless", "--no-mouse", "--prepare", "--help", "-h"};

bool IsOptionName(const std::string& arg) {
  for (const ValueOption& o : kValueOptions) {
    if (arg == o.name) return true;
  }
  return std::find(std::begin(kFlagOptions), std::end(kFlagOptions), arg) != std::end(kFlagOptions);
}

// Cuts each file name at its first dot, so SV101.EXE is listed as SV101. A name without a dot
// stays whole, because find then gives npos.
std::string SuiteProgramNames() {
  const std::vector<std::string>& files = config::SuiteFiles();
  std::string names;
  for (const std::string& f : files) {
    if (!names.empty()) names += " ";
    names += f.substr(0, f.find('.'));
  }
  return names;
}

// `month` must be 1 to 12, since it indexes the table unchecked. A century year is a leap year
// only when 400 divides it: February has 28 days in 1900 and 29 in 2000.
int DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : kDays[month - 1];
}

ParsedCommandLine Wrong(std::string error) {
  ParsedCommandLine p;
  p.kind = ParsedCommandLine::Kind::kWrong;
  p.error = std::move(error);
  return p;
}

}  // namespace

bool IsSuiteProgram(const std::string& file) {
  const std::vector<std::string>& files = config::SuiteFiles();
  return std::find(files.begin(), files.end(), file) != files.end();
}

std::string ProgramFile(std::string name) {
  // toupper is defined only for EOF and unsigned char values, so a byte above 127 must not reach
  // it as a negative char.
  for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  // sv101 becomes SV101.EXE, while sv101.com has an extension already and becomes SV101.COM.
  if (name.find('.') == std::string::npos) name += ".EXE";
  return name;
}

bool IsCalendarDate(const std::string& text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return false;
  // With every digit position checked first, stoi below can neither throw nor accept a sign or a
  // space, as it would in "+1".
  for (const size_t i : {0, 1, 2, 3, 5, 6, 8, 9}) {
    if (text[i] < '0' || text[i] > '9') return false;
  }
  const int year = std::stoi(text.substr(0, 4));
  const int month = std::stoi(text.substr(5, 2));
  const int day = std::stoi(text.substr(8, 2));
  // The month range has to stand before the call to DaysInMonth: for month 13 the && stops there.
  // 2023-02-29 fails on its day, 29 being more than 28.
  return year >= 1 && month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(year, month);
}

std::string UsageText() {
  return "usage: sirvel [--dir SUITE_DIR] [--date YYYY-MM-DD] [--no-mouse]\n"
         "              [--printer-command CMD] [PROGRAM]\n"
         "       sirvel --headless --script FILE --out DIR [--dir SUITE_DIR]\n"
         "              [--date YYYY-MM-DD] [--no-mouse] [PROGRAM]\n"
         "       sirvel --prepare [--dir SUITE_DIR]\n"
         "       sirvel --help\n"
         "PROGRAM is a program file of the suite (SIRVEL2, SVCSZ1, SV101 ... SV210);\n"
         "the menu SIRVEL2 by default. --printer-command CMD hands each print job to CMD.\n";
}

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args,
                                   const std::string& started_as) {
  // Help wins even beside a wrong argument or in the place of a value, as in --dir -h.
  for (const std::string& arg : args) {
    if (arg == "--help" || arg == "-h") {
      ParsedCommandLine help;
      help.kind = ParsedCommandLine::Kind::kHelp;
      return help;
    }
  }
  ParsedCommandLine parsed;
  CommandLine& line = parsed.line;
  // Stays in force when no PROGRAM is given; if it is empty too, main picks the menu.
  line.program = started_as;
  std::string program_arg;  // the PROGRAM as typed
  bool script_given = false, out_given = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    const ValueOption* value_option = nullptr;
    for (const ValueOption& o : kValueOptions) {
      if (arg == o.name) value_option = &o;
    }
    if (value_option) {
      // A value that is itself one of the options means the value was left out.
      if (i + 1 >= args.size() || args[i + 1].empty() || IsOptionName(args[i + 1])) {
        return Wrong(arg + " needs " + value_option->needs);
      }
      // ++i consumes the value, so the loop does not meet it again as a PROGRAM. A repeated option
      // overwrites the earlier value.
      line.*(value_option->into) = args[++i];
      script_given |= arg == "--script";
      out_given |= arg == "--out";
      if (arg == "--date" && !IsCalendarDate(line.date)) {
        return Wrong("--date " + PrintableText(line.date) +
                     " is not a real date: give YYYY-MM-DD, years 0001 to 9999");
      }
    } else if (arg == "--headless") {
      line.headless = true;
    } else if (arg == "--no-mouse") {
      line.no_mouse = true;
    } else if (arg == "--prepare") {
      line.prepare_only = true;
    } else if (arg.empty()) {
      return Wrong("an empty argument where PROGRAM or an option was expected");
    } else if (arg[0] == '-') {
      return Wrong("unknown option " + PrintableText(arg));
    } else if (!started_as.empty()) {
      return Wrong(started_as + " runs itself and takes no PROGRAM: " + PrintableText(arg));
    } else if (!program_arg.empty()) {
      return Wrong("a second PROGRAM " + PrintableText(arg) + " after " +
                   PrintableText(program_arg));
    } else {
      // Keeps the user's spelling for the messages, and by being non-empty marks that a PROGRAM
      // was already seen.
      program_arg = arg;
      line.program = ProgramFile(arg);
      if (!IsSuiteProgram(line.program)) {
        return Wrong("unknown PROGRAM " + PrintableText(arg) + ": the suite's programs are " +
                     SuiteProgramNames());
      }
    }
  }
  // Tested after the loop because --headless may come before or after the options it needs.
  if (line.headless && (!script_given || !out_given)) {
    return Wrong(std::string("--headless needs ") + (!script_given && !out_given
                                                         ? "--script FILE and --out DIR"
                                                     : !script_given ? "--script FILE"
                                                                     : "--out DIR"));
  }
  if (!line.headless && (script_given || out_given)) {
    return Wrong(std::string(script_given ? "--script" : "--out") +
                 " plays in a headless run only: add --headless");
  }
  return parsed;
}

}  // namespace sirvel
