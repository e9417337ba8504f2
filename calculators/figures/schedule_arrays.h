#pragma once
// The schedule of a variable-rate loan as the calculation leaves it, row by row.
#include <vector>

namespace sirvel::sv104 {

// The ScheduleArrays: row m holds instalment m; B(0) is the amount borrowed. Rows above the
// term keep what an earlier calculation left there.
struct ScheduleArrays {
  explicit ScheduleArrays(int capacity)
      : principal(capacity + 1),
        interest(capacity + 1),
        payment(capacity + 1),
        balance(capacity + 1),
        number(capacity + 1) {}
  int capacity() const { return static_cast<int>(principal.size()) - 1; }

  std::vector<double> principal;  // P
  std::vector<double> interest;   // I
  std::vector<double> payment;    // Y
  std::vector<double> balance;    // B
  std::vector<double> number;     // K
};

}  // namespace sirvel::sv104
