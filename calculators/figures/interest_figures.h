#pragma once
// What a principal left on deposit for whole years earns: simple interest and interest
// compounded yearly, half-yearly and monthly.
namespace sirvel::sv201 {

struct InterestFigures {
  // The four interests in whole yen: simple, compounded yearly, half-yearly, monthly.
  double simple = 0, yearly = 0, half_yearly = 0, monthly = 0;
};

// The monthly-compounded interest alone: the largest of the four, so the calculation is
// checked against it before it is confirmed. Raises error 6 when it leaves the number range.
double MonthlyCompoundInterest(double principal, double rate, double years);

// Each step in the order the users' figures have always been computed in. Raises error 6 when
// a value leaves the number range.
InterestFigures ComputeInterest(double principal, double rate, double years);

}  // namespace sirvel::sv201
