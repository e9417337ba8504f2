// The variable-rate figures against an independent computation (testdata/
// variable_rate_reference.py): every result, every block payment and every row of the
// schedule, to the last bit; the worked examples' published figures; the overflow estimate.
#include "calculators/figures/variable_rate_figures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/calculators/SV104/testdata/expected_variable_rate.h"

namespace sirvel::sv104_test {
namespace {

using sv104::ResetCase;
using sv104::ScheduleArrays;
using sv104::VariableRateInput;
using sv104::VariableRateResults;
using sv104::VariableRateTerms;

// Monthly instalments with yearly rates in percent: 1200 is 12 x 100, so 5 % becomes 5/1200 a
// month. Six blocks of 60 fill the capacity of 360, which has to agree with the size given to
// ScheduleArrays in Computed.
VariableRateTerms Monthly() {
  VariableRateTerms t;
  t.rate_divisor = 1200;
  t.block_instalments = 60;
  t.capacity = 360;
  return t;
}

// Turns the enumerator into the text the expected data uses, where no adjustment is an empty
// string. The switch has no default, and a value outside the enumerators falls through to "?",
// which matches none of the known cases.
std::string CaseText(ResetCase c) {
  switch (c) {
    case ResetCase::kA:
      return "A";
    case ResetCase::kB:
      return "B";
    case ResetCase::kC:
      return "C";
    case ResetCase::kK:
      return "K";
    case ResetCase::kNone:
      return "";
  }
  return "?";
}

struct Computed {
  VariableRateResults r;
  ScheduleArrays s{360};
  // Parentheses matter here: they make 361 zeros, while braces would make a single element of
  // value 361. Payments are read from index 1, so block j is at block_payment[j].
  std::vector<double> block_payment = std::vector<double>(361);
};

// Runs one loan on fresh arrays, so nothing from an earlier calculation can leak into the rows a
// test reads.
Computed Compute(double amount, double term, std::array<double, 5> rates,
                 std::array<double, 4> starts) {
  Computed c;
  VariableRateInput in;
  in.amount = amount;
  in.term = term;
  in.rates = rates;
  // Shifts the starts by one so that starts[k] belongs to rates[k]. The first rate applies from
  // the beginning and gets no start: with rates {5, 6} and starts {61}, the 6 % at index 1 begins
  // at instalment 61.
  for (int k = 0; k < 4; ++k) in.starts[k + 1] = starts[k];
  c.r = sv104::ComputeVariableRateLoan(Monthly(), in, c.s, c.block_payment);
  return c;
}

TEST(VariableRateFigures, EveryResultAndRowAsComputedIndependently) {
  for (const ExpectedVariableRate& e : ExpectedVariableRates()) {
    SCOPED_TRACE(e.name);
    const Computed c = Compute(e.amount, e.term, e.rates, e.starts);
    const VariableRateResults& r = c.r;
    EXPECT_EQ(r.fixed_total_interest, e.fi);
    EXPECT_EQ(r.fixed_total_repayment, e.ft);
    EXPECT_EQ(r.term_repayment, e.vt);
    EXPECT_EQ(r.term_interest, e.vi);
    EXPECT_EQ(r.unpaid_balance, e.u);
    EXPECT_EQ(r.total_repayment, e.vtu);
    EXPECT_EQ(r.repayment_to_loan, e.pl);
    EXPECT_EQ(r.repayment_difference, e.dt);
    EXPECT_EQ(r.repayment_ratio, e.pt);
    EXPECT_EQ(r.interest_difference, e.di);
    EXPECT_EQ(r.interest_ratio, e.pi);
    EXPECT_EQ(r.fixed_case, e.fixed);
    // Entries marked "replaced" carry no case letter to compare; their figures and rows are still
    // checked.
    if (std::string(e.reset_case) != "replaced") {
      EXPECT_EQ(CaseText(r.reset_case), e.reset_case);
    }
    for (size_t j = 0; j < e.block_payments.size(); ++j) {
      EXPECT_EQ(c.block_payment[j + 1], e.block_payments[j]) << "block " << j + 1;
    }
    // The row loop runs over the expected rows, so a short list would leave instalments unchecked
    // without this.
    ASSERT_EQ(e.rows.size(), static_cast<size_t>(e.term));
    // Index 0 holds the loan before the first instalment; the instalments themselves start at 1.
    EXPECT_EQ(c.s.balance[0], e.amount);
    for (size_t m = 1; m <= e.rows.size(); ++m) {
      const std::array<double, 4>& row = e.rows[m - 1];
      EXPECT_EQ(c.s.principal[m], row[0]) << "row " << m;
      EXPECT_EQ(c.s.interest[m], row[1]) << "row " << m;
      EXPECT_EQ(c.s.payment[m], row[2]) << "row " << m;
      EXPECT_EQ(c.s.balance[m], row[3]) << "row " << m;
      EXPECT_EQ(c.s.number[m], static_cast<double>(m));
    }
  }
}

// The figures published with the three worked examples, written in by hand.
TEST(VariableRateFigures, WorkedExamples) {
  {
    SCOPED_TRACE("case A: 10,000,000 over 120 at 5, 6 from 61");
    const Computed c = Compute(10000000, 120, {5, 6, 0, 0, 0}, {61, 0, 0, 0});
    EXPECT_EQ(c.r.reset_case, ResetCase::kA);
    EXPECT_NEAR(c.r.fixed_total_interest, 2727861.83, 0.005);
    EXPECT_EQ(c.block_payment[1], 106065);
    EXPECT_EQ(c.block_payment[2], 108660);
    const auto row = [&](int m) {
      return std::array<double, 4>{c.s.principal[m], c.s.interest[m], c.s.payment[m],
                                   c.s.balance[m]};
    };
    // The balance falls by the principal: 10,000,000 - 64,498 = 9,935,502, then less 64,666 gives
    // 9,870,836.
    EXPECT_EQ(row(1), (std::array<double, 4>{64498, 41667, 106165, 9935502}));
    EXPECT_EQ(row(2), (std::array<double, 4>{64666, 41399, 106065, 9870836}));
    // Row 61 is the first at 6 % and the first of block 2: 108,660 - 80,557 = 28,103.
    EXPECT_EQ(std::round(c.s.interest[61]), 28103);
    EXPECT_EQ(c.s.principal[61], 80557);
    EXPECT_EQ(c.s.payment[61], 108660);
    EXPECT_EQ(c.s.balance[61], 5539893);
    EXPECT_EQ(c.s.principal[120], 108118);
    EXPECT_EQ(c.s.interest[120], 542);
    EXPECT_EQ(c.s.balance[120], 0);
    // Sixty instalments of each block payment: 60 x 106,065 + 60 x 108,660 = 12,883,500. Taking
    // off the loan leaves the interest, 2,883,500.
    EXPECT_EQ(c.r.term_repayment, 12883500);
    EXPECT_EQ(c.r.term_interest, 2883500);
    EXPECT_EQ(c.r.unpaid_balance, 0);
    // Compared with the fixed-rate loan, which repays 10,000,000 + 2,727,861.83: the difference is
    // 12,883,500 - 12,727,861.83, and the ratios are percentages of the fixed-rate figures.
    EXPECT_NEAR(c.r.repayment_difference, 155638.17, 0.005);
    EXPECT_NEAR(c.r.repayment_ratio, 101.2228, 0.00005);
    EXPECT_NEAR(c.r.interest_ratio, 105.7055, 0.00005);
    EXPECT_DOUBLE_EQ(c.r.repayment_to_loan, 128.835);
  }
  {
    SCOPED_TRACE("case B: the change at 100");
    // The last block begins at 61, so a change at 100 comes too late for its payment to be reset.
    // The term repays only what the fixed-rate loan would, and the extra interest stays as an
    // unpaid balance: 12,749,086 - 12,727,861.83 = 21,224.17.
    const Computed c = Compute(10000000, 120, {5, 6, 0, 0, 0}, {100, 0, 0, 0});
    EXPECT_EQ(c.r.reset_case, ResetCase::kB);
    EXPECT_EQ(c.block_payment[2], 106066);
    EXPECT_NEAR(c.s.principal[1], 64399.83, 0.005);
    EXPECT_NEAR(c.r.term_repayment, 12727861.83, 0.005);
    EXPECT_EQ(c.r.term_interest, 2749086);
    EXPECT_NEAR(c.r.unpaid_balance, 21224.17, 0.005);
    EXPECT_EQ(c.r.total_repayment, 12749086);
    EXPECT_DOUBLE_EQ(c.r.repayment_to_loan, 127.49086);
  }
  {
    SCOPED_TRACE("no adjustment: 180 at 5, 6 from 121, 7 from 150");
    // The last block begins at 121. The first change falls exactly there and resets the payment,
    // but the one at 150 comes after it, so 35,682 stays unpaid.
    const Computed c = Compute(10000000, 180, {5, 6, 7, 0, 0}, {121, 150, 0, 0});
    EXPECT_EQ(c.r.reset_case, ResetCase::kNone);
    EXPECT_EQ(c.block_payment[1], 79079);
    EXPECT_EQ(c.block_payment[3], 81016);
    // 120 x 79,079 + 60 x 81,016 = 14,350,440; the unpaid balance is added to it for the total
    // repayment below.
    EXPECT_EQ(c.r.term_repayment, 14350440);
    EXPECT_EQ(c.r.unpaid_balance, 35682);
    EXPECT_EQ(c.r.total_repayment, 14386122);
    EXPECT_DOUBLE_EQ(c.r.repayment_to_loan, 143.86122);
  }
}

TEST(VariableRateFigures, BlockCounts) {
  struct Case {
    double term;
    // Blocks including a partial one, full blocks, and instalments in the partial one. A term of
    // 61 gives 2, 1 and 1; a term of 60 gives 1, 1 and 0, so a remainder of 0 means the last block
    // is full.
    int nb, nq, nr;
  };
  for (const Case& k : {Case{1, 1, 0, 1}, Case{59, 1, 0, 59}, Case{60, 1, 1, 0}, Case{61, 2, 1, 1},
                        Case{300, 5, 5, 0}, Case{359, 6, 5, 59}, Case{360, 6, 6, 0}}) {
    SCOPED_TRACE(k.term);
    const Computed c = Compute(1000000, k.term, {3, 0, 0, 0, 0}, {0, 0, 0, 0});
    EXPECT_EQ(c.r.block_count, k.nb);
    EXPECT_EQ(c.r.full_block_count, k.nq);
    EXPECT_EQ(c.r.last_block_instalments, k.nr);
  }
}

// The reset case from the starts alone (the rates only have to make it a variable-rate loan).
TEST(VariableRateFigures, ResetCaseByStarts) {
  struct Case {
    double term;
    std::array<double, 4> starts;
    ResetCase expected;
  };
  // S is the first instalment of the last block: 1 for a term of 60, 61 for 120, 301 for 360. No
  // change after S gives A, and a first change after S gives B. A first change before S with a
  // later one after S gives C; a first change exactly at S with a later one after it gives none.
  const Case cases[] = {
      {60, {7, 0, 0, 0}, ResetCase::kB},        // one block: after S
      {60, {7, 30, 0, 0}, ResetCase::kB},       // one block, two changes
      {120, {50, 0, 0, 0}, ResetCase::kA},      // before S
      {120, {50, 61, 0, 0}, ResetCase::kA},     // the second exactly at S
      {120, {61, 70, 0, 0}, ResetCase::kNone},  // the first at S, a later one after it
      {120, {50, 70, 0, 0}, ResetCase::kC},      {120, {62, 70, 0, 0}, ResetCase::kB},
      {360, {61, 121, 181, 301}, ResetCase::kA}, {360, {61, 121, 181, 302}, ResetCase::kC},
      {360, {61, 121, 301, 0}, ResetCase::kA},   {360, {301, 310, 320, 330}, ResetCase::kNone},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.term << ": " << k.starts[0] << " " << k.starts[1] << " "
                                    << k.starts[2] << " " << k.starts[3]);
    std::array<double, 5> rates = {5, 6, 0, 0, 0};
    // Each further start needs a rate of its own at the matching index. Starts {50, 61} give rates
    // {5, 6, 7, 0, 0}; unused starts keep rate 0.
    for (int i = 1; i < 4; ++i) {
      if (k.starts[i] > 0) rates[i + 1] = 6 + i;
    }
    EXPECT_EQ(Compute(10000000, k.term, rates, k.starts).r.reset_case, k.expected);
  }
}

TEST(VariableRateFigures, RowsAboveTheTermKeepWhatAnEarlierCalculationLeft) {
  Computed c;
  VariableRateInput in;
  in.amount = 1000000;
  in.term = 120;
  in.rates = {5, 0, 0, 0, 0};
  sv104::ComputeVariableRateLoan(Monthly(), in, c.s, c.block_payment);
  // Taken from the 120-instalment loan before the same arrays are used again for 12 instalments.
  // Readers of the arrays have to stop at the current term, since row 100 still belongs to the
  // earlier loan.
  const double row_100 = c.s.payment[100];
  in.term = 12;
  sv104::ComputeVariableRateLoan(Monthly(), in, c.s, c.block_payment);
  EXPECT_EQ(c.s.payment[100], row_100);
  // Shows that the second calculation did write its own rows, down to a balance of 0.
  EXPECT_EQ(c.s.balance[12], 0);
}

TEST(VariableRateFigures, TermBeyondTheCapacityIsRefusedBeforeAnyRowIsWritten) {
  Computed c;
  VariableRateInput in;
  in.amount = 1000000;
  // One past the capacity; BlockCounts shows that 360 itself is accepted.
  in.term = 361;
  in.rates = {5, 0, 0, 0, 0};
  EXPECT_THROW(sv104::ComputeVariableRateLoan(Monthly(), in, c.s, c.block_payment),
               std::out_of_range);
}

// Python: L/((1-(1+r/1200)**(-n))*1200)*r*n
TEST(VariableRateFigures, OverflowEstimate) {
  struct Case {
    double amount, rate, n, expected;
  };
  // At rate 0 the formula would divide by zero, and the expected estimate is the amount itself. At
  // 200 % over 360 the power is too small to count, leaving 100,000,000 x 200/1200 x 360 =
  // 6,000,000,000.
  const Case cases[] = {
      {9999999999, 12, 360, 37030053485.61515}, {5000000000, 5, 360, 9662789214.218517},
      {5000000000, 3, 100, 5657229582.565524},  {9999999999, 0, 360, 9999999999.0},
      {100000000, 200, 360, 6000000000.0},      {6000000000, 8, 61, 7322167555.227574},
  };
  for (const Case& k : cases) {
    // Compared exactly, so reordering the multiplications and divisions in the estimate can fail
    // this through the last bit alone.
    EXPECT_EQ(sv104::OverflowEstimate(Monthly(), k.amount, k.rate, k.n), k.expected)
        << k.amount << " " << k.rate << " " << k.n;
  }
}

}  // namespace
}  // namespace sirvel::sv104_test
