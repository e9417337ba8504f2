/*
 * Works out one part's level instalment and hands it to FillAnnuitySchedule, which fills the
 * table.
 */
#include "calculators/figures/bonus_part_schedule.h"

#include "calculators/figures/annuity_schedule.h"
#include "platform/text/numbers.h"

namespace sirvel::sv103 {

void ComputePartSchedule(double amount, double rate, double divisor, int count,
                         frame::ScheduleTable& table) {
  const double n = count;
  // At rate 0 the annuity divisor is 0, so the amount is split evenly.
  const double instalment =
      rate == 0 ? Finite(amount / n)
                : Finite(amount / ((1 - FpPower(rate / divisor + 1, -n)) * divisor) * rate);
  frame::FillAnnuitySchedule(amount, rate / divisor, count, instalment, table);
}

}  // namespace sirvel::sv103
