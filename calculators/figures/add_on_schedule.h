#pragma once
// The repayment schedule of an add-on loan, in whole yen. Every instalment after the first
// repays the whole-yen part of amount / months and pays the whole-yen part of one month's
// interest on the whole amount; what these whole parts leave over of the amount and of the
// interest total is paid with the first instalment.
#include <array>
#include <vector>

#include "calculators/figures/schedule_table.h"

namespace sirvel::frame::add_on {

class AddOnSchedule : public frame::ScheduleRows {
 public:
  explicit AddOnSchedule(int capacity);
  int capacity() const { return capacity_; }

  // Fills rows 1 to months (at most the capacity) for the amount in yen and the annual rate
  // in percent. The rate per instalment is rate / divisor: 1200 for monthly instalments, 200
  // for half-yearly ones.
  void Compute(double amount, double rate, int months, double divisor = 1200);

  int RowCount() const override { return rows_; }
  // Row 1: first principal, first interest, first payment, first balance; row k: the
  // regular principal, interest and payment and balance(k).
  std::array<double, 4> Amounts(int k) const override;

  // AddOnScheduleParts.
  double month_rate = 0;         // rate / divisor, the rate of one instalment's period
  double schedule_interest = 0;  // the interest total of the schedule
  double regular_principal = 0;
  double regular_interest = 0;
  double regular_payment = 0;
  double principal_residue = 0;
  double interest_residue = 0;
  double first_principal = 0;
  double first_interest = 0;
  double first_payment = 0;
  double first_balance = 0;
  // Indexed by the row number (index 0 unused): the instalment number, and the balance after
  // the instalment from row 2 on.
  std::vector<double> number, balance;
  double full_page_count = 0;  // months \ 18
  double last_page_rows = 0;   // months MOD 18

 private:
  int capacity_;
  int rows_ = 0;
};

}  // namespace sirvel::frame::add_on
