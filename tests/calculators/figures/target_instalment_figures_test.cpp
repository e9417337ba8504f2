// The target instalment against values computed independently (python3, the same order of
// operations in doubles, the single-precision 0.99 as struct.pack('f') gives it).
#include "calculators/figures/target_instalment_figures.h"

#include <gtest/gtest.h>

namespace sirvel::sv203 {
namespace {

struct Case {
  double target, rate, months;
  double exact, shown, interest, multiple;
};

TEST(TargetInstalmentFigures, MatchTheIndependentTable) {
  const Case cases[] = {
      {1000000.0, 2.4, 12.0, 82263.90259953932, 82264, 12834, 1.0130000000000001},
      {1200000.0, 0.0, 12.0, 100000.0, 100000, 0, 1.0},  // no fraction: not raised
      {1000000.0, 0.0, 12.0, 83333.33333333333, 83334, 0, 1.0},
      {9999999999.0, 200.0, 999.0, 118695.77085781434, 118696, 9881422924, 84.33333333333334},
      {50000.0, 0.0, 100.0, 500.0, 500, 0, 1.0},
      {3000000.0, 5.5, 60.0, 43867.665874611586, 43868, 367941, 1.1397916666666668},
      // A fraction just below 0.01 yen: the single-precision 0.99 raises the instalment,
      // a plain 0.99 would have cut it (195,732 and 1,520,000).
      {2348863.0, 0.0062, 12.0, 195732.0099999975, 195733, 79, 1.0000335833333331},
      {18240010.0, 0.0001, 12.0, 1520000.0099999947, 1520001, 10, 1.0000005416666664},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.target << " yen, " << c.rate << " %, " << c.months);
    TargetInstalmentFigures f = ComputeTargetInstalment(c.target, c.rate, c.months);
    EXPECT_DOUBLE_EQ(f.exact_instalment, c.exact);
    EXPECT_EQ(f.shown_instalment, c.shown);
    EXPECT_EQ(f.interest, c.interest);
    EXPECT_DOUBLE_EQ(f.target_multiple, c.multiple);
    EXPECT_DOUBLE_EQ(ExactInstalment(c.target, c.rate, c.months), c.exact);
  }
}

TEST(TargetInstalmentFigures, AFractionBelowTheSinglePrecisionStepIsCut) {
  // 500.005 yen a month: cut to 500.
  EXPECT_EQ(ComputeTargetInstalment(50000.5, 0, 100).shown_instalment, 500);
}

}  // namespace
}  // namespace sirvel::sv203
