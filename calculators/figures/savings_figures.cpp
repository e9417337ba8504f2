#include "calculators/figures/savings_figures.h"

#include "platform/text/numbers.h"

namespace sirvel::sv202 {

double CompoundTotal(double deposit, double rate, double months) {
  if (rate == 0) return Finite(deposit * months);
  // Every deposit compounds monthly from the month it is made until maturity: the sum of
  // A (1 + i)^k for k = 1 to n, in the closed form, step by step.
  double exponent = months + 1;
  double grown = FpPower(rate / 1200 + 1, exponent);
  return Finite((((grown * 1200) + -1200) / rate + -1) * deposit);
}

SavingsFigures ComputeSavings(double deposit, double rate, double months) {
  SavingsFigures f;
  // The deposit made k months before maturity earns k months of simple interest.
  f.simple_interest = Finite(((((months + 1) * deposit) * months) * rate) / 2400);
  f.compound_total = CompoundTotal(deposit, rate, months);
  f.simple_total = Finite(deposit * months + f.simple_interest);
  f.compound_interest = Finite(f.compound_total - (deposit * months));
  f.simple_multiple = Finite(f.simple_total / (months * deposit));
  f.compound_multiple = Finite(f.compound_total / (months * deposit));
  return f;
}

}  // namespace sirvel::sv202
