#include "calculators/frame/large_frame.h"

#include "calculators/figures/result_limit.h"
#include "calculators/frame/calculator_start.h"
#include "calculators/frame/entry_boxes.h"
#include "calculators/frame/ext_program_slot.h"
#include "calculators/frame/key_legend.h"
#include "calculators/frame/overflow_refusal.h"
#include "calculators/frame/printer_question.h"
#include "calculators/frame/result_line.h"
#include "calculators/frame/return_to_menu.h"
#include "platform/io/keyboard.h"

namespace sirvel::frame {

namespace {

void FillLegendArea(Runtime& rt) {
  rt.LineDraw(45, 333, 599, 378, 1, LineKind::kFilled);
}

}  // namespace

LargeCalcFrame::LargeCalcFrame(Runtime& rt)
    : rt_(rt), mouse_(rt), graph_(rt), readers_(rt, mouse_) {
  amount_field_ = std::make_unique<DigitCellField>(
      *this, entry_, AmountFieldConfig(rt_, 6, [this] { DrawInputPanel(); }));
  rate_field_ = std::make_unique<DigitCellField>(*this, entry_, RateFieldConfig(rt_, 8, [this] {
    ShowValueRightAligned(rt_, 6, 50, amount_);
  }));
  period_field_ =
      std::make_unique<DigitCellField>(*this, entry_, PeriodFieldConfig(rt_, 10, [this] {
        ShowValueRightAligned(rt_, 6, 50, amount_);
        ShowValueRightAligned(rt_, 8, 50, rate_);
      }));
}

LargeCalcFrame::~LargeCalcFrame() = default;

void LargeCalcFrame::Run() {
  // CalcModuleStart.
  rt_.SetScreenMode(0, 2, 0, 0);
  entry_.entry_return = EntryReturnCode::kNone;
  resume_ = ResumeFlag::kNone;
  entry_.one_char_fix = OneCharFixFlag::kNone;
  mouse_.MouseReset();
  view_ = std::make_unique<ScheduleView>(rt_, graph_, readers_, labels_, entry_,
                                         ScheduleScreenTexts(), ScheduleCapacity());
  view_->set_escape_clearing(variant_.schedule_escape);

  Screen screen = Screen::kStartup;
  while (true) {
    switch (screen) {
      case Screen::kStartup:
        screen = CalcStartup();
        break;
      case Screen::kInput:
        screen = CalcInputScreen();
        break;
      case Screen::kCalculate:
        Calculate();
        schedule_refused_ = false;
        screen = Screen::kResults;
        break;
      case Screen::kResults:
        screen = CalcResultsScreen();
        break;
      case Screen::kPrintResults:
        screen = PrintResults();
        break;
      case Screen::kSchedule:
        screen = EnterSchedule();
        break;
    }
  }
}

// ---- Start-up ----

LargeCalcFrame::Screen LargeCalcFrame::CalcStartup() {
  // A missing SIRVEL.CFG reads as never-written records; no empty file is left behind.
  ReadCalculatorSettings(rt_, colours_, labels_, commands_);
  SetCalculatorPalette(rt_, colours_);
  rt_.ClearScreen(0);
  SetCaptions();
  rt_.SetTextWindow(1, 24);
  rt_.LineDraw(0, 19, 639, 399, 1, LineKind::kFilled);
  DrawTitleBar();
  return Screen::kInput;
}

void LargeCalcFrame::DrawTitleBar() {
  frame::DrawTitleBar(rt_, SJ(Title()));
}

// ---- Input screen ----

void LargeCalcFrame::FillPanel(int attribute) {
  rt_.LineDraw(8, 25, 630, 304, attribute, LineKind::kFilled);
  rt_.LineDraw(8, 24, 630, 24, 6);
  rt_.LineDraw(8, 24, 8, 305, 7);
  rt_.LineDraw(9, 305, 630, 305, 6);
  rt_.LineDraw(631, 24, 631, 305, 7);
}

void LargeCalcFrame::DrawLegend(LegendCode code) {
  DrawKeyLegend(rt_, graph_, labels_, code);
}

void LargeCalcFrame::DrawInputPanel() {
  const InputPanelTexts t = PanelTexts();
  if (!entry_.field_message) ClearTextRows(rt_, 3, 18, 3, 18);
  rt_.SetTextWindow(2, 23);
  graph_.GraphPrint(160, 80, SJ(t.amount_caption), 3, 11);
  graph_.GraphPrint(264, 61, SJ("億千百十万千百十一"), 2, 11);
  graph_.GraphPrint(408, 80, SJ("（円）"), 3, 11);
  DrawAmountBox(rt_, 80);
  DrawLegend(LegendCode::kNone);
  graph_.GraphPrint(160, 112, SJ(t.rate_caption), 3, 11);
  graph_.GraphPrint(408, 112, SJ("（％）"), 3, 11);
  DrawRateBox(rt_, 112);
  graph_.GraphPrint(160, 144, SJ(t.period_caption), 3, 11);
  graph_.GraphPrint(408, 144, SJ(t.period_unit), 3, 11);
  DrawPeriodBox(rt_, 144);
}

LargeCalcFrame::FieldsResult LargeCalcFrame::RunEntryFields() {
  struct Step {
    DigitCellField* field;
    double* value;
  };
  for (const Step& s : {Step{amount_field_.get(), &amount_}, Step{rate_field_.get(), &rate_},
                        Step{period_field_.get(), &period_}}) {
    switch (s.field->Run()) {
      case DigitCellField::Outcome::kDone:
        *s.value = s.field->value();
        break;
      case DigitCellField::Outcome::kPassedBy:
        break;
      case DigitCellField::Outcome::kExternalProgram:
        return FieldsResult::kRestart;
      case DigitCellField::Outcome::kMenu:
        ReturnToMenu(rt_);
    }
  }
  return FieldsResult::kDone;
}

void LargeCalcFrame::DrawConfirmationBox() {
  const FrameVariant& v = variant_;
  rt_.LineDraw(v.box_left, v.box_top - 1, v.box_right, v.box_top - 1, 6);
  rt_.LineDraw(v.box_left - 1, v.box_top - 1, v.box_left - 1, v.box_bottom + 1, 6);
  rt_.LineDraw(v.box_left, v.box_bottom + 1, v.box_right, v.box_bottom + 1, 7);
  rt_.LineDraw(v.box_right + 1, v.box_top - 1, v.box_right + 1, v.box_bottom + 1, 7);
  rt_.LineDraw(v.box_left, v.box_top, v.box_right, v.box_bottom, 8, LineKind::kFilled);
}

void LargeCalcFrame::ShowConfirmationValues() {
  ShowConfirmationLines("   #,###.####");
}

void LargeCalcFrame::ShowConfirmationLines(const char* rate_format) {
  rt_.SetCursor(14, 2);
  PrintResultLine(rt_, StrSpaces(22) + amount_caption_ + SJ("＝"), "#,###,###,###", amount_);
  PrintResultLine(rt_, SJ("                       年 利 率＝"), rate_format, rate_, "（％）");
  PrintResultLine(rt_, StrSpaces(23) + period_caption_ + SJ("＝"), "          ###", period_,
                  period_unit_caption_);
}

LargeCalcFrame::Screen LargeCalcFrame::CalcInputScreen() {
  mouse_.MouseHide();
  rt_.SetColor(NormalTextColour());
  ClearTextRows(rt_, 2, 18, 2, 18);
  FillPanel(11);

  if (resume_ == ResumeFlag::kResults) {
    resume_ = ResumeFlag::kNone;
    return Screen::kCalculate;
  }
  if (resume_ == ResumeFlag::kPrinting) {
    resume_ = ResumeFlag::kNone;
    return Screen::kPrintResults;
  }
  mouse_.MouseShow();
  mouse_.MouseSetPos(340, 76);
  mouse_.MouseHide();

  if (RunEntryFields() == FieldsResult::kRestart) return Screen::kStartup;

  // OverflowPreCheck.
  if (OverflowEstimate() > figures::kResultLimit) {
    ShowOverflowRefusal(rt_, variant_.overflow_message_row);
    return Screen::kInput;
  }

  // ConfirmationBox.
  rt_.SetColor(6);
  DrawConfirmationBox();
  ShowConfirmationValues();
  rt_.SetCursor(19, 16);
  rt_.SetColor(kColourPrompt);
  rt_.PrintStrEnd(SJ("             これで宜しいですか？                   "));
  FillLegendArea(rt_);
  entry_.one_char_fix = OneCharFixFlag::kNone;
  if (readers_.AskYesNo(graph_, LegendCode::kNone) == keys::kSpace) {
    FillLegendArea(rt_);
    rt_.LineDraw(168, 198, 426, 272, 11, LineKind::kFilled);
    ClearTextRows(rt_, 19, 19, 2, 24);
    return Screen::kInput;
  }
  return Screen::kCalculate;
}

// ---- Results ----

void LargeCalcFrame::ShowEnteredValues() {
  rt_.PrintStrEnd();
  PrintEnteredValues(rt_);
  rt_.PrintStrEnd();
}

void LargeCalcFrame::PrintEnteredValues(PrintChannel& p) {
  PrintResultLine(p, StrSpaces(5) + amount_caption_ + SJ("＝"), "#,###,###,###", amount_);
  PrintResultLine(p, SJ("     年 利 率＝"), "     ###.####", rate_, "（％）");
  PrintResultLine(p, StrSpaces(5) + period_caption_ + SJ("＝"), "          ###", period_,
                  period_unit_caption_);
}

Text LargeCalcFrame::PrintedTitle() const {
  return SJ("◆") + SJ(Title());
}

void LargeCalcFrame::PrintTitleAndEnteredValues(PrintChannel& p) {
  p.PrintStrEnd(PrintedTitle());
  p.PrintStrEnd();
  PrintEnteredValues(p);
}

LargeCalcFrame::Screen LargeCalcFrame::CalcResultsScreen() {
  rt_.SetColor(NormalTextColour());
  rt_.SetTextWindow(2, 24);
  rt_.ClearScreen(2);
  rt_.LineDraw(0, 19, 639, 399, 1, LineKind::kFilled);
  FillPanel(9);
  ShowEnteredValues();
  if (CannotRepay() || schedule_refused_) return CannotRepayState();

  ShowResultLines();
  FillLegendArea(rt_);
  bool draw_bar = true;
  while (true) {
    if (draw_bar) {
      DrawLegend(LegendCode::kSET);
      mouse_.MouseSetPos(340, 91);
    }
    draw_bar = true;
    const Text key = readers_.ReadInputKey(LegendCode::kSET);
    if (variant_.results_clear_message_row) ClearTextRows(rt_, 19, 19, 2, 24);
    if (ClearForInputOrMenu(key)) return Screen::kInput;
    if (key == keys::kF6) return Screen::kPrintResults;
    if (key == keys::kF7) return Screen::kSchedule;
    if (key == keys::kF10) rt_.EndProgram();
    if (const int k = ExternalProgramNumber(key)) {
      if (RunExternalProgram(k)) return Screen::kStartup;
      // An empty slot: its message stands and the next key is read at once.
      draw_bar = variant_.results_redraw_after_empty_slot;
    }
  }
}

LargeCalcFrame::Screen LargeCalcFrame::CannotRepayState() {
  rt_.PrintStrEnd();
  rt_.PrintStrEnd();
  rt_.Beep();
  rt_.Beep();
  rt_.SetColor(kColourError);
  rt_.PrintStrEnd(SJ("             元金の返済が不可能です。"));
  DrawLegend(LegendCode::kSS);
  while (true) {
    mouse_.MouseSetPos(340, 91);
    const Text key = readers_.ReadInputKey(LegendCode::kSS);
    if (ClearForInputOrMenu(key)) return Screen::kInput;
    if (key == keys::kF10) rt_.EndProgram();
  }
}

bool LargeCalcFrame::ClearForInputOrMenu(const Text& key) {
  if (key != keys::kRet && key != keys::kEsc) return false;
  rt_.ClearScreen(2);
  if (key == keys::kEsc) ReturnToMenu(rt_, entry_);
  return true;
}

LargeCalcFrame::Screen LargeCalcFrame::PrintResults() {
  ClearTextRows(rt_, 2, 24, 2, 24);
  rt_.LineDraw(8, 25, 630, 304, 11, LineKind::kFilled);
  FillLegendArea(rt_);
  AskPrinterReady(rt_, 19);
  while (true) {
    DrawLegend(LegendCode::kSEP);
    mouse_.MouseSetPos(340, 91);
    const Text key = readers_.ReadInputKey(LegendCode::kSEP);
    if (key == keys::kEsc) {
      ReturnToMenu(rt_, entry_);
    }
    if (key == keys::kSpace) return Screen::kResults;
    if (key == keys::kF10) rt_.EndProgram();
    if (const int k = ExternalProgramNumber(key);
        k != 0 && external_keys_.on_results_printer_prompt && RunExternalProgram(k)) {
      resume_ = ResumeFlag::kPrinting;
      return Screen::kStartup;
    }
    if (key == keys::kRet) break;
  }
  ShowPrintingNotice(rt_, 2);
  PrintResultsPage(rt_.PrinterSelect());
  return Screen::kResults;
}

// ---- Schedule ----

LargeCalcFrame::Screen LargeCalcFrame::EnterSchedule() {
  if (!ComputeSchedule()) {
    schedule_refused_ = true;
    return Screen::kResults;
  }
  // A calculator that schedules one part of a loan at a time heads each part its own way.
  view_->set_texts(ScheduleScreenTexts());
  switch (view_->Show(Schedule())) {
    case ScheduleView::Exit::kResults:
      return Screen::kResults;
    case ScheduleView::Exit::kRecompute:
      return Screen::kSchedule;
  }
  return Screen::kResults;
}

// ---- External programs ----

bool LargeCalcFrame::SlotEmpty(int k) const {
  return ExtProgSlotEmpty(labels_, k);
}

void LargeCalcFrame::ShowExtProgNotRegistered() {
  frame::ShowExtProgNotRegistered(rt_, NormalTextColour());
}

bool LargeCalcFrame::RunExternalProgramFromField(int k) {
  if (external_keys_.label_tested && SlotEmpty(k)) {
    ShowExtProgNotRegistered();
    return false;
  }
  rt_.RunShellCommand(commands_[k - 1]);
  return true;
}

bool LargeCalcFrame::RunExternalProgram(int k) {
  if (external_keys_.label_tested && SlotEmpty(k)) {
    ShowExtProgNotRegistered();
    return false;
  }
  rt_.RunShellCommand(commands_[k - 1]);
  resume_ = ResumeFlag::kResults;
  return true;
}

Text LargeCalcFrame::ReadInputKey(int /*position*/, LegendCode code) {
  return readers_.ReadInputKey(code);
}

}  // namespace sirvel::frame
