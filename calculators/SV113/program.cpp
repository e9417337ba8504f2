// SV113: loans repaid in equal principal parts in a monthly and a bonus part, with the
// schedule of either part. Each part is repaid by the monthly equal-principal rule: the
// monthly part in 12 instalments a year at the annual rate / 1200, the bonus part in 2 a year
// at / 200.
#include <memory>

#include "calculators/figures/bonus_equal_principal_figures.h"
#include "calculators/figures/equal_principal_schedule.h"
#include "calculators/frame/bonus_frame.h"

namespace sirvel {

namespace {

class SV113 : public frame::BonusCalcFrame {
 public:
  explicit SV113(Runtime& rt) : BonusCalcFrame(rt, {"#,###.###", "######.##", "（倍）"}) {
    // f.1 to f.4 hand the slot's command to the command interpreter whether or not a
    // program is registered there, also from the results' printer prompt.
    external_keys_.label_tested = false;
    external_keys_.on_results_printer_prompt = true;
    // The results leave text row 19 as it stands after a key.
    variant_.results_clear_message_row = false;
  }

 protected:
  const char* Title() const override { return "ローン返済（元金均等ボーナス併用返済）の計算"; }
  const char* PrintTitle() const override {
    return "◆ローン返済（元金均等ボーナス併用返済）の計算";
  }
  const char* PartPrintTitle(frame::SchedulePart part) const override {
    return part == frame::SchedulePart::kMonthly ? "◆ローン返済（元金均等毎月返済）の計算"
                                                 : "◆ローン返済（元金均等毎期返済）の計算";
  }

  double OverflowEstimate() const override {
    return sv113::OverflowEstimate(amount_, rate_, period_);
  }

  void Calculate() override {
    totals_ =
        frame::TotalsOf(sv113::ComputeBonusEqualPrincipalFigures(amount_, bonus_, rate_, period_));
  }

  // The schedule's working values are its own: the results stay as they were.
  bool ComputeSchedule() override {
    if (ChooseSchedulePart() == frame::SchedulePart::kMonthly) {
      schedule_.Compute(amount_ - bonus_, rate_, static_cast<int>(period_ * 12),
                        sv113::kMonthlyRateDivisor);
    } else {
      schedule_.Compute(bonus_, rate_, static_cast<int>(period_ * 2), sv113::kBonusRateDivisor);
    }
    return true;
  }

  const frame::ScheduleRows& Schedule() const override { return schedule_; }

 private:
  frame::equal_principal::EqualPrincipalSchedule schedule_{kScheduleCapacity};
};

}  // namespace

std::unique_ptr<Program> MakeSV113(Runtime& rt) {
  return std::make_unique<SV113>(rt);
}

}  // namespace sirvel
