#pragma once
// SV104 run headless from scripts, started from the menu or on its own (the large-frame
// calculators' run fixture), and the scripts that enter its loans of several rate periods.
#include "tests/support/calculator_run.h"

namespace sirvel {
std::unique_ptr<Program> MakeSV104(Runtime& rt);
}  // namespace sirvel

namespace sirvel::sv104_test {

using calculator_run::ConfigWithProgram;
using tests::Click;
using tests::Field;
using tests::Lines;
using tests::Repeat;
using tests::Shot;

class Sv104Run : public calculator_run::CalculatorRun {
 protected:
  Sv104Run() : CalculatorRun("SV104.EXE", &MakeSV104) {}
};

// The script that enters a loan: the amount, the initial rate and the term, then each later
// period's rate and start. `done` ends the input with "=" in the next rate field.
struct Period {
  std::string rate, start;
};
inline std::string EnterLoan(const std::string& amount, const std::string& rate,
                             const std::string& term, const std::vector<Period>& later = {},
                             bool done = false) {
  std::string s = Field(amount, 10) + Field(rate, 6) + Field(term, 3);
  for (const Period& p : later) s += Field(p.rate, 6) + Field(p.start, 3);
  if (done) s += "type =\n";
  return s;
}

}  // namespace sirvel::sv104_test
