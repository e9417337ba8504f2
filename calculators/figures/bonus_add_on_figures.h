#pragma once
// The figures of an add-on loan repaid in two parts over the same years at the same rate: the
// monthly part (the amount less the bonus part, 12 instalments a year, interest at the annual
// rate / 1200 an instalment) and the bonus part (2 instalments a year, / 200). Each part is
// charged interest on its whole principal for the whole term. Amounts in yen, the rate in
// percent a year, the period in years.
namespace sirvel::sv123 {

struct BonusAddOnFigures {
  double monthly_part = 0;  // Pm, the amount less the bonus part
  double monthly_interest = 0, monthly_total = 0;
  double bonus_interest = 0, bonus_total = 0;
  double total = 0, interest = 0;
  double ratio = 0;  // the total repayment in percent of the amount
};

// The estimated total that the overflow pre-check compares with the result limit: the whole
// amount charged on the monthly terms.
double OverflowEstimate(double amount, double rate, double years);

BonusAddOnFigures ComputeBonusAddOnFigures(double amount, double bonus, double rate, double years);

}  // namespace sirvel::sv123
