// Day numbers and holding days against independent counts: python3's datetime (date.toordinal
// and date differences, written into the tables) and the C++ calendar of <chrono>.
#include "calculators/figures/day_number.h"

#include <gtest/gtest.h>

#include <chrono>

namespace sirvel::sv210 {
namespace {

struct Ymd {
  int y, m, d;
};

double DayNumberOf(Ymd d) {
  return DayNumber(static_cast<float>(d.y), static_cast<float>(d.m), static_cast<float>(d.d));
}

TEST(DayNumber, HoldingDaysMatchDatetime) {
  struct Case {
    Ymd bought, sold;
    double days;  // (date(*sold) - date(*bought)).days
  };
  const Case cases[] = {
      {{1993, 4, 1}, {1994, 4, 1}, 365},
      {{1991, 2, 1}, {1992, 3, 1}, 394},      // 29 February 1992 included
      {{1988, 12, 31}, {1989, 1, 1}, 1},      // Showa 63 to Heisei 1
      {{1989, 1, 7}, {1989, 1, 8}, 1},        // the last day of Showa to the first of Heisei
      {{1926, 1, 1}, {2087, 12, 31}, 59169},  // Showa 1 to Heisei 99
      {{1999, 12, 31}, {2000, 3, 1}, 61},     // 2000 is a leap year: divisible by 400
      {{1996, 2, 28}, {1996, 3, 1}, 2},
      {{1997, 2, 28}, {1997, 3, 1}, 1},
      {{1995, 1, 31}, {1995, 2, 1}, 1},
      {{1995, 4, 30}, {1995, 5, 1}, 1},
      {{1995, 12, 31}, {1996, 1, 1}, 1},
      {{2000, 2, 29}, {2004, 2, 29}, 1461},
      {{1926, 12, 25}, {1989, 1, 7}, 22659},
      {{2024, 6, 30}, {2024, 7, 31}, 31},
      {{1993, 4, 1}, {1993, 4, 1}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.bought.y << "-" << c.bought.m << "-" << c.bought.d
                                    << " to " << c.sold.y << "-" << c.sold.m << "-" << c.sold.d);
    EXPECT_EQ(DayNumberOf(c.sold) - DayNumberOf(c.bought), c.days);
  }
}

TEST(DayNumber, CountsFrom1January1900And365DaysLessFrom1901On) {
  // 1 January 1900 is 693,595, the days before it from 1 January of the year 1; the years
  // added from there start at 1901, so from 1901 on a number is date.toordinal() - 366.
  struct Case {
    Ymd date;
    double number;
  };
  const Case cases[] = {
      {{1, 1, 1}, 0},            // toordinal 1, minus 1
      {{1899, 12, 31}, 693594},  // 693,595 - 1
      {{1900, 1, 1}, 693595},    // 693,596 - 1
      {{1900, 12, 31}, 693959},  // 693,960 - 1
      {{1901, 1, 1}, 693595},    // 693,961 - 366
      {{1926, 1, 1}, 702726},    // 703,092 - 366
      {{1989, 1, 8}, 725744},    // 726,110 - 366
      {{2000, 2, 29}, 729813},   // 730,179 - 366
      {{2087, 12, 31}, 761895},  // 762,261 - 366
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.date.y << "-" << c.date.m << "-" << c.date.d);
    EXPECT_EQ(DayNumberOf(c.date), c.number);
  }
}

TEST(DayNumber, EveryDayOfBothErasFollowsTheCalendar) {
  // Every date from Showa 1 (1926) to Heisei 99 (2087), the years the two eras reach, against
  // the days of <chrono>'s calendar: always the same distance apart.
  using namespace std::chrono;
  const double offset = 702726 - sys_days{year{1926} / January / 1}.time_since_epoch().count();
  for (int y = 1926; y <= 2087; ++y) {
    for (unsigned m = 1; m <= 12; ++m) {
      const unsigned month_end = static_cast<unsigned>((year{y} / month{m} / last).day());
      for (unsigned d = 1; d <= month_end; ++d) {
        const double days = sys_days{year{y} / month{m} / day{d}}.time_since_epoch().count();
        ASSERT_EQ(DayNumberOf({y, static_cast<int>(m), static_cast<int>(d)}), days + offset)
            << y << "-" << m << "-" << d;
      }
    }
  }
}

TEST(DayNumber, LeapYearsAndEraYears) {
  EXPECT_EQ(LeapFlag(1992), 1);
  EXPECT_EQ(LeapFlag(1993), 0);
  EXPECT_EQ(LeapFlag(1900), 0);
  EXPECT_EQ(LeapFlag(2000), 1);
  EXPECT_EQ(LeapFlag(2100), 0);
  EXPECT_EQ(GregorianYear(kHeisei, 1), 1989);
  EXPECT_EQ(GregorianYear(kShowa, 64), 1989);
  EXPECT_EQ(GregorianYear(kShowa, 1), 1926);
  EXPECT_EQ(GregorianYear(kHeisei, 99), 2087);
  EXPECT_EQ(GregorianYear(kShowa, 99), 2024);  // no check against the era's real span
}

}  // namespace
}  // namespace sirvel::sv210
