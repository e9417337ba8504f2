#include "calculators/figures/receipt_figures.h"

#include "platform/text/numbers.h"

namespace sirvel::sv207 {
namespace {

// capital x i x (1 + i)^n / ((1 + i)^n - 1), in exactly this order: q / (q x 100 - 100),
// times the capital, times the rate.
double Annuity(double capital, double rate, double years) {
  if (rate == 0) return Finite(capital / years);
  const double q = FpPower(rate / 100 + 1, years);
  return Finite(q / (q * 100 + (-100)) * capital * rate);
}

}  // namespace

double OverflowEstimate(double capital, double rate, double years) {
  // Without interest the receipts add up to the capital, which has ten digits at most.
  if (rate == 0) return Finite(capital / years);
  return Finite(Annuity(capital, rate, years) * years);
}

ReceiptFigures ComputeReceiptFigures(double capital, double rate, double years) {
  ReceiptFigures f;
  f.annuity = Annuity(capital, rate, years);
  f.annual_receipt = FpTruncDouble(f.annuity);
  // The unrounded amount times the years: the whole-yen receipts fall short of it by the
  // residual, which the last year receives.
  f.total_receipt = FpTruncDouble(Finite(f.annuity * years));
  f.ratio = Finite(f.total_receipt / capital);
  f.residual = f.total_receipt - f.annual_receipt * years;
  return f;
}

}  // namespace sirvel::sv207
