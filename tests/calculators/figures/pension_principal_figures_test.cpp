// The principal that pays a receipt every year, against figures computed independently with
// python3 in the same order of operations in doubles:
//   q = (r/100+1)**n; (q + -1) / ((r/100+1)**n * r) * W * 100
// and, where q * r leaves the double range, 1/r * W * 100.
#include "calculators/figures/pension_principal_figures.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/errors.h"

namespace sirvel::sv208 {
namespace {

struct PrincipalCase {
  double receipt, rate, years;
  double principal;  // before truncation
};

TEST(PensionPrincipal, PrincipalBeforeTruncation) {
  const PrincipalCase cases[] = {
      {1000000, 5, 10, 7721734.929184818},
      {1200000, 3, 20, 17852969.832546618},
      {500000, 0, 12, 6000000},
      {1000000000, 1, 5, 4853431239.325133},
      {123456, 7.25, 30, 1494269.780929031},
      {1000000, 10, 1, 909090.9090909099},
      // Exactly 1,000,000 a year of interest-free capital comes out a hair above.
      {1100000, 10, 1, 1000000.0000000009},
      {9999999999, 0.001, 1, 9999900000.065508},
      {4999999999, 200, 2, 2222222221.7777777},
      {1, 200, 1, 0.33333333333333337},
      // Near and past the end of the double range the principal is the limit W x 100 / r.
      {1000000, 200, 641, 500000},
      {1000000, 200, 642, 500000},
      {1000000, 200, 999, 500000},
      {7, 150, 999, 4.666666666666667},
  };
  for (const PrincipalCase& c : cases) {
    const double p = PrincipalBeforeTruncation(c.receipt, c.rate, c.years);
    EXPECT_EQ(p, c.principal) << c.receipt << " " << c.rate << " " << c.years;
    EXPECT_TRUE(std::isfinite(p));
  }
}

TEST(PensionPrincipal, RatioOfAPrincipalOfZeroIsADivisionByZero) {
  EXPECT_DOUBLE_EQ(ReceiptRatio(10000000, 7721734), 1.2950459054922119);
  try {
    ReceiptRatio(1, 0);
    FAIL() << "no error";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.number(), kErrDivisionByZero);
  }
}

}  // namespace
}  // namespace sirvel::sv208
