/*
 * Derives the level half-yearly instalment from the annuity formula and takes the totals from it
 * unrounded, while the estimate works from the years and checks the range after each step.
 */
#include "calculators/figures/half_yearly_figures.h"

#include "platform/text/numbers.h"

namespace sirvel::sv102 {

double OverflowEstimate(double amount, double rate, double years) {
  if (rate == 0) return Finite(amount * years * 2);
  const double e = -(years * 2);
  const double q = FpPower(rate / 200 + 1, e);
  const double d = (1 - q) * 200;
  double t = Finite(amount / d);
  t = Finite(t * rate);
  t = Finite(t * 2);
  return Finite(t * years);
}

HalfYearlyFigures ComputeHalfYearlyFigures(double amount, double rate, double count) {
  HalfYearlyFigures f;
  // The annuity divisor is 0 at rate 0, hence the plain division.
  f.payment = rate == 0 ? Finite(amount / count)
                        : Finite(amount / ((1 - FpPower(rate / 200 + 1, -count)) * 200) * rate);
  f.total_interest = Finite(f.payment * count - amount);
  f.total_repayment = Finite(amount + f.total_interest);
  f.repayment_ratio = Finite(f.total_repayment * 100 / amount);
  // The first half-year's interest is on the whole amount: 30,000 for 1,000,000 yen at 6 percent.
  f.first_principal_part = Finite(f.payment - amount * rate / 200);
  return f;
}

}  // namespace sirvel::sv102
