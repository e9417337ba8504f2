// The renewed deposits against values computed independently (python3: the hundreds split off
// with divmod, the same order of operations in doubles, the single-precision 0.2 as
// struct.pack('f') gives it).
#include "calculators/figures/renewed_deposit_figures.h"

#include <gtest/gtest.h>

#include "platform/errors.h"

namespace sirvel::frame {
namespace {

struct Case {
  double deposit, rate, terms, rate_divisor;
  double balance, interest, percentage, tax, percentage_after_tax;
};

TEST(RenewedDepositFigures, MatchTheIndependentTable) {
  const Case cases[] = {
      // Only the 100 yen earn: 5 yen, not 7.5.
      {150.0, 5.0, 1.0, 100.0, 155, 5, 103.33333333333333, 1, 102.66666666666667},
      {1000000.0, 3.0, 5.0, 100.0, 1159273, 159273, 115.9273, 31854, 112.7419},
      {1000000.0, 3.0, 5.0, 200.0, 1077281, 77281, 107.7281, 15456, 106.1825},
      {99.0, 200.0, 10.0, 100.0, 99, 0, 100.0, 0, 100.0},  // below 100 yen nothing is earned
      {1000000.0, 0.0, 7.0, 100.0, 1000000, 0, 100.0, 0, 100.0},
      {2.0, 200.0, 20.0, 100.0, 2, 0, 100.0, 0, 100.0},
      // The single-precision 0.2 taxes a yen more than a fifth (19,753,084 and 42,349,837).
      {1234567800.0, 8.0, 1.0, 100.0, 1333333224, 98765424, 108.0, 19753085, 106.3999999838},
      {1500000000.0, 9.0, 3.0, 200.0, 1711749187, 211749187, 114.11661246666667, 42349838,
       111.29328993333333},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.deposit << " yen, " << c.rate << " %, " << c.terms
                                    << " terms, divisor " << c.rate_divisor);
    RenewalFigures f = ComputeRenewal(c.deposit, c.rate, c.terms, c.rate_divisor);
    EXPECT_EQ(f.balance, c.balance);
    EXPECT_EQ(f.interest, c.interest);
    EXPECT_DOUBLE_EQ(f.percentage, c.percentage);
    EXPECT_EQ(f.tax, c.tax);
    EXPECT_EQ(f.interest_after_tax, c.interest - c.tax);
    EXPECT_EQ(f.balance_after_tax, c.balance - c.tax);
    EXPECT_DOUBLE_EQ(f.percentage_after_tax, c.percentage_after_tax);
  }
}

TEST(RenewedDepositFigures, AmountsBeyondThirtyTwoBitsRaiseOverflow) {
  struct Beyond {
    double deposit, rate, terms, rate_divisor;
  } cases[] = {
      {2147483648.0, 0, 1, 100},  // the deposit itself
      {3000000000.0, 1, 1, 100},
      {2000000000.0, 8, 1, 100},  // the balance after the first year
      {1000.0, 200, 999, 200},    // the balance doubling every term
  };
  for (const Beyond& c : cases) {
    SCOPED_TRACE(testing::Message() << c.deposit << " yen, " << c.rate << " %, " << c.terms);
    try {
      ComputeRenewal(c.deposit, c.rate, c.terms, c.rate_divisor);
      ADD_FAILURE() << "no overflow";
    } catch (const RuntimeError& e) {
      EXPECT_EQ(e.number(), kErrOverflow);
    }
  }
  // The largest 32-bit deposit still splits.
  EXPECT_EQ(ComputeRenewal(2147483647.0, 0, 3, 100).balance, 2147483647.0);
}

}  // namespace
}  // namespace sirvel::frame
