// The figures of the bonus add-on loan. Expected values were computed apart in double
// arithmetic in the order the rules give (python3: Pm = P - B, Im = trunc(Pm*R*(12Y)/1200),
// Ib = trunc(B*R*(2Y)/200), T = Tm + Tb, Q = T*100/P, E = P*R*Y*12/1200 + P).
#include "calculators/figures/bonus_add_on_figures.h"

#include <gtest/gtest.h>

namespace sirvel {
namespace {

struct FiguresCase {
  double amount, bonus, rate, years;
  double monthly_interest, monthly_total, bonus_interest, bonus_total, total, interest, ratio,
      estimate;
};

TEST(BonusAddOnFigures, BothPartsAndTheirSum) {
  const FiguresCase cases[] = {
      {10000000, 2000000, 5, 10, 4000000, 12000000, 1000000, 3000000, 15000000, 5000000, 150,
       15000000},
      // No bonus part: a plain monthly add-on loan.
      {10000000, 0, 5, 10, 5000000, 15000000, 0, 0, 15000000, 5000000, 150, 15000000},
      // All in the bonus part.
      {10000000, 10000000, 5, 10, 0, 0, 5000000, 15000000, 15000000, 5000000, 150, 15000000},
      {10000000, 2000000, 0, 10, 0, 8000000, 0, 2000000, 10000000, 0, 100, 10000000},
      {1234567, 234567, 3.8, 60, 2280000, 3280000, 534812, 769379, 4049379, 2814812,
       327.9999384399551, 4049379.76},
      {5000000, 3000000, 7.25, 2, 290000, 2290000, 435000, 3435000, 5725000, 725000, 114.5,
       5725000},
      // The estimate equals the limit and passes; any rate above 0 lifts it over.
      {9999999999, 0, 0, 1, 0, 9999999999, 0, 0, 9999999999, 0, 100, 9999999999},
      {9999999999, 0, 0.001, 1, 99999, 10000099998, 0, 0, 10000099998, 99999, 100.0009999900001,
       10000099998.99999},
  };
  for (const FiguresCase& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.amount << " " << c.bonus << " " << c.rate << " " << c.years);
    const sv123::BonusAddOnFigures f =
        sv123::ComputeBonusAddOnFigures(c.amount, c.bonus, c.rate, c.years);
    EXPECT_EQ(f.monthly_part, c.amount - c.bonus);
    EXPECT_EQ(f.monthly_interest, c.monthly_interest);
    EXPECT_EQ(f.monthly_total, c.monthly_total);
    EXPECT_EQ(f.bonus_interest, c.bonus_interest);
    EXPECT_EQ(f.bonus_total, c.bonus_total);
    EXPECT_EQ(f.total, c.total);
    EXPECT_EQ(f.interest, c.interest);
    EXPECT_DOUBLE_EQ(f.ratio, c.ratio);
    EXPECT_DOUBLE_EQ(sv123::OverflowEstimate(c.amount, c.rate, c.years), c.estimate);
  }
}

}  // namespace
}  // namespace sirvel
