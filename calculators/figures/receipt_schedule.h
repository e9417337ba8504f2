#pragma once
// The receipt schedule: year by year the capital after the year's interest, the year's
// receipt and the capital left after it, ending at 0 with the last receipt.
#include <vector>

#include "calculators/figures/schedule_table.h"

namespace sirvel::sv207 {

class ReceiptSchedule : public frame::ScheduleRows {
 public:
  // The longest period is 100 years; the table holds a few rows more.
  static constexpr int kCapacity = 121;

  ReceiptSchedule()
      : year(kCapacity + 1),
        capital_before(kCapacity + 1),
        receipt(kCapacity + 1),
        capital_after(kCapacity + 1) {}

  // Fills rows 1 to `years` (at most kCapacity) from the inputs and the figures.
  void Fill(double capital, double rate, int years, double annual_receipt, double residual);

  int RowCount() const override { return rows; }
  std::array<double, 4> Amounts(int k) const override {
    return {capital_before[k], receipt[k], capital_after[k], 0};
  }
  int AmountColumns() const override { return 3; }

  int rows = 0;
  // Index 0 is not used.
  std::vector<double> year, capital_before, receipt, capital_after;
};

}  // namespace sirvel::sv207
