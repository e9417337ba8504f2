// The results screen of the variable-rate calculator and its printout: the fixed-rate case,
// the rates and their starts, the variable-rate totals, the unpaid balance and the comparison.
#include "calculators/frame/ext_program_slot.h"
#include "calculators/frame/printer_question.h"
#include "calculators/frame/return_to_menu.h"
#include "calculators/variable_rate/variable_rate_program.h"
#include "platform/io/keyboard.h"

namespace sirvel::sv104 {

namespace {

using frame::EntryReturnCode;
using frame::LegendCode;

const char* const kAmount13 = "#,###,###,###";
const char* const kAmount14 = "##,###,###,###";
const char* const kPercent = "  #####.###";

Text Money(const char* picture, double v) {
  return FormatPicture(picture, v) + SJ("（円）");
}

// The rates in use are counted from the end: a later period whose rate is 0 counts only when
// a period after it has a rate.
int PeriodsShown(const std::array<double, 5>& r) {
  if (r[1] == 0 && r[2] == 0 && r[3] == 0 && r[4] == 0) return 1;
  if (r[2] == 0 && r[3] == 0 && r[4] == 0) return 2;
  if (r[3] == 0 && r[4] == 0) return 3;
  if (r[4] == 0) return 4;
  return 5;
}

}  // namespace

Text VariableRateProgram::RatesLine() const {
  Text t = SJ("      利率（％）＝");
  const int n = PeriodsShown(rates_);
  for (int k = 1; k <= n; ++k) t += FormatPicture("###.####", rates_[k - 1]);
  return t;
}

Text VariableRateProgram::StartsLine(bool printed) const {
  Text t = SJ(terms_.results_starts);
  const int n = PeriodsShown(rates_);
  for (int k = 2; k <= n; ++k) t += FormatPicture(" #######", starts_[k - 1]);
  if (n == 5) return t;
  // The printout has one blank less before the ending when later periods are listed.
  return t + (printed && n > 1 ? SJ("  以後同じ") : SJ("   以後同じ"));
}

double VariableRateProgram::InitialPayment() const {
  // Instalment 1 carries the rounding and the adjustments, so the level payment is that of
  // instalment 2. A one-instalment loan has no instalment 2 (its entry would hold what an
  // earlier calculation left): its only payment is shown.
  const ScheduleArrays& s = shared_.schedule;
  return FpToInt(shared_.loan_term) == 1 ? s.payment[1] : s.payment[2];
}

std::vector<VariableRateProgram::Line> VariableRateProgram::ResultLines(bool printed) const {
  const VariableRateResults& r = results_;
  std::vector<Line> lines;
  lines.push_back(
      {{7, SJ("    借 入 金＝") + Money(kAmount13, amount_)}, {3, SJ("   ［固定金利の場合］")}});
  lines.push_back({{7, SJ("    返済期間＝") + FormatPicture("          ###", shared_.loan_term) +
                           SJ(terms_.results_term_unit)},
                   {3, SJ("        総返済金＝") + Money(kAmount13, r.fixed_total_repayment)}});
  lines.push_back({{3, SJ(printed ? terms_.printed_interest : terms_.results_interest) +
                           Money(kAmount13, r.fixed_total_interest)}});
  if (printed) lines.push_back({{7, Text()}});
  lines.push_back({{7, RatesLine()}});
  lines.push_back({{7, StartsLine(printed)}});
  lines.push_back({{7, Text()}});
  lines.push_back({{2, SJ(terms_.first_payment) + Money(kAmount14, InitialPayment())}});
  lines.push_back({{2, SJ("    期間中の総返済金＝") + Money(kAmount14, r.term_repayment)},
                   {6, SJ("       総返済金＝") + Money(kAmount14, r.total_repayment)}});
  lines.push_back({{2, SJ("    期間中の総利息金＝") + Money(kAmount14, r.term_interest)},
                   {6, SJ("  総返済金／借入金＝") + FormatPicture(kPercent, r.repayment_to_loan) +
                           SJ("（％）")}});
  lines.push_back({{5, Text()}});
  lines.push_back({{5, SJ("   ・返済未済金     ＝") + Money(kAmount14, r.unpaid_balance)}});
  lines.push_back({{5, Text()}});
  lines.push_back({{3, SJ("   ［変動金利／固定金利　対比］")}});
  lines.push_back(
      {{3, SJ("    ・総返済金（差額）＝") + Money(kAmount14, r.repayment_difference) +
               SJ("  ・（対比）＝") + FormatPicture(kPercent, r.repayment_ratio) + SJ("（％）")}});
  lines.push_back(
      {{3, SJ("    ・総利息金（差額）＝") + Money(kAmount14, r.interest_difference) +
               SJ("  ・（対比）＝") + FormatPicture(kPercent, r.interest_ratio) + SJ("（％）")}});
  return lines;
}

VariableRateProgram::Screen VariableRateProgram::ResultsScreen() {
  rt_.SetColor(NormalTextColour());
  rt_.SetTextWindow(2, 24);
  rt_.ClearScreen(2);
  rt_.LineDraw(0, 19, 639, 399, 1, LineKind::kFilled);
  rt_.LineDraw(8, 25, 630, 304, 9, LineKind::kFilled);
  rt_.LineDraw(8, 24, 630, 24, 6);
  rt_.LineDraw(8, 24, 8, 305, 7);
  rt_.LineDraw(9, 305, 630, 305, 6);
  rt_.LineDraw(631, 24, 631, 305, 7);

  rt_.SetColor(7);
  rt_.PrintStrEnd();
  rt_.PrintStrEnd();
  for (const Line& line : ResultLines(false)) {
    for (const Part& part : line) {
      rt_.SetColor(part.colour);
      rt_.PrintStr(part.text);
    }
    rt_.PrintStrEnd();
  }
  rt_.SetColor(7);
  rt_.LineDraw(45, 333, 599, 378, 1, LineKind::kFilled);

  bool draw_bar = true;
  while (true) {
    if (draw_bar) {
      second_.DrawKeyLegend(LegendCode::kSET2);
      mouse_.MouseSetPos(340, 91);
    }
    draw_bar = true;
    const Text key = second_.ReadInputKey(k_, LegendCode::kSET2);
    if (key == keys::kRet) {
      shared_.entry.entry_return = EntryReturnCode::kNone;
      shared_.entry.one_char_fix = frame::OneCharFixFlag::kNone;
      results_.fixed_case = false;
      rt_.ClearScreen(2);
      return Screen::kInput;
    }
    if (key == keys::kEsc) {
      rt_.ClearScreen(2);
      frame::ReturnToMenu(rt_, shared_.entry);
    }
    if (key == keys::kF6) return Screen::kPrintResults;
    if (key == keys::kF7) return Screen::kSchedule;
    if (key == keys::kF8) return Screen::kFiveYear;
    if (key == keys::kF10) rt_.EndProgram();
    if (const int k = frame::ExternalProgramNumber(key)) {
      if (SlotEmpty(k)) {
        // The message stands and the next key is read at once.
        ShowExtProgNotRegistered();
        draw_bar = false;
        continue;
      }
      // The results come back as they were: no restart, the configuration is not read again.
      rt_.RunShellCommand(commands_[k - 1]);
      rt_.LineDraw(0, 19, 639, 399, 1, LineKind::kFilled);
      rt_.SetTextWindow(1, 24);
      DrawTitleBar();
      rt_.SetTextWindow(2, 24);
      return Screen::kResults;
    }
  }
}

Text VariableRateProgram::PrinterPromptKey(LegendCode code) {
  second_.DrawKeyLegend(code);
  mouse_.MouseSetPos(340, 91);
  const Text key = second_.ReadInputKey(k_, code);
  if (key == keys::kEsc) frame::ReturnToMenu(rt_, shared_.entry);
  if (key == keys::kF10) rt_.EndProgram();
  return key;
}

VariableRateProgram::Screen VariableRateProgram::PrintResults() {
  frame::ClearTextRows(rt_, 2, 24, 2, 24);
  rt_.LineDraw(9, 25, 630, 304, 11, LineKind::kFilled);
  rt_.LineDraw(45, 333, 599, 378, 1, LineKind::kFilled);
  frame::AskPrinterReady(rt_, 19);
  while (true) {
    const Text key = PrinterPromptKey(LegendCode::kSEP);
    if (key == keys::kSpace) return Screen::kResults;
    if (key == keys::kRet) break;
  }
  frame::ShowPrintingNotice(rt_, 2);
  PrintChannel& printer = rt_.PrinterSelect();
  printer.PrintStrEnd(SJ(terms_.print_title));
  printer.PrintStrEnd();
  for (const Line& line : ResultLines(true)) {
    Text t;
    for (const Part& part : line) t += part.text;
    printer.PrintStrEnd(t);
  }
  return Screen::kResults;
}

}  // namespace sirvel::sv104
