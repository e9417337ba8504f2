#include "calculators/figures/annuity_figures.h"

#include "platform/text/numbers.h"

namespace sirvel::sv101 {

namespace {

// P / ((1 - (R / 1200 + 1) ^ (-n)) * 1200) * R, in exactly this order.
double AnnuityPayment(double p, double r, double n) {
  return Finite(p / ((1 - FpPower(r / 1200 + 1, -n)) * 1200) * r);
}

}  // namespace

double OverflowEstimate(double amount, double rate, double period) {
  if (rate == 0) return amount;
  return Finite(AnnuityPayment(amount, rate, period) * period);
}

AnnuityFigures ComputeAnnuityFigures(double amount, double rate, double period) {
  AnnuityFigures f;
  f.monthly_payment = rate == 0 ? Finite(amount / period) : AnnuityPayment(amount, rate, period);
  f.total_interest = Finite(f.monthly_payment * period - amount);
  f.total_repayment = Finite(f.total_interest + amount);
  f.repayment_ratio = Finite(f.total_repayment * 100 / amount);
  f.first_principal_part = Finite(f.monthly_payment - amount * rate / 1200);
  return f;
}

}  // namespace sirvel::sv101
