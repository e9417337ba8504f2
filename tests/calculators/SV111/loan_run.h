#pragma once
// The equal-principal and the add-on loan calculators run headless from scripts (this header
// serves the runs of both) on the large-frame calculators' run fixture.
#include <gmock/gmock.h>

#include "tests/support/calculator_run.h"

namespace sirvel::loan_run {

using calculator_run::ConfigWithProgram;
using calculator_run::EnterBonusLoan;
using calculator_run::EnterLoan;
using calculator_run::ExpectTotals;
using tests::Click;
using tests::Lines;
using tests::Repeat;
using tests::Shot;

// One schedule row as the view and the printout show it, written out: the instalment's number
// ("   1回") and the amounts, each right-aligned in 13 columns.
inline std::string RowText(const std::string& number, const std::vector<std::string>& amounts) {
  std::string t = "第　" + number;
  for (const std::string& a : amounts) t += Repeat(" ", 13 - static_cast<int>(a.size())) + a;
  return t;
}

class LoanRun : public calculator_run::CalculatorRun {
 protected:
  LoanRun(std::string program, ProgramFactory factory)
      : CalculatorRun(std::move(program), std::move(factory)) {}
};

}  // namespace sirvel::loan_run
