// SV122: loans repaid half-yearly by the add-on method, with the repayment schedule. The period
// is entered in years (at most 100) and repaid in twice as many instalments at the annual rate
// / 200; otherwise the program is the monthly add-on calculator's.
#include <memory>

#include "calculators/figures/add_on_figures.h"
#include "calculators/figures/add_on_schedule.h"
#include "calculators/frame/add_on_result_lines.h"
#include "calculators/frame/equal_principal_frame.h"
#include "calculators/frame/loan_result_lines.h"
#include "calculators/frame/loan_schedule_texts.h"

namespace sirvel {

namespace {

constexpr const char* kTitle = "ローン返済（アドオン毎期返済）の計算";
// Two instalments a year: the annual rate in percent over 200 is the rate of one half-year.
constexpr double kDivisor = 200;
// 2 x 100 years.
constexpr int kScheduleCapacity = 200;

class SV122 : public frame::EqualPrincipalFrame {
 public:
  explicit SV122(Runtime& rt) : EqualPrincipalFrame(rt, frame::PeriodEntry::kYearsUpTo100) {}

 protected:
  const char* Title() const override { return kTitle; }

  FieldsResult RunEntryFields() override {
    const FieldsResult r = EqualPrincipalFrame::RunEntryFields();
    // The count is derived once the period is complete; a restart into the results keeps it.
    if (r == FieldsResult::kDone) count_ = period_ * 2;
    return r;
  }

  double OverflowEstimate() const override {
    return frame::add_on::OverflowEstimate(amount_, rate_, count_, kDivisor);
  }

  void ShowConfirmationValues() override {
    EqualPrincipalFrame::ShowConfirmationValues();
    frame::ShowConfirmedInstalmentCount(rt_, count_);
  }

  void Calculate() override {
    results_ = frame::add_on::ComputeAddOnResults(amount_, rate_, count_, kDivisor);
  }

  void ShowEnteredValues() override {
    EqualPrincipalFrame::ShowEnteredValues();
    // The instalment count takes the row that the monthly calculator leaves empty.
    rt_.SetCursor(6, 1);
    frame::PrintInstalmentCount(rt_, count_);
  }

  void ShowResultLines() override {
    rt_.PrintStrEnd();
    rt_.PrintStrEnd();
    frame::ShowAddOnResultLines(rt_, results_, "毎 期 の 返済金");
  }

  void PrintResultsPage(PrintChannel& p) override {
    PrintTitleAndEnteredValues(p);
    frame::PrintInstalmentCount(p, count_);
    frame::PrintAddOnResultLines(p, results_, "毎 期 の 返済金");
  }

  bool ComputeSchedule() override {
    schedule_.Compute(amount_, rate_, static_cast<int>(count_), kDivisor);
    frame::add_on::TakeScheduleInterest(results_, amount_, schedule_.schedule_interest);
    return true;
  }

  const frame::ScheduleRows& Schedule() const override { return schedule_; }

  frame::ScheduleTexts ScheduleScreenTexts() const override {
    return frame::LoanScheduleTexts(frame::InstalmentPeriod::kHalfYear, PrintedTitle());
  }

  int ScheduleCapacity() const override { return kScheduleCapacity; }

 private:
  double count_ = 0;  // N, the half-yearly instalments: twice the years
  frame::add_on::AddOnResults results_;
  frame::add_on::AddOnSchedule schedule_{kScheduleCapacity};
};

}  // namespace

std::unique_ptr<Program> MakeSV122(Runtime& rt) {
  return std::make_unique<SV122>(rt);
}

}  // namespace sirvel
