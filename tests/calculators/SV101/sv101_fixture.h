#pragma once
// SV101 run headless from scripts, started from the menu or on its own (the large-frame
// calculators' run fixture).
#include "tests/support/calculator_run.h"

namespace sirvel {
std::unique_ptr<Program> MakeSV101(Runtime& rt);
}  // namespace sirvel

namespace sirvel::sv101_test {

using calculator_run::ConfigWithProgram;
using calculator_run::EnterLoan;
using calculator_run::ExpectedRowText;
using calculator_run::ExpectTotals;
using tests::Click;
using tests::Lines;
using tests::Repeat;
using tests::Shot;

class Sv101Run : public calculator_run::CalculatorRun {
 protected:
  Sv101Run() : CalculatorRun("SV101.EXE", &MakeSV101) {}
};

}  // namespace sirvel::sv101_test
