// SV121: loans repaid monthly by the add-on method, with the repayment schedule.
#include <memory>

#include "calculators/figures/add_on_figures.h"
#include "calculators/figures/add_on_schedule.h"
#include "calculators/frame/add_on_result_lines.h"
#include "calculators/frame/equal_principal_frame.h"
#include "calculators/frame/loan_schedule_texts.h"

namespace sirvel {

namespace {

constexpr const char* kTitle = "ローン返済（アドオン毎月返済）の計算";

class SV121 : public frame::EqualPrincipalFrame {
 public:
  explicit SV121(Runtime& rt) : EqualPrincipalFrame(rt) {}

 protected:
  const char* Title() const override { return kTitle; }

  double OverflowEstimate() const override {
    return frame::add_on::OverflowEstimate(amount_, rate_, period_);
  }

  void Calculate() override {
    results_ = frame::add_on::ComputeAddOnResults(amount_, rate_, period_);
  }

  void ShowResultLines() override {
    rt_.PrintStrEnd();
    frame::ShowAddOnResultLines(rt_, results_, "毎 月 の 返済金");
  }

  void PrintResultsPage(PrintChannel& p) override {
    PrintTitleAndEnteredValues(p);
    frame::PrintAddOnResultLines(p, results_, "毎 月 の 返済金");
  }

  bool ComputeSchedule() override {
    schedule_.Compute(amount_, rate_, static_cast<int>(period_));
    frame::add_on::TakeScheduleInterest(results_, amount_, schedule_.schedule_interest);
    return true;
  }

  const frame::ScheduleRows& Schedule() const override { return schedule_; }

  frame::ScheduleTexts ScheduleScreenTexts() const override {
    return frame::LoanScheduleTexts(frame::InstalmentPeriod::kMonth, PrintedTitle());
  }

  int ScheduleCapacity() const override { return kScheduleCapacity; }

 private:
  static constexpr int kScheduleCapacity = 999;
  frame::add_on::AddOnResults results_;
  frame::add_on::AddOnSchedule schedule_{kScheduleCapacity};
};

}  // namespace

std::unique_ptr<Program> MakeSV121(Runtime& rt) {
  return std::make_unique<SV121>(rt);
}

}  // namespace sirvel
