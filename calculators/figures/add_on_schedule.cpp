#include "calculators/figures/add_on_schedule.h"

#include <stdexcept>

#include "platform/text/numbers.h"

namespace sirvel::frame::add_on {

AddOnSchedule::AddOnSchedule(int capacity)
    : number(capacity + 1), balance(capacity + 1), capacity_(capacity) {}

void AddOnSchedule::Compute(double amount, double rate, int months, double divisor) {
  if (months < 1 || months > capacity_) throw std::out_of_range("schedule rows");
  const double n = months;
  rows_ = months;
  month_rate = Finite(rate / divisor);
  // The month rate first: this can come out a yen apart from the results' interest.
  schedule_interest = FpTruncDouble(Finite(amount * month_rate * n));
  regular_principal = FpTruncDouble(Finite(amount / n));
  regular_interest = FpTruncDouble(Finite(amount * month_rate));
  principal_residue = Finite(amount - regular_principal * n);
  first_principal = Finite(regular_principal + principal_residue);
  interest_residue = Finite(schedule_interest - regular_interest * n);
  first_interest = Finite(regular_interest + interest_residue);
  first_balance = Finite(amount - first_principal);
  first_payment = Finite(first_principal + first_interest);
  regular_payment = Finite(regular_principal + regular_interest);
  for (int k = 1; k <= months - 1; ++k) {
    balance[k + 1] = Finite(first_balance - k * regular_principal);
  }
  for (int k = 1; k <= months; ++k) number[k] = k;
  full_page_count = months / 18;
  last_page_rows = months % 18;
}

std::array<double, 4> AddOnSchedule::Amounts(int k) const {
  if (k == 1) return {first_principal, first_interest, first_payment, first_balance};
  return {regular_principal, regular_interest, regular_payment, balance.at(k)};
}

}  // namespace sirvel::frame::add_on
