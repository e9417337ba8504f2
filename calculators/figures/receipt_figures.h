#pragma once
// The pension a capital pays: equal yearly receipts at the end of each year, the capital not
// yet paid out earning interest once a year, used up by the last receipt.
namespace sirvel::sv207 {

struct ReceiptFigures {
  double annuity = 0;         // the yearly amount before its whole part is taken
  double annual_receipt = 0;  // AnnualReceipt, whole yen
  double total_receipt = 0;   // TotalReceipt: the whole part of annuity x years
  double ratio = 0;           // ReceiptRatio: the total over the capital
  double residual = 0;        // ReceiptResidual: what the last year receives on top
};

// Capital in whole yen, rate in percent a year, years whole (1 to 100).
double OverflowEstimate(double capital, double rate, double years);
ReceiptFigures ComputeReceiptFigures(double capital, double rate, double years);

}  // namespace sirvel::sv207
