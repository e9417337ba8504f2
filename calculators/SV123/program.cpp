// SV123: add-on loans of which a part is repaid with the half-yearly bonus payments, with the
// schedule of either part.
#include <memory>

#include "calculators/figures/add_on_schedule.h"
#include "calculators/figures/bonus_add_on_figures.h"
#include "calculators/frame/bonus_frame.h"

namespace sirvel {

namespace {

class SV123 : public frame::BonusCalcFrame {
 public:
  explicit SV123(Runtime& rt) : BonusCalcFrame(rt, {"#,###.###", "#####.###", "（％）"}) {
    // f.1 to f.4 hand the slot's command to the command interpreter whether a program is
    // registered there or not, also at the results' printer prompt, which comes back after.
    external_keys_.label_tested = false;
    external_keys_.on_results_printer_prompt = true;
  }

 protected:
  const char* Title() const override { return "ローン返済（アドオンボーナス併用返済）の計算"; }
  const char* PrintTitle() const override {
    return "◆ローン返済（アドオンボーナス併用返済）の計算";
  }
  const char* PartPrintTitle(frame::SchedulePart part) const override {
    return part == frame::SchedulePart::kMonthly ? "◆ローン返済（アドオン毎月返済）の計算"
                                                 : "◆ローン返済（アドオン毎期返済）の計算";
  }

  double OverflowEstimate() const override {
    return sv123::OverflowEstimate(amount_, rate_, period_);
  }

  void Calculate() override {
    totals_ = frame::TotalsOf(sv123::ComputeBonusAddOnFigures(amount_, bonus_, rate_, period_));
  }

  bool ComputeSchedule() override {
    // The schedule's interest is its own (the rate per instalment is formed first, which can
    // come out a yen apart from the part's interest on the results): the results stay as they
    // were.
    if (ChooseSchedulePart() == frame::SchedulePart::kMonthly) {
      schedule_.Compute(amount_ - bonus_, rate_, static_cast<int>(period_ * 12), 1200);
    } else {
      schedule_.Compute(bonus_, rate_, static_cast<int>(period_ * 2), 200);
    }
    return true;
  }

  const frame::ScheduleRows& Schedule() const override { return schedule_; }

 private:
  frame::add_on::AddOnSchedule schedule_{kScheduleCapacity};
};

}  // namespace

std::unique_ptr<Program> MakeSV123(Runtime& rt) {
  return std::make_unique<SV123>(rt);
}

}  // namespace sirvel
