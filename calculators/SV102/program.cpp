// SV102: loans repaid in equal half-yearly instalments (annuity): the period in years, twice as
// many instalments, with the repayment schedule.
#include <memory>

#include "calculators/figures/annuity_schedule.h"
#include "calculators/figures/half_yearly_figures.h"
#include "calculators/frame/large_frame.h"
#include "calculators/frame/loan_result_lines.h"
#include "calculators/frame/loan_schedule_texts.h"

namespace sirvel {

namespace {

class SV102 : public frame::LargeCalcFrame {
 public:
  explicit SV102(Runtime& rt) : LargeCalcFrame(rt) {
    variant_.overflow_message_row = 20;
    // Six dots taller than the monthly box, for the line of the instalment count.
    variant_.box_bottom = 276;
    // An empty slot's message stays while the results wait.
    variant_.results_clear_message_row = false;
  }

 protected:
  const char* Title() const override { return "ローン返済（元利均等毎期返済）の計算"; }

  void SetCaptions() override {
    amount_caption_ = SJ("借入金額");
    period_caption_ = SJ("返済期間");
    period_unit_caption_ = SJ("（年）");
  }

  frame::InputPanelTexts PanelTexts() const override {
    frame::InputPanelTexts t;
    t.period_unit = "（年）";
    return t;
  }

  double OverflowEstimate() const override {
    return sv102::OverflowEstimate(amount_, rate_, period_);
  }

  void ShowConfirmationValues() override {
    // From here on the figures, the results and the schedule count in half-years; the count
    // stays until the period is entered and confirmed again, so a restart after an external
    // program computes with the same count.
    count_ = period_ * 2;
    rt_.SetCursor(14, 2);
    frame::PrintResultLine(rt_, StrSpaces(22) + amount_caption_ + SJ("＝"), "#,###,###,###",
                           amount_);
    frame::PrintResultLine(rt_, SJ("                       年 利 率＝"), "    ####.####", rate_,
                           "（％）");
    frame::PrintResultLine(rt_, StrSpaces(23) + period_caption_ + SJ("＝"), "          ###",
                           period_, period_unit_caption_);
    frame::ShowConfirmedInstalmentCount(rt_, count_);
  }

  void Calculate() override { figures_ = sv102::ComputeHalfYearlyFigures(amount_, rate_, count_); }

  bool CannotRepay() const override { return figures_.first_principal_part <= 0; }

  void ShowEnteredValues() override {
    rt_.PrintStrEnd();
    PrintEnteredValues(rt_);
    frame::PrintInstalmentCount(rt_, count_);
  }

  void ShowResultLines() override {
    frame::ShowAnnuityResultLines(rt_, figures_.total_repayment, figures_.total_interest,
                                  figures_.repayment_ratio, "毎回の返済金額", figures_.payment);
  }

  void PrintResultsPage(PrintChannel& p) override {
    PrintTitleAndEnteredValues(p);
    frame::PrintInstalmentCount(p, count_);
    p.PrintStrEnd();
    p.PrintStrEnd();
    frame::PrintResultLine(p, StrSpaces(8) + SJ("総　返　済　金"), "#,###,###,###",
                           figures_.total_repayment);
    p.PrintStrEnd();
    frame::PrintResultLine(p, StrSpaces(8) + SJ("総　利息　金額"), "#,###,###,###",
                           figures_.total_interest);
    p.PrintStrEnd();
    frame::PrintResultLine(p, StrSpaces(7) + SJ("総返済金／借入金"), "   #####.###",
                           figures_.repayment_ratio, "（％）");
    p.PrintStrEnd();
    frame::PrintResultLine(p, StrSpaces(9) + SJ("毎回の返済金額"), "  ###,###,###",
                           figures_.payment);
  }

  bool ComputeSchedule() override {
    if (!frame::ComputeRepayableAnnuitySchedule(amount_, rate_ / 200, count_, table_)) return false;
    // From now on the results show and print the whole-yen instalment the schedule pays.
    figures_.payment = table_.payment;
    return true;
  }

  const frame::ScheduleRows& Schedule() const override { return table_; }

  frame::ScheduleTexts ScheduleScreenTexts() const override {
    return frame::LoanScheduleTexts(frame::InstalmentPeriod::kHalfYear,
                                    SJ("◆ローン返済（元利均等毎期返済）の計算"));
  }

  // The largest row number the print-range dialog takes.
  int ScheduleCapacity() const override { return kRangeLimit; }

 private:
  // The period field takes up to 999 years, so the schedule has up to 1998 half-yearly rows;
  // the table holds them all, while a print range still ends at row 999 at most.
  static constexpr int kRangeLimit = 999;
  static constexpr int kMostRows = 2 * 999;

  double count_ = 0;  // n, the half-yearly instalments: twice the years confirmed
  sv102::HalfYearlyFigures figures_;
  frame::ScheduleTable table_{kMostRows};
};

}  // namespace

std::unique_ptr<Program> MakeSV102(Runtime& rt) {
  return std::make_unique<SV102>(rt);
}

}  // namespace sirvel
