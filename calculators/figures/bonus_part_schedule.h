#pragma once
// The schedule of one part of a loan with bonus repayments, in whole yen.
#include "calculators/figures/schedule_table.h"

namespace sirvel::sv103 {

// Fills `table` for the part's amount at the annual rate in percent over `count` instalments,
// the rate per instalment being rate / divisor (1200 for the monthly part, 200 for the bonus
// part). The instalment is evaluated as amount / ((1 - (rate / divisor + 1)^(-count)) *
// divisor) * rate, then the rows are the annuity schedule's rows.
void ComputePartSchedule(double amount, double rate, double divisor, int count,
                         frame::ScheduleTable& table);

}  // namespace sirvel::sv103
