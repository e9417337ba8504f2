#pragma once
// The renewed time deposits: one-year and half-year terms, renewed at every maturity, with the
// separate tax on the interest. The two calculators differ in their texts, the term's share
// of the annual rate, a line of the confirmation box and the pictures of two result lines.
#include "calculators/figures/renewed_deposit_figures.h"
#include "calculators/frame/small_frame.h"

namespace sirvel::frame {

struct RenewedDepositLayout {
  SmallCalcTexts texts;
  SmallInputCaptions captions;
  double rate_divisor;  // 100: yearly terms; 200: half-year terms
  // The result rows of the balance and the percentage after tax: caption and picture.
  const char* balance_after_tax_caption;
  const char* balance_after_tax_picture;
  const char* percentage_after_tax_caption;
  const char* percentage_after_tax_picture;
};

class RenewedDepositCalcProgram : public OneAmountCalcProgram {
 protected:
  RenewedDepositCalcProgram(Runtime& rt, RenewedDepositLayout layout);

  const char* ConfirmationRatePicture() const override { return "     ####.###"; }
  void ComputeOverflowEstimate() override;
  void Calculate() override;
  void ShowResultLines() override;
  void PrintResultLines(PrintChannel& printer) override;

 private:
  RenewedDepositLayout layout_;
  RenewalFigures figures_;
};

}  // namespace sirvel::frame
