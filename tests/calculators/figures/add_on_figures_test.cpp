// The add-on results and schedules against testdata/add_on_schedules.txt, computed
// independently by make_add_on_schedules.py.
#include "calculators/figures/add_on_figures.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "calculators/figures/add_on_schedule.h"

namespace sirvel::frame::add_on {
namespace {

// The figures of one loan as the data file gives them. The first group holds the results computed
// from the rate alone, the schedule_ group what they become once the schedule's own interest is
// used.
struct ExpectedLoan {
  double amount, rate;
  int months;
  double estimate, interest, total, ratio, instalment;
  double schedule_interest, schedule_total, schedule_ratio;
  std::vector<std::array<double, 4>> rows;  // rows[k - 1] is row k
};

// A line beginning with "loan " opens a loan; any other line is a row of the loan opened last, so
// the file must start with a loan line and hold no blank lines. The row number k is read only to
// step over it: rows are stored in file order and must run from 1 upwards. A file that cannot be
// opened gives an empty list.
std::vector<ExpectedLoan> LoadLoans() {
  std::ifstream in(std::string(SIRVEL_SOURCE_DIR) +
                   "/tests/calculators/SV121/testdata/add_on_schedules.txt");
  std::vector<ExpectedLoan> loans;
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream s(line);
    if (line.rfind("loan ", 0) == 0) {
      std::string word;
      ExpectedLoan l;
      s >> word >> l.amount >> l.rate >> l.months >> l.estimate >> l.interest >> l.total >>
          l.ratio >> l.instalment >> l.schedule_interest >> l.schedule_total >> l.schedule_ratio;
      loans.push_back(l);
    } else {
      int k = 0;
      std::array<double, 4> row{};
      s >> k >> row[0] >> row[1] >> row[2] >> row[3];
      loans.back().rows.push_back(row);
    }
  }
  return loans;
}

TEST(AddOnFigures, ResultsAndSchedulesMatchAnIndependentComputation) {
  const std::vector<ExpectedLoan> loans = LoadLoans();
  // Also catches a missing or shortened data file, with which the loop below would check little or
  // nothing.
  ASSERT_EQ(loans.size(), 10u);
  // One table serves all loans, so Compute must leave no rows of a longer loan behind for a
  // shorter one.
  AddOnSchedule schedule(999);
  for (const ExpectedLoan& l : loans) {
    SCOPED_TRACE(testing::Message() << l.amount << " yen at " << l.rate << " % over " << l.months);
    // The doubles are compared exactly, here and below, so even a reordering of the arithmetic
    // that changes only the last bit fails.
    EXPECT_EQ(OverflowEstimate(l.amount, l.rate, l.months), l.estimate);
    AddOnResults r = ComputeAddOnResults(l.amount, l.rate, l.months);
    EXPECT_EQ(r.interest, l.interest);
    EXPECT_EQ(r.total, l.total);
    EXPECT_EQ(r.ratio, l.ratio);
    EXPECT_EQ(r.instalment, l.instalment);

    schedule.Compute(l.amount, l.rate, l.months);
    EXPECT_EQ(schedule.schedule_interest, l.schedule_interest);
    ASSERT_EQ(schedule.RowCount(), l.months);
    ASSERT_EQ(l.rows.size(), static_cast<size_t>(l.months));
    for (int k = 1; k <= l.months; ++k) {
      // Schedule rows count from 1, the expected ones from 0. The assertion ends the test at the
      // first wrong row instead of reporting every row after it.
      ASSERT_EQ(schedule.Amounts(k), l.rows[k - 1]) << "row " << k;
      EXPECT_EQ(schedule.number[k], k);
    }
    // A page holds 18 rows: 40 months would give 2 full pages and 4 rows, 36 months 2 full pages
    // and 0 rows.
    EXPECT_EQ(schedule.full_page_count, l.months / 18);
    EXPECT_EQ(schedule.last_page_rows, l.months % 18);

    // The schedule's interest replaces the total and the ratio, not the interest line and
    // not the instalment.
    TakeScheduleInterest(r, l.amount, schedule.schedule_interest);
    EXPECT_EQ(r.total, l.schedule_total);
    EXPECT_EQ(r.ratio, l.schedule_ratio);
    EXPECT_EQ(r.interest, l.interest);
    EXPECT_EQ(r.instalment, l.instalment);
  }
}

TEST(AddOnFigures, TheLimitPassesOnlyAnEstimateThatDoesNotExceedIt) {
  // 9999999999 * 0 * 12 / 1200 + 9999999999 -> 9999999999.0
  EXPECT_EQ(OverflowEstimate(9999999999, 0, 12), 9999999999.0);
  // 9999999999 * 0.001 * 1 / 1200 + 9999999999 -> 10000008332.333332
  EXPECT_GT(OverflowEstimate(9999999999, 0.001, 1), 9999999999.0);
}

// The table is made for 999 rows, so 1,000 months is the first length that must throw.
TEST(AddOnFigures, ScheduleRefusesMoreRowsThanItHolds) {
  AddOnSchedule schedule(999);
  EXPECT_THROW(schedule.Compute(1000, 5, 1000), std::out_of_range);
}

}  // namespace
}  // namespace sirvel::frame::add_on
