// The savings figures against values computed independently (python3, the same order of
// operations in doubles).
#include "calculators/figures/savings_figures.h"

#include <gtest/gtest.h>

namespace sirvel::sv202 {
namespace {

struct Case {
  double deposit, rate, months;
  double simple_interest, compound_total, simple_total, compound_interest;
  double simple_multiple, compound_multiple;
};

TEST(SavingsFigures, MatchTheIndependentTable) {
  const Case cases[] = {
      {10000.0, 1.2, 12.0, 780.0, 120782.86716287266, 120780.0, 782.8671628726588, 1.0065,
       1.0065238930239389},
      {30000.0, 6.0, 36.0, 99900.0, 1185983.5646851899, 1179900.0, 105983.56468518986, 1.0925,
       1.0981329302640648},
      {50000.0, 0.0, 24.0, 0.0, 1200000, 1200000.0, 0, 1.0, 1.0},
      // One deposit: simple and compound interest are the same month's interest.
      {12345.0, 3.5, 1.0, 36.00625, 12381.006250000115, 12381.00625, 36.00625000011496,
       1.0029166666666667, 1.002916666666676},
      {100000.0, 0.25, 120.0, 151250.0, 12152507.632554444, 12151250.0, 152507.63255444355,
       1.0126041666666667, 1.012708969379537},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.deposit << " yen, " << c.rate << " %, " << c.months);
    SavingsFigures f = ComputeSavings(c.deposit, c.rate, c.months);
    EXPECT_DOUBLE_EQ(f.simple_interest, c.simple_interest);
    EXPECT_DOUBLE_EQ(f.compound_total, c.compound_total);
    EXPECT_DOUBLE_EQ(f.simple_total, c.simple_total);
    EXPECT_NEAR(f.compound_interest, c.compound_interest, 1e-6);
    EXPECT_DOUBLE_EQ(f.simple_multiple, c.simple_multiple);
    EXPECT_DOUBLE_EQ(f.compound_multiple, c.compound_multiple);
    EXPECT_DOUBLE_EQ(CompoundTotal(c.deposit, c.rate, c.months), c.compound_total);
  }
}

TEST(SavingsFigures, TheEstimateIsTheCompoundTotal) {
  // At rate 0 the estimate is the sum deposited: 9,999,999,999 twice passes the limit.
  EXPECT_EQ(CompoundTotal(9999999999.0, 0, 2), 19999999998.0);
  // The compound total is above the limit while the simple total would fit.
  SavingsFigures f = ComputeSavings(50000000, 12, 120);  // 9,630,000,000 and 11,616,953,817.6
  EXPECT_LT(f.simple_total, 9999999999.0);
  EXPECT_GT(f.compound_total, 9999999999.0);
}

}  // namespace
}  // namespace sirvel::sv202
