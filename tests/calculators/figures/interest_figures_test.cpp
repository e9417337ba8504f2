// The interests against values computed independently (python3, the same order of
// operations in doubles).
#include "calculators/figures/interest_figures.h"

#include <gtest/gtest.h>

#include "platform/errors.h"

namespace sirvel::sv201 {
namespace {

struct Case {
  double principal, rate, years;
  double simple, yearly, half_yearly, monthly;
};

TEST(InterestFigures, MatchTheIndependentTable) {
  const Case cases[] = {
      {1000000.0, 5.0, 10.0, 500000, 628894, 638616, 647009},
      {250000.0, 2.5, 3.0, 18750, 19222, 19345, 19450},
      {1.0, 200.0, 12.0, 24, 531440, 16777215, 4368553982},
      {1.0, 0.5, 1.0, 0, 0, 0, 0},  // simple interest below one yen is 0
      {9999999999.0, 0.001, 1.0, 99999, 99999, 100000, 100000},
      {123456789.0, 3.75, 7.0, 32407407, 36289844, 36669147, 36993136},
      {5000000.0, 0.0, 20.0, 0, 0, 0, 0},
      {777.0, 12.3456, 30.0, 2877, 24756, 27485, 30175},
      // 1.015 is a hair below itself in binary: the yearly interest comes out 149,999.
      {10000000.0, 1.5, 1.0, 150000, 149999, 150562, 151035},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.principal << " yen, " << c.rate << " %, " << c.years);
    InterestFigures f = ComputeInterest(c.principal, c.rate, c.years);
    EXPECT_EQ(f.simple, c.simple);
    EXPECT_EQ(f.yearly, c.yearly);
    EXPECT_EQ(f.half_yearly, c.half_yearly);
    EXPECT_EQ(f.monthly, c.monthly);
    EXPECT_EQ(MonthlyCompoundInterest(c.principal, c.rate, c.years), c.monthly);
  }
}

TEST(InterestFigures, EstimateAboveTheLimitAndBeyondTheNumberRange) {
  // 100 yen at 200 % over 12 years: well above 9,999,999,999.
  EXPECT_EQ(MonthlyCompoundInterest(100, 200, 12), 436855398273.0);
  // At 200 % over 999 years the monthly power leaves the number range: error 6.
  try {
    MonthlyCompoundInterest(1, 200, 999);
    FAIL() << "no overflow";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.number(), kErrOverflow);
  }
}

}  // namespace
}  // namespace sirvel::sv201
