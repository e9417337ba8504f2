#pragma once
// What equal monthly deposits amount to at maturity, with simple and with monthly compound
// interest.
namespace sirvel::sv202 {

struct SavingsFigures {
  double simple_interest = 0;    // S
  double compound_total = 0;     // M
  double simple_total = 0;       // A x n + S
  double compound_interest = 0;  // M - A x n
  double simple_multiple = 0;    // simple total / sum deposited
  double compound_multiple = 0;  // compound total / sum deposited
};

// The total at maturity with monthly compounding (at rate 0 the sum deposited): the largest
// figure, which the calculation is checked against before it is confirmed. Raises error 6 when
// it leaves the number range.
double CompoundTotal(double deposit, double rate, double months);

SavingsFigures ComputeSavings(double deposit, double rate, double months);

}  // namespace sirvel::sv202
