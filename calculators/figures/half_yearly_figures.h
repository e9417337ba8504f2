#pragma once
// The figures of a loan repaid in equal half-yearly instalments, as the results screen shows
// them: the period in years, twice as many instalments, the half-yearly rate annual rate / 200.
namespace sirvel::sv102 {

struct HalfYearlyFigures {
  double payment = 0;  // the half-yearly instalment, not rounded
  double total_interest = 0;
  double total_repayment = 0;
  double repayment_ratio = 0;  // the total repayment as a percentage of the amount
  double first_principal_part = 0;
};

// The estimated total repayment that the overflow pre-check compares with the result limit:
// the instalment times the count, and at rate 0 the amount times the count. amount in yen,
// rate in percent a year, period in years.
double OverflowEstimate(double amount, double rate, double years);

// The figures over `count` half-yearly instalments.
HalfYearlyFigures ComputeHalfYearlyFigures(double amount, double rate, double count);

}  // namespace sirvel::sv102
