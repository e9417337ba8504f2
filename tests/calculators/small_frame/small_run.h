#pragma once
// Runs the small calculators headless from scripts, from the menu or on their own, in a
// temporary suite directory with the settings program's default SIRVEL.CFG, and keeps what
// each dump showed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "config/suite_catalogue.h"
#include "platform/headless/headless_front_end.h"
#include "platform/machine/program.h"
#include "platform/runtime.h"
#include "tests/support/sample_config.h"
#include "tests/support/temp_dir.h"

namespace sirvel::testing {

// What the screen showed at a dump.
struct Shot {
  GraphicsPlane g;
  TextGrid t;
};

class SmallRun : public ::testing::Test {
 public:
  SmallRun() {
    // Every built program has its file, so that the menu and the chaining find it.
    for (const std::string& file : config::SuiteFiles()) {
      if (SuitePrograms().Find(file)) dir_.Touch(file);
    }
    config_ = DefaultConfigFile();
    WriteConfig();
  }

  // Registers external program k (1 to 4): its command (30 bytes) and its label (10 bytes).
  void RegisterProgram(int k, const std::string& command, const std::string& label) {
    std::string c = command, l = label;
    c.resize(30, ' ');
    l.resize(10, ' ');
    const size_t at = 2 * 256 + 4 + 40 * (k - 1);
    config_.replace(at, 30, c);
    config_.replace(at + 30, 10, l);
    WriteConfig();
  }

  // Runs `program` (a calculator on its own, or "SIRVEL2.EXE") with the script.
  HeadlessResult Run(const std::string& program, const std::string& script, bool mouse = true) {
    HeadlessOptions o;
    o.suite_dir = dir_.path();
    o.program = program;
    o.script = script;
    o.mouse_present = mouse;
    o.programs = &SuitePrograms();
    if (const char* out = std::getenv("SIRVEL_TEST_DUMPS")) o.out_dir = out;
    o.on_dump = [this](const std::string& name, Machine& m) {
      shots_[name] = Shot{m.graphics(), m.text()};
    };
    HeadlessResult r = RunHeadless(o);
    EXPECT_TRUE(r.script_ok) << r.script_error;
    EXPECT_FALSE(r.stalled);
    return r;
  }

  const Shot& At(const std::string& name) { return shots_.at(name); }
  // A text row of a dump as shown, trailing blanks cut.
  std::string Row(const std::string& name, int row) {
    std::string t = At(name).t.RowUtf8(row);
    t.erase(t.find_last_not_of(' ') + 1);
    return t;
  }
  // Text rows `first` on of a dump, one for each of `rows`.
  void ExpectRows(const std::string& name, int first, const std::vector<std::string>& rows) {
    for (size_t i = 0; i < rows.size(); ++i) {
      const int row = first + static_cast<int>(i);
      EXPECT_EQ(Row(name, row), rows[i]) << name << " row " << row;
    }
  }
  // Text rows of a dump by their numbers.
  void ExpectRows(const std::string& name, const std::map<int, std::string>& rows) {
    for (const auto& [row, text] : rows) EXPECT_EQ(Row(name, row), text) << name << " row " << row;
  }
  // The colour code of the cell at row, column.
  int ColourAt(const std::string& name, int row, int col) {
    return At(name).t.Cell(row, col).colour;
  }
  // The printed lines, UTF-8.
  static std::vector<std::string> PrintedLines(const HeadlessResult& r) {
    std::vector<std::string> lines;
    std::string line;
    for (char c : r.printer_utf8) {
      if (c == '\n') {
        lines.push_back(line);
        line.clear();
      } else if (c != '\r') {
        line += c;
      }
    }
    return lines;
  }
  // The run went from the menu into `program` and back to the menu.
  static void ExpectMenuRoundTrip(const HeadlessResult& r, const std::string& program) {
    EXPECT_EQ(r.programs_started,
              (std::vector<std::string>{"SIRVEL2.EXE", program, "SIRVEL2.EXE"}));
  }
  bool FileInSuite(const std::string& name) {
    return std::filesystem::exists(std::filesystem::path(dir_.path()) / name);
  }

  TempDir dir_;

 private:
  void WriteConfig() { dir_.Touch("SIRVEL.CFG", config_); }
  std::string config_;
  std::map<std::string, Shot> shots_;
};

// `n` blanks, to write a row's text from the column it starts in.
inline std::string Blanks(int n) {
  return std::string(n, ' ');
}

// The printout of a results screen that prints as it shows: the title line, a blank line,
// then the screen's rows from the second on (`rows` starts at text row 2, blank).
inline std::vector<std::string> ScreenPrintout(const std::string& title,
                                               const std::vector<std::string>& rows) {
  std::vector<std::string> printout = {title, ""};
  printout.insert(printout.end(), rows.begin() + 1, rows.end());
  return printout;
}

// A click in a script.
inline std::string Click(int x, int y) {
  return "click " + std::to_string(x) + " " + std::to_string(y) + "\n";
}

// Script lines: the menu's way to group g (1 to 6), item i, started with RET.
inline std::string FromMenu(int group, int item) {
  std::string s;
  for (int g = 1; g < group; ++g) s += "key RIGHT\n";
  for (int i = 1; i < item; ++i) s += "key DOWN\n";
  return s + "key RET\n";
}

}  // namespace sirvel::testing
