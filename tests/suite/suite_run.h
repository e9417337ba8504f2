#pragma once
// The whole suite run headless from scripts in a temporary directory that holds every built
// program and a SIRVEL.CFG of the test's choice; what each dump showed is kept.
#include <string>

#include "tests/support/headless_run.h"

namespace sirvel::suite_test {

using tests::Shot;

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
