// SV101's figures against values computed independently (python3, the same order of
// operations in doubles), and as the results screen's pictures show them.
#include "calculators/figures/annuity_figures.h"

#include <gtest/gtest.h>

#include "platform/text/numbers.h"

namespace sirvel::sv101 {
namespace {

struct Case {
  double amount, rate, period;
  double monthly, total_interest, total_repayment, ratio, first_principal;
  const char *monthly_shown, *total_shown, *interest_shown, *ratio_shown;
};

const Case kCases[] = {
    {1000000, 12, 12, 88848.78867834162, 66185.46414009947, 1066185.4641400995, 106.61854641400994,
     78848.78867834162, "     88,849", "  1,066,185", "     66,185", "  106.619"},
    {1000000, 0, 7, 142857.14285714287, 1.1641532182693481e-10, 1000000.0000000001,
     100.00000000000001, 142857.14285714287, "    142,857", "  1,000,000", "          0",
     "  100.000"},
    {35000000, 1.2, 420, 102095.79988538376, 7880235.95186118, 42880235.95186118,
     122.51495986246051, 67095.79988538376, "    102,096", " 42,880,236", "  7,880,236",
     "  122.515"},
    {2500000, 18, 60, 63483.56856777298, 1309014.1140663787, 3809014.1140663787, 152.36056456265513,
     25983.568567772978, "     63,484", "  3,809,014", "  1,309,014", "  152.361"},
    {123456789, 3.875, 240, 740017.2452577192, 54147349.861852616, 177604138.86185262,
     143.85935378722073, 341354.6974452192, "    740,017", "177,604,139", " 54,147,350",
     "  143.859"},
    {100000, 200, 6, 27619.859234948042, 65719.15540968825, 165719.15540968825, 165.71915540968826,
     10953.192568281374, "     27,620", "    165,719", "     65,719", "  165.719"},
    // The instalment pays a fraction of a yen more than the first month's interest.
    {1000000, 36, 600, 30000.000595369303, 17000000.35722158, 18000000.35722158, 1800.0000357221581,
     0.0005953693034825847, "     30,000", " 18,000,000", " 17,000,000", " 1800.000"},
};

TEST(AnnuityFigures, MatchTheIndependentComputation) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message()
                 << c.amount << " yen at " << c.rate << " % over " << c.period << " months");
    const AnnuityFigures f = ComputeAnnuityFigures(c.amount, c.rate, c.period);
    EXPECT_EQ(f.monthly_payment, c.monthly);
    EXPECT_EQ(f.total_interest, c.total_interest);
    EXPECT_EQ(f.total_repayment, c.total_repayment);
    EXPECT_EQ(f.repayment_ratio, c.ratio);
    EXPECT_EQ(f.first_principal_part, c.first_principal);
    EXPECT_EQ(FormatPicture("###,###,###", f.monthly_payment), c.monthly_shown);
    EXPECT_EQ(FormatPicture("###,###,###", f.total_repayment), c.total_shown);
    EXPECT_EQ(FormatPicture("###,###,###", f.total_interest), c.interest_shown);
    EXPECT_EQ(FormatPicture("#####.###", f.repayment_ratio), c.ratio_shown);
  }
}

TEST(AnnuityFigures, OverflowEstimateAndItsBoundary) {
  // At rate 0 the estimate is the amount itself.
  EXPECT_EQ(OverflowEstimate(9999999999, 0, 999), 9999999999);
  EXPECT_DOUBLE_EQ(OverflowEstimate(9999999999, 1, 999), 14737417559.581259);
  // The largest amount that 1 % over 12 months lets through, and the next yen.
  EXPECT_EQ(OverflowEstimate(9946043323, 1, 12), 9999999998.0332);
  EXPECT_EQ(OverflowEstimate(9946043324, 1, 12), 9999999999.038624);
}

}  // namespace
}  // namespace sirvel::sv101
