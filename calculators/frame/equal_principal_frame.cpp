#include "calculators/frame/equal_principal_frame.h"

#include <memory>
#include <optional>
#include <utility>

#include "calculators/frame/equal_principal_keys.h"
#include "calculators/frame/result_line.h"

namespace sirvel::frame {

namespace {

constexpr double kMostYears = 100;

}  // namespace

EqualPrincipalFrame::EqualPrincipalFrame(Runtime& rt, PeriodEntry period_entry)
    : LargeCalcFrame(rt), period_entry_(period_entry) {
  external_keys_.label_tested = false;
  external_keys_.on_results_printer_prompt = true;
  if (period_entry_ != PeriodEntry::kYearsUpTo100) return;
  // One line more than the monthly calculators' box: six dots taller.
  variant_.box_bottom = 276;
  // Beside the refusal of 0, more than 100 years are refused.
  DigitCellFieldConfig period = period_field_->config();
  period.check = [zero_check = period.check](double years) -> std::optional<FieldRefusal> {
    if (auto refusal = zero_check(years)) return refusal;
    if (!(years > kMostYears)) return std::nullopt;
    // The refused digits vanish and the first digit goes into the units cell again.
    return FieldRefusal{SJ("期間を１００年以下にして下さい。"), 19, 20, true,
                        FieldRefusal::Restart::kRetypeClearedRow};
  };
  period_field_ = std::make_unique<DigitCellField>(*this, entry_, std::move(period));
}

Text EqualPrincipalFrame::ReadInputKey(int /*position*/, LegendCode code) {
  return ReadEqualPrincipalInputKey(readers_, code);
}

void EqualPrincipalFrame::SetCaptions() {
  amount_caption_ = SJ("借入金額");
  period_caption_ = SJ("返済期間");
  period_unit_caption_ = SJ(period_entry_ == PeriodEntry::kMonths ? "（カ月）" : "（年）");
}

InputPanelTexts EqualPrincipalFrame::PanelTexts() const {
  InputPanelTexts t;
  if (period_entry_ == PeriodEntry::kYearsUpTo100) t.period_unit = "（年）";
  return t;
}

void EqualPrincipalFrame::ShowConfirmationValues() {
  ShowConfirmationLines("    #,###.###");
}

}  // namespace sirvel::frame
