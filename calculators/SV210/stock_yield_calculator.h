#pragma once
// The stock yield calculator: what shares bought on one day and sold on another earned a year,
// after the broker's commissions, their consumption tax, the transaction tax and the
// capital-gains tax withheld at source. One input screen (two dates and three numbers), a
// confirmation, one results screen and its printout.
//
// It reads its colours and external programs once, at start. After an external program it
// does not start again: it writes its title bar's texts and what was entered (or the results)
// again and goes on where it was. Every run-time error is recorded and passed over, as in the
// small calculators; nothing is reported.
#include <array>

#include "calculators/SV210/stock_screen.h"
#include "calculators/SV210/trade_dates.h"
#include "calculators/SV210/trade_number_field.h"
#include "calculators/figures/stock_yield_figures.h"
#include "calculators/frame/small_error_trap.h"
#include "calculators/frame/small_keys.h"
#include "calculators/frame/small_report_line.h"
#include "config/records.h"
#include "kit/graph.h"
#include "kit/mouse.h"
#include "platform/machine/program.h"

namespace sirvel::sv210 {

class StockYieldCalculator final : public Program, private StockScreen {
 public:
  explicit StockYieldCalculator(Runtime& rt);
  void Run() override;

 private:
  enum class Screen { kInput, kConfirmation, kCalculation, kResults, kPrinterPrompt, kPrintout };
  void StockYieldStart();
  Screen Input();
  Screen Confirmation();
  Screen Calculation();
  Screen Results();
  Screen PrinterPrompt();
  Screen Printout();

  void WriteTitleTexts();
  void DrawPanel(int attribute);
  void WipeButtonBar();
  void DrawResults();
  // The lines of the results from the holding days to the outlay, on the screen (in their
  // colours) or on paper.
  void ResultLines(PrintChannel& out, bool on_screen);
  void DateLine(PrintChannel& out, const char* caption, const TradeDate& date);
  void Line(PrintChannel& out, std::initializer_list<frame::LineItem> items) {
    frame::PrintLine(rt_, out, items);
  }
  Text ReadKey(frame::LegendCode code);

  // StockScreen, for the entry fields.
  Runtime& rt() override { return rt_; }
  void DrawInputLegend() override;
  Text ReadInputKey() override;
  void RunExternalProgram(int k) override;
  void SetNormalColour() override;
  [[noreturn]] void ReturnToMenu() override;

  Runtime& rt_;
  kit::Mouse mouse_;
  kit::Graph graph_;
  frame::SmallKeys keys_;
  frame::SmallErrorTrap errors_;
  // CalcColour items 1 to 12; item 12 is normal text.
  std::array<int, config::kCalcColourCount> colours_{};
  std::array<Text, config::kExtProgramCount> labels_;    // ExtProgName 1 to 4, as read
  std::array<Text, config::kExtProgramCount> commands_;  // ExtProgFile 1 to 4, as read
  TradeDateEntry dates_;
  TradeNumberFields numbers_;
  TradeDate purchase_;
  TradeDate sale_;
  StockYieldResults results_;
};

}  // namespace sirvel::sv210
