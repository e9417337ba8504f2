// The pension receipt figures and whole receipt schedules against testdata/receipt_schedules.txt,
// computed independently by make_receipt_schedules.py (the same order of operations in
// doubles).
#include "calculators/figures/receipt_figures.h"

#include <gtest/gtest.h>

#include <vector>

#include "calculators/figures/receipt_schedule.h"
#include "tests/calculators/SV207/testdata/expected_receipts.h"

namespace sirvel::sv207 {
namespace {

using tests::ExpectedPension;
using tests::ExpectedYear;
using tests::LoadExpected;

TEST(ReceiptFigures, FiguresAndWholeSchedulesOfEveryPension) {
  const std::vector<ExpectedPension> pensions = LoadExpected();
  // Stops the test here if the file yields fewer or more pensions; with an empty list the loop
  // would check nothing and still pass.
  ASSERT_EQ(pensions.size(), 12u);
  for (const ExpectedPension& p : pensions) {
    SCOPED_TRACE(testing::Message() << p.capital << " at " << p.rate << " for " << p.years);
    const ReceiptFigures f = ComputeReceiptFigures(p.capital, p.rate, p.years);
    EXPECT_EQ(f.annuity, p.annuity);
    EXPECT_EQ(f.annual_receipt, p.annual);
    EXPECT_EQ(f.total_receipt, p.total);
    EXPECT_EQ(f.ratio, p.ratio);
    EXPECT_EQ(f.residual, p.residual);
    EXPECT_EQ(OverflowEstimate(p.capital, p.rate, p.years), p.estimate);

    ReceiptSchedule s;
    // The schedule is filled from the figures just computed, so a wrong annual receipt or residual
    // shows up in the rows too.
    s.Fill(p.capital, p.rate, p.years, f.annual_receipt, f.residual);
    ASSERT_EQ(s.RowCount(), p.years);
    // Must hold before the loop, which reads p.rows without a bounds check. Schedule rows count
    // from 1, the expected rows from 0.
    ASSERT_EQ(p.rows.size(), static_cast<size_t>(p.years));
    for (int k = 1; k <= p.years; ++k) {
      const ExpectedYear& y = p.rows[k - 1];
      EXPECT_EQ(s.year[k], k);
      EXPECT_EQ(s.capital_before[k], y.before) << "year " << k;
      EXPECT_EQ(s.receipt[k], y.receipt) << "year " << k;
      EXPECT_EQ(s.capital_after[k], y.after) << "year " << k;
    }
  }
}

TEST(ReceiptFigures, TheWorkedExampleByHand) {
  const ReceiptFigures f = ComputeReceiptFigures(10000000, 5, 10);
  EXPECT_EQ(f.annual_receipt, 1295045);
  EXPECT_EQ(f.total_receipt, 12950457);  // 1,295,045.7497 x 10, not 1,295,045 x 10
  // What ten whole-yen receipts leave of the total: 12,950,457 - 10 x 1,295,045 = 7.
  EXPECT_EQ(f.residual, 7);
  // The rounding of the whole-yen course does not reach the last row, which takes the rest.
  ReceiptSchedule s;
  s.Fill(10000000, 5, 10, f.annual_receipt, f.residual);
  EXPECT_EQ(s.capital_after[9], 1233379);
  // The last row holds the annual receipt plus the residual, 1,295,045 + 7. Growing the 1,233,379
  // left after year 9 by 5 % would give about 1,295,048 instead.
  EXPECT_EQ(s.capital_before[10], 1295052);
  EXPECT_EQ(s.capital_after[10], 0);
  // Amounts come in the order capital before, receipt, capital after.
  const std::array<double, 4> last = s.Amounts(10);
  EXPECT_EQ(last[0], 1295052);
  EXPECT_EQ(last[1], 1295052);
  EXPECT_EQ(last[2], 0);
  EXPECT_EQ(s.AmountColumns(), 3);
}

}  // namespace
}  // namespace sirvel::sv207
