#pragma once
// The large calculator frame: start-up and title bar, the input screen with its entry fields,
// the overflow pre-check and the confirmation box, the results screen with the cannot-repay
// state, the results printout, the schedule, the external programs and the return to the
// menu. A calculator derives from it and supplies its texts, fields and figures.
//
// The screens hand control to one another by entering the next, never returning: Run() is one
// loop over the next screen, so a long session never grows the stack. ESC (the menu) and f10
// (the end) leave through the run time's control transfers from wherever they are pressed.
#include <array>
#include <memory>

#include "calculators/frame/digit_cell_field.h"
#include "calculators/frame/key_readers.h"
#include "calculators/frame/schedule_view.h"
#include "calculators/frame/state_texts.h"
#include "config/records.h"
#include "kit/graph.h"
#include "kit/mouse.h"
#include "platform/machine/program.h"
#include "platform/runtime.h"

namespace sirvel::frame {

// The texts that the input panel draws with its three fields (UTF-8).
struct InputPanelTexts {
  const char* amount_caption = "  借入金額";
  const char* rate_caption = "  年 利 率";
  const char* period_caption = "  返済期間";
  const char* period_unit = "（カ月）";
};

class LargeCalcFrame : public Program, public FieldHost {
 public:
  explicit LargeCalcFrame(Runtime& rt);
  ~LargeCalcFrame() override;

  // CalcModuleStart, then the screens until the user leaves.
  void Run() final;

  // ---- FieldHost ----
  Runtime& runtime() override { return rt_; }
  int NormalTextColour() const override { return colours_[11]; }
  Text ReadInputKey(int position, LegendCode code) override;
  bool RunExternalProgramFromField(int k) override;

 protected:
  // The screens of the frame.
  enum class Screen { kStartup, kInput, kCalculate, kResults, kPrintResults, kSchedule };

  // ---- What each calculator supplies ----
  // The title bar's text, UTF-8.
  virtual const char* Title() const = 0;
  // Sets AmountCaption, PeriodCaption and PeriodUnitCaption.
  virtual void SetCaptions() = 0;
  virtual InputPanelTexts PanelTexts() const { return {}; }
  // The estimated total that OverflowPreCheck compares with ResultLimit.
  virtual double OverflowEstimate() const = 0;
  // The figures of the results, from the entered values.
  virtual void Calculate() = 0;
  // Whether the results screen shows the cannot-repay state.
  virtual bool CannotRepay() const { return false; }
  // Rows 7 on of the results screen (below the entered values).
  virtual void ShowResultLines() = 0;
  // The printed results page.
  virtual void PrintResultsPage(PrintChannel& printer) = 0;
  // Fills the schedule (f.7 and after a printout stopped at a pause). Returns false when no
  // correct schedule can be made: the results screen then shows the cannot-repay state.
  virtual bool ComputeSchedule() = 0;
  virtual const ScheduleRows& Schedule() const = 0;
  virtual ScheduleTexts ScheduleScreenTexts() const = 0;
  virtual int ScheduleCapacity() const = 0;

  // ---- Pieces the calculators reuse ----
  // The three standard fields; calculators with other fields override RunEntryFields.
  enum class FieldsResult { kDone, kRestart };
  virtual FieldsResult RunEntryFields();
  // The bevelled box of the confirmation around the inside that variant_ gives.
  void DrawConfirmationBox();
  // The input panel of EnterAmount: captions, digit ruler, boxes and the button bar.
  void DrawInputPanel();
  // The confirmation box's lines from row 14 (the three entered values).
  virtual void ShowConfirmationValues();
  // Those lines with the rate shown in `rate_format`.
  void ShowConfirmationLines(const char* rate_format);
  // Rows 2 to 6 of the results screen: the entered values.
  virtual void ShowEnteredValues();
  // Prints the three entered values as the printout's lines 3 to 5.
  void PrintEnteredValues(PrintChannel& printer);
  // "◆" and the title: the first line of the printouts.
  Text PrintedTitle() const;
  // The results page's first lines: the printed title, a blank line and the entered values.
  void PrintTitleAndEnteredValues(PrintChannel& printer);
  void ShowExtProgNotRegistered();
  void DrawLegend(LegendCode code);
  void FillPanel(int attribute);  // the panel (8, 25)-(630, 304) with its edges

  Runtime& rt_;
  kit::Mouse mouse_;
  kit::Graph graph_;
  LargeKeyReaders readers_;

  // Configuration records 2 and 3, read at every start-up.
  std::array<int, config::kCalcColourCount> colours_{};
  std::array<Text, config::kExtProgramCount> labels_;  // ExtProgName 1 to 4, 10 bytes each as read
  // ExtProgFile 1 to 4, 30 bytes each as read.
  std::array<Text, config::kExtProgramCount> commands_;

  // How f.1 to f.4 are taken; a calculator sets its own in its constructor. The defaults are
  // the monthly calculator's.
  struct ExternalProgramKeys {
    // A slot with a blank label runs nothing and shows "外部プログラムが未登録". When false,
    // the slot's command, blank or not, is handed to the command interpreter all the same.
    bool label_tested = true;
    // The results' printer prompt takes them too; the calculator restarts into the prompt.
    bool on_results_printer_prompt = false;
  };
  ExternalProgramKeys external_keys_;

  EntryState entry_;
  ResumeFlag resume_ = ResumeFlag::kNone;
  Text amount_caption_, period_caption_, period_unit_caption_;
  double amount_ = 0;  // EnteredAmount
  double rate_ = 0;    // EnteredRate
  double period_ = 0;  // EnteredPeriod

  std::unique_ptr<DigitCellField> amount_field_, rate_field_, period_field_;

  // The small ways in which the frame's calculators differ from one another; each sets its
  // own in its constructor. The defaults are the monthly calculator's.
  struct FrameVariant {
    // Where the overflow refusal's message stands.
    int overflow_message_row = 19;
    // The inside of the confirmation box (its edges lie one dot outside).
    int box_left = 170, box_top = 200, box_right = 424, box_bottom = 270;
    // The results screen clears text row 19 after every key, so an empty slot's message goes
    // with the next key.
    bool results_clear_message_row = true;
    // After an empty slot's message the results screen draws its bar and places the pointer
    // again before the next key (else it reads the next key at once).
    bool results_redraw_after_empty_slot = false;
    // What ESC on the schedule clears before the menu starts.
    ScheduleView::EscapeClearing schedule_escape =
        ScheduleView::EscapeClearing::kScreenBeyondFirstPage;
  };
  FrameVariant variant_;

 private:
  Screen CalcStartup();
  Screen CalcInputScreen();
  Screen CalcResultsScreen();
  Screen CannotRepayState();
  // RET or ESC on the results or the cannot-repay state: the window is cleared and ESC goes
  // on to the menu. True for RET, after which the input comes again.
  bool ClearForInputOrMenu(const Text& key);
  Screen PrintResults();
  Screen EnterSchedule();
  void DrawTitleBar();
  // f.k on the results screen: true when a program ran (the calculator then restarts).
  bool RunExternalProgram(int k);
  bool SlotEmpty(int k) const;

  std::unique_ptr<ScheduleView> view_;
  // Set when f.7 found that no correct schedule can be made.
  bool schedule_refused_ = false;
};

}  // namespace sirvel::frame
