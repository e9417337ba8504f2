// SV103: loans repaid in equal instalments (annuity) in a monthly and a bonus part, with the
// schedule of either part.
#include <memory>

#include "calculators/figures/bonus_annuity_figures.h"
#include "calculators/figures/bonus_part_schedule.h"
#include "calculators/frame/bonus_frame.h"

namespace sirvel {

namespace {

class SV103 : public frame::BonusCalcFrame {
 public:
  explicit SV103(Runtime& rt) : BonusCalcFrame(rt, {" ###.####", "######.##", "（倍）"}) {
    // An empty slot's message stays while the results wait, and each wait draws the bar anew.
    variant_.results_clear_message_row = false;
    variant_.results_redraw_after_empty_slot = true;
  }

 protected:
  const char* Title() const override { return "ローン返済（元利均等ボーナス併用返済）の計算"; }
  const char* PrintTitle() const override {
    return "◆ローン返済（元利均等ボーナス併用返済）の計算";
  }
  const char* PartPrintTitle(frame::SchedulePart part) const override {
    return part == frame::SchedulePart::kMonthly ? "◆ローン返済（元利均等毎月返済）の計算"
                                                 : "◆ローン返済（元利均等毎期返済）の計算";
  }

  double OverflowEstimate() const override {
    return sv103::OverflowEstimate(amount_, rate_, period_);
  }

  void Calculate() override {
    figures_ = sv103::ComputeBonusAnnuityFigures(amount_, bonus_, rate_, period_);
    totals_ = frame::TotalsOf(figures_);
  }

  bool CannotRepay() const override { return sv103::PrincipalNotRepaid(figures_); }

  bool ComputeSchedule() override {
    // The schedule's working values are its own: the results stay as they were.
    if (ChooseSchedulePart() == frame::SchedulePart::kMonthly) {
      sv103::ComputePartSchedule(amount_ - bonus_, rate_, 1200, static_cast<int>(period_ * 12),
                                 table_);
    } else {
      sv103::ComputePartSchedule(bonus_, rate_, 200, static_cast<int>(period_ * 2), table_);
    }
    return true;
  }

  const frame::ScheduleRows& Schedule() const override { return table_; }

 private:
  sv103::BonusAnnuityFigures figures_;
  frame::ScheduleTable table_{kScheduleCapacity};
};

}  // namespace

std::unique_ptr<Program> MakeSV103(Runtime& rt) {
  return std::make_unique<SV103>(rt);
}

}  // namespace sirvel
