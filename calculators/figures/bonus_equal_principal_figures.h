#pragma once
// The figures of a loan repaid in equal principal parts in two parts over the same years at
// the same rate: the monthly part (12 instalments a year at the annual rate / 1200) and the
// bonus part (2 a year at / 200). Amounts in yen, the rate in percent a year, the period in
// years.
namespace sirvel::sv113 {

// The annual rate over these is the rate of one instalment of each part.
constexpr double kMonthlyRateDivisor = 1200;
constexpr double kBonusRateDivisor = 200;

struct BonusEqualPrincipalFigures {
  double monthly_part = 0;  // M, the amount less the bonus part
  double monthly_total = 0, monthly_interest = 0;
  double bonus_total = 0, bonus_interest = 0;
  double total = 0, interest = 0;  // of the whole loan
  double ratio = 0;                // the total repayment as a multiple of the amount
};

// The estimated total that the overflow pre-check compares with the result limit: the whole
// amount repaid on the monthly terms, each instalment rounded half up.
double OverflowEstimate(double amount, double rate, double years);

BonusEqualPrincipalFigures ComputeBonusEqualPrincipalFigures(double amount, double bonus,
                                                             double rate, double years);

}  // namespace sirvel::sv113
