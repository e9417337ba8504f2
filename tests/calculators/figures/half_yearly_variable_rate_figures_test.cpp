// SV105's figures against the independent computation in testdata/ (make_half_yearly_loans.py):
// the fixed-rate reference, the variable-rate schedule by blocks of 10 half-years, the
// adjustments by case and the comparison, for the cases that decide between them.
#include <gtest/gtest.h>

#include <cmath>

#include "calculators/figures/half_yearly_variable_rate_terms.h"
#include "calculators/figures/variable_rate_figures.h"
#include "tests/calculators/SV105/testdata/expected_loans.h"

namespace sirvel::sv105 {
namespace {

using sv104::ResetCase;

std::string CaseText(ResetCase c) {
  switch (c) {
    case ResetCase::kK:
      return "K";
    case ResetCase::kA:
      return "A";
    case ResetCase::kB:
      return "B";
    case ResetCase::kC:
      return "C";
    case ResetCase::kNone:
      break;
  }
  return "-";
}

sv104::VariableRateInput InputOf(const tests::ExpectedLoan& l) {
  sv104::VariableRateInput in;
  in.amount = l.amount;
  in.term = l.term;
  for (int k = 0; k < 5; ++k) in.rates[k] = l.rates[k];
  for (int k = 2; k <= 5; ++k) in.starts[k - 1] = l.starts[k - 2];
  return in;
}

TEST(HalfYearlyFigures, LoansMatchTheIndependentComputation) {
  const std::vector<tests::ExpectedLoan> loans = tests::LoadExpectedLoans();
  ASSERT_EQ(loans.size(), 23u);
  for (const tests::ExpectedLoan& l : loans) {
    SCOPED_TRACE(l.name);
    // As the program holds them: 201 entries each, whatever an earlier loan left in them.
    sv104::ScheduleArrays s(HalfYearlyTerms().capacity);
    std::vector<double> block_payment(HalfYearlyTerms().capacity + 1, 7);
    const sv104::VariableRateResults r =
        sv104::ComputeVariableRateLoan(HalfYearlyTerms(), InputOf(l), s, block_payment);

    EXPECT_EQ(r.fixed_total_repayment, l.ft);
    EXPECT_EQ(r.fixed_total_interest, l.fi);
    EXPECT_EQ(r.term_repayment, l.vt);
    EXPECT_EQ(r.term_interest, l.vi);
    EXPECT_EQ(r.unpaid_balance, l.u);
    EXPECT_EQ(r.total_repayment, l.total);
    EXPECT_EQ(r.repayment_difference, l.dt);
    EXPECT_EQ(r.repayment_ratio, l.pt);
    EXPECT_EQ(r.interest_difference, l.di);
    EXPECT_EQ(r.interest_ratio, l.pi);
    EXPECT_EQ(r.repayment_to_loan, l.pl);
    EXPECT_EQ(r.fixed_case, l.fixed);
    if (!l.fixed && l.reset_case != "S") {
      EXPECT_EQ(CaseText(r.reset_case), l.reset_case);
    }
    EXPECT_EQ(r.block_count, l.nb);
    EXPECT_EQ(r.full_block_count, l.nq);
    EXPECT_EQ(r.last_block_instalments, l.nr);
    // The five-year table shows the payments of blocks 2 on (block 1 shows instalment 2's).
    if (!l.fixed) {
      for (int j = 2; j <= l.nb; ++j) EXPECT_EQ(block_payment[j], l.blocks[j - 1]) << "block " << j;
    }

    ASSERT_EQ(static_cast<int>(l.rows.size()), l.term);
    EXPECT_EQ(s.balance[0], l.amount);
    for (int i = 1; i <= l.term; ++i) {
      const tests::ExpectedInstalment& e = l.rows[i - 1];
      ASSERT_EQ(s.number[i], i);
      ASSERT_EQ(s.principal[i], e.principal) << "instalment " << i;
      ASSERT_EQ(s.interest[i], e.interest) << "instalment " << i;
      ASSERT_EQ(s.payment[i], e.payment) << "instalment " << i;
      ASSERT_EQ(s.balance[i], e.balance) << "instalment " << i;
    }
  }
}

TEST(HalfYearlyFigures, CaseAEndsAtZeroAndCaseBRepaysTheFixedTotal) {
  // N = 20 with one change: at 11 (the last block's first instalment) the residue goes to
  // instalment 1 and nothing is left; at 15 the term repays what the fixed-rate loan repays
  // and the higher rate shows as unpaid.
  for (const tests::ExpectedLoan& l : tests::LoadExpectedLoans()) {
    if (l.name != "a_change_at_last_block" && l.name != "b_change_in_last_block") continue;
    SCOPED_TRACE(l.name);
    sv104::ScheduleArrays s(200);
    std::vector<double> block_payment(201);
    const sv104::VariableRateResults r =
        sv104::ComputeVariableRateLoan(HalfYearlyTerms(), InputOf(l), s, block_payment);
    double principal = 0;
    for (int i = 1; i <= 20; ++i) principal += s.principal[i];
    if (l.name == "a_change_at_last_block") {
      EXPECT_EQ(r.reset_case, ResetCase::kA);
      EXPECT_EQ(s.balance[20], 0);
      EXPECT_EQ(principal, 10000000);
      // python3: 5 * 10000000 / ((1 - 1.025 ** -20) * 200) = 641471.4...
      EXPECT_EQ(r.term_repayment, 10 * 641471.0 + 10 * 658156.0);
    } else {
      EXPECT_EQ(r.reset_case, ResetCase::kB);
      EXPECT_EQ(r.term_repayment, r.fixed_total_repayment);
      EXPECT_GT(r.unpaid_balance, 0);
      EXPECT_EQ(r.unpaid_balance, s.balance[20]);
    }
  }
}

TEST(HalfYearlyFigures, BlocksAreTheTermInTensRoundedUp) {
  sv104::ScheduleArrays s(200);
  std::vector<double> block_payment(201);
  for (int n = 1; n <= 200; ++n) {
    sv104::VariableRateInput in;
    in.amount = 1000000;
    in.term = n;
    in.rates = {5, 6, 0, 0, 0};
    in.starts = {0, 1, 0, 0, 0};
    const sv104::VariableRateResults r =
        sv104::ComputeVariableRateLoan(HalfYearlyTerms(), in, s, block_payment);
    EXPECT_EQ(r.block_count, (n + 9) / 10) << n;
    EXPECT_EQ(r.full_block_count, n / 10) << n;
    EXPECT_EQ(r.last_block_instalments, n % 10) << n;
  }
}

TEST(HalfYearlyFigures, OverflowEstimateIsTheWholeTermAtTheHalfYearlyRate) {
  // python3: l / ((1 - (1 + r / 200) ** (-n)) * 200) * r * n, or l at rate 0.
  struct Case {
    double amount, rate, n, estimate;
  } const cases[] = {
      {1000000, 5, 20, 1282942.5746894924},       {9999999999, 0, 200, 9999999999},
      {9999999999, 0.5, 200, 12719708439.986437}, {100000000, 200, 200, 20000000000.0},
      {1234567, 3.25, 7, 1316107.1046989704},     {50000000, 12, 1, 52999999.9999999},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(sv104::OverflowEstimate(HalfYearlyTerms(), c.amount, c.rate, c.n), c.estimate)
        << c.amount << " " << c.rate << " " << c.n;
  }
}

}  // namespace
}  // namespace sirvel::sv105
