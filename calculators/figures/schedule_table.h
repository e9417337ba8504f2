#pragma once
// The rows of a repayment schedule, in whole yen, and what the view and the printout need
// beside them. Its capacity is each calculator's own (999 rows in the monthly calculators).
#include <array>
#include <vector>

namespace sirvel::frame {

// What the schedule view and the printout show of a schedule: n rows of up to four amounts.
class ScheduleRows {
 public:
  virtual ~ScheduleRows() = default;
  virtual int RowCount() const = 0;
  // The four amounts of row k (1 to RowCount()), in the order of the columns.
  virtual std::array<double, 4> Amounts(int k) const = 0;
  // How many of them the row shows, from the first.
  virtual int AmountColumns() const { return 4; }
};

// The schedule of a loan repaid in equal instalments: row k holds the instalment number, the
// principal part, the interest part and the balance after it; row 0's balance is the amount
// borrowed. Every row from 2 on pays `payment`; row 1 carries the rounding differences.
class ScheduleTable : public ScheduleRows {
 public:
  explicit ScheduleTable(int capacity)
      : number(capacity + 1),
        principal(capacity + 1),
        interest(capacity + 1),
        balance(capacity + 1),
        capacity_(capacity) {}
  int capacity() const { return capacity_; }

  int RowCount() const override { return rows; }
  // Row 1 shows its corrected interest and payment instead of the table's.
  std::array<double, 4> Amounts(int k) const override {
    if (k == 1) return {principal[1], first_row_interest, first_row_payment, balance[1]};
    return {principal[k], interest[k], payment, balance[k]};
  }

  int rows = 0;  // n
  std::vector<double> number, principal, interest, balance;
  double payment = 0;                   // SchedulePayment: the whole-yen instalment
  double unrounded_interest_total = 0;  // the instalment before truncation times n, minus P
  double principal_residue = 0;
  double interest_residue = 0;
  double first_row_interest = 0;
  double first_row_payment = 0;
  double full_page_count = 0;  // n \ 18
  double last_page_rows = 0;   // n MOD 18

 private:
  int capacity_;
};

}  // namespace sirvel::frame
