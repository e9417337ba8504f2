// Target period: for how many months a monthly instalment must be paid into a simple-interest
// instalment deposit until the account reaches a target amount.
#include <memory>

#include "calculators/figures/target_period_figures.h"
#include "calculators/frame/small_frame.h"

namespace sirvel {
namespace {

using frame::FieldOutcome;
using frame::LineItem;
using frame::Pic;

class SV204 final : public frame::SmallCalcProgram {
 public:
  explicit SV204(Runtime& rt)
      : SmallCalcProgram(rt,
                         {SJ("定期（単利）の目標額達成期間の計算"), SJ("目標金額"), SJ("積立金額"),
                          Text(), SJ("◆定期（単利）の目標額達成期間の計算")},
                         /*hide_after_release=*/false),
        fields_(field_context(), {SJ("目 標 金額"), SJ("積 立 金額"), SJ("（円／月）")}) {}

 private:
  double target() const { return fields_.amount(); }
  double instalment() const { return fields_.second_amount(); }
  double rate() const { return fields_.rate(); }

  EntryResult RunEntryFields() override {
    if (auto end = EntryEnd(fields_.EnterAmount())) return *end;
    for (;;) {
      if (auto end = EntryEnd(fields_.EnterSecondAmount())) return *end;
      // Equal amounts pass.
      if (!(target() < instalment())) break;
      ShowEntryRefusal(SJ("積立金が目標額より大きいです。"));
    }
    if (auto end = EntryEnd(fields_.EnterRate())) return *end;
    return EntryResult::kDone;
  }

  // There is no overflow estimate: nothing here can leave the number range.
  bool HasOverflowPreCheck() const override { return false; }

  void ShowConfirmationLines() override {
    Line(rt(), {"                      ", texts().amount_caption, "＝",
                Pic("#,###,###,###", target()), "（円）"});
    Line(rt(), {"                       ", texts().period_caption, "＝",
                Pic("#,###,###,###", instalment()), "（円）"});
    Line(rt(), {"                       年 利 率＝", Pic("     ####.###", rate()), "（％）"});
  }

  void Calculate() override {
    Statement([&] { figures_ = sv204::ComputeTargetPeriod(target(), instalment(), rate()); });
  }

  // The second amount is echoed where the other calculators echo the rate, and the rate
  // where they echo the period.
  void EchoInput(PrintChannel& out) override {
    Line(out, {"     ", texts().amount_caption, "＝", Pic("#,###,###,###", target()), "（円）"});
    Line(out,
         {"     ", texts().period_caption, "＝", Pic("#,###,###,###", instalment()), "（円）"});
    Line(out, {"     年 利 率＝", Pic("     ###.####", rate()), "（％）"});
  }

  void ShowResultLines() override {
    SetColour(6);
    ResultLines(rt(), [this] { SetColour(3); });
  }

  void PrintResultLines(PrintChannel& printer) override {
    ResultLines(printer, [] {});
  }

  template <typename F>
  void ResultLines(PrintChannel& out, F&& before_interest) {
    const sv204::TargetPeriodFigures& f = figures_;
    for (int i = 0; i < 3; ++i) Line(out, {});
    Line(out, {"       目標達成期間（積立月数） ", Pic("#,###,###,###", f.months), "（カ月）"});
    Line(out, {"                                 ・・・", LineItem::Plain(f.years), "年と",
               LineItem::Plain(f.months_left), "カ月"});
    Line(out, {});
    before_interest();
    Line(out, {"       積立期間の利息（単利）計", Pic("#,###,###,###", f.interest), "（円）"});
    Line(out, {});
    Line(out,
         {"           目標金額／元金　対比     ", Pic("###.####", f.target_multiple), "（倍）"});
  }

  frame::TwoAmountEntryFields fields_;
  sv204::TargetPeriodFigures figures_;
};

}  // namespace

std::unique_ptr<Program> MakeSV204(Runtime& rt) {
  return std::make_unique<SV204>(rt);
}

}  // namespace sirvel
