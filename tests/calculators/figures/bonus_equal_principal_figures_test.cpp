// The totals of the equal-principal loan with bonus repayments and its overflow estimate,
// against figures computed independently (python3, one double operation at a time in the same
// order).
#include "calculators/figures/bonus_equal_principal_figures.h"

#include <gtest/gtest.h>

namespace sirvel::sv113 {
namespace {

TEST(BonusEqualPrincipalFigures, BothPartsTotalsAndTheWholeLoan) {
  struct Case {
    double amount, bonus, rate, years;
    double monthly_total, monthly_interest, bonus_total, bonus_interest, total, interest;
    double ratio;
  };
  const Case cases[] = {
      {10000003, 4000001, 6, 10, 7815000, 1814998, 5260000, 1259999, 13075000, 3074997,
       1.3074996077501178},
      // No bonus part: the monthly calculator's totals for the amount over 120 months.
      {10000003, 0, 6, 10, 13024960, 3024957, 0, 0, 13024960, 3024957, 1.3024956092513171},
      {10000003, 10000003, 6, 10, 0, 0, 13150000, 3149997, 13150000, 3149997, 1.3149996055001183},
      // Rate 0: the whole-yen payments fall short of each part, which is repaid all the same.
      {10000003, 4000001, 0, 10, 6000002, 0, 4000001, 0, 10000003, 0, 1},
      // A part of 1 yen over 12 or 24 instalments pays nothing and is repaid all the same.
      {1000, 999, 5.4, 1, 1, 0, 1038, 39, 1039, 39, 1.039},
      {2000000000, 1999999999, 12.5, 2, 1, 0, 2312499996, 312499997, 2312499997, 312499997,
       1.1562499985},
      {30000000, 12000000, 1.875, 35, 23920110, 5920110, 15993719, 3993719, 39913829, 9913829,
       1.3304609666666667},
      // The longest period at the highest rate.
      {100, 50, 200, 60, 2702, 2652, 3020, 2970, 5722, 5622, 57.22},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.amount << " yen, bonus part " << c.bonus << ", " << c.rate
                                    << " % over " << c.years << " years");
    const BonusEqualPrincipalFigures f =
        ComputeBonusEqualPrincipalFigures(c.amount, c.bonus, c.rate, c.years);
    EXPECT_EQ(f.monthly_part, c.amount - c.bonus);
    EXPECT_EQ(f.monthly_total, c.monthly_total);
    EXPECT_EQ(f.monthly_interest, c.monthly_interest);
    EXPECT_EQ(f.bonus_total, c.bonus_total);
    EXPECT_EQ(f.bonus_interest, c.bonus_interest);
    EXPECT_EQ(f.total, c.total);
    EXPECT_EQ(f.interest, c.interest);
    EXPECT_EQ(f.ratio, c.ratio);
  }
}

// The estimate repays the whole amount monthly, each instalment rounded half up.
TEST(BonusEqualPrincipalFigures, TheEstimateTakesTheWholeAmountOnTheMonthlyTerms) {
  struct Case {
    double amount, rate, years, estimate;
  };
  const Case cases[] = {
      {10000003, 6, 10, 13025000},
      {10000003, 0, 10, 9999960},
      {1000000, 0, 60, 1000080},
      {30000000, 1.875, 35, 39867193},
      // Exactly the limit, and one yen of amount more (found by bisection in python3).
      {9946125155, 1, 1, 9999999999},
      {9946125156, 1, 1, 10000000000},
      {9999999999, 200, 1, 20833333332},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(OverflowEstimate(c.amount, c.rate, c.years), c.estimate)
        << c.amount << " yen at " << c.rate << " % over " << c.years << " years";
  }
}

}  // namespace
}  // namespace sirvel::sv113
