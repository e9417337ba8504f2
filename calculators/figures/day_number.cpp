#include "calculators/figures/day_number.h"

#include <cmath>

namespace sirvel::sv210 {
namespace {

double YearBase(double year) {
  double base = 0;
  double first = 1;
  if (year >= 1900) {
    base = 693595;
    first = 1901;
  }
  for (double y = first; y <= year - 1; ++y) base += 365 + LeapFlag(y);
  return base;
}

// AddMonthDays: entered at the month before `month`, each entry adds its month's length and
// falls through to the one before it, down to January.
float MonthTotal(int month, float leap) {
  float total = 0;
  switch (month) {
    case 12:
      total += 30;  // November
      [[fallthrough]];
    case 11:
      total += 31;  // October
      [[fallthrough]];
    case 10:
      total += 30;  // September
      [[fallthrough]];
    case 9:
      total += 31;  // August
      [[fallthrough]];
    case 8:
      total += 31;  // July
      [[fallthrough]];
    case 7:
      total += 30;  // June
      [[fallthrough]];
    case 6:
      total += 31;  // May
      [[fallthrough]];
    case 5:
      total += 30;  // April
      [[fallthrough]];
    case 4:
      total += 31;  // March
      [[fallthrough]];
    case 3:
      total += 28 + leap;  // February
      [[fallthrough]];
    case 2:
      total += 31;  // January
      break;
    default:
      break;
  }
  return total;
}

}  // namespace

double GregorianYear(char era, double era_year) {
  return era_year + (era == kHeisei ? 1988 : 1925);
}

float LeapFlag(double year) {
  const bool leap =
      (std::fmod(year, 4) == 0 && std::fmod(year, 100) != 0) || std::fmod(year, 400) == 0;
  return leap ? 1 : 0;
}

double DayNumber(float year, float month, float day) {
  const double base = YearBase(year);
  const float leap = LeapFlag(year);
  const float total = MonthTotal(static_cast<int>(month), leap);
  return (total + base) + (day - 1.0);
}

}  // namespace sirvel::sv210
