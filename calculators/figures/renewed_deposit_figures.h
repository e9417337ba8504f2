#pragma once
// A time deposit renewed automatically at every maturity: each term's interest is added to the
// balance, and only the whole 100-yen units of the balance earn interest. Shared by the
// one-year and the half-year renewed deposits.
namespace sirvel::frame {

struct RenewalFigures {
  double balance = 0;     // B, whole yen
  double interest = 0;    // I = B - P
  double percentage = 0;  // B as a percentage of the deposit
  double tax = 0;         // the separate tax on the interest, whole yen
  double interest_after_tax = 0;
  double balance_after_tax = 0;
  double percentage_after_tax = 0;
};

// `rate_divisor` turns the annual rate into a term's interest on the hundreds: 100 for yearly
// terms, 200 for half-year terms. The balance is split into hundreds and yen in 32-bit
// integers, as it always was: a deposit or a balance beyond 2,147,483,647 yen raises error 6.
RenewalFigures ComputeRenewal(double deposit, double rate, double terms, double rate_divisor);

}  // namespace sirvel::frame
