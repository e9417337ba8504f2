#pragma once
// The number of months a monthly instalment into a simple-interest instalment deposit takes to
// reach a target.
namespace sirvel::sv204 {

struct TargetPeriodFigures {
  double exact_months = 0;            // x, where the account reaches the target
  double months = 0;                  // n, whole months
  double exact_instalment = 0;        // A1, the instalment that reaches the target in n months
  double instalment = 0;              // A2, A1 rounded to whole yen (at rate 0: target / n)
  double interest = 0;                // whole yen
  double target_multiple = 0;         // the target over n x A2
  double years = 0, months_left = 0;  // n as whole years and the months over
};

// The instalment must not exceed the target (the input screen refuses it).
TargetPeriodFigures ComputeTargetPeriod(double target, double instalment, double rate);

}  // namespace sirvel::sv204
