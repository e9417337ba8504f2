#pragma once
// The figures of a loan repaid in equal monthly instalments, as the results screen shows them.
namespace sirvel::sv101 {

struct AnnuityFigures {
  double monthly_payment = 0;  // MonthlyPayment, not rounded
  double total_interest = 0;
  double total_repayment = 0;
  double repayment_ratio = 0;  // the total repayment as a percentage of the amount
  double first_principal_part = 0;
};

// The estimated total repayment that the overflow pre-check compares with the result limit.
// amount in yen, rate in percent a year, period in months.
double OverflowEstimate(double amount, double rate, double period);

// AnnuityPayment and the totals.
AnnuityFigures ComputeAnnuityFigures(double amount, double rate, double period);

}  // namespace sirvel::sv101
