// The five-year table: one line for each block of instalments between two recomputations of
// the payment, with its last instalment, its payment, the principal and interest paid up to
// its end and the balance then outstanding; and its printout.
#include "calculators/frame/printer_question.h"
#include "calculators/frame/return_to_menu.h"
#include "calculators/variable_rate/variable_rate_program.h"
#include "platform/io/keyboard.h"

namespace sirvel::sv104 {

namespace {

using frame::EntryReturnCode;
using frame::LegendCode;

}  // namespace

std::vector<Text> VariableRateProgram::FiveYearLines() const {
  const ScheduleArrays& s = shared_.schedule;
  const VariableRateResults& r = results_;
  const int n = FpToInt(shared_.loan_term);
  const int block = terms_.block_instalments;
  const int nb = r.block_count;
  const int nr = r.last_block_instalments;

  // The running sums at the end of each block.
  std::vector<double> principal(nb + 1), interest(nb + 1);
  double principal_sum = 0, interest_sum = 0;
  int m = 0;
  for (int j = 1; j <= nb; ++j) {
    for (int step = 0; step < block && m < n; ++step) {
      ++m;
      principal_sum = Finite(principal_sum + s.principal[m]);
      interest_sum = Finite(interest_sum + s.interest[m]);
    }
    principal[j] = principal_sum;
    interest[j] = interest_sum;
  }

  std::vector<Text> lines;
  for (int j = 1; j <= nb; ++j) {
    const bool short_last = j == nb && nr != 0;
    const int last = n < block ? nr : short_last ? block * j - block + nr : block * j;
    // From instalment 2 on the fixed-rate schedule pays one level payment.
    const double payment = j == 1         ? InitialPayment()
                           : r.fixed_case ? s.payment[j]
                                          : block_payment_[j];
    const double balance = short_last ? s.balance[n] : s.balance[block * j];
    lines.push_back(
        FormatPicture("   ####", last) + SJ(terms_.five_year_until) +
        FormatPicture("  ###,###,###", payment) + FormatPicture("  ##,###,###,###", principal[j]) +
        FormatPicture("  ##,###,###,###", interest[j]) + FormatPicture("##,###,###,###", balance));
  }
  return lines;
}

VariableRateProgram::Screen VariableRateProgram::FiveYearTable() {
  second_.DrawScheduleFrame();
  rt_.PrintStrEnd();
  rt_.SetColor(6);
  rt_.PrintStrEnd(SJ(terms_.five_year_header));
  rt_.SetColor(7);
  for (const Text& line : FiveYearLines()) rt_.PrintStrEnd(line);

  second_.DrawKeyLegend(LegendCode::kLON1);
  while (true) {
    int position = 0;
    const Text key = second_.ReadScheduleKey(position, LegendCode::kLON1);
    if (key == keys::kEsc) {
      frame::ReturnToMenu(rt_, shared_.entry);
    }
    if (key == keys::kRollUp) return Screen::kResults;
    if (key == keys::kF10) rt_.EndProgram();
    if (key == keys::kF6) return Screen::kPrintFiveYear;
  }
}

VariableRateProgram::Screen VariableRateProgram::PrintFiveYearTable() {
  frame::ClearTextRows(rt_, 2, 24, 2, 24);
  rt_.LineDraw(9, 25, 630, 339, 11, LineKind::kFilled);
  frame::AskPrinterReady(rt_, 19);
  const Text key = PrinterPromptKey(LegendCode::kSEP2);
  if (key == keys::kSpace) return Screen::kResults;
  // Any other key goes back to the table without printing.
  if (key != keys::kRet) return Screen::kFiveYear;

  frame::ShowPrintingNotice(rt_, 2);
  PrintChannel& printer = rt_.PrinterSelect();
  printer.PrintStrEnd(SJ(terms_.print_title));
  printer.PrintStrEnd();
  printer.PrintStrEnd(SJ(terms_.five_year_header));
  for (const Text& line : FiveYearLines()) printer.PrintStrEnd(line);
  return Screen::kFiveYear;
}

}  // namespace sirvel::sv104
