#include "calculators/figures/receipt_schedule.h"

#include "platform/text/numbers.h"

namespace sirvel::sv207 {

void ReceiptSchedule::Fill(double capital, double rate, int years, double annual_receipt,
                           double residual) {
  rows = years;
  const double f = rate / 100 + 1;
  capital_before[1] = FpTruncDouble(f * capital);
  capital_after[1] = capital_before[1] - annual_receipt;
  for (int k = 1; k <= years - 1; ++k) {
    capital_before[k + 1] = FpTruncDouble(capital_after[k] * f);
    capital_after[k + 1] = capital_before[k + 1] - annual_receipt;
  }
  for (int k = 1; k <= years; ++k) {
    year[k] = k;
    receipt[k] = annual_receipt;
  }
  // The last year receives the residual too and leaves nothing. Its capital before is set to
  // that receipt, so it need not follow from the year before: the whole-yen interest and
  // receipts drift a few yen from the exact course.
  receipt[years] = annual_receipt + residual;
  capital_before[years] = receipt[years];
  capital_after[years] = capital_before[years] - receipt[years];
}

}  // namespace sirvel::sv207
