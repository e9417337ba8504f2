#pragma once
// The main module of a variable-rate loan calculator (equal instalments): start-up and title
// bar, the input screen with the rate periods, the confirmation and the calculation, the
// results screen with its printout, and the five-year table. Its key legend, key readers and
// the per-instalment schedule are the second module's (sv104b.h); the two share the program's
// SharedExtension.
//
// The screens hand control to one another by entering the next, never returning: Run() is one
// loop over the next screen. ESC (the menu) and f10 (the end) leave through the run time's
// control transfers from wherever they are pressed.
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "calculators/figures/variable_rate_figures.h"
#include "calculators/figures/variable_rate_terms.h"
#include "calculators/frame/digit_cell_field.h"
#include "calculators/variable_rate/shared_extension.h"
#include "calculators/variable_rate/sv104b.h"
#include "config/records.h"
#include "kit/graph.h"
#include "kit/mouse.h"
#include "platform/machine/program.h"
#include "platform/runtime.h"

namespace sirvel::sv104 {

class VariableRateProgram : public Program, public frame::FieldHost {
 public:
  VariableRateProgram(Runtime& rt, const VariableRateTerms& terms);
  ~VariableRateProgram() override;

  // CalcModuleStart, then the screens until the user leaves.
  void Run() final;

  // ---- FieldHost ----
  Runtime& runtime() override { return rt_; }
  int NormalTextColour() const override { return colours_[11]; }
  Text ReadInputKey(int position, frame::LegendCode code) override;
  bool RunExternalProgramFromField(int k) override;

 protected:
  enum class Screen {
    kStartup,
    kInput,
    kConfirm,
    kResults,
    kPrintResults,
    kFiveYear,
    kPrintFiveYear,
    kSchedule,
  };

  // ---- Where another variable-rate calculator differs ----
  // The checks of a finished count: the term (k = 1) or the start of period k.
  virtual std::optional<frame::FieldRefusal> CountRefusal(int k, double value) const;
  // A count refused with `message`: the entry starts afresh.
  static frame::FieldRefusal CountRefused(const char* message);
  // After the count of period k: is the input complete?
  virtual bool InputComplete() const;
  // The instalments over which OverflowPreCheck adds up the payments.
  virtual double OverflowInstalments() const { return last_count_; }
  // The confirmation box's lines from text row 5.
  virtual void ShowConfirmationLines();
  // Lines of the confirmation box between the term and the rates; none in the monthly one.
  virtual void ShowConfirmationAfterTerm() {}
  // Drawn when the count field of period k starts or resumes (before it shows anything).
  virtual void BeforeCountField(int k, bool resumed);

  // ---- Pieces ----
  void DrawTitleBar();
  void DrawSameRateButton(bool active);
  void ShowExtProgNotRegistered();
  bool SlotEmpty(int k) const;
  VariableRateInput Input() const;

  Runtime& rt_;
  const VariableRateTerms& terms_;
  kit::Mouse mouse_;
  kit::Graph graph_;
  SharedExtension shared_;
  // Configuration records 2 and 3, read at every start-up.
  std::array<int, config::kCalcColourCount> colours_{};
  std::array<Text, config::kExtProgramCount> labels_;  // ExtProgName 1 to 4, 10 bytes each as read
  // ExtProgFile 1 to 4, 30 bytes each as read.
  std::array<Text, config::kExtProgramCount> commands_;
  SecondModule second_;

  // The input: LoanAmount, the RatePeriod table (R1 to R5, starts M2 to M5 at index 1 to 4)
  // and what each field last completed, also when it was refused.
  double amount_ = 0;
  std::array<double, 5> rates_{};
  std::array<double, 5> starts_{};
  std::array<double, 5> entered_rates_{};
  std::array<double, 5> entered_counts_{};
  int k_ = 0;              // the period whose fields are being entered
  double last_rate_ = 0;   // the rate most recently completed
  double last_count_ = 0;  // the count most recently completed
  int last_start_ = 0;     // the count most recently accepted, rounded

  // The results of the last calculation.
  VariableRateResults results_;
  std::vector<double> block_payment_;  // BlockPayment

 private:
  Screen CalcStartup();
  Screen InputScreen();
  Screen RatePeriodLoop();
  Screen ConfirmAndCompute();
  Screen ResultsScreen();
  // The printer prompt's bar and key: ESC goes to the menu and f.10 ends the program from
  // here; any other key is handed back.
  Text PrinterPromptKey(frame::LegendCode code);
  Screen PrintResults();
  Screen FiveYearTable();
  Screen PrintFiveYearTable();
  Screen ScheduleViaSub();

  void DrawInputPanel();
  void ClearInput();
  void ShowValue(int row, int last_column, double value);
  void ShowValuesBeforeRate(int k);
  void ShowValuesBeforeCount(int k);
  frame::DigitCellFieldConfig RateFieldConfig(int k);
  frame::DigitCellFieldConfig CountFieldConfig(int k);

  // The lines of the results page and of the five-year table, for the screen and the printer.
  struct Part {
    int colour;
    Text text;
  };
  using Line = std::vector<Part>;
  std::vector<Line> ResultLines(bool printed) const;
  Text RatesLine() const;
  Text StartsLine(bool printed) const;
  double InitialPayment() const;
  std::vector<Text> FiveYearLines() const;

  std::unique_ptr<frame::DigitCellField> amount_field_;
  std::array<std::unique_ptr<frame::DigitCellField>, 5> rate_fields_;
  std::array<std::unique_ptr<frame::DigitCellField>, 5> count_fields_;
};

}  // namespace sirvel::sv104
