#pragma once
// The schedule of a loan repaid in equal instalments, in whole yen.
#include "calculators/figures/schedule_table.h"

namespace sirvel::frame {

// The whole-yen instalment's first principal part, INT(INT(X) - P * r): when it is 0 or less
// the whole-yen instalment repays nothing, and a schedule of such rows would be wrong.
double FirstWholeYenPrincipal(double amount, double period_rate, double periods);

// Fills rows 0 to n of `table` for the amount P, the rate per instalment period r (a fraction)
// and n instalments: the instalment cut to whole yen, whole-yen principal parts, the rounding
// differences carried by row 1 and the balance reaching 0 at row n; and the page counts of
// 18 rows. n must not exceed the table's capacity.
void ComputeAnnuitySchedule(double amount, double period_rate, int periods, ScheduleTable& table);

// ComputeAnnuitySchedule, unless the whole-yen instalment repays no more than the interest:
// its schedule would have principal parts of 0 or below and a negative interest in row 1, so
// the loan cannot be repaid that way, and false comes back with the table untouched. (At rate
// 0 such an instalment is 0 and row 1 repays the whole amount.)
bool ComputeRepayableAnnuitySchedule(double amount, double period_rate, double periods,
                                     ScheduleTable& table);

// The same rows for an instalment that the caller computed (before truncation), for the
// calculators that evaluate the instalment in an order of their own.
void FillAnnuitySchedule(double amount, double period_rate, int periods, double instalment,
                         ScheduleTable& table);

}  // namespace sirvel::frame
