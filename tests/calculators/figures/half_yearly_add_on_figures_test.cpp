// The half-yearly add-on figures: the monthly rules with twice the years as instalments and
// the divisor 200. Expected values were computed apart in double arithmetic in the order the
// rules give (python3: I = trunc(P*R*N/200), T = P + I, Q = T*100/P, M = trunc(T/N); the
// schedule with r = R/200, J = trunc(P*r*N), pp = trunc(P/N), ip = trunc(P*r)).
#include <gtest/gtest.h>

#include "calculators/figures/add_on_figures.h"
#include "calculators/figures/add_on_schedule.h"

namespace sirvel {
namespace {

struct ResultsCase {
  double amount, rate, count;
  double interest, total, ratio, instalment, estimate;
};

TEST(HalfYearlyAddOnFigures, ResultsAndEstimate) {
  const ResultsCase cases[] = {
      {1000000, 5.5, 6, 165000, 1165000, 116.5, 194166, 1165000},
      {4999999999, 10, 20, 4999999999, 9999999998, 200, 499999999, 9999999998},
      {5000000000, 10, 20, 5000000000, 10000000000, 200, 500000000, 10000000000},
      {1234567, 3.8, 10, 234567, 1469134, 118.99994086995683, 146913, 1469134.73},
      {3000000, 7.25, 4, 435000, 3435000, 114.5, 858750, 3435000},
      {9999999999, 0, 200, 0, 9999999999, 100, 49999999, 9999999999},
      {7, 3, 2, 0, 7, 100, 3, 7.21},
      {1, 200, 200, 200, 201, 20100, 1, 201},
  };
  for (const ResultsCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.amount << " " << c.rate << " " << c.count);
    const frame::add_on::AddOnResults r =
        frame::add_on::ComputeAddOnResults(c.amount, c.rate, c.count, 200);
    EXPECT_EQ(r.interest, c.interest);
    EXPECT_EQ(r.total, c.total);
    EXPECT_DOUBLE_EQ(r.ratio, c.ratio);
    EXPECT_EQ(r.instalment, c.instalment);
    EXPECT_DOUBLE_EQ(frame::add_on::OverflowEstimate(c.amount, c.rate, c.count, 200), c.estimate);
  }
}

struct ScheduleCase {
  double amount, rate;
  int count;
  double interest, principal_part, interest_part, first_principal, first_interest, first_balance;
};

TEST(HalfYearlyAddOnFigures, ScheduleRows) {
  const ScheduleCase cases[] = {
      {1000000, 5, 20, 500000, 50000, 25000, 50000, 25000, 950000},
      {1234567, 3.8, 10, 234567, 123456, 23456, 123463, 23463, 1111104},
      // 7.25 / 200 lies just below 0.03625: a yen less interest than the results show.
      {3000000, 7.25, 4, 434999, 750000, 108749, 750000, 108752, 2250000},
      {1000000, 0, 6, 0, 166666, 0, 166670, 0, 833330},
      {9999999999, 0, 200, 0, 49999999, 0, 50000198, 0, 9949999801},
      // Fewer yen than instalments: row 1 carries the whole amount.
      {1, 200, 200, 200, 0, 1, 1, 1, 0},
  };
  frame::add_on::AddOnSchedule s(200);
  for (const ScheduleCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.amount << " " << c.rate << " " << c.count);
    s.Compute(c.amount, c.rate, c.count, 200);
    ASSERT_EQ(s.RowCount(), c.count);
    EXPECT_EQ(s.schedule_interest, c.interest);
    const std::array<double, 4> first = s.Amounts(1);
    EXPECT_EQ(first[0], c.first_principal);
    EXPECT_EQ(first[1], c.first_interest);
    EXPECT_EQ(first[2], c.first_principal + c.first_interest);
    EXPECT_EQ(first[3], c.first_balance);
    double principal = first[0], paid = first[2];
    for (int k = 2; k <= c.count; ++k) {
      const std::array<double, 4> row = s.Amounts(k);
      EXPECT_EQ(row[0], c.principal_part);
      EXPECT_EQ(row[1], c.interest_part);
      EXPECT_EQ(row[2], c.principal_part + c.interest_part);
      EXPECT_EQ(row[3], c.first_balance - (k - 1) * c.principal_part);
      principal += row[0];
      paid += row[2];
    }
    // The rows repay the amount exactly and pay the schedule's interest; the last balance is 0.
    EXPECT_EQ(principal, c.amount);
    EXPECT_EQ(paid, c.amount + c.interest);
    EXPECT_EQ(s.Amounts(c.count)[3], 0);
    EXPECT_EQ(s.full_page_count, c.count / 18);
    EXPECT_EQ(s.last_page_rows, c.count % 18);
  }
}

}  // namespace
}  // namespace sirvel
