// The half-yearly equal-principal totals: the payments at half the annual rate a half-year,
// each cut to whole yen and added up, against figures computed independently (python3, one
// double operation at a time in the same order).
#include <gtest/gtest.h>

#include "calculators/figures/equal_principal_figures.h"

namespace sirvel::frame::equal_principal {
namespace {

TEST(HalfYearlyEqualPrincipalFigures, TotalsAtHalfTheAnnualRateAHalfYear) {
  struct Case {
    double amount, rate, instalments;
    double sum, total, interest, ratio;
  };
  // sum(int(((((n-k)+1)*rate/200)+1)*A/n) for k in range(1,n+1)); total = max(sum, A);
  // interest = max(sum - A, 0); ratio = total*100/A.
  const Case cases[] = {
      {1000000, 3, 6, 1052496, 1052496, 52496, 105.2496},
      {100, 50, 2, 137, 137, 37, 137},
      // Rate 0: both payments are 500,000 and fall a yen short of the amount.
      {1000001, 0, 2, 1000000, 1000001, 0, 100},
      // The second payment is exactly 512,500 and comes out 512,499 in doubles.
      {1000000, 5, 2, 1037499, 1037499, 37499, 103.7499},
      {123456789, 7.25, 30, 192824058, 192824058, 69367269, 156.18748840130615},
      {50000, 200, 200, 5075000, 5075000, 5025000, 10150},
      // The overflow boundary: 9,999,999,998 passes, 10,007,499,998 does not.
      {9999999999, 0, 2, 9999999998, 9999999999, 0, 100},
      {9999999999, 0.1, 2, 10007499998, 10007499998, 7499999, 100.0749999900075},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.amount << " yen at " << c.rate << " % over "
                                    << c.instalments << " half-years");
    EXPECT_EQ(PaymentSum(c.amount, c.rate, c.instalments, 200), c.sum);
    const EqualPrincipalResults r =
        ComputeEqualPrincipalResults(c.amount, c.rate, c.instalments, 200);
    EXPECT_EQ(r.total, c.total);
    EXPECT_EQ(r.interest, c.interest);
    EXPECT_DOUBLE_EQ(r.ratio, c.ratio);
  }
}

}  // namespace
}  // namespace sirvel::frame::equal_principal
