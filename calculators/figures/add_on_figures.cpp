#include "calculators/figures/add_on_figures.h"

#include "platform/text/numbers.h"

namespace sirvel::frame::add_on {

double OverflowEstimate(double amount, double rate, double months, double divisor) {
  return Finite(amount * rate * months / divisor + amount);
}

double AddOnInterest(double amount, double rate, double months, double divisor) {
  return FpTruncDouble(Finite(amount * rate * months / divisor));
}

AddOnResults ComputeAddOnResults(double amount, double rate, double months, double divisor) {
  AddOnResults r;
  r.interest = AddOnInterest(amount, rate, months, divisor);
  r.total = Finite(amount + r.interest);
  r.ratio = Finite(r.total * 100 / amount);
  r.instalment = FpTruncDouble(Finite(r.total / months));
  return r;
}

void TakeScheduleInterest(AddOnResults& results, double amount, double schedule_interest) {
  results.total = Finite(amount + schedule_interest);
  results.ratio = Finite(results.total * 100 / amount);
}

}  // namespace sirvel::frame::add_on
