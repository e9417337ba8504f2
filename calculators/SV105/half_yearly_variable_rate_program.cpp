#include "calculators/SV105/half_yearly_variable_rate_program.h"

#include "calculators/figures/half_yearly_variable_rate_terms.h"
#include "calculators/frame/result_line.h"

namespace sirvel::sv105 {

HalfYearlyVariableRateProgram::HalfYearlyVariableRateProgram(Runtime& rt)
    : VariableRateProgram(rt, HalfYearlyTerms()) {
  second_.set_clear_screen_on_leave(true);
}

std::optional<frame::FieldRefusal> HalfYearlyVariableRateProgram::CountRefusal(int k,
                                                                               double v) const {
  // The term and every start lie within 200 half-years; a change may come at any instalment
  // after the one before, the first from instalment 1 on.
  if (v == 0) return CountRefused("期間を入力して下さい。");
  if (v > 200) return CountRefused("１００年以下として下さい。");
  const double n = shared_.loan_term;
  if (k == 2 && v > n) return CountRefused("回数が不適当です。");
  if (k > 2 && (v > n || v <= last_start_)) return CountRefused("回数が不適当です。");
  return std::nullopt;
}

bool HalfYearlyVariableRateProgram::InputComplete() const {
  // No later change is possible once a period starts at the last instalment.
  return (k_ > 1 && shared_.loan_term == last_start_) || k_ == 5;
}

void HalfYearlyVariableRateProgram::BeforeCountField(int k, bool resumed) {
  // The same-rate button takes no click while a start is entered; the next rate field makes
  // it active again. A resumed term field shows it active, as the monthly calculator does.
  if (k > 1) {
    DrawSameRateButton(false);
  } else if (resumed) {
    DrawSameRateButton(true);
  }
}

void HalfYearlyVariableRateProgram::ShowConfirmationAfterTerm() {
  // RepaymentYears is a single-precision value.
  rt_.SetColor(4);
  frame::PrintResultLine(rt_, SJ("     返 済 年 数 ＝"), "        ###.#",
                         Single(shared_.loan_term / 2), "（年）");
}

}  // namespace sirvel::sv105
