#pragma once
// SV105, the variable-rate loan repaid in equal half-yearly instalments: the monthly
// variable-rate calculator's screens, figures, five-year table and schedule with the
// half-yearly terms, and its own rules for the count fields, the overflow estimate, the end of
// the input and the confirmation box.
#include <optional>

#include "calculators/variable_rate/variable_rate_program.h"

namespace sirvel::sv105 {

class HalfYearlyVariableRateProgram : public sv104::VariableRateProgram {
 public:
  explicit HalfYearlyVariableRateProgram(Runtime& rt);

 protected:
  std::optional<frame::FieldRefusal> CountRefusal(int k, double value) const override;
  bool InputComplete() const override;
  // The payments of the whole term at the rate just entered, whichever period it belongs to.
  double OverflowInstalments() const override { return shared_.loan_term; }
  // The term in years, half the half-years, below the term.
  void ShowConfirmationAfterTerm() override;
  void BeforeCountField(int k, bool resumed) override;
};

}  // namespace sirvel::sv105
