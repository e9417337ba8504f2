#pragma once
// The figures of a loan repaid in equal instalments in two parts: the monthly part (12
// instalments a year at the annual rate / 1200) and the bonus part (2 a year at / 200), over the
// same years at the same rate.
namespace sirvel::sv103 {

struct BonusAnnuityFigures {
  double monthly_part = 0;  // Pm, the amount less the bonus part
  double monthly_count = 0, bonus_count = 0;
  double monthly_instalment = 0, bonus_instalment = 0;  // not rounded, not shown
  double monthly_interest = 0, bonus_interest = 0;
  double monthly_total = 0, bonus_total = 0;
  // What the first instalment of each part repays of its principal.
  double monthly_first_principal = 0, bonus_first_principal = 0;
  double total = 0, interest = 0;
  double ratio = 0;  // the total repayment as a multiple of the amount
};

// The estimated total that the overflow pre-check compares with the result limit: the whole
// amount repaid on the monthly terms. amount in yen, rate in percent a year, years.
double OverflowEstimate(double amount, double rate, double years);

BonusAnnuityFigures ComputeBonusAnnuityFigures(double amount, double bonus, double rate,
                                               double years);

// True when the loan is refused because its principal is not repaid: the first principal of
// each part, rounded to whole yen, is 0 for both parts or below 0 for either.
bool PrincipalNotRepaid(const BonusAnnuityFigures& f);

}  // namespace sirvel::sv103
