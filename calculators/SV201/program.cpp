// Simple and compound interest: what a principal left on deposit for whole years earns with
// simple interest and with interest compounded yearly, half-yearly and monthly.
#include <memory>

#include "calculators/figures/interest_figures.h"
#include "calculators/frame/small_frame.h"

namespace sirvel {
namespace {

using frame::Pic;

class SV201 final : public frame::OneAmountCalcProgram {
 public:
  explicit SV201(Runtime& rt)
      : OneAmountCalcProgram(rt,
                             {SJ("利息（単利、複利）の計算"), SJ("元  　金"), SJ("預け期間"),
                              SJ("（年）"), SJ("◆ 利息（単利、複利）の計算 ")},
                             {SJ("元　　  金"), SJ("期　　　間"), SJ("（年）")},
                             /*hide_after_release=*/true) {}

 private:
  const char* ConfirmationRatePicture() const override { return "    #,###.###"; }

  // The monthly-compounded interest is the largest figure.
  void ComputeOverflowEstimate() override {
    SetOverflowEstimate([&] { return sv201::MonthlyCompoundInterest(amount(), rate(), period()); });
  }

  void Calculate() override {
    Statement([&] { figures_ = sv201::ComputeInterest(amount(), rate(), period()); });
  }

  void ShowResultLines() override {
    SetColour(3);
    Line(rt(), {});
    InterestLines(rt());
    SetColour(6);
    Line(rt(), {});
    TotalLines(rt());
    Line(rt(), {});
    SetColour(2);
    NoteLines(rt());
  }

  void PrintResultLines(PrintChannel& printer) override {
    Line(printer, {});
    Line(printer, {});
    InterestLines(printer);
    Line(printer, {});
    TotalLines(printer);
    Line(printer, {});
    NoteLines(printer);
  }

  void InterestLines(PrintChannel& out) {
    const double p = amount();
    const sv201::InterestFigures& f = figures_;
    InterestLine(out, "              単利計算利息 ", f.simple, p);
    InterestLine(out, "          １年複利計算利息 ", f.yearly, p);
    InterestLine(out, "          半年複利計算利息 ", f.half_yearly, p);
    InterestLine(out, "        １カ月複利計算利息 ", f.monthly, p);
  }
  void InterestLine(PrintChannel& out, const char* caption, double interest, double p) {
    Line(out, {caption, Pic("#,###,###,###", interest), "（円）", "・・元金対比",
               Pic("###.####", interest / p), "（倍）"});
  }

  void TotalLines(PrintChannel& out) {
    const double p = amount();
    const sv201::InterestFigures& f = figures_;
    TotalLine(out, "          単利計算元利合計", f.simple + p, p);
    TotalLine(out, "      １年複利計算元利合計", f.yearly + p, p);
    TotalLine(out, "      半年複利計算元利合計", f.half_yearly + p, p);
    TotalLine(out, "    １カ月複利計算元利合計", f.monthly + p, p);
  }
  void TotalLine(PrintChannel& out, const char* caption, double total, double p) {
    Line(out, {caption, Pic("##,###,###,###", total), "（円）", "・・元金対比",
               Pic("###.####", total / p), "（倍）"});
  }

  void NoteLines(PrintChannel& out) {
    Line(out, {"      ※参　考※  期日指定定期預金の複利運用は、１年複利計算"});
    Line(out, {"                  ワイドものの複利運用は、      半年複利計算"});
    Line(out, {"                  中期国債ファンドの複利運用は、１カ月複利計算"});
  }

  sv201::InterestFigures figures_;
};

}  // namespace

std::unique_ptr<Program> MakeSV201(Runtime& rt) {
  return std::make_unique<SV201>(rt);
}

}  // namespace sirvel
