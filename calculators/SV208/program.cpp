// Pension principal: the capital to deposit now so that a fixed amount is received every year
// for a number of years, the first receipt one year after the deposit, the capital earning
// interest compounded yearly.
#include <cstring>
#include <memory>

#include "calculators/figures/pension_principal_figures.h"
#include "calculators/frame/small_frame.h"
#include "platform/text/numbers.h"
#include "platform/text/text_ops.h"

namespace sirvel {
namespace {

using frame::Pic;

class SV208 final : public frame::OneAmountCalcProgram {
 public:
  explicit SV208(Runtime& rt)
      : OneAmountCalcProgram(
            rt,
            {SJ("年金元本（毎年受領・年複利運用）の計算"), SJ("毎年の受領金額"), SJ("受領期間"),
             SJ("（年）"), SJ("◆年金元本（毎年受領・年複利運用）の計算")},
            {SJ("毎年の受領金額"), SJ("受 領 期 間"), SJ("（年）"), /*amount_x=*/128,
             /*period_x=*/152},
            /*hide_after_release=*/false) {}

 private:
  double receipt() const { return amount(); }
  double years() const { return period(); }

  const char* ConfirmationRatePicture() const override { return "     ####.###"; }
  // The longer amount caption needs a wider box.
  int ConfirmationBoxLeft() const override { return 135; }

  // The total of the receipts is the largest figure.
  void ComputeOverflowEstimate() override {
    SetOverflowEstimate([&] {
      total_ = Finite(receipt() * years());
      return total_;
    });
  }

  void ShowConfirmationLines() override {
    const frame::SmallCalcTexts& t = texts();
    Line(rt(),
         {"                 ", t.amount_caption, "＝", Pic("#,###,###,###", receipt()), "（円）"});
    Line(rt(), {"                          年利率＝", Pic("     ####.###", rate()), "（％）"});
    Line(rt(), {"                        ", t.period_caption, "＝", Pic("          ###", years()),
                t.period_unit_caption});
    Line(rt(), {});
  }

  void Calculate() override {
    Statement(
        [&] { exact_principal_ = sv208::PrincipalBeforeTruncation(receipt(), rate(), years()); });
    Statement([&] { principal_ = FpTruncDouble(exact_principal_); });
    Statement([&] { total_ = Finite(receipt() * years()); });
    // A principal of 0 (a receipt of a few yen) gives no ratio: the division fails, and the
    // ratio is left blank rather than showing an earlier calculation's.
    ratio_shown_ = principal_ != 0;
    Statement([&] { ratio_ = sv208::ReceiptRatio(total_, principal_); });
  }

  void EchoInput(PrintChannel& out) override {
    const frame::SmallCalcTexts& t = texts();
    Line(out, {"  ", t.amount_caption, "＝", Pic("#,###,###,###", receipt()), "（円）"});
    Line(out, {"        年利回り＝", Pic("     ###.####", rate()), "（％）"});
    Line(out, {"        ", t.period_caption, "＝", Pic("          ###", years()),
               t.period_unit_caption});
  }

  void ShowResultLines() override {
    for (int i = 0; i < 3; ++i) Line(rt(), {});
    SetColour(6);
    Line(rt(),
         {"                     当初元本（１年据置）", Pic("###,###,###", principal_), "（円）"});
    Line(rt(), {});
    SetColour(2);
    Line(rt(), {"                         　総受領年金額", Pic("#,###,###,###", total_), "（円）"});
    Line(rt(), {});
    Line(rt(), {"                    総受領年金／当初元本  ", Ratio("###,###.##"), "（倍）"});
    Line(rt(), {});
  }

  void PrintResultLines(PrintChannel& printer) override {
    Line(printer, {});
    Line(printer, {"     当初元本（１年据置）", Pic("###,###,###", principal_), "（円）"});
    Line(printer, {});
    Line(printer, {"           　総受領年金額", Pic("###,###,###", total_), "（円）"});
    Line(printer, {});
    Line(printer, {"     総受領年金／当初元本  ", Ratio("######.##"), "（倍）"});
  }

  // The ratio in its picture, or blanks as wide as the picture.
  frame::LineItem Ratio(const char* picture) const {
    if (ratio_shown_) return Pic(picture, ratio_);
    return frame::LineItem(StrSpaces(static_cast<int>(std::strlen(picture))));
  }

  double exact_principal_ = 0;
  double principal_ = 0;  // PensionPrincipal, whole yen
  double total_ = 0;      // the total of the receipts
  double ratio_ = 0;
  bool ratio_shown_ = true;
};

}  // namespace

std::unique_ptr<Program> MakeSV208(Runtime& rt) {
  return std::make_unique<SV208>(rt);
}

}  // namespace sirvel
