/*
 * Compute derives whole-yen rows in which the first instalment absorbs what the equal principal
 * parts leave over. It keeps that first row in separate fields and the later rows in vectors.
 * Amounts joins the two again, so it needs Compute to have run.
 */
#include "calculators/figures/equal_principal_schedule.h"

#include <stdexcept>

#include "platform/text/numbers.h"

namespace sirvel::frame::equal_principal {

// One element more than the capacity, so that row numbers index directly.
EqualPrincipalSchedule::EqualPrincipalSchedule(int capacity)
    : number(capacity + 1),
      payment(capacity + 1),
      interest(capacity + 1),
      balance(capacity + 1),
      capacity_(capacity) {}

void EqualPrincipalSchedule::Compute(double amount, double rate, int months, double divisor) {
  // Checked before anything is written, so a refused count leaves the previous schedule intact.
  if (months < 1 || months > capacity_) throw std::out_of_range("schedule rows");
  const double n = months;
  rows_ = months;
  month_rate = Finite(rate / divisor);
  // 1,000,000 over 36 instalments: common part 27,777, residue 28, first principal 27,805.
  common_principal = FpTruncDouble(Finite(amount / n));
  principal_residue = Finite(amount - common_principal * n);
  first_principal = Finite(common_principal + principal_residue);
  for (int k = 1; k <= months; ++k) {
    // ((((months - k) + 1) * month rate + 1) * amount / months, one operation at a time.
    payment[k] = FpTruncDouble(Finite((((n - k) + 1) * month_rate + 1) * amount / n));
  }
  // When the first month's interest is below the residue, the first instalment repays its
  // principal part alone.
  first_interest = Finite(payment[1] - first_principal);
  if (first_interest < 0) first_interest = 0;
  first_payment = Finite(first_principal + first_interest);
  first_balance = Finite(amount - first_principal);
  full_page_count = months / 18;
  last_page_rows = months % 18;
  for (int k = 1; k <= months - 1; ++k) {
    interest[k + 1] = Finite(payment[k + 1] - common_principal);
    // The residue went with row 1, so the last row's balance comes to exactly 0.
    balance[k + 1] = Finite(first_balance - k * common_principal);
  }
  for (int k = 1; k <= months; ++k) number[k] = k;
}

std::array<double, 4> EqualPrincipalSchedule::Amounts(int k) const {
  // Compute sets no interest[1] or balance[1], and payment[1] can be below first_payment.
  if (k == 1) return {first_principal, first_interest, first_payment, first_balance};
  return {common_principal, interest.at(k), payment.at(k), balance.at(k)};
}

}  // namespace sirvel::frame::equal_principal
