// SV112: loans repaid every half-year in equal principal parts, with the repayment schedule.
// The period is entered in years and repaid in twice as many half-yearly instalments at half
// the annual rate each; everything else is the monthly equal-principal calculator's.
#include <memory>

#include "calculators/figures/equal_principal_figures.h"
#include "calculators/figures/equal_principal_schedule.h"
#include "calculators/frame/equal_principal_frame.h"
#include "calculators/frame/loan_result_lines.h"

namespace sirvel {

namespace {

constexpr const char* kTitle = "ローン返済（元金均等毎期返済）の計算";
// The annual rate in percent over 200 is the rate of one half-year.
constexpr double kRateDivisor = 200;
// 100 years of half-yearly instalments fill the schedule.
constexpr int kScheduleCapacity = 200;

class SV112 : public frame::EqualPrincipalFrame {
 public:
  explicit SV112(Runtime& rt) : EqualPrincipalFrame(rt, frame::PeriodEntry::kYearsUpTo100) {
    // ESC on the schedule leaves the graphics on the screen and clears the text rows.
    variant_.schedule_escape = frame::ScheduleView::EscapeClearing::kTextWindow;
  }

 protected:
  const char* Title() const override { return kTitle; }

  FieldsResult RunEntryFields() override {
    const FieldsResult r = EqualPrincipalFrame::RunEntryFields();
    // A resumed period field reads its cells again, so the count is never doubled twice.
    instalments_ = 2 * period_;
    return r;
  }

  double OverflowEstimate() const override {
    return frame::equal_principal::PaymentSum(amount_, rate_, instalments_, kRateDivisor);
  }

  void ShowConfirmationValues() override {
    EqualPrincipalFrame::ShowConfirmationValues();
    frame::ShowConfirmedInstalmentCount(rt_, instalments_);
  }

  void Calculate() override {
    results_ = frame::equal_principal::ComputeEqualPrincipalResults(amount_, rate_, instalments_,
                                                                    kRateDivisor);
  }

  // Rows 2 to 6: the entered values and the number of instalments.
  void ShowEnteredValues() override {
    rt_.PrintStrEnd();
    PrintEnteredValues(rt_);
    frame::PrintInstalmentCount(rt_, instalments_);
  }

  void ShowResultLines() override {
    for (int row = 7; row <= 9; ++row) rt_.PrintStrEnd();
    rt_.SetColor(6);
    frame::PrintLoanTotals(rt_, 21, results_.total, results_.interest, results_.ratio);
  }

  void PrintResultsPage(PrintChannel& p) override {
    PrintTitleAndEnteredValues(p);
    frame::PrintInstalmentCount(p, instalments_);
    for (int line = 1; line <= 3; ++line) p.PrintStrEnd();
    frame::PrintLoanTotals(p, 8, results_.total, results_.interest, results_.ratio);
  }

  // The schedule keeps its own figures; the results stay as they were computed.
  bool ComputeSchedule() override {
    schedule_.Compute(amount_, rate_, static_cast<int>(instalments_), kRateDivisor);
    return true;
  }

  const frame::ScheduleRows& Schedule() const override { return schedule_; }

  frame::ScheduleTexts ScheduleScreenTexts() const override {
    frame::ScheduleTexts t;
    // The screen and the printout share one header.
    t.screen_header = SJ("返済回（期） 返済元金　   　返済利息    返済額計　　借入金残高 ");
    t.print_title = PrintedTitle();
    t.print_header = t.screen_header;
    return t;
  }

  int ScheduleCapacity() const override { return kScheduleCapacity; }

 private:
  double instalments_ = 0;  // n = 2 x years
  frame::equal_principal::EqualPrincipalResults results_;
  frame::equal_principal::EqualPrincipalSchedule schedule_{kScheduleCapacity};
};

}  // namespace

std::unique_ptr<Program> MakeSV112(Runtime& rt) {
  return std::make_unique<SV112>(rt);
}

}  // namespace sirvel
