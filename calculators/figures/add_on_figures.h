#pragma once
// The figures of a loan repaid monthly by the add-on method: the interest is charged on the
// whole amount for the whole term and added to it, and the sum is repaid in equal monthly
// instalments. Amount in yen, rate in percent a year, months the number of instalments.
// The half-yearly and the bonus add-on calculators use the same rules with their instalment
// count and the divisor 200 (two instalments a year) in place of 1200.
namespace sirvel::frame::add_on {

// The estimated total that the overflow pre-check compares with the result limit.
double OverflowEstimate(double amount, double rate, double months, double divisor = 1200);

// The total interest, whole yen: amount times rate, times the instalments, over the divisor.
double AddOnInterest(double amount, double rate, double months, double divisor = 1200);

struct AddOnResults {
  double interest = 0;    // total interest, whole yen
  double total = 0;       // total repayment, whole yen
  double ratio = 0;       // the total repayment in percent of the amount
  double instalment = 0;  // the monthly instalment, whole yen
};

AddOnResults ComputeAddOnResults(double amount, double rate, double months, double divisor = 1200);

// The schedule computes the interest in another order, which can come out a yen apart; from
// then on the results show the total and the ratio of the schedule's interest.
void TakeScheduleInterest(AddOnResults& results, double amount, double schedule_interest);

}  // namespace sirvel::frame::add_on
