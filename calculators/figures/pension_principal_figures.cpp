#include "calculators/figures/pension_principal_figures.h"

#include <cmath>

#include "platform/errors.h"
#include "platform/text/numbers.h"

namespace sirvel::sv208 {

double PrincipalBeforeTruncation(double receipt, double rate, double years) {
  if (rate == 0) return Finite(receipt * years);
  const double power = std::pow(rate / 100 + 1, years);
  // At high rates over several hundred years the power times the rate leaves the number
  // range. The power's share of the quotient is then 1 to the last digit, and the principal
  // is its limit: a deposit whose interest alone pays the receipt. Taking the limit keeps the
  // principal finite instead of failing and leaving the previous calculation's figure behind.
  if (!std::isfinite(power * rate)) return Finite(1 / rate * receipt * 100);
  // Left to right as the formula is written; the power is raised a second time.
  return Finite((power + -1) / (std::pow(rate / 100 + 1, years) * rate) * receipt * 100);
}

double ReceiptRatio(double total, double principal) {
  if (principal == 0) RaiseError(kErrDivisionByZero);
  return Finite(total / principal);
}

}  // namespace sirvel::sv208
