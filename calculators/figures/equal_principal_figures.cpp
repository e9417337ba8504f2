#include "calculators/figures/equal_principal_figures.h"

#include "platform/text/numbers.h"

namespace sirvel::frame::equal_principal {

double PaymentSum(double amount, double rate, double months, double divisor) {
  double total = 0;
  // The instalment counter is single-precision; every count up to 999 is exact in it.
  for (float k = 1; k <= months; k += 1) {
    // ((((months - k) + 1) * rate) / divisor + 1) * amount / months, one operation at a time.
    const double payment = Finite((((months - k) + 1) * rate / divisor + 1) * amount / months);
    total = Finite(total + FpTruncDouble(payment));
  }
  return total;
}

EqualPrincipalResults ComputeEqualPrincipalResults(double amount, double rate, double months,
                                                   double divisor) {
  EqualPrincipalResults r;
  r.total = PaymentSum(amount, rate, months, divisor);
  r.interest = Finite(r.total - amount);
  if (r.interest < 0) r.interest = 0;
  // The whole-yen parts can fall short of the amount (at a low rate); the amount is repaid
  // all the same.
  if (r.total < amount) r.total = amount;
  r.ratio = Finite(r.total * 100 / amount);
  return r;
}

}  // namespace sirvel::frame::equal_principal
