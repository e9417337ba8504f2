// SV111: loans repaid monthly in equal principal parts, with the repayment schedule.
#include <memory>

#include "calculators/figures/equal_principal_figures.h"
#include "calculators/figures/equal_principal_schedule.h"
#include "calculators/frame/equal_principal_frame.h"
#include "calculators/frame/loan_result_lines.h"
#include "calculators/frame/loan_schedule_texts.h"

namespace sirvel {

namespace {

constexpr const char* kTitle = "ローン返済（元金均等毎月返済）の計算";

class SV111 : public frame::EqualPrincipalFrame {
 public:
  explicit SV111(Runtime& rt) : EqualPrincipalFrame(rt) {}

 protected:
  const char* Title() const override { return kTitle; }

  double OverflowEstimate() const override {
    return frame::equal_principal::PaymentSum(amount_, rate_, period_);
  }

  void Calculate() override {
    results_ = frame::equal_principal::ComputeEqualPrincipalResults(amount_, rate_, period_);
  }

  // The instalments differ from month to month: the schedule shows them, so the results
  // have no line for one instalment.
  void ShowResultLines() override {
    rt_.PrintStrEnd();
    rt_.PrintStrEnd();
    rt_.SetColor(6);
    frame::PrintLoanTotals(rt_, 21, results_.total, results_.interest, results_.ratio);
  }

  void PrintResultsPage(PrintChannel& p) override {
    PrintTitleAndEnteredValues(p);
    p.PrintStrEnd();
    p.PrintStrEnd();
    p.PrintStrEnd();
    frame::PrintLoanTotals(p, 8, results_.total, results_.interest, results_.ratio);
  }

  // The schedule keeps its own figures; the results stay as they were computed.
  bool ComputeSchedule() override {
    schedule_.Compute(amount_, rate_, static_cast<int>(period_));
    return true;
  }

  const frame::ScheduleRows& Schedule() const override { return schedule_; }

  frame::ScheduleTexts ScheduleScreenTexts() const override {
    return frame::LoanScheduleTexts(frame::InstalmentPeriod::kMonth, PrintedTitle());
  }

  int ScheduleCapacity() const override { return kScheduleCapacity; }

 private:
  static constexpr int kScheduleCapacity = 999;
  frame::equal_principal::EqualPrincipalResults results_;
  frame::equal_principal::EqualPrincipalSchedule schedule_{kScheduleCapacity};
};

}  // namespace

std::unique_ptr<Program> MakeSV111(Runtime& rt) {
  return std::make_unique<SV111>(rt);
}

}  // namespace sirvel
