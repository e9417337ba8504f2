// The pension period against figures computed independently with python3 in the same order
// of operations in doubles:
//   x = P/W at rate 0, else log(W/(W-P*r/100))/log(r/100+1); N = trunc(x);
//   R = trunc(W*x) - W*N; F = trunc((r/100+1)*R); total = W*N + F; ratio = total/P.
#include "calculators/figures/pension_period_figures.h"

#include <gtest/gtest.h>

namespace sirvel::sv209 {
namespace {

struct PeriodCase {
  double principal, receipt, rate;
  double exact_years, whole_years, remainder, final_receipt, total, ratio;
};

TEST(PensionPeriod, FiguresOfAPeriodWithAnEnd) {
  const PeriodCase cases[] = {
      {10000000, 1000000, 3, 12.066623709042966, 12, 66623, 68621, 12068621, 1.2068621},
      {20000000, 1500000, 2.5, 16.420502554123033, 16, 630753, 646521, 24646521, 1.23232605},
      {10000000, 3000000, 0, 3.3333333333333335, 3, 1000000, 1000000, 10000000, 1},
      // The receipts use the capital up in whole years: no final year.
      {6000000, 2000000, 0, 3, 3, 0, 0, 6000000, 1},
      {10000000, 3000, 0, 3333.3333333333335, 3333, 1000, 1000, 10000000, 1},
      {5000000, 4999999, 0.01, 1.0001002050296794, 1, 501, 501, 5000500, 1.0001},
      {1000000, 100000, 7.5, 19.168717913255822, 19, 16871, 18136, 1918136, 1.918136},
      {1234567, 89012, 4.321, 21.619603781036545, 21, 55152, 57535, 1926787, 1.5606986093099848},
      // A receipt equal to the principal: a year, and what the interest left pays in the next.
      {1000000, 1000000, 5, 1.0513039925306644, 1, 51303, 53868, 1053868, 1.053868},
      {1000000, 1000000, 0, 1, 1, 0, 0, 1000000, 1},
      {9999999999, 500000000, 4.99, 127.6233301572464, 127, 311665078, 327217165, 63827217165,
       6.382721717138272},
  };
  for (const PeriodCase& c : cases) {
    const PensionPeriodFigures f = ComputePensionPeriod(c.principal, c.receipt, c.rate);
    SCOPED_TRACE(testing::Message() << c.principal << " " << c.receipt << " " << c.rate);
    EXPECT_FALSE(f.perpetual);
    EXPECT_EQ(f.exact_years, c.exact_years);
    EXPECT_EQ(f.whole_years, c.whole_years);
    EXPECT_EQ(f.final_year, c.whole_years + 1);
    EXPECT_EQ(f.remainder, c.remainder);
    EXPECT_EQ(f.final_receipt, c.final_receipt);
    EXPECT_EQ(f.total, c.total);
    EXPECT_EQ(f.ratio, c.ratio);
  }
}

TEST(PensionPeriod, InterestCoveringTheReceiptHasNoEnd) {
  // Interest equal to the receipt, above it, and at the highest rate.
  EXPECT_TRUE(ComputePensionPeriod(10000000, 500000, 5).perpetual);
  EXPECT_TRUE(ComputePensionPeriod(10000000, 499999, 5).perpetual);
  EXPECT_TRUE(ComputePensionPeriod(9999999999, 9999999999, 200).perpetual);
  EXPECT_FALSE(ComputePensionPeriod(10000000, 500001, 5).perpetual);
}

}  // namespace
}  // namespace sirvel::sv209
