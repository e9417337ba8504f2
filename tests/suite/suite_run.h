#pragma once
// The whole suite run headless from scripts in a temporary directory that holds every built
// program and a SIRVEL.CFG of the test's choice; what each dump showed is kept.
#include <string>
#include <utility>

#include "tests/support/headless_run.h"

namespace sirvel::suite_test {

using tests::Shot;

// Every save of the settings program, each from its main menu to the answer that saves what
// its screen shows.
inline constexpr std::pair<const char*, const char*> kEverySettingsSave[] = {
    {"menu colours", "type 1\nkey ESC\ntype Y\n"},
    {"calculation-screen colours", "type 2\nkey ESC\ntype Y\n"},
    {"external programs", "type 3\nkey RET\nkey RET\nkey RET\nkey RET\ntype Y\n"},
    {"grouping", "type 4\nkey ESC\ntype Y\n"},
    {"group names", "type 5\nkey RET\n"},
};

class SuiteRun : public tests::HeadlessRun {
 protected:
  SuiteRun() { UseWholeSuite(); }

  std::string ConfigPath() const { return dir_.File("SIRVEL.CFG"); }

  // Plays `script` in `program`; the shots are those of this run.
  HeadlessResult Play(const std::string& program, const std::string& script) {
    return RunScript(program, script);
  }
};

}  // namespace sirvel::suite_test
