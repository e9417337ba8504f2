#pragma once
// Day numbers of dates of the Gregorian calendar, whose difference is the number of days the
// shares were held.
#include "platform/text/sjis.h"

namespace sirvel::sv210 {

// The two eras a trade date is entered in, by their letters.
inline constexpr char kHeisei = 'H';
inline constexpr char kShowa = 'S';

// The Gregorian year of a year of an era: Heisei 1 is 1989, Showa 1 is 1926. The era's real
// span is not checked: Showa 64 and Heisei 1 are both 1989, and Showa 99 is 2024.
double GregorianYear(char era, double era_year);

// 1 for a leap year (divisible by 4 and not by 100, or by 400), else 0.
float LeapFlag(double year);

// The day number of a date: 1 January 1900 is 693,595, the days from 1 January of the year 1
// in the calendar carried back. The years are counted from 1901 on, so a later date's number
// is 365 below that count; the dates of both eras lie there, and only differences are used.
double DayNumber(float year, float month, float day);

}  // namespace sirvel::sv210
