#include "calculators/figures/bonus_annuity_figures.h"

#include <cmath>

#include "platform/text/numbers.h"

namespace sirvel::sv103 {

namespace {

// Pa / ((1 - (1 + R / D)^(-n)) * D) * R in this order, Pa / n at rate 0.
double PartInstalment(double part, double rate, double divisor, double count) {
  if (rate == 0) return Finite(part / count);
  return Finite(part / ((1 - FpPower(1 + rate / divisor, -count)) * divisor) * rate);
}

// To the nearest whole yen, halves away from zero. The bonus part's first principal reaches
// some 5,000,000,000 yen, beyond a 32-bit integer, so the rounding stays in doubles.
double RoundToYen(double v) {
  return std::round(v);
}

}  // namespace

double OverflowEstimate(double amount, double rate, double years) {
  if (rate == 0) return Finite(amount * years * 12);
  const double months = years * 12;
  const double d = (1 - FpPower(1 + rate / 1200, -months)) * 1200;
  return Finite(amount / d * rate * years * 12);
}

BonusAnnuityFigures ComputeBonusAnnuityFigures(double amount, double bonus, double rate,
                                               double years) {
  BonusAnnuityFigures f;
  f.monthly_part = Finite(amount - bonus);
  f.monthly_count = Finite(years * 12);
  f.bonus_count = Finite(years * 2);

  f.monthly_instalment = PartInstalment(f.monthly_part, rate, 1200, f.monthly_count);
  f.monthly_interest = Finite(f.monthly_instalment * f.monthly_count - f.monthly_part);
  f.monthly_first_principal = Finite(f.monthly_instalment - f.monthly_part * rate / 1200);
  f.monthly_total = Finite(f.monthly_interest + f.monthly_part);

  f.bonus_instalment = PartInstalment(bonus, rate, 200, f.bonus_count);
  f.bonus_interest = Finite(f.bonus_instalment * f.bonus_count - bonus);
  f.bonus_first_principal = Finite(f.bonus_instalment - bonus * rate / 200);
  f.bonus_total = Finite(f.bonus_interest + bonus);

  f.total = Finite(f.monthly_total + f.bonus_total);
  f.interest = Finite(f.monthly_interest + f.bonus_interest);
  f.ratio = Finite(f.total / amount);
  return f;
}

bool PrincipalNotRepaid(const BonusAnnuityFigures& f) {
  const double monthly = RoundToYen(f.monthly_first_principal);
  const double bonus = RoundToYen(f.bonus_first_principal);
  return (monthly == 0 && bonus == 0) || monthly < 0 || bonus < 0;
}

}  // namespace sirvel::sv103
