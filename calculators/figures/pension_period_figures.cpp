/*
 * Solves for the years a capital lasts, then settles the broken last year as one smaller receipt
 * with interest.
 */
#include "calculators/figures/pension_period_figures.h"

#include "platform/text/numbers.h"

namespace sirvel::sv209 {

PensionPeriodFigures ComputePensionPeriod(double principal, double receipt, double rate) {
  PensionPeriodFigures f;
  // A receipt of 0 also ends here, before the divisions by it.
  if (Finite(principal * rate / 100) >= receipt) {
    f.perpetual = true;
    return f;
  }
  // The interest falls short of the receipt, so the divisor is above 0 and the logarithm's
  // argument above 1.
  if (rate == 0) {
    f.exact_years = Finite(principal / receipt);
  } else {
    f.exact_years =
        Finite(FpLog(receipt / (receipt - principal * rate / 100)) / FpLog(rate / 100 + 1));
  }
  f.whole_years = FpTruncDouble(f.exact_years);
  f.final_year = f.whole_years + 1;
  // 1,000,000 yen at rate 0 paying 400,000 lasts 2.5 years: 1,000,000 less two receipts leaves
  // 200,000 for year 3.
  const double whole_of_all = FpTruncDouble(Finite(receipt * f.exact_years));
  const double receipts_of_whole_years = Finite(receipt * f.whole_years);
  f.remainder = whole_of_all - receipts_of_whole_years;
  f.final_receipt = FpTruncDouble(Finite((rate / 100 + 1) * f.remainder));
  f.total = Finite(receipts_of_whole_years + f.final_receipt);
  f.ratio = Finite(f.total / principal);
  return f;
}

}  // namespace sirvel::sv209
