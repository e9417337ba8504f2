#include "calculators/figures/annuity_schedule.h"

#include <stdexcept>

#include "platform/text/numbers.h"

namespace sirvel::frame {

namespace {

// The level instalment before truncation, in the order the schedule evaluates it.
double Instalment(double p, double r, double n) {
  if (r == 0) return Finite(p / n);
  return Finite(p / (1 - FpPower(1 + r, -n)) * r);
}

}  // namespace

double FirstWholeYenPrincipal(double amount, double period_rate, double periods) {
  const double x = FpTruncDouble(Instalment(amount, period_rate, periods));
  return FpTruncDouble(Finite(x - amount * period_rate));
}

void ComputeAnnuitySchedule(double amount, double period_rate, int periods, ScheduleTable& t) {
  if (periods < 1 || periods > t.capacity()) throw std::out_of_range("schedule rows");
  FillAnnuitySchedule(amount, period_rate, periods, Instalment(amount, period_rate, periods), t);
}

void FillAnnuitySchedule(double amount, double period_rate, int periods, double instalment,
                         ScheduleTable& t) {
  if (periods < 1 || periods > t.capacity()) throw std::out_of_range("schedule rows");
  const double p = amount;
  const double r = period_rate;
  const double n = periods;
  double x = instalment;
  t.rows = periods;
  t.balance[0] = p;
  t.unrounded_interest_total = Finite(x * n - p);
  x = FpTruncDouble(x);
  t.payment = x;
  for (int k = 1; k <= periods; ++k) {
    t.principal[k] = FpTruncDouble(Finite(x - t.balance[k - 1] * r));
    t.interest[k] = Finite(x - t.principal[k]);
    t.balance[k] = Finite(t.balance[k - 1] - t.principal[k]);
  }
  double principal_sum = 0;
  double interest_sum = 0;
  for (int k = 1; k <= periods; ++k) {
    principal_sum = Finite(principal_sum + t.principal[k]);
    interest_sum = Finite(interest_sum + t.interest[k]);
    t.number[k] = k;
  }
  t.principal_residue = Finite(p - principal_sum);
  t.interest_residue = Finite(t.unrounded_interest_total - interest_sum);
  t.principal[1] = Finite(t.principal[1] + t.principal_residue);
  t.first_row_interest = Finite(t.interest[1] + t.interest_residue);
  t.first_row_payment = Finite(t.principal[1] + t.first_row_interest);
  for (int k = 1; k <= periods; ++k) {
    t.balance[k] = Finite(t.balance[k - 1] - t.principal[k]);
  }
  t.full_page_count = periods / 18;
  t.last_page_rows = periods % 18;
}

bool ComputeRepayableAnnuitySchedule(double amount, double period_rate, double periods,
                                     ScheduleTable& table) {
  if (period_rate > 0 && FirstWholeYenPrincipal(amount, period_rate, periods) <= 0) return false;
  ComputeAnnuitySchedule(amount, period_rate, static_cast<int>(periods), table);
  return true;
}

}  // namespace sirvel::frame
