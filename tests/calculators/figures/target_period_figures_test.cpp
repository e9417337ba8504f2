// The target period against values computed independently (python3, the same order of
// operations in doubles, the single-precision 0.9 as struct.pack('f') gives it).
#include "calculators/figures/target_period_figures.h"

#include <gtest/gtest.h>

namespace sirvel::sv204 {
namespace {

struct Case {
  double target, instalment, rate;
  double exact_months, months, exact_instalment, instalment_shown, interest, multiple;
  double years, months_left;
};

TEST(TargetPeriodFigures, MatchTheIndependentTable) {
  const Case cases[] = {
      {1000000.0, 82264.0, 2.4, 11.999985958354022, 12, 82263.90259953932, 82264, 12834,
       1.0129988006094202, 1, 0},
      {1000000.0, 80000.0, 2.4, 12.335499941257993, 13, 75861.02260658474, 75861, 13807,
       1.01400030217209, 1, 1},
      {1000000.0, 80000.0, 0.0, 12.5, 13, 76923.07692307692, 76923.07692307692, 0, 1.0, 1, 1},
      {1005000.0, 100000.0, 0.0, 10.05, 10, 100500.0, 100500.0, 0, 1.0, 0, 10},
      // 10.1 months: a plain 0.9 would make it 11; the single-precision 0.9 keeps 10.
      {1010000.0, 100000.0, 0.0, 10.1, 10, 101000.0, 101000.0, 0, 1.0, 0, 10},
      {1010001.0, 100000.0, 0.0, 10.10001, 11, 91818.27272727272, 91818.27272727272, 0,
       1.0000000000000002, 0, 11},
      // Equal amounts pass, and reach the target within the first month.
      {1000000.0, 1000000.0, 5.0, 0.9958591777506828, 1, 995850.622406639, 995851, 4150,
       1.0041662859202833, 0, 1},
      {1000000.0, 30000.0, 6.0, 30.87325544092891, 31, 29868.57825567503, 29869, 74075,
       1.0799847506153213, 2, 7},
      {9999999999.0, 1.0, 200.0, 346403.66155743756, 346404, 0.9999980460038179, 1, 9999653596,
       28868.026925208716, 28867, 0},
      {5000.0, 5000.0, 200.0, 0.8654599313281178, 1, 4285.714285714285, 4286, 715,
       1.1665888940737283, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.target << " yen, " << c.instalment << " yen, " << c.rate << " %");
    TargetPeriodFigures f = ComputeTargetPeriod(c.target, c.instalment, c.rate);
    EXPECT_DOUBLE_EQ(f.exact_months, c.exact_months);
    EXPECT_EQ(f.months, c.months);
    EXPECT_DOUBLE_EQ(f.exact_instalment, c.exact_instalment);
    EXPECT_DOUBLE_EQ(f.instalment, c.instalment_shown);
    EXPECT_EQ(f.interest, c.interest);
    EXPECT_DOUBLE_EQ(f.target_multiple, c.multiple);
    EXPECT_EQ(f.years, c.years);
    EXPECT_EQ(f.months_left, c.months_left);
  }
}

}  // namespace
}  // namespace sirvel::sv204
