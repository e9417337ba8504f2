#include "calculators/figures/bonus_equal_principal_figures.h"

#include "calculators/figures/equal_principal_figures.h"
#include "platform/text/numbers.h"

namespace sirvel::sv113 {

double OverflowEstimate(double amount, double rate, double years) {
  double sum = 0;
  // The count and the instalment counter are single-precision; every count up to 720 is exact
  // in them.
  const float count = static_cast<float>(12 * years);
  for (float i = 1; i <= count; i += 1) {
    // ((1 + (12 * years - i + 1) * rate / 1200) / (12 * years)) * amount, one operation at a
    // time.
    const double x = Finite((((12 * years - i) + 1) * rate / 1200 + 1) / (12 * years) * amount);
    sum = Finite(sum + FpTruncDouble(Finite(x + 0.5)));
  }
  return sum;
}

BonusEqualPrincipalFigures ComputeBonusEqualPrincipalFigures(double amount, double bonus,
                                                             double rate, double years) {
  BonusEqualPrincipalFigures f;
  f.monthly_part = Finite(amount - bonus);
  // Each part's payments are the monthly calculator's, cut to whole yen and added up. A part
  // of 0 pays nothing.
  f.monthly_total =
      frame::equal_principal::PaymentSum(f.monthly_part, rate, years * 12, kMonthlyRateDivisor);
  // The whole-yen payments can fall short of the part (at a low rate); the part is repaid all
  // the same.
  f.monthly_interest = Finite(f.monthly_total - f.monthly_part);
  if (f.monthly_interest < 0) f.monthly_interest = 0;
  f.monthly_total = Finite(f.monthly_interest + f.monthly_part);

  f.bonus_total = frame::equal_principal::PaymentSum(bonus, rate, years * 2, kBonusRateDivisor);
  f.bonus_interest = Finite(f.bonus_total - bonus);
  if (f.bonus_interest < 0) f.bonus_interest = 0;
  f.bonus_total = Finite(f.bonus_interest + bonus);

  f.total = Finite(f.monthly_total + f.bonus_total);
  f.interest = Finite(f.total - amount);
  f.ratio = Finite(f.total / amount);
  return f;
}

}  // namespace sirvel::sv113
