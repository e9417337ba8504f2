#include "calculators/figures/target_instalment_figures.h"

#include "calculators/figures/instalment_savings.h"
#include "platform/text/numbers.h"

namespace sirvel::sv203 {

double ExactInstalment(double target, double rate, double months) {
  return Finite(target / frame::InstalmentDivisor(months, rate));
}

TargetInstalmentFigures ComputeTargetInstalment(double target, double rate, double months) {
  TargetInstalmentFigures f;
  f.exact_instalment = ExactInstalment(target, rate, months);
  // The addend is 0.99 as a single-precision constant: a fraction of 0.0099999904632568 yen
  // or more raises the instalment to the next yen, a smaller one is cut.
  f.shown_instalment = FpTruncDouble(f.exact_instalment + Single(0.99));
  // The interest and the ratio come from the exact instalment, not the one shown.
  f.interest = Finite(target - FpTruncDouble(f.exact_instalment * months));
  f.target_multiple = Finite(target / (months * f.exact_instalment));
  return f;
}

}  // namespace sirvel::sv203
