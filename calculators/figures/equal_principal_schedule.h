#pragma once
// The repayment schedule of a loan repaid monthly in equal principal parts, in whole yen.
// Every instalment repays the whole-yen part of amount / months; what that division leaves
// over is repaid with the first instalment. The payments follow their own order of operations
// (the month rate first), so a payment can differ by a yen from the results screen's.
#include <array>
#include <vector>

#include "calculators/figures/schedule_table.h"

namespace sirvel::frame::equal_principal {

class EqualPrincipalSchedule : public frame::ScheduleRows {
 public:
  explicit EqualPrincipalSchedule(int capacity);
  int capacity() const { return capacity_; }

  // Fills rows 1 to months (at most the capacity) for the amount in yen and the annual rate
  // in percent. The calculators that repay in other periods count `months` in their own
  // instalments and give the divisor of the annual rate that makes the rate of one instalment
  // (200 for half-yearly instalments).
  void Compute(double amount, double rate, int months, double divisor = 1200);

  int RowCount() const override { return rows_; }
  // Row 1: first principal, first interest, first payment, first balance; row k: the common
  // principal, interest part(k), payment(k), balance(k).
  std::array<double, 4> Amounts(int k) const override;

  // EqualPrincipalScheduleParts.
  double month_rate = 0;  // rate / divisor, the rate of one instalment's period
  double common_principal = 0;
  double principal_residue = 0;
  double first_principal = 0;
  double first_interest = 0;
  double first_payment = 0;
  double first_balance = 0;
  // Indexed by the row number (index 0 unused): the instalment number, payment(k) for every
  // row, and the interest part and the balance after the instalment from row 2 on.
  std::vector<double> number, payment, interest, balance;
  double full_page_count = 0;  // months \ 18
  double last_page_rows = 0;   // months MOD 18

 private:
  int capacity_;
  int rows_ = 0;
};

}  // namespace sirvel::frame::equal_principal
