#pragma once
// The simple-interest relation of an instalment deposit, which the target-instalment and the
// target-period calculators solve for the instalment and for the number of months.
#include "platform/text/numbers.h"

namespace sirvel::frame {

// n instalments of A, the k-th earning rate / 1200 of itself for each of its n - k + 1 months,
// sum to A times this divisor.
inline double InstalmentDivisor(double months, double rate) {
  return Finite((((months + 1) * months) * rate) / 2400 + months);
}

}  // namespace sirvel::frame
