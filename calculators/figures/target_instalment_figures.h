#pragma once
// The monthly instalment that makes a simple-interest instalment deposit reach a target.
namespace sirvel::sv203 {

struct TargetInstalmentFigures {
  double exact_instalment = 0;  // A, not rounded
  double shown_instalment = 0;  // A raised to whole yen
  double interest = 0;          // whole yen
  double target_multiple = 0;   // the target over the sum paid in
};

// The exact instalment: the estimate the calculation is checked against, too.
double ExactInstalment(double target, double rate, double months);

TargetInstalmentFigures ComputeTargetInstalment(double target, double rate, double months);

}  // namespace sirvel::sv203
