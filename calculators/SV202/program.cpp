// Instalment savings: what equal monthly deposits amount to at maturity, with simple interest
// and with monthly compound interest.
#include <memory>

#include "calculators/figures/savings_figures.h"
#include "calculators/frame/small_frame.h"

namespace sirvel {
namespace {

using frame::Pic;

class SV202 final : public frame::OneAmountCalcProgram {
 public:
  explicit SV202(Runtime& rt)
      : OneAmountCalcProgram(rt,
                             {SJ("定期積立（満期時の金額）の計算"), SJ("元  　金"), SJ("預け期間"),
                              SJ("（カ月）"), SJ("◆定期積立（満期時の金額）の計算")},
                             {SJ("元　　  金"), SJ("期　　　間"), SJ("（カ月）")},
                             /*hide_after_release=*/false) {}

 private:
  const char* ConfirmationRatePicture() const override { return "    #,###.###"; }

  // The compound total is the largest figure.
  void ComputeOverflowEstimate() override {
    SetOverflowEstimate([&] { return sv202::CompoundTotal(amount(), rate(), period()); });
  }

  void Calculate() override {
    Statement([&] { figures_ = sv202::ComputeSavings(amount(), rate(), period()); });
  }

  void ShowResultLines() override {
    // Two empty rows in the normal colour before the colour changes.
    Line(rt(), {});
    Line(rt(), {});
    SetColour(3);
    Line(rt(), {});
    InterestLines(rt());
    Line(rt(), {});
    Line(rt(), {});
    SetColour(6);
    TotalLines(rt());
  }

  void PrintResultLines(PrintChannel& printer) override {
    for (int i = 0; i < 3; ++i) Line(printer, {});
    InterestLines(printer);
    Line(printer, {});
    Line(printer, {});
    TotalLines(printer);
  }

  void InterestLines(PrintChannel& out) {
    Line(out,
         {"       単利計算利息    ", Pic("#,###,###,###", figures_.simple_interest), "（円）"});
    Line(out,
         {"       月複利計算利息  ", Pic("#,###,###,###", figures_.compound_interest), "（円）"});
  }

  void TotalLines(PrintChannel& out) {
    Line(out, {"       単利計算元利合計    ", Pic("##,###,###,###", figures_.simple_total),
               "（円）", "・・元金対比", Pic("###.####", figures_.simple_multiple), "（倍）"});
    Line(out, {"          （一般の定期積立貯金満期額）　　　"});
    Line(out, {});
    Line(out, {"       月複利計算元利合計  ", Pic("##,###,###,###", figures_.compound_total),
               "（円）", "・・元金対比", Pic("###.####", figures_.compound_multiple), "（倍）"});
  }

  sv202::SavingsFigures figures_;
};

}  // namespace

std::unique_ptr<Program> MakeSV202(Runtime& rt) {
  return std::make_unique<SV202>(rt);
}

}  // namespace sirvel
