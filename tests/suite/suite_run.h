#pragma once
// The whole suite run headless from scripts in a temporary directory that holds every built
// program and a SIRVEL.CFG of the test's choice; what each dump showed is kept.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "config/suite_catalogue.h"
#include "platform/headless/headless_front_end.h"
#include "platform/machine/program.h"
#include "platform/runtime.h"
#include "tests/support/temp_dir.h"

namespace sirvel::suite_test {

// What the screen showed at a dump.
struct Shot {
  GraphicsPlane g;
  TextGrid t;
  std::string dump;  // the text dump, with the graphics texts

  // Text row `row` as UTF-8, trailing blanks cut.
  std::string Row(int row) const {
    std::string s = t.RowUtf8(row);
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
  }
  // `bytes` bytes of text row `row` from column `col` on, as UTF-8.
  std::string Cells(int row, int col, int bytes) const {
    Text b;
    for (int c = col; c < col + bytes; ++c) b += static_cast<char>(t.Cell(row, c).byte);
    return SjisToUtf8(b);
  }
  // Does the dump list a graphics text at (x, y) that begins with `text`?
  bool HasGraphicsText(int x, int y, const std::string& text) const {
    const std::string at = "(" + std::to_string(x) + "," + std::to_string(y) + ") ";
    for (size_t pos = dump.find(at); pos != std::string::npos; pos = dump.find(at, pos + 1)) {
      const size_t label = dump.find(' ', dump.find("bg=", pos)) + 1;
      if (dump.compare(label, text.size(), text) == 0) return true;
    }
    return false;
  }
};

class SuiteRun : public ::testing::Test {
 protected:
  SuiteRun() {
    for (const std::string& file : config::SuiteFiles()) {
      if (SuitePrograms().Find(file)) dir_.Touch(file);
    }
  }

  void WriteConfig(const std::string& bytes) const { dir_.Touch("SIRVEL.CFG", bytes); }
  std::string Config() const { return dir_.Read("SIRVEL.CFG"); }
  std::string ConfigPath() const { return dir_.path() + "/SIRVEL.CFG"; }

  // Plays `script` in `program`; the shots are those of this run.
  HeadlessResult Play(const std::string& program, const std::string& script) {
    shots_.clear();
    HeadlessOptions o;
    o.suite_dir = dir_.path();
    o.program = program;
    o.script = script;
    o.programs = &SuitePrograms();
    if (const char* out = std::getenv("SIRVEL_SUITE_DUMPS")) o.out_dir = out;
    o.on_dump = [this](const std::string& name, Machine& m) {
      shots_[name] = Shot{m.graphics(), m.text(), {}};
    };
    HeadlessResult r = RunHeadless(o);
    EXPECT_TRUE(r.script_ok) << r.script_error;
    EXPECT_FALSE(r.stalled);
    for (auto& [name, shot] : shots_) shot.dump = r.dumps[name];
    return r;
  }

  const Shot& At(const std::string& name) const { return shots_.at(name); }

  testing::TempDir dir_;
  std::map<std::string, Shot> shots_;
};

}  // namespace sirvel::suite_test
