#include "calculators/figures/renewed_deposit_figures.h"

#include <cstdint>

#include "platform/text/numbers.h"

namespace sirvel::frame {
namespace {

// The balance as whole hundreds and the yen below them.
struct Split {
  double hundreds = 0, yen = 0;
};

Split SplitBalance(double whole_yen) {
  int32_t balance = FpToLong(whole_yen);
  return {static_cast<double>(LongDivide(balance, 100)),
          static_cast<double>(LongRemainder(balance, 100))};
}

}  // namespace

RenewalFigures ComputeRenewal(double deposit, double rate, double terms, double rate_divisor) {
  Split s = SplitBalance(deposit);
  double balance = s.hundreds * 100 + s.yen;
  // The term counter and its limit are single-precision values.
  const float limit = static_cast<float>(terms);
  for (float term = 1; term <= limit; term += 1) {
    balance = Finite(((s.hundreds * 100) * rate) / rate_divisor + balance);
    // The fraction of a yen in the term's interest is dropped; the yen below 100 stay in the
    // balance but earn nothing.
    s = SplitBalance(FpTruncDouble(balance));
    balance = s.hundreds * 100 + s.yen;
  }
  RenewalFigures f;
  f.balance = balance;
  f.interest = balance - deposit;
  f.percentage = Finite(balance * 100 / deposit);
  // The tax rate is 0.2 as a single-precision constant, a little above a fifth: on large
  // interests the tax comes out a yen or more higher than a fifth would give.
  f.tax = FpTruncDouble(f.interest * Single(0.2));
  f.interest_after_tax = f.interest - f.tax;
  f.balance_after_tax = balance - f.tax;
  f.percentage_after_tax = Finite((balance - f.tax) * 100 / deposit);
  return f;
}

}  // namespace sirvel::frame
