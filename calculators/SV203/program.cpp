// Target instalment: how much must be paid in every month into a simple-interest instalment
// deposit to reach a target amount after a given number of months.
#include <memory>

#include "calculators/figures/target_instalment_figures.h"
#include "calculators/frame/small_frame.h"

namespace sirvel {
namespace {

using frame::Pic;

class SV203 final : public frame::OneAmountCalcProgram {
 public:
  explicit SV203(Runtime& rt)
      : OneAmountCalcProgram(
            rt,
            {SJ("定期（単利）の目標額達成積立金の計算"), SJ("目標金額"), SJ("積立期間"),
             SJ("（カ月）"), SJ("◆定期（単利）の目標額達成積立金の計算")},
            {SJ("目 標 金額"), SJ("積立て期間"), SJ("（カ月）")},
            /*hide_after_release=*/false) {}

 private:
  const char* ConfirmationRatePicture() const override { return "    #,###.###"; }

  // The instalment never exceeds the target: only a recorded overflow refuses.
  void ComputeOverflowEstimate() override {
    SetOverflowEstimate([&] { return sv203::ExactInstalment(amount(), rate(), period()); });
  }

  void Calculate() override {
    Statement([&] { figures_ = sv203::ComputeTargetInstalment(amount(), rate(), period()); });
  }

  void ShowResultLines() override {
    Line(rt(), {});
    Line(rt(), {});
    SetColour(6);
    Line(rt(), {});
    InstalmentLine(rt());
    Line(rt(), {});
    SetColour(3);
    InterestLine(rt());
    Line(rt(), {});
    MultipleLine(rt());
  }

  void PrintResultLines(PrintChannel& printer) override {
    for (int i = 0; i < 3; ++i) Line(printer, {});
    InstalmentLine(printer);
    Line(printer, {});
    InterestLine(printer);
    Line(printer, {});
    MultipleLine(printer);
  }

  void InstalmentLine(PrintChannel& out) {
    Line(out, {"                   毎月の積立金", Pic("#,###,###,###", figures_.shown_instalment),
               "（円）"});
  }
  void InterestLine(PrintChannel& out) {
    Line(out,
         {"       積立期間の利息（単利）計", Pic("#,###,###,###", figures_.interest), "（円）"});
  }
  void MultipleLine(PrintChannel& out) {
    Line(out, {"           目標金額／元金　対比     ", Pic("###.####", figures_.target_multiple),
               "（倍）"});
  }

  sv203::TargetInstalmentFigures figures_;
};

}  // namespace

std::unique_ptr<Program> MakeSV203(Runtime& rt) {
  return std::make_unique<SV203>(rt);
}

}  // namespace sirvel
