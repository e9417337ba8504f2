#include "calculators/figures/target_period_figures.h"

#include "calculators/figures/instalment_savings.h"
#include "platform/text/numbers.h"

namespace sirvel::sv204 {
namespace {

// The positive root of A r x^2 + (2400 A + A r) x - 2400 T = 0: the savings relation solved
// for the number of months.
double ExactMonths(double target, double instalment, double rate) {
  if (rate == 0) return Finite(target / instalment);
  const double minus_2400 = -2400;
  double b = Finite((minus_2400 * instalment) - (instalment * rate));
  double square = FpPower(Finite(2400 * instalment + instalment * rate), 2.0);
  double s = FpSqr(Finite(square + (((4 * instalment) * rate) * 2400) * target));
  return Finite((b + s) / ((rate * instalment) * 2));
}

}  // namespace

TargetPeriodFigures ComputeTargetPeriod(double target, double instalment, double rate) {
  TargetPeriodFigures f;
  f.exact_months = ExactMonths(target, instalment, rate);
  // The addend is 0.9 as a single-precision constant: a fraction of a month of
  // 0.1000000238418579 or more counts as a whole month, a smaller one is dropped.
  f.months = FpTruncDouble(f.exact_months + Single(0.9));
  f.exact_instalment = Finite(target / frame::InstalmentDivisor(f.months, rate));
  f.instalment = FpTruncDouble(f.exact_instalment + 0.5);
  if (rate == 0) f.instalment = Finite(target / f.months);
  f.interest = Finite(target - FpTruncDouble(f.exact_instalment * f.months));
  if (rate == 0) f.interest = 0;
  f.target_multiple = Finite(target / (f.months * f.instalment));
  f.years = FpTruncDouble(f.months / 12);
  f.months_left = f.months - (f.years * 12);
  return f;
}

}  // namespace sirvel::sv204
