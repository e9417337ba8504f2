#pragma once
// SV105 run headless from scripts, started from the menu or on its own (the large-frame
// calculators' run fixture), and the scripts that enter its loans of several rate periods.
#include <utility>

#include "tests/support/calculator_run.h"

namespace sirvel {
std::unique_ptr<Program> MakeSV105(Runtime& rt);
}  // namespace sirvel

namespace sirvel::sv105_test {

using calculator_run::ConfigWithProgram;
using tests::Click;
using tests::Field;
using tests::Lines;
using tests::Repeat;
using tests::Shot;

class Sv105Run : public calculator_run::CalculatorRun {
 protected:
  Sv105Run() : CalculatorRun("SV105.EXE", &MakeSV105) {}
};

inline std::string Amount(const std::string& digits) {
  return Field(digits, 10);
}
inline std::string Rate(const std::string& chars) {
  return Field(chars, 6);
}
inline std::string Count(const std::string& digits) {
  return Field(digits, 3);
}

// A loan up to its confirmation box: the amount, then rate and count of each period.
inline std::string EnterLoan(const std::string& amount,
                             const std::vector<std::pair<std::string, std::string>>& periods) {
  std::string s = Amount(amount);
  for (const auto& [rate, count] : periods) s += Rate(rate) + Count(count);
  return s;
}

}  // namespace sirvel::sv105_test
