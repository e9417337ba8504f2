// SV207: a capital paid out as a pension in equal yearly receipts at the end of each year, the
// capital not yet paid out earning interest once a year; the annual receipt, the total and its
// multiple of the capital, and the year-by-year receipt schedule.
#include <memory>

#include "calculators/figures/receipt_figures.h"
#include "calculators/figures/receipt_schedule.h"
#include "calculators/frame/equal_principal_frame.h"
#include "calculators/frame/result_line.h"

namespace sirvel {

namespace {

using frame::DigitCellField;
using frame::DigitCellFieldConfig;
using frame::FieldRefusal;

class SV207 : public frame::EqualPrincipalFrame {
 public:
  explicit SV207(Runtime& rt) : EqualPrincipalFrame(rt) {
    rate_field_ = std::make_unique<DigitCellField>(*this, entry_, RateConfig());
    period_field_ = std::make_unique<DigitCellField>(*this, entry_, PeriodConfig());
  }

 protected:
  const char* Title() const override { return "年金受領（毎年受領・年複利運用）の計算"; }

  void SetCaptions() override {
    amount_caption_ = SJ("当初元本");
    period_caption_ = SJ("受領期間");
    period_unit_caption_ = SJ("（年）");
  }

  frame::InputPanelTexts PanelTexts() const override {
    frame::InputPanelTexts t;
    t.amount_caption = "  当初元本";
    t.period_caption = "  受領期間";
    t.period_unit = "（年）";
    return t;
  }

  double OverflowEstimate() const override {
    return sv207::OverflowEstimate(amount_, rate_, period_);
  }

  void ShowConfirmationValues() override {
    rt_.SetCursor(14, 2);
    frame::PrintResultLine(rt_, StrSpaces(22) + amount_caption_ + SJ("＝"), "#,###,###,###",
                           amount_);
    frame::PrintResultLine(rt_, SJ("                       年利回り＝"), "     ####.###", rate_,
                           "（％）");
    frame::PrintResultLine(rt_, StrSpaces(23) + period_caption_ + SJ("＝"), "          ###",
                           period_, period_unit_caption_);
  }

  void Calculate() override {
    figures_ = sv207::ComputeReceiptFigures(amount_, rate_, period_);
    schedule_.Fill(amount_, rate_, static_cast<int>(period_), figures_.annual_receipt,
                   figures_.residual);
  }

  void ShowEnteredValues() override {
    rt_.PrintStrEnd();
    PrintEntered(rt_);
    rt_.PrintStrEnd();
  }

  void ShowResultLines() override {
    rt_.PrintStrEnd();
    rt_.PrintStrEnd();
    rt_.SetColor(6);
    frame::PrintResultLine(rt_, SJ("                  　　　 毎年受領年金額"), "   ###,###,###",
                           figures_.annual_receipt);
    rt_.PrintStrEnd();
    frame::PrintResultLine(rt_, SJ("                         　総受領年金額"), "##,###,###,###",
                           figures_.total_receipt);
    rt_.PrintStrEnd();
    frame::PrintResultLine(rt_, SJ("                   総受領年金／当初元本  "), "  ###,###.##",
                           figures_.ratio, "（倍）");
    rt_.PrintStrEnd();
  }

  void PrintResultsPage(PrintChannel& p) override {
    p.PrintStrEnd(SJ("◆年金受領（毎年受領・年複利運用）の計算"));
    p.PrintStrEnd();
    PrintEntered(p);
    p.PrintStrEnd();
    p.PrintStrEnd();
    p.PrintStrEnd();
    frame::PrintResultLine(p, SJ(" 　　　 毎年受領年金額"), "###,###,###", figures_.annual_receipt);
    p.PrintStrEnd();
    frame::PrintResultLine(p, SJ("        　総受領年金額"), "###,###,###", figures_.total_receipt);
    p.PrintStrEnd();
    frame::PrintResultLine(p, SJ("  総受領年金／当初元本  "), "######.##", figures_.ratio,
                           "（倍）");
  }

  // The table is filled with every calculation; f.7 only opens the view on it.
  bool ComputeSchedule() override { return true; }

  const frame::ScheduleRows& Schedule() const override { return schedule_; }

  frame::ScheduleTexts ScheduleScreenTexts() const override {
    frame::ScheduleTexts t;
    t.screen_header = SJ("          受領回（年） 受領前元金　   受領金額　 受領後元金 ");
    t.print_title = SJ("◆年金受領（毎年受領・年複利運用）の計算");
    t.print_header = SJ("受領回（年） 受領前元金　   受領金額　 受領後元金 ");
    t.screen_row_indent = StrSpaces(10);
    return t;
  }

  int ScheduleCapacity() const override { return sv207::ReceiptSchedule::kCapacity; }

 private:
  // The entered values as the results screen and the printout echo them.
  void PrintEntered(PrintChannel& out) {
    frame::PrintResultLine(out, StrSpaces(5) + amount_caption_ + SJ("＝"), "#,###,###,###",
                           amount_);
    frame::PrintResultLine(out, SJ("     年利回り＝"), "     ###.####", rate_, "（％）");
    frame::PrintResultLine(out, StrSpaces(5) + period_caption_ + SJ("＝"), "          ###", period_,
                           period_unit_caption_);
  }

  // The frame's rate field, which on ESC also clears its message line before the input screen
  // goes to the menu.
  DigitCellFieldConfig RateConfig() {
    DigitCellFieldConfig c = frame::RateFieldConfig(
        rt_, 8, [this] { frame::ShowValueRightAligned(rt_, 6, 50, amount_); });
    c.escape_through_leave = true;
    return c;
  }

  // The frame's period field in years, at most 100. It clears only the rows of the panel
  // below it when it starts, so that a refusal's message stays on row 19 until the next key.
  DigitCellFieldConfig PeriodConfig() {
    DigitCellFieldConfig c = frame::PeriodFieldConfig(rt_, 10, [this] {
      frame::ShowValueRightAligned(rt_, 6, 50, amount_);
      frame::ShowValueRightAligned(rt_, 8, 50, rate_);
    });
    c.clear_for_start = [this] { frame::ClearTextRows(rt_, 10, 18, 10, 24); };
    auto zero_check = c.check;
    c.check = [this, zero_check](double v) -> std::optional<FieldRefusal> {
      if (auto refusal = zero_check(v)) return refusal;
      if (!(v > 100)) return std::nullopt;
      entry_.one_char_fix = frame::OneCharFixFlag::kNone;
      FieldRefusal r;
      r.message = SJ("１００年以下にして下さい。");
      r.row = 19;
      r.column = 20;
      r.marks_field_message = true;
      r.restart = FieldRefusal::Restart::kStartAfresh;
      return r;
    };
    return c;
  }

  sv207::ReceiptFigures figures_;
  sv207::ReceiptSchedule schedule_;
};

}  // namespace

std::unique_ptr<Program> MakeSV207(Runtime& rt) {
  return std::make_unique<SV207>(rt);
}

}  // namespace sirvel
