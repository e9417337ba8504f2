/*
 * Runs a small calculator as a chain of screens: input, an optional overflow check, confirmation,
 * results and printing. SimpleCalcMain calls the function of the current screen, which returns the
 * next one. What outlasts a screen lives in members: the entry state, the key position, the
 * settings and resume_, which leads back to the results or the printer prompt after an external
 * program. The particular calculator supplies its fields, calculation and result lines;
 * OneAmountCalcProgram does the entry and the input lines for an amount, a rate and a period.
 */
#include "calculators/frame/small_frame.h"

#include "calculators/figures/result_limit.h"
#include "calculators/frame/calculator_start.h"
#include "calculators/frame/ext_program_slot.h"
#include "calculators/frame/overflow_refusal.h"
#include "calculators/frame/printer_question.h"
#include "config/suite_catalogue.h"
#include "platform/io/keyboard.h"

namespace sirvel::frame {

// field_context_ refers to this object's own members, so settings read later by StartUp reach the
// fields by themselves. The object must therefore stay where it is as long as its fields are used.
SmallCalcProgram::SmallCalcProgram(Runtime& rt, SmallCalcTexts texts, bool hide_after_release)
    : rt_(rt),
      mouse_(rt),
      graph_(rt),
      keys_(rt, mouse_, graph_, hide_after_release),
      texts_(std::move(texts)),
      field_context_{rt_, keys_, graph_, entry_, labels_, commands_, normal_colour_, position_} {}

void SmallCalcProgram::SimpleCalcMain() {
  ProgramStart();
  // The screens hand control on to one another; one loop keeps the stack flat however long
  // the session runs.
  Screen screen = Screen::kStartUp;
  for (;;) {
    switch (screen) {
      case Screen::kStartUp:
        screen = StartUp();
        break;
      case Screen::kInputScreen:
        screen = InputScreen();
        break;
      case Screen::kEntry:
        screen = Entry();
        break;
      case Screen::kPreCheck:
        screen = PreCheck();
        break;
      case Screen::kConfirmation:
        screen = Confirmation();
        break;
      case Screen::kCalculation:
        Calculate();
        screen = Screen::kResults;
        break;
      case Screen::kResults:
        screen = Results();
        break;
      case Screen::kPrinterPrompt:
        screen = PrinterPrompt();
        break;
      case Screen::kPrintout:
        screen = Printout();
        break;
      case Screen::kMenu:
        // Closes with EndProgram, so control does not run on past this case.
        ReturnToMenu();
    }
  }
}

// Runs once, while StartUp runs again after every external program. That is why resume_ is reset
// here: StartUp would wipe out the screen to return to. The error trap is installed before the
// first trapped call, so that a failure there is already recorded.
void SmallCalcProgram::ProgramStart() {
  rt_.SetScreenMode(0, 2, 0, 0);
  errors_.Install(rt_);
  entry_.entry_return = EntryReturnCode::kNone;
  resume_ = ResumeFlag::kNone;
  entry_.one_char_fix = OneCharFixFlag::kNone;
  rt_.Trap([&] { mouse_.MouseReset(); });
}

SmallCalcProgram::Screen SmallCalcProgram::StartUp() {
  // An error while reading the file is passed over: what was read before stays.
  rt_.Trap([&] { ReadCalculatorSettings(rt_, colours_, labels_, commands_); });
  // Item 12 of the colour settings, which count from 1.
  normal_colour_ = colours_[11];
  SetCalculatorPaletteTrapped(rt_, colours_);
  rt_.ClearScreen(0);

  // The title bar.
  rt_.SetTextWindow(1, 24);
  rt_.LineDraw(0, 19, 639, 399, 1, LineKind::kFilled);
  DrawTitleBar(rt_, texts_.title);
  return Screen::kInputScreen;
}

void SmallCalcProgram::SetNormalColour() {
  // The colour comes from the settings. If it is no colour code, setting it fails inside the trap
  // and the colour in use stays.
  rt_.Trap([&] { rt_.SetColor(normal_colour_); });
}

// `attribute` is the fill colour, 11 for the input and 9 for the results. The left edge lies on
// the fill's own first column, x 8, so the fill has to come first.
void SmallCalcProgram::DrawPanel(int attribute) {
  rt_.LineDraw(8, 25, 630, 304, attribute, LineKind::kFilled);
  rt_.LineDraw(8, 24, 630, 24, 6);
  rt_.LineDraw(8, 24, 8, 305, 7);
  rt_.LineDraw(9, 305, 630, 305, 6);
  rt_.LineDraw(631, 24, 631, 305, 7);
}

void SmallCalcProgram::WipeButtonBar() {
  // Colour 1 is the background painted by StartUp, so the buttons vanish into it.
  rt_.LineDraw(45, 333, 599, 378, 1, LineKind::kFilled);
}

SmallCalcProgram::Screen SmallCalcProgram::InputScreen() {
  rt_.Trap([&] { mouse_.MouseHide(); });
  SetNormalColour();
  rt_.SetTextWindow(2, 18);
  rt_.ClearScreen(2);
  // Rows 19 to 24 stay: a message on row 19 is there until the next key.
  DrawPanel(11);
  // The flag is set when an external program was started from the results or the printer prompt.
  // It is taken back before the jump, or every later visit would skip the fields. The results are
  // reached through a new calculation, the printer prompt directly.
  switch (resume_) {
    case ResumeFlag::kResults:
      resume_ = ResumeFlag::kNone;
      return Screen::kCalculation;
    case ResumeFlag::kPrinting:
      resume_ = ResumeFlag::kNone;
      return Screen::kPrinterPrompt;
    case ResumeFlag::kNone:
      break;
  }
  return Screen::kEntry;
}

SmallCalcProgram::Screen SmallCalcProgram::Entry() {
  rt_.Trap([&] { mouse_.MouseShow(); });
  rt_.Trap([&] { mouse_.MouseSetPos(340, 76); });
  rt_.Trap([&] { mouse_.MouseHide(); });
  switch (RunEntryFields()) {
    case EntryResult::kDone:
      return HasOverflowPreCheck() ? Screen::kPreCheck : Screen::kConfirmation;
    case EntryResult::kRestart:
      // A field has run an external program, so settings and screen are set up again before the
      // fields go on.
      return Screen::kStartUp;
    case EntryResult::kMenu:
      return Screen::kMenu;
  }
  return Screen::kMenu;
}

SmallCalcProgram::Screen SmallCalcProgram::PreCheck() {
  // An overflow in here is only recorded by the error trap and does not stop the program, so the
  // estimate alone cannot be relied on to show it; the record is tested as well.
  ComputeOverflowEstimate();
  // An overflow recorded since the last refusal refuses once, whatever the estimate.
  if (errors_.OverflowRecorded() || overflow_estimate_ > figures::kResultLimit) {
    // Row 19 lies below rows 2 to 18, which InputScreen clears, so the message is still there when
    // the fields appear.
    ShowOverflowRefusal(rt_, 19);
    // Without this reset the old record would refuse every later entry, however small.
    errors_.ClearAfterOverflowRefusal();
    return Screen::kInputScreen;
  }
  return Screen::kConfirmation;
}

SmallCalcProgram::Screen SmallCalcProgram::Confirmation() {
  rt_.SetColor(6);
  // The calculator chooses only the left edge; the right one stays at x 425. A text row is 16
  // pixels high, so row 14 starts at y 13 * 16 = 208, and three lines end at 255, inside the box
  // that runs from 200 to 270.
  const int left = ConfirmationBoxLeft();
  rt_.LineDraw(left, 199, 424, 199, 6);
  rt_.LineDraw(left - 1, 199, left - 1, 271, 6);
  rt_.LineDraw(left, 271, 424, 271, 7);
  rt_.LineDraw(425, 199, 425, 271, 7);
  rt_.LineDraw(left, 200, 424, 270, 8, LineKind::kFilled);
  rt_.SetCursor(14, 2);
  ShowConfirmationLines();
  rt_.SetCursor(19, 16);
  rt_.SetColor(kColourPrompt);
  rt_.PrintStrEnd(SJ("             これで宜しいですか？"));
  WipeButtonBar();
  entry_.one_char_fix = OneCharFixFlag::kNone;
  // RET alone starts the calculation; any other answer counts as no.
  if (keys_.AskYesNo() == keys::kRet) return Screen::kCalculation;
  // No: the box sinks into the panel and the fields start again, empty.
  WipeButtonBar();
  rt_.LineDraw(168, 198, 426, 272, 11, LineKind::kFilled);
  // InputScreen leaves row 19 alone, so the question has to be erased here. The text window is
  // narrowed to that row to keep ClearScreen(2) from clearing more.
  rt_.SetTextWindow(19, 19);
  rt_.ClearScreen(2);
  rt_.SetTextWindow(2, 24);
  return Screen::kInputScreen;
}

// Does not calculate: it shows what the last Calculate left behind, so a printout or a declined
// printer prompt can come straight back here.
SmallCalcProgram::Screen SmallCalcProgram::Results() {
  SetNormalColour();
  rt_.SetTextWindow(2, 24);
  rt_.ClearScreen(2);
  DrawPanel(9);
  rt_.PrintStrEnd();  // row 2 stays empty
  // The run time serves as the print channel here, so the screen shows the same input lines that
  // PrintHead sends to the printer.
  EchoInput(rt_);
  ShowResultLines();
  WipeButtonBar();
  for (;;) {
    keys_.DrawKeyLegend(labels_, LegendCode::kSE);
    rt_.Trap([&] { mouse_.MouseSetPos(340, 91); });
    const Text key = keys_.ReadInputKey(position_, LegendCode::kSE);
    if (key == keys::kRet) {
      rt_.ClearScreen(2);
      return Screen::kInputScreen;
    }
    if (key == keys::kEsc) {
      rt_.ClearScreen(2);
      entry_.entry_return = EntryReturnCode::kMenu;
      return Screen::kMenu;
    }
    if (key == keys::kF6) return Screen::kPrinterPrompt;
    if (key == keys::kF10) rt_.EndProgram();
    if (const int k = ExternalProgramNumber(key)) {
      RunExternalProgram(k);
      // The way back leads through StartUp, InputScreen and Calculate, which rebuild the whole
      // screen before the results are shown.
      resume_ = ResumeFlag::kResults;
      return Screen::kStartUp;
    }
    // Any other key, a click on no button included: the bar again, the pointer back on it.
  }
}

SmallCalcProgram::Screen SmallCalcProgram::PrinterPrompt() {
  rt_.SetTextWindow(2, 24);
  rt_.ClearScreen(2);
  rt_.LineDraw(8, 25, 630, 304, 11, LineKind::kFilled);
  WipeButtonBar();
  // Asked once, ahead of the loop: a key not handled below redraws only the buttons and leaves the
  // question standing.
  AskPrinterReady(rt_, 19);
  for (;;) {
    keys_.DrawKeyLegend(labels_, LegendCode::kSEP);
    rt_.Trap([&] { mouse_.MouseSetPos(340, 91); });
    const Text key = keys_.ReadInputKey(position_, LegendCode::kSEP);
    if (key == keys::kEsc) {
      entry_.entry_return = EntryReturnCode::kMenu;
      return Screen::kMenu;
    }
    // The results come back as they were computed.
    if (key == keys::kSpace) return Screen::kResults;
    if (key == keys::kF10) rt_.EndProgram();
    if (const int k = ExternalProgramNumber(key)) {
      RunExternalProgram(k);
      // InputScreen turns this into a jump back to this prompt, past the calculation.
      resume_ = ResumeFlag::kPrinting;
      return Screen::kStartUp;
    }
    if (key == keys::kRet) return Screen::kPrintout;
  }
}

SmallCalcProgram::Screen SmallCalcProgram::Printout() {
  ShowPrintingNotice(rt_, PrintingNoticeColour());
  PrintChannel& printer = rt_.PrinterSelect();
  PrintHead(printer);
  PrintResultLines(printer);
  return Screen::kResults;
}

void SmallCalcProgram::PrintHead(PrintChannel& printer) {
  Line(printer, {texts_.printout_title});
  Line(printer, {});
  EchoInput(printer);
}

// k counts from 1, so program 1 is commands_[0], and 0 must not be passed. A failing command is
// recorded by the error trap, and the caller goes on as after a success.
void SmallCalcProgram::RunExternalProgram(int k) {
  // Whatever the label holds: a blank command is handed on like any other.
  rt_.Trap([&] { rt_.RunShellCommand(commands_[k - 1]); });
}

void SmallCalcProgram::ReturnToMenu() {
  rt_.Trap([&] { mouse_.MouseHide(); });
  rt_.Trap([&] { rt_.ChainProgram(config::kMenuProgramFile); });
  // The menu could not be started: the failure is recorded and the program ends.
  rt_.EndProgram();
}

// ---- OneAmountCalcProgram ----

OneAmountCalcProgram::OneAmountCalcProgram(Runtime& rt, SmallCalcTexts texts,
                                           SmallInputCaptions captions, bool hide_after_release)
    : SmallCalcProgram(rt, std::move(texts), hide_after_release),
      fields_(field_context(), std::move(captions)) {}

// An empty result means that the next field follows, whether this one was completed or passed by.
std::optional<SmallCalcProgram::EntryResult> SmallCalcProgram::EntryEnd(FieldOutcome outcome) {
  switch (outcome) {
    case FieldOutcome::kMenu:
      return EntryResult::kMenu;
    case FieldOutcome::kExternalProgram:
      return EntryResult::kRestart;
    default:
      return std::nullopt;
  }
}

// Only shows the message; the caller decides which screen follows. On row 19 it outlasts a return
// to InputScreen.
void SmallCalcProgram::ShowEntryRefusal(const Text& message) {
  rt_.Beep();
  rt_.Beep();
  SetColour(kColourError);
  rt_.SetCursor(19, 40);
  rt_.PrintStrComma(Text());
  rt_.PrintStrEnd(message);
}

SmallCalcProgram::EntryResult OneAmountCalcProgram::RunEntryFields() {
  // The first field that ends the entry stops the chain: ESC in the rate gives kMenu, and the
  // period is not asked for.
  if (auto end = EntryEnd(fields_.EnterAmount())) return *end;
  if (auto end = EntryEnd(fields_.EnterRate())) return *end;
  if (auto end = EntryEnd(fields_.EnterPeriod())) return *end;
  return EntryResult::kDone;
}

// Writes from the cursor position that Confirmation has set, one text row to each line, so a
// calculator's extra lines start on row 17.
void OneAmountCalcProgram::ShowConfirmationLines() {
  const SmallCalcTexts& t = texts();
  Line(rt(), {"                      ", t.amount_caption, "＝", Pic("#,###,###,###", amount()),
              "（円）"});
  Line(rt(),
       {"                       年 利 率＝", Pic(ConfirmationRatePicture(), rate()), "（％）"});
  Line(rt(), {"                       ", t.period_caption, "＝", Pic("          ###", period()),
              t.period_unit_caption});
  ShowConfirmationExtraLines();
}

void OneAmountCalcProgram::EchoInput(PrintChannel& out) {
  const SmallCalcTexts& t = texts();
  // The three pictures are all 13 characters wide, so the figures take equal room and end alike: a
  // period of 120 comes out as ten blanks and 120.
  Line(out, {"     ", t.amount_caption, "＝", Pic("#,###,###,###", amount()), "（円）"});
  Line(out, {"     年 利 率＝", Pic("     ###.####", rate()), "（％）"});
  Line(out,
       {"     ", t.period_caption, "＝", Pic("          ###", period()), t.period_unit_caption});
}

}  // namespace sirvel::frame
