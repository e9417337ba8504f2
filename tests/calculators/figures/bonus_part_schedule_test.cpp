// The schedule of one part against the independent computation, row by row.
#include "calculators/figures/bonus_part_schedule.h"

#include <gtest/gtest.h>

#include "tests/calculators/SV103/expected_parts.h"

namespace sirvel::sv103 {
namespace {

TEST(BonusPartSchedule, EveryRowMatchesTheIndependentComputation) {
  frame::ScheduleTable t(720);
  for (const sv103_test::ExpectedPart& e : sv103_test::ExpectedParts()) {
    SCOPED_TRACE(testing::Message() << e.amount << " yen at " << e.rate << " % / " << e.divisor
                                    << ", " << e.count << " instalments");
    ComputePartSchedule(e.amount, e.rate, e.divisor, e.count, t);
    ASSERT_EQ(t.RowCount(), e.count);
    EXPECT_EQ(t.payment, e.payment);
    EXPECT_EQ(t.unrounded_interest_total, e.unrounded_interest_total);
    EXPECT_EQ(t.first_row_interest, e.first_row_interest);
    EXPECT_EQ(t.first_row_payment, e.first_row_payment);
    EXPECT_EQ(t.balance[0], e.amount);
    double principal_sum = 0;
    for (int k = 1; k <= e.count; ++k) {
      const sv103_test::ExpectedRow& r = e.rows[k - 1];
      EXPECT_EQ(t.number[k], k);
      EXPECT_EQ(t.principal[k], r.principal) << "row " << k;
      EXPECT_EQ(t.interest[k], r.interest) << "row " << k;
      EXPECT_EQ(t.balance[k], r.balance) << "row " << k;
      principal_sum += t.principal[k];
    }
    // The printed principals add up to the part exactly and the last balance is 0.
    EXPECT_EQ(principal_sum, e.amount);
    EXPECT_EQ(t.balance[e.count], 0);
  }
}

}  // namespace
}  // namespace sirvel::sv103
