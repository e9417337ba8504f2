// The equal-principal totals and schedules against testdata/equal_principal_schedules.txt,
// computed independently by make_equal_principal_schedules.py.
#include "calculators/figures/equal_principal_figures.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "calculators/figures/equal_principal_schedule.h"

namespace sirvel::frame::equal_principal {
namespace {

struct ExpectedLoan {
  double amount, rate;
  int months;
  double total, interest, ratio;
  std::vector<std::array<double, 4>> rows;  // rows[k - 1] is row k
};

std::vector<ExpectedLoan> LoadLoans() {
  std::ifstream in(std::string(SIRVEL_SOURCE_DIR) +
                   "/tests/calculators/SV111/testdata/equal_principal_schedules.txt");
  std::vector<ExpectedLoan> loans;
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream s(line);
    if (line.rfind("loan ", 0) == 0) {
      std::string word;
      ExpectedLoan l;
      s >> word >> l.amount >> l.rate >> l.months >> l.total >> l.interest >> l.ratio;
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

TEST(EqualPrincipalFigures, ResultsAndSchedulesMatchAnIndependentComputation) {
  const std::vector<ExpectedLoan> loans = LoadLoans();
  ASSERT_EQ(loans.size(), 12u);
  EqualPrincipalSchedule schedule(999);
  for (const ExpectedLoan& l : loans) {
    SCOPED_TRACE(testing::Message() << l.amount << " yen at " << l.rate << " % over " << l.months);
    const EqualPrincipalResults r = ComputeEqualPrincipalResults(l.amount, l.rate, l.months);
    EXPECT_EQ(r.total, l.total);
    EXPECT_EQ(r.interest, l.interest);
    EXPECT_EQ(r.ratio, l.ratio);

    schedule.Compute(l.amount, l.rate, l.months);
    ASSERT_EQ(schedule.RowCount(), l.months);
    ASSERT_EQ(l.rows.size(), static_cast<size_t>(l.months));
    for (int k = 1; k <= l.months; ++k) {
      ASSERT_EQ(schedule.Amounts(k), l.rows[k - 1]) << "row " << k;
      EXPECT_EQ(schedule.number[k], k);
    }
    EXPECT_EQ(schedule.full_page_count, l.months / 18);
    EXPECT_EQ(schedule.last_page_rows, l.months % 18);
  }
}

// Payments whose exact value is whole come out a yen lower when every step is a double.
TEST(EqualPrincipalFigures, PaymentSumKeepsEachPaymentsWholeYen) {
  struct Case {
    double amount, rate, months, sum;
  };
  const Case cases[] = {
      // sum(int((((12-k)+1)*6/1200+1)*1200000/12) for k in range(1,13)) -> 1238998
      {1200000, 6, 12, 1238998},
      // rate 0: 3 * int(1000000/3) -> 999999, below the amount (the results show the amount)
      {1000000, 0, 3, 999999},
      // one month at the highest rate: int((1*200/1200+1)*9999999999/1) -> 11666666665
      {9999999999, 200, 1, 11666666665},
      // 999 months of the largest amount at rate 0: 999 * int(9999999999/999) -> 9999999990
      {9999999999, 0, 999, 9999999990},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PaymentSum(c.amount, c.rate, c.months), c.sum) << c.amount << " " << c.rate;
  }
  EXPECT_EQ(ComputeEqualPrincipalResults(1000000, 0, 3).total, 1000000);
}

TEST(EqualPrincipalFigures, ScheduleRefusesMoreRowsThanItHolds) {
  EqualPrincipalSchedule schedule(999);
  EXPECT_THROW(schedule.Compute(1000, 5, 1000), std::out_of_range);
  EXPECT_THROW(schedule.Compute(1000, 5, 0), std::out_of_range);
}

}  // namespace
}  // namespace sirvel::frame::equal_principal
