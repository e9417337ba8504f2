// SV101: loans repaid in equal monthly instalments (annuity), with the repayment schedule.
#include <memory>

#include "calculators/figures/annuity_figures.h"
#include "calculators/figures/annuity_schedule.h"
#include "calculators/frame/large_frame.h"
#include "calculators/frame/loan_result_lines.h"
#include "calculators/frame/loan_schedule_texts.h"

namespace sirvel {

namespace {

// Fills the large calculator frame's hooks for a monthly annuity. Calculate puts the results in
// figures_, which the result screen, the printed page and the repayment check read;
// ComputeSchedule fills table_ and then changes one of those figures.
class SV101 : public frame::LargeCalcFrame {
 public:
  explicit SV101(Runtime& rt) : LargeCalcFrame(rt) {}

 protected:
  const char* Title() const override { return "ローン返済（元利均等毎月返済）の計算"; }

  void SetCaptions() override {
    amount_caption_ = SJ("借入金額");
    period_caption_ = SJ("返済期間");
    period_unit_caption_ = SJ("（カ月）");
  }

  // Works from the entered values alone, so it does not depend on figures_ being computed.
  double OverflowEstimate() const override {
    return sv101::OverflowEstimate(amount_, rate_, period_);
  }

  void Calculate() override { figures_ = sv101::ComputeAnnuityFigures(amount_, rate_, period_); }

  // Reads what Calculate left. A first instalment that is all interest pays off no principal, so
  // zero counts as not repayable too.
  bool CannotRepay() const override { return figures_.first_principal_part <= 0; }

  void ShowResultLines() override {
    frame::ShowAnnuityResultLines(rt_, figures_.total_repayment, figures_.total_interest,
                                  figures_.repayment_ratio, "毎月の返済金額",
                                  figures_.monthly_payment);
  }

  void PrintResultsPage(PrintChannel& p) override {
    PrintTitleAndEnteredValues(p);
    p.PrintStrEnd();
    p.PrintStrEnd();
    p.PrintStrEnd();
    frame::PrintLoanTotals(p, 8, figures_.total_repayment, figures_.total_interest,
                           figures_.repayment_ratio);
    frame::PrintResultLine(p, StrSpaces(8) + SJ("毎月の返済金額"), "###,###,###",
                           figures_.monthly_payment);
  }

  bool ComputeSchedule() override {
    // The yearly rate in percent becomes a monthly fraction: 6 % gives 6 / 1200 = 0.005. On false
    // the results keep the instalment from Calculate.
    if (!frame::ComputeRepayableAnnuitySchedule(amount_, rate_ / 1200, period_, table_))
      return false;
    // From now on the results show and print the whole-yen instalment the schedule pays.
    figures_.monthly_payment = table_.payment;
    return true;
  }

  const frame::ScheduleRows& Schedule() const override { return table_; }

  frame::ScheduleTexts ScheduleScreenTexts() const override {
    return frame::LoanScheduleTexts(frame::InstalmentPeriod::kMonth,
                                    SJ("◆ローン返済（元利均等毎月返済）の計算"));
  }

  int ScheduleCapacity() const override { return kScheduleCapacity; }

 private:
  static constexpr int kScheduleCapacity = 999;
  // After a schedule is computed, monthly_payment comes from the table while the totals and the
  // ratio are still Calculate's. The next Calculate replaces them all.
  sv101::AnnuityFigures figures_;
  // Built with the same limit that ScheduleCapacity reports, so the two must change together.
  frame::ScheduleTable table_{kScheduleCapacity};
};

}  // namespace

std::unique_ptr<Program> MakeSV101(Runtime& rt) {
  return std::make_unique<SV101>(rt);
}

}  // namespace sirvel
