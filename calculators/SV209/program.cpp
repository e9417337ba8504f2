// Pension period: for how many years a capital deposited now pays a fixed amount at the end of
// every year, the capital earning interest compounded yearly; the smaller receipt of the final
// year, the total of the receipts and its ratio to the capital. When the yearly interest
// covers the receipt, the period has no end.
#include <memory>

#include "calculators/figures/pension_period_figures.h"
#include "calculators/frame/small_frame.h"

namespace sirvel {
namespace {

using frame::FieldOutcome;
using frame::Pic;

class SV209 final : public frame::SmallCalcProgram {
 public:
  explicit SV209(Runtime& rt)
      : SmallCalcProgram(
            rt,
            {SJ("年金受領期間（毎年受領・年複利運用）の計算"), SJ("当初元本"), SJ("年金受領額"),
             Text(), SJ("◆ 年金受領期間（毎年受領・年複利運用）の計算 ")},
            /*hide_after_release=*/false),
        fields_(field_context(), {SJ("当初の元本"), SJ("年金受領額"), SJ("（円／年）")}) {}

 private:
  double principal() const { return fields_.amount(); }
  double receipt() const { return fields_.second_amount(); }
  double rate() const { return fields_.rate(); }
  const Text& principal_caption() const { return texts().amount_caption; }
  const Text& receipt_caption() const { return texts().period_caption; }

  EntryResult RunEntryFields() override {
    if (auto end = EntryEnd(fields_.EnterAmount())) return *end;
    for (;;) {
      if (auto end = EntryEnd(fields_.EnterSecondAmount())) return *end;
      // A receipt equal to the principal passes.
      if (!(principal() < receipt())) break;
      ShowEntryRefusal(SJ("年金受領額が当初元本より大きいです。"));
    }
    if (auto end = EntryEnd(fields_.EnterRate())) return *end;
    return EntryResult::kDone;
  }

  // The total of the receipts, the largest figure, is known only from the period itself: the
  // estimate is the total as the calculation will give it (none when the period has no end).
  void ComputeOverflowEstimate() override {
    SetOverflowEstimate([&] {
      const sv209::PensionPeriodFigures f =
          sv209::ComputePensionPeriod(principal(), receipt(), rate());
      return f.perpetual ? 0.0 : f.total;
    });
  }

  void ShowConfirmationLines() override {
    Line(rt(), {"                       ", principal_caption(), "＝",
                Pic("#,###,###,###", principal()), "（円）"});
    Line(rt(), {"                      ", receipt_caption(), "＝", Pic("#,###,###,###", receipt()),
                "（円）"});
    Line(rt(), {"                      年  利  率＝", Pic("     ####.###", rate()), "（％）"});
  }

  void Calculate() override {
    Statement([&] {
      const sv209::PensionPeriodFigures f =
          sv209::ComputePensionPeriod(principal(), receipt(), rate());
      // Without an end only the flag changes; the other figures are not shown.
      if (f.perpetual) {
        figures_.perpetual = true;
      } else {
        figures_ = f;
      }
    });
  }

  void EchoInput(PrintChannel& out) override {
    Line(out, {"     ", principal_caption(), "＝", Pic("#,###,###,###", principal()), "（円）"});
    Line(out, {"     年 利 率＝", Pic("    ###.#####", rate()), "（％）"});
    Line(out, {"   ", receipt_caption(), "＝", Pic("#,###,###,###", receipt()), "（円／年）"});
  }

  // The printout has no empty line under its title, shows the rate with four decimals and
  // closes the receipt with the plain unit.
  void PrintHead(PrintChannel& printer) override {
    Line(printer, {texts().printout_title});
    Line(printer,
         {"     ", principal_caption(), "＝", Pic("#,###,###,###", principal()), "（円）"});
    Line(printer, {"     年 利 率＝", Pic("     ###.####", rate()), "（％）"});
    Line(printer, {"   ", receipt_caption(), "＝", Pic("#,###,###,###", receipt()), "（円）"});
  }

  int PrintingNoticeColour() const override { return kColourPrompt; }

  void ShowResultLines() override {
    for (int i = 0; i < 3; ++i) Line(rt(), {});
    if (figures_.perpetual) {
      Line(rt(), {});
      SetColour(6);
      Line(rt(), {"             年金受領額が利息よりも少ないため受領期間は永年です。"});
      return;
    }
    SetColour(6);
    ResultLines(
        rt(), [this] { SetColour(4); }, [this] { SetColour(2); });
  }

  void PrintResultLines(PrintChannel& printer) override {
    Line(printer, {});
    if (figures_.perpetual) {
      Line(printer, {});
      Line(printer, {"      年金受領額が利息よりも少ないため受領期間は永年です。"});
      return;
    }
    ResultLines(
        printer, [] {}, [] {});
  }

  // The period, the final year's receipt (only when there is one), the total and the ratio.
  template <typename F, typename G>
  void ResultLines(PrintChannel& out, F&& before_final_year, G&& before_total) {
    const sv209::PensionPeriodFigures& f = figures_;
    Line(out, {"                 年金受領期間（受領年数）", Pic("#,###,###,###", f.whole_years),
               "（カ年）"});
    Line(out, {});
    if (f.final_receipt > 0) {
      before_final_year();
      Line(out, {"          最終年度（", Pic("###", f.final_year), "年目）の受領年金額",
                 Pic("#,###,###,###", f.final_receipt), "（円）"});
    }
    Line(out, {});
    before_total();
    Line(out,
         {"                 年金受領期間中の年金合計", Pic("#,###,###,###", f.total), "（円）"});
    Line(out, {});
    Line(out,
         {"                 年金合計／当初元本　対比     ", Pic("###.####", f.ratio), "（倍）"});
  }

  frame::TwoAmountEntryFields fields_;
  sv209::PensionPeriodFigures figures_;
};

}  // namespace

std::unique_ptr<Program> MakeSV209(Runtime& rt) {
  return std::make_unique<SV209>(rt);
}

}  // namespace sirvel
