/*
 * Charges the monthly and the bonus part of an add-on loan separately through AddOnInterest, then
 * adds the two results into the figures of the whole loan.
 */
#include "calculators/figures/bonus_add_on_figures.h"

#include "calculators/figures/add_on_figures.h"
#include "platform/text/numbers.h"

namespace sirvel::sv123 {

double OverflowEstimate(double amount, double rate, double years) {
  // The months cancel, leaving amount * (1 + rate * years / 100): 1,000,000 yen at 6 percent over
  // 5 years gives 1,300,000.
  return Finite(amount * rate * years * 12 / 1200 + amount);
}

BonusAddOnFigures ComputeBonusAddOnFigures(double amount, double bonus, double rate, double years) {
  BonusAddOnFigures f;
  f.monthly_part = Finite(amount - bonus);
  const double monthly_count = Finite(years * 12);
  const double bonus_count = Finite(years * 2);
  f.monthly_interest = frame::add_on::AddOnInterest(f.monthly_part, rate, monthly_count, 1200);
  f.monthly_total = Finite(f.monthly_part + f.monthly_interest);
  f.bonus_interest = frame::add_on::AddOnInterest(bonus, rate, bonus_count, 200);
  f.bonus_total = Finite(bonus + f.bonus_interest);
  f.total = Finite(f.monthly_total + f.bonus_total);
  f.interest = Finite(f.monthly_interest + f.bonus_interest);
  f.ratio = Finite(f.total * 100 / amount);
  return f;
}

}  // namespace sirvel::sv123
