// SV102's figures against values computed independently (python3, the same order of
// operations in doubles), and as the results screen's pictures show them.
#include <gtest/gtest.h>

#include "calculators/figures/half_yearly_figures.h"
#include "platform/text/numbers.h"

namespace sirvel::sv102 {
namespace {

struct Case {
  double amount, rate, years;
  double payment, total_interest, total_repayment, ratio, first_principal, estimate;
  const char *payment_shown, *total_shown, *interest_shown, *ratio_shown;
};

const Case kCases[] = {
    {10000000, 5, 10, 641471.2873447463, 2829425.746894926, 12829425.746894926, 128.29425746894927,
     391471.2873447463, 12829425.746894926, "    641,471", " 12,829,426", "  2,829,426",
     "  128.294"},
    {10000000, 0, 10, 500000, 0, 10000000, 100, 500000, 200000000, "    500,000", " 10,000,000",
     "          0", "  100.000"},
    {1000000, 0, 3, 166666.66666666666, 0, 1000000, 100, 166666.66666666666, 6000000, "    166,667",
     "  1,000,000", "          0", "  100.000"},
    {123456789, 3.875, 25, 3877350.333352178, 70410727.66760889, 193867516.6676089,
     157.03268992976066, 1485375.0464771776, 193867516.6676089, "  3,877,350", "193,867,517",
     " 70,410,728", "  157.033"},
    {2500000, 18, 3, 557299.4582300924, 843796.7493805545, 3343796.7493805545, 133.75186997522218,
     332299.4582300924, 3343796.7493805545, "    557,299", "  3,343,797", "    843,797",
     "  133.752"},
    {50000000, 1.2, 35, 876864.5934800211, 11380521.543601476, 61380521.543601476,
     122.76104308720295, 576864.5934800211, 61380521.543601476, "    876,865", " 61,380,522",
     " 11,380,522", "  122.761"},
    {9999999, 0.01, 1, 5000374.503076356, 750.0061527118087, 10000749.006152712, 100.00750006227713,
     4999874.503126356, 10000749.006152712, "  5,000,375", " 10,000,749", "        750",
     "  100.008"},
    // 1998 half-years at 200 %: the power is lost against 1, the instalment is the interest
    // alone and nothing of the principal is repaid.
    {1000000, 200, 999, 1000000, 1997000000, 1998000000, 199800, 0, 1998000000, "  1,000,000",
     "%1,998,000,000", "%1,997,000,000", "%199800.000"},
};

TEST(HalfYearlyFigures, MatchTheIndependentComputation) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message()
                 << c.amount << " yen at " << c.rate << " % over " << c.years << " years");
    const HalfYearlyFigures f = ComputeHalfYearlyFigures(c.amount, c.rate, 2 * c.years);
    EXPECT_EQ(f.payment, c.payment);
    EXPECT_EQ(f.total_interest, c.total_interest);
    EXPECT_EQ(f.total_repayment, c.total_repayment);
    EXPECT_EQ(f.repayment_ratio, c.ratio);
    EXPECT_EQ(f.first_principal_part, c.first_principal);
    EXPECT_EQ(OverflowEstimate(c.amount, c.rate, c.years), c.estimate);
    EXPECT_EQ(FormatPicture("###,###,###", f.payment), c.payment_shown);
    EXPECT_EQ(FormatPicture("###,###,###", f.total_repayment), c.total_shown);
    EXPECT_EQ(FormatPicture("###,###,###", f.total_interest), c.interest_shown);
    EXPECT_EQ(FormatPicture("#####.###", f.repayment_ratio), c.ratio_shown);
  }
}

TEST(HalfYearlyFigures, OverflowEstimateAndItsBoundary) {
  // At rate 0 the estimate is the amount times the count, not the amount.
  EXPECT_EQ(OverflowEstimate(499999999, 0, 10), 9999999980);
  EXPECT_EQ(OverflowEstimate(500000000, 0, 10), 10000000000);
  // The largest amount that 5 % over 10 years lets through, and the next yen.
  EXPECT_EQ(OverflowEstimate(7794581142, 5, 10), 9999999998.943644);
  EXPECT_EQ(OverflowEstimate(7794581143, 5, 10), 10000000000.226587);
}

}  // namespace
}  // namespace sirvel::sv102
