// Whole-yen schedules against the independent computation in testdata/ (see
// make_annuity_schedules.py), and the worked example row by row.
#include "calculators/figures/annuity_schedule.h"

#include <gtest/gtest.h>

#include "tests/calculators/frame/testdata/expected_schedules.h"

namespace sirvel::frame {
namespace {

using tests::ExpectedLoan;
using tests::ExpectedRow;

TEST(AnnuitySchedule, WholeSchedulesMatchTheIndependentComputation) {
  const std::vector<ExpectedLoan> loans = tests::LoadExpectedSchedules();
  ASSERT_EQ(loans.size(), 13u);
  for (const ExpectedLoan& l : loans) {
    SCOPED_TRACE(testing::Message()
                 << l.amount << " yen at " << l.rate << " % over " << l.periods << " months");
    ScheduleTable t(999);
    ComputeAnnuitySchedule(l.amount, l.rate / 1200, l.periods, t);
    ASSERT_EQ(t.RowCount(), l.periods);
    ASSERT_EQ(static_cast<int>(l.rows.size()), l.periods);
    EXPECT_EQ(t.payment, l.payment);
    EXPECT_EQ(t.unrounded_interest_total, l.unrounded_interest_total);
    EXPECT_EQ(t.first_row_interest, l.first_row_interest);
    EXPECT_EQ(t.first_row_payment, l.first_row_payment);
    EXPECT_EQ(t.balance[0], l.amount);
    for (int k = 1; k <= l.periods; ++k) {
      const ExpectedRow& e = l.rows[k - 1];
      ASSERT_EQ(t.number[k], k);
      ASSERT_EQ(t.principal[k], e.principal) << "row " << k;
      ASSERT_EQ(t.interest[k], e.interest) << "row " << k;
      ASSERT_EQ(t.balance[k], e.balance) << "row " << k;
      const std::array<double, 4> shown = t.Amounts(k);
      if (k == 1) {
        EXPECT_EQ(shown[1], l.first_row_interest);
        EXPECT_EQ(shown[2], l.first_row_payment);
      } else {
        ASSERT_EQ(shown[2], l.payment) << "row " << k;
      }
    }
    // What the view and the printout rely on.
    EXPECT_EQ(t.balance[l.periods], 0);
    double principal_sum = 0;
    for (int k = 1; k <= l.periods; ++k) principal_sum += t.principal[k];
    EXPECT_EQ(principal_sum, l.amount);
    EXPECT_EQ(t.full_page_count, l.periods / 18);
    EXPECT_EQ(t.last_page_rows, l.periods % 18);
  }
}

TEST(AnnuitySchedule, WorkedExampleRowByRow) {
  // 1,000,000 yen at 12 % over 12 months, as worked out by hand.
  ScheduleTable t(999);
  ComputeAnnuitySchedule(1000000, 12.0 / 1200, 12, t);
  EXPECT_EQ(t.payment, 88848);
  EXPECT_EQ(t.interest[1], 10000);  // row 1 before the correction: 78,848 + 10,000
  const double principal[] = {78863, 79636, 80432, 81237, 82049, 82870,
                              83698, 84535, 85381, 86234, 87097, 87968};
  for (int k = 1; k <= 12; ++k) EXPECT_EQ(t.principal[k], principal[k - 1]) << k;
  EXPECT_EQ(t.interest[2], 9212);
  EXPECT_EQ(t.interest[12], 880);
  EXPECT_EQ(t.principal_residue, 15);
  EXPECT_NEAR(t.first_row_interest, 9994.46, 0.005);
  EXPECT_NEAR(t.first_row_payment, 88857.46, 0.005);
  EXPECT_EQ(t.balance[1], 921137);
  EXPECT_EQ(t.balance[12], 0);
}

TEST(AnnuitySchedule, PageCounts) {
  ScheduleTable t(999);
  ComputeAnnuitySchedule(1000000, 0.01, 18, t);
  EXPECT_EQ(t.full_page_count, 1);
  EXPECT_EQ(t.last_page_rows, 0);
  ComputeAnnuitySchedule(1000000, 0.01, 19, t);
  EXPECT_EQ(t.full_page_count, 1);
  EXPECT_EQ(t.last_page_rows, 1);
}

TEST(AnnuitySchedule, FirstWholeYenPrincipalFindsInstalmentsThatRepayNothing) {
  // 36 % over 600 months: the instalment 30,000.36 is cut to 30,000, the first month's
  // interest; no principal is ever repaid in whole yen.
  EXPECT_EQ(FirstWholeYenPrincipal(1000000, 36.0 / 1200, 600), 0);
  // 200 % over 999 months: the whole-yen instalment is below the interest.
  EXPECT_EQ(FirstWholeYenPrincipal(1000000, 200.0 / 1200, 999), 0);
  // The worked example repays 78,848 in row 1 before the correction.
  EXPECT_EQ(FirstWholeYenPrincipal(1000000, 12.0 / 1200, 12), 78848);
  // At rate 0 an amount below the period gives an instalment of 0 yen.
  EXPECT_EQ(FirstWholeYenPrincipal(500, 0, 999), 0);
}

}  // namespace
}  // namespace sirvel::frame
