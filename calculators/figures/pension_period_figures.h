#pragma once
// For how many years a capital deposited now pays a fixed amount at the end of every year,
// the capital earning interest compounded yearly.
namespace sirvel::sv209 {

struct PensionPeriodFigures {
  // The yearly interest on the capital covers the receipt: the period has no end, and
  // nothing else is computed.
  bool perpetual = false;
  double exact_years = 0;    // x, PensionPeriod
  double whole_years = 0;    // N
  double final_year = 0;     // N + 1
  double remainder = 0;      // R: the whole part of W x x, less the receipts of the whole years
  double final_receipt = 0;  // F, FinalYearReceipt: R with a year's interest
  double total = 0;          // W x N + F
  double ratio = 0;          // the total over the principal
};

// Principal and receipt in whole yen (the receipt at most the principal), rate in percent a
// year.
PensionPeriodFigures ComputePensionPeriod(double principal, double receipt, double rate);

}  // namespace sirvel::sv209
