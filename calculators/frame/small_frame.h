#pragma once
// The small calculator frame: a one-screen calculator that takes an amount, a rate and a
// period (or a second amount), asks for confirmation, computes, shows one results screen and
// prints it on request. SimpleCalcMain runs the whole program as one loop over its screens;
// each calculator fills in its own parts: its texts, its entry fields, its overflow estimate,
// the lines of its confirmation box, its calculation, its result lines and its printout.
//
// Every run-time error of a small calculator is trapped: its number is recorded and the
// program goes on with the next statement. Without a mouse driver, for one, every mouse call
// fails and the calculator goes on from the keyboard alone.
#include <array>
#include <optional>

#include "calculators/frame/small_error_trap.h"
#include "calculators/frame/small_fields.h"
#include "calculators/frame/small_keys.h"
#include "calculators/frame/small_report_line.h"
#include "config/records.h"
#include "kit/graph.h"
#include "kit/mouse.h"
#include "platform/machine/program.h"
#include "platform/runtime.h"

namespace sirvel::frame {

// The calculator's texts, Shift-JIS.
struct SmallCalcTexts {
  Text title;           // on the title bar
  Text amount_caption;  // in the confirmation box, the echo lines, the printout
  Text period_caption;
  Text period_unit_caption;
  Text printout_title;  // the printout's first line
};

class SmallCalcProgram : public Program {
 public:
  void Run() override { SimpleCalcMain(); }

 protected:
  // `hide_after_release`: see SmallKeys.
  SmallCalcProgram(Runtime& rt, SmallCalcTexts texts, bool hide_after_release);

  // ---- The calculator's own parts ----
  enum class EntryResult {
    kDone,     // the values are entered
    kRestart,  // an external program ran from a field: start up again, then resume it
    kMenu,     // ESC
  };
  // The entry screen: the entry fields, in their order.
  virtual EntryResult RunEntryFields() = 0;
  // The overflow check: whether the calculation is checked before it is confirmed, and the
  // estimate's statements (each trapped; SetOverflowEstimate stores a value only when it was
  // computed).
  virtual bool HasOverflowPreCheck() const { return true; }
  virtual void ComputeOverflowEstimate() {}
  // The confirmation box: its lines from row 14, column 2, each ending its line.
  virtual void ShowConfirmationLines() = 0;
  // The calculation, between the confirmation and the results screen.
  virtual void Calculate() = 0;
  // The three lines that echo the input on the results screen and in the printout.
  virtual void EchoInput(PrintChannel& out) = 0;
  // The results screen: the result lines from row 6 on, in their colours.
  virtual void ShowResultLines() = 0;
  // The printout: its lines below the echo lines.
  virtual void PrintResultLines(PrintChannel& printer) = 0;
  // The printout's lines above the result lines: the title line, an empty line and the echo
  // lines, unless a calculator prints its head otherwise.
  virtual void PrintHead(PrintChannel& printer);
  // The left edge of the confirmation box; a calculator with a longer caption widens it.
  virtual int ConfirmationBoxLeft() const { return 170; }
  // The colour code of "印刷中" while the printout goes out.
  virtual int PrintingNoticeColour() const { return 2; }

  // ---- For the calculator's own parts ----
  Runtime& rt() { return rt_; }
  const SmallCalcTexts& texts() const { return texts_; }
  const SmallFieldContext& field_context() const { return field_context_; }
  // Computes one value of the estimate as a trapped statement.
  template <typename F>
  void SetOverflowEstimate(F&& formula) {
    rt_.Trap([&] { overflow_estimate_ = formula(); });
  }
  // Runs one statement of the calculation, trapped.
  template <typename F>
  void Statement(F&& statement) {
    rt_.Trap(statement);
  }
  void Line(PrintChannel& out, std::initializer_list<LineItem> items) {
    PrintLine(rt_, out, items);
  }
  // The colour code of normal text (CalcColour item 12); a code the screen does not know is
  // passed over like any failing statement.
  void SetNormalColour();
  void SetColour(int code) { rt_.SetColor(code); }
  // How a field's outcome ends the entry: ESC goes to the menu; a field that ran an external
  // program comes back with its code, and the restart brings the user back into it. Nothing
  // when the entry goes on (a field entered with a later field's code passes through).
  static std::optional<EntryResult> EntryEnd(FieldOutcome outcome);
  // A refused value: two beeps and the message in the error colour on row 19, in the print
  // zone after column 40.
  void ShowEntryRefusal(const Text& message);

 private:
  enum class Screen {
    kStartUp,
    kInputScreen,
    kEntry,
    kPreCheck,
    kConfirmation,
    kCalculation,
    kResults,
    kPrinterPrompt,
    kPrintout,
    kMenu,
  };
  void SimpleCalcMain();
  void ProgramStart();
  Screen StartUp();
  Screen InputScreen();
  Screen Entry();
  Screen PreCheck();
  Screen Confirmation();
  Screen Results();
  Screen PrinterPrompt();
  Screen Printout();
  [[noreturn]] void ReturnToMenu();
  void DrawPanel(int attribute);
  void WipeButtonBar();
  void RunExternalProgram(int k);

  Runtime& rt_;
  kit::Mouse mouse_;
  kit::Graph graph_;
  SmallKeys keys_;
  SmallErrorTrap errors_;
  SmallCalcTexts texts_;
  // The program's state: kept across every restart after an external program.
  EntryState entry_;
  ResumeFlag resume_ = ResumeFlag::kNone;
  std::array<int, config::kCalcColourCount> colours_{};  // CalcColour items 1 to 12
  int normal_colour_ = 0;                                // item 12
  std::array<Text, config::kExtProgramCount> labels_;    // ExtProgName 1 to 4, as read
  std::array<Text, config::kExtProgramCount> commands_;  // ExtProgFile 1 to 4, as read
  int position_ = 0;
  double overflow_estimate_ = 0;
  SmallFieldContext field_context_;
};

// The frame with the amount, rate and period fields and the echo and confirmation lines that
// go with them; every small calculator but the two-amount ones.
class OneAmountCalcProgram : public SmallCalcProgram {
 protected:
  OneAmountCalcProgram(Runtime& rt, SmallCalcTexts texts, SmallInputCaptions captions,
                       bool hide_after_release);

  // The rate's picture in the confirmation box.
  virtual const char* ConfirmationRatePicture() const = 0;
  // Lines below the period line of the confirmation box; none by default.
  virtual void ShowConfirmationExtraLines() {}

  double amount() const { return fields_.amount(); }
  double rate() const { return fields_.rate(); }
  double period() const { return fields_.period(); }

  EntryResult RunEntryFields() override;
  void ShowConfirmationLines() override;
  void EchoInput(PrintChannel& out) override;

 private:
  SmallEntryFields fields_;
};

}  // namespace sirvel::frame
