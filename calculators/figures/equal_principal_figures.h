#pragma once
// The totals of a loan repaid monthly in equal principal parts, as the results screen shows
// them. Amount in yen, rate in percent a year, months the number of monthly instalments.
namespace sirvel::frame::equal_principal {

// EqualPrincipalPayment summed: every instalment repays amount / months and the month's
// interest on the balance before it; each payment's whole yen are added up. The overflow
// pre-check compares this sum with the result limit. The calculators that repay in other
// periods count `months` in their own instalments and give the divisor of the annual rate that
// makes the rate of one instalment (200 for half-yearly instalments).
double PaymentSum(double amount, double rate, double months, double divisor = 1200);

struct EqualPrincipalResults {
  double total = 0;     // total repayment, whole yen
  double interest = 0;  // total interest, whole yen
  double ratio = 0;     // the total repayment in percent of the amount
};

EqualPrincipalResults ComputeEqualPrincipalResults(double amount, double rate, double months,
                                                   double divisor = 1200);

}  // namespace sirvel::frame::equal_principal
