/*
 * Runs the calculator as a loop of screens: each screen method returns the Screen to enter next,
 * and Run() dispatches on it. Start-up reads the settings, the input screen fills the amount,
 * rates, starts and term, and the confirmation hands these to the calculation. The results,
 * five-year table and schedule screens then read the stored figures without computing again. The
 * second module works on the same SharedExtension, so the term and the schedule must stay in step.
 * The loop has no exit of its own: the user leaves through the run time's control transfers.
 */
#include "calculators/variable_rate/variable_rate_program.h"

#include "calculators/frame/calculator_start.h"
#include "calculators/frame/ext_program_slot.h"
#include "calculators/frame/result_line.h"
#include "calculators/frame/return_to_menu.h"
#include "platform/io/keyboard.h"

namespace sirvel::sv104 {

using frame::LegendCode;

namespace {

frame::ScheduleTexts ScheduleTextsOf(const VariableRateTerms& terms) {
  frame::ScheduleTexts t;
  t.screen_header = SJ(terms.schedule_header);
  t.print_title = SJ(terms.print_title);
  t.print_header = SJ(terms.schedule_print_header);
  return t;
}

}  // namespace

// second_ keeps references to mouse_, graph_, labels_ and shared_, so these must stay declared
// before it in the class. The labels are still empty here; CalcStartup fills the same array, and
// second_ sees the texts through its reference. block_payment_ has one element more than the
// capacity because blocks are counted from 1.
VariableRateProgram::VariableRateProgram(Runtime& rt, const VariableRateTerms& terms)
    : rt_(rt),
      terms_(terms),
      mouse_(rt),
      graph_(rt),
      shared_(terms.capacity),
      second_(rt, mouse_, graph_, labels_, shared_, ScheduleTextsOf(terms)),
      block_payment_(terms.capacity + 1) {
  amount_field_ = std::make_unique<frame::DigitCellField>(
      *this, shared_.entry, frame::AmountFieldConfig(rt_, 5, [this] { DrawInputPanel(); }));
  // Period k sits at index k - 1. The field configurations capture `this`, so the object must stay
  // where it was built. Their checks call CountRefusal only when a count is finished, after
  // construction, so an override in a derived calculator is reached.
  for (int k = 1; k <= 5; ++k) {
    rate_fields_[k - 1] =
        std::make_unique<frame::DigitCellField>(*this, shared_.entry, RateFieldConfig(k));
    count_fields_[k - 1] =
        std::make_unique<frame::DigitCellField>(*this, shared_.entry, CountFieldConfig(k));
  }
}

VariableRateProgram::~VariableRateProgram() = default;

void VariableRateProgram::Run() {
  // CalcModuleStart. The ScheduleArrays were made with the program object, indices 0 to the
  // capacity, and live as long as it.
  rt_.SetScreenMode(0, 2, 0, 0);
  // kNone is not among the codes that keep values, so the first InputScreen clears the input and
  // starts at period 1.
  shared_.entry.entry_return = frame::EntryReturnCode::kNone;
  shared_.entry.one_char_fix = frame::OneCharFixFlag::kNone;
  mouse_.MouseReset();

  // kStartup is also entered again after a field has run an external program. The settings are
  // then read and the screen drawn anew, but entry_return is left alone, because InputScreen uses
  // it to resume at the field that was left.
  Screen screen = Screen::kStartup;
  while (true) {
    switch (screen) {
      case Screen::kStartup:
        screen = CalcStartup();
        break;
      case Screen::kInput:
        screen = InputScreen();
        break;
      case Screen::kConfirm:
        screen = ConfirmAndCompute();
        break;
      case Screen::kResults:
        screen = ResultsScreen();
        break;
      case Screen::kPrintResults:
        screen = PrintResults();
        break;
      case Screen::kFiveYear:
        screen = FiveYearTable();
        break;
      case Screen::kPrintFiveYear:
        screen = PrintFiveYearTable();
        break;
      case Screen::kSchedule:
        screen = ScheduleViaSub();
        break;
    }
  }
}

// ---- Start-up ----

VariableRateProgram::Screen VariableRateProgram::CalcStartup() {
  // A missing SIRVEL.CFG reads as never-written records.
  frame::ReadCalculatorSettings(rt_, colours_, labels_, commands_);
  frame::SetCalculatorPalette(rt_, colours_);
  rt_.ClearScreen(0);
  rt_.SetTextWindow(1, 24);
  rt_.LineDraw(0, 19, 639, 399, 1, LineKind::kFilled);
  DrawTitleBar();
  return Screen::kInput;
}

void VariableRateProgram::DrawTitleBar() {
  // One column further left than the other loan calculators: the title is longer.
  frame::DrawTitleBar(rt_, SJ(terms_.title), 2);
}

// ---- The same-rate button ----

void VariableRateProgram::DrawSameRateButton(bool active) {
  static const std::array<const char*, 7> kGlyphs = {"金", "利", "以", "降", "同", "じ", "＝"};
  // ReadInputKey redraws the outline in colour 4 after a click on the button, so the active face
  // colour must be changed in both places.
  const int face = active ? 4 : 11;
  rt_.LineDraw(39, 159, 64, 289, face, LineKind::kFilled);
  rt_.LineDraw(38, 158, 65, 158, active ? 6 : 3);
  rt_.LineDraw(38, 290, 64, 290, active ? 7 : 3);
  rt_.LineDraw(38, 158, 38, 289, active ? 6 : 3);
  rt_.LineDraw(65, 159, 65, 290, active ? 7 : 3);
  // The glyphs stand 18 dots apart: the last starts at 162 + 18 * 6 = 270, within the face that
  // ends at 289.
  for (int i = 0; i < 7; ++i) graph_.GraphPrint(44, 162 + 18 * i, SJ(kGlyphs[i]), 3, face);
}

// ---- Confirmation and calculation ----

void VariableRateProgram::ShowConfirmationLines() {
  frame::PrintResultLine(rt_, SJ("     借  入  金  ＝"), "#,###,###,###", amount_);
  frame::PrintResultLine(rt_, SJ("     返 済 期 間 ＝"), "          ###", shared_.loan_term,
                         SJ(terms_.term_unit));
  ShowConfirmationAfterTerm();
  rt_.SetColor(7);
  rt_.PrintStrEnd();
  frame::PrintResultLine(rt_, SJ("     当  初年利率＝"), " ###.####", rates_[0], "（％）");
  static const std::array<const char*, 5> kCaptions = {"", "     第２回年利率＝",
                                                       "     第３回年利率＝", "     第４回年利率＝",
                                                       "     第５回年利率＝"};
  // A start of 0 marks a period that was not entered. With starts 13 and 25 for periods 2 and 3
  // and 0 for period 4, two lines are printed and the loop stops at k = 4.
  for (int k = 2; k <= 5 && starts_[k - 1] != 0; ++k) {
    rt_.PrintStr(SJ(kCaptions[k - 1]));
    rt_.PrintFormatted(" ###.####", rates_[k - 1]);
    rt_.PrintStr(SJ("（％）"));
    frame::PrintResultLine(rt_, SJ(terms_.confirm_start), " ###", starts_[k - 1],
                           SJ(terms_.confirm_start_unit));
  }
  rt_.PrintStrEnd(SJ("     以降利率は変更なし"));
}

VariableRateProgram::Screen VariableRateProgram::ConfirmAndCompute() {
  frame::ClearTextRows(rt_, 2, 14, 2, 20);
  rt_.SetColor(6);
  rt_.LineDraw(32, 56, 608, 224, 8, LineKind::kFilled);
  rt_.LineDraw(32, 55, 608, 55, 6);
  rt_.LineDraw(32, 55, 32, 224, 6);
  rt_.LineDraw(33, 224, 608, 224, 7);
  rt_.LineDraw(608, 56, 608, 224, 7);
  // The empty print ends row 4, so the confirmation lines begin on row 5.
  rt_.SetCursor(4, 6);
  rt_.PrintStrEnd();
  ShowConfirmationLines();
  rt_.SetCursor(19, 16);
  rt_.SetColor(kColourPrompt);
  rt_.PrintStrEnd(SJ("             これで宜しいですか？                   "));
  rt_.LineDraw(45, 333, 599, 378, 1, LineKind::kFilled);
  shared_.entry.one_char_fix = frame::OneCharFixFlag::kNone;
  if (second_.AskYesNo(LegendCode::kNone) == keys::kSpace) {
    rt_.LineDraw(45, 333, 599, 378, 1, LineKind::kFilled);
    rt_.LineDraw(168, 198, 426, 272, 11, LineKind::kFilled);
    frame::ClearTextRows(rt_, 19, 19, 2, 24);
    return Screen::kInput;
  }
  rt_.SetColor(kColourPrompt);
  rt_.PrintStr(SJ("計算中"));
  // The schedule and block payments belong to the term just confirmed. The later screens take
  // their row count from shared_.loan_term, so it must not change before the next calculation.
  results_ = ComputeVariableRateLoan(terms_, Input(), shared_.schedule, block_payment_);
  return Screen::kResults;
}

// Period 1 has no start of its own: its count field holds the term, which goes in separately. A
// term of 120 with a second rate from instalment 13 gives term 120 and starts 0, 13, 0, 0, 0.
VariableRateInput VariableRateProgram::Input() const {
  VariableRateInput in;
  in.amount = amount_;
  in.term = shared_.loan_term;
  in.rates = rates_;
  in.starts = starts_;
  in.starts[0] = 0;
  return in;
}

// ---- Schedule ----

VariableRateProgram::Screen VariableRateProgram::ScheduleViaSub() {
  // Reset first, so that an answer left by an earlier call cannot be taken for this one's.
  shared_.second_module_return = SecondModuleReturn::kNone;
  second_.ShowScheduleSub();
  if (shared_.second_module_return == SecondModuleReturn::kMenu) frame::ReturnToMenu(rt_);
  return Screen::kResults;
}

// ---- External programs ----

bool VariableRateProgram::SlotEmpty(int k) const {
  return frame::ExtProgSlotEmpty(labels_, k);
}

void VariableRateProgram::ShowExtProgNotRegistered() {
  frame::ShowExtProgNotRegistered(rt_, NormalTextColour());
}

// k counts from 1, so slot 1 runs commands_[0]. Whether a slot is empty is judged by its label,
// not by its command; false means that nothing was run.
bool VariableRateProgram::RunExternalProgramFromField(int k) {
  if (SlotEmpty(k)) {
    ShowExtProgNotRegistered();
    return false;
  }
  rt_.RunShellCommand(commands_[k - 1]);
  return true;
}

// With k_ = 3 and the code kRIRI, a click on nothing puts the cursor back at row 11 + 2 * (3 - 2)
// = 13. Before the first rate k_ can be 0, which the reader treats as period 1.
Text VariableRateProgram::ReadInputKey(int /*position*/, LegendCode code) {
  // The fields hand their typing position; the reader wants the rate period.
  return second_.ReadInputKey(k_, code);
}

}  // namespace sirvel::sv104
