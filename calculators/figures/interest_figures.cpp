#include "calculators/figures/interest_figures.h"

#include "platform/text/numbers.h"

namespace sirvel::sv201 {
namespace {

// The principal grown by rate / divisor each period over `periods` periods: its whole part,
// less the principal.
double CompoundInterest(double principal, double rate, double divisor, double periods) {
  double grown = Finite(FpPower(rate / divisor + 1, periods) * principal);
  return Finite(FpTruncDouble(grown) - principal);
}

}  // namespace

double MonthlyCompoundInterest(double principal, double rate, double years) {
  return CompoundInterest(principal, rate, 1200, 12 * years);
}

InterestFigures ComputeInterest(double principal, double rate, double years) {
  InterestFigures f;
  f.simple = FpTruncDouble(Finite(((principal * rate) * years) / 100));
  f.yearly = CompoundInterest(principal, rate, 100, years);
  f.half_yearly = CompoundInterest(principal, rate, 200, 2 * years);
  f.monthly = MonthlyCompoundInterest(principal, rate, years);
  return f;
}

}  // namespace sirvel::sv201
