#pragma once
// SV102 run headless with the monthly calculator's fixture, and the schedules of
// testdata/half_yearly_schedules.txt computed independently by make_half_yearly_schedules.py.
#include "tests/calculators/SV101/sv101_fixture.h"
#include "tests/calculators/frame/testdata/expected_schedules.h"

namespace sirvel {
std::unique_ptr<Program> MakeSV102(Runtime& rt);
}  // namespace sirvel

namespace sirvel::sv102_test {

using sv101_test::Click;
using sv101_test::EnterLoan;
using sv101_test::ExpectedRowText;
using sv101_test::Lines;
using sv101_test::Repeat;
using sv101_test::Shot;

class Sv102Run : public sv101_test::Sv101Run {
 protected:
  Sv102Run() { AddProgram("SV102.EXE", &MakeSV102); }
  HeadlessResult Run(const std::string& script, bool mouse = true) {
    return Play(script, "SV102.EXE", mouse);
  }
};

// The loan of n half-yearly instalments from the independent computation.
inline const tests::ExpectedLoan& ExpectedHalfYearly(double amount, double rate, int n) {
  static const std::vector<tests::ExpectedLoan> loans =
      tests::LoadExpectedSchedules("tests/calculators/SV102/testdata/half_yearly_schedules.txt");
  return tests::FindLoan(loans, amount, rate, n);
}

}  // namespace sirvel::sv102_test
