// SV103's figures against values computed independently (python3, the same order of
// operations in doubles), the principal test and the overflow estimate.
#include "calculators/figures/bonus_annuity_figures.h"

#include <gtest/gtest.h>

#include "platform/text/numbers.h"

namespace sirvel::sv103 {
namespace {

struct Case {
  double amount, bonus, rate, years;
  double monthly_part, monthly_interest, monthly_total, monthly_first;
  double bonus_interest, bonus_total, bonus_first;
  double total, interest, ratio, estimate;
  bool refused;
};

const Case kCases[] = {
    // The worked example.
    {10000000, 2000000, 3, 20, 8000000, 2648273.8787952773, 10648273.878795277, 24367.807828313657,
     674168.1357823336, 2674168.1357823336, 36854.20339455834, 13322442.01457761, 3322442.014577611,
     1.3322442014577611, 13310342.348494096, false},
    // No bonus part: the monthly part alone.
    {10000000, 0, 3, 20, 10000000, 3310342.348494094, 13310342.348494094, 30459.75978539206, 0, 0,
     0, 13310342.348494094, 3310342.348494094, 1.3310342348494093, 13310342.348494096, false},
    // All of it in the bonus part.
    {10000000, 10000000, 3, 20, 0, 0, 0, 0, 3370840.6789116673, 13370840.678911667,
     184271.0169727917, 13370840.678911667, 3370840.6789116673, 1.3370840678911666,
     13310342.348494096, false},
    {27777777, 5000000, 0, 30, 22777777, 0, 22777777, 63271.60277777778, 0, 5000000,
     83333.33333333333, 27777777, 0, 1, 9999999720, false},
    // 100 / 720 rounds to 0 and there is no bonus part: refused.
    {100, 0, 0, 60, 100, 0, 100, 0.1388888888888889, 0, 0, 0, 100, 0, 1, 72000, true},
    // The monthly part's first principal rounds to 0, the bonus part's does not.
    {1000100, 1000000, 0, 60, 100, 0, 100, 0.1388888888888889, 1.1641532182693481e-10,
     1000000.0000000001, 8333.333333333334, 1000100.0000000001, 1.1641532182693481e-10,
     1.0000000000000002, 720072000, false},
    // A first principal of some 4,905,472,637 yen, beyond 32-bit integers.
    {9860000000, 9860000000, 2, 1, 0, 0, 0, 0, 148145273.63181114, 10008145273.631811,
     4905472636.815906, 10008145273.631811, 148145273.63181114, 1.0150248756218876,
     9967142777.055103, false},
    // 720 months at 200 %: the instalment is the interest alone.
    {1000000, 0, 200, 60, 1000000, 119000000.00000001, 120000000.00000001, 2.9103830456733704e-11,
     0, 0, 0, 120000000.00000001, 119000000.00000001, 120.00000000000001, 120000000.00000003, true},
    {54321987, 12345678, 7.25, 35, 41976309, 73759193.07829258, 115735502.07829258,
     21953.85235902993, 21805640.785657182, 34151318.78565718, 40345.15515224548,
     149886820.86394978, 95564833.86394976, 2.7592293496913096, 149774541.61907095, false},
    // A bonus part of 1 yen repays less than half a yen at first; the monthly part decides.
    {1000000, 1, 15, 60, 999999, 8001166.561581468, 9001165.561581468, 1.631335529817079,
     8.001532148028419, 9.001532148028419, 1.276790023682639e-05, 9001174.563113617,
     8001174.563113616, 9.001174563113617, 9001174.562756032, false},
};

TEST(BonusAnnuityFigures, MatchTheIndependentComputation) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.amount << " yen, bonus part " << c.bonus << ", " << c.rate
                                    << " % over " << c.years << " years");
    const BonusAnnuityFigures f = ComputeBonusAnnuityFigures(c.amount, c.bonus, c.rate, c.years);
    EXPECT_EQ(f.monthly_part, c.monthly_part);
    EXPECT_EQ(f.monthly_count, 12 * c.years);
    EXPECT_EQ(f.bonus_count, 2 * c.years);
    EXPECT_EQ(f.monthly_interest, c.monthly_interest);
    EXPECT_EQ(f.monthly_total, c.monthly_total);
    EXPECT_EQ(f.monthly_first_principal, c.monthly_first);
    EXPECT_EQ(f.bonus_interest, c.bonus_interest);
    EXPECT_EQ(f.bonus_total, c.bonus_total);
    EXPECT_EQ(f.bonus_first_principal, c.bonus_first);
    EXPECT_EQ(f.total, c.total);
    EXPECT_EQ(f.interest, c.interest);
    EXPECT_EQ(f.ratio, c.ratio);
    EXPECT_EQ(OverflowEstimate(c.amount, c.rate, c.years), c.estimate);
    EXPECT_EQ(PrincipalNotRepaid(f), c.refused);
  }
}

TEST(BonusAnnuityFigures, TheWorkedExampleAsTheResultsShowIt) {
  const BonusAnnuityFigures f = ComputeBonusAnnuityFigures(10000000, 2000000, 3, 20);
  EXPECT_EQ(FormatPicture("    #,###,###,###", f.total), "       13,322,442");
  EXPECT_EQ(FormatPicture("     #,###,###,###", f.interest), "         3,322,442");
  EXPECT_EQ(FormatPicture("#,###,###,###", f.bonus_total), "    2,674,168");
  EXPECT_EQ(FormatPicture("#,###,###,###", f.bonus_interest), "      674,168");
  EXPECT_EQ(FormatPicture("#,###,###,###", f.monthly_total), "   10,648,274");
  EXPECT_EQ(FormatPicture("#,###,###,###", f.monthly_interest), "    2,648,274");
  EXPECT_EQ(FormatPicture("######.##", f.ratio), "     1.33");
}

TEST(BonusAnnuityFigures, PrincipalTestRoundsEachPartToWholeYen) {
  BonusAnnuityFigures f;
  struct Probe {
    double monthly, bonus;
    bool refused;
  } probes[] = {
      {0.49, 0, true}, {0.5, 0, false}, {0, 0.5, false},   {0.49, 0.49, true},
      {-0.5, 5, true}, {5, -0.5, true}, {-0.49, 5, false}, {4905472636.8, 0, false},
  };
  for (const Probe& p : probes) {
    f.monthly_first_principal = p.monthly;
    f.bonus_first_principal = p.bonus;
    EXPECT_EQ(PrincipalNotRepaid(f), p.refused) << p.monthly << " " << p.bonus;
  }
}

TEST(BonusAnnuityFigures, OverflowEstimateBoundaries) {
  // At rate 0 the amount times the monthly count, not the amount.
  EXPECT_EQ(OverflowEstimate(27777778, 0, 30), 10000000080);
  EXPECT_GT(OverflowEstimate(9999999999, 1, 1), 9999999999);
}

}  // namespace
}  // namespace sirvel::sv103
