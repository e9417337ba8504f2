#pragma once
// The fixture every headless run of the suite's programs builds on: a temporary suite
// directory, the programs that may run in it, and what the screen showed at each dump of the
// last run. The kinds of screen add their own steps and checks on top.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "app/suite_programs.h"
#include "config/suite_catalogue.h"
#include "platform/headless/headless_front_end.h"
#include "platform/machine/program.h"
#include "platform/runtime.h"
#include "tests/support/shot.h"
#include "tests/support/temp_dir.h"

namespace sirvel::tests {

class HeadlessRun : public testing::Test {
 protected:
  // A program standing in for a calculator, the settings program or the user's own: it runs
  // `body` and ends.
  class StandIn : public Program {
   public:
    StandIn(Runtime& rt, std::function<void(Runtime&)> body) : rt_(rt), body_(std::move(body)) {}
    void Run() override { body_(rt_); }

   private:
    Runtime& rt_;
    std::function<void(Runtime&)> body_;
  };

  // Places `file` in the directory, run by `factory`.
  void AddProgram(const std::string& file, ProgramFactory factory) {
    registry_.Add(file, std::move(factory));
    dir_.Touch(file);
  }
  // Places every program file of the suite in the directory, so that the menu and the
  // chaining find it, and runs the suite's programs instead of the fixture's own.
  void UseWholeSuite() {
    for (const std::string& file : config::SuiteFiles()) dir_.Touch(file);
    programs_ = &SuitePrograms();
  }

  // Plays `script` in `program`; the shots are those of this run. Set to a directory,
  // SIRVEL_TEST_DUMPS has every dump written there as PNG and text for a look, under the
  // program's and the test's name, unless `out_dir` names where they go.
  HeadlessResult RunScript(const std::string& program, const std::string& script, bool mouse = true,
                           const std::string& out_dir = "");

  const Shot& At(const std::string& name) const { return shots_.at(name); }
  void WriteConfig(const std::string& bytes) const { dir_.Touch("SIRVEL.CFG", bytes); }
  std::string Config() const { return dir_.Read("SIRVEL.CFG"); }

  TempDir dir_;
  ProgramRegistry registry_;
  std::map<std::string, Shot> shots_;

 private:
  const ProgramRegistry* programs_ = &registry_;
};

}  // namespace sirvel::tests
