#include "calculators/SV210/stock_yield_calculator.h"

#include "calculators/SV210/stock_input_screen.h"
#include "calculators/figures/day_number.h"
#include "calculators/frame/calculator_start.h"
#include "calculators/frame/ext_program_slot.h"
#include "calculators/frame/printer_question.h"
#include "calculators/frame/return_to_menu.h"
#include "platform/io/keyboard.h"

namespace sirvel::sv210 {
namespace {

using frame::LegendCode;
using frame::Pic;

// The shared key reader gives RET for the first button only past a field's first cell; in
// this calculator that button is RET everywhere, empty field or not.
constexpr int kFirstButtonGivesReturn = 2;

constexpr const char* kTitle = "株投資利益率（源泉分離課税）の計算";

void ClearTextRows(Runtime& rt, int top, int bottom, int window_top, int window_bottom) {
  rt.SetTextWindow(top, bottom);
  rt.ClearScreen(2);
  rt.SetTextWindow(window_top, window_bottom);
}

}  // namespace

StockYieldCalculator::StockYieldCalculator(Runtime& rt)
    : rt_(rt),
      mouse_(rt),
      graph_(rt),
      keys_(rt, mouse_, graph_, /*hide_after_release=*/false),
      dates_(*this),
      numbers_(*this) {}

void StockYieldCalculator::Run() {
  StockYieldStart();
  // The screens hand control on to one another; one loop keeps the stack flat however long
  // the session runs.
  Screen screen = Screen::kInput;
  for (;;) {
    switch (screen) {
      case Screen::kInput:
        screen = Input();
        break;
      case Screen::kConfirmation:
        screen = Confirmation();
        break;
      case Screen::kCalculation:
        screen = Calculation();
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
    }
  }
}

void StockYieldCalculator::StockYieldStart() {
  rt_.SetScreenMode(0, 2, 0, 0);
  errors_.Install(rt_);
  rt_.Trap([&] { mouse_.MouseReset(); });
  // Read once: an external program that changes the settings takes effect at the next start.
  rt_.Trap([&] { frame::ReadCalculatorSettings(rt_, colours_, labels_, commands_); });
  frame::SetCalculatorPaletteTrapped(rt_, colours_);
  rt_.ClearScreen(0);
}

void StockYieldCalculator::WriteTitleTexts() {
  frame::WriteTitleTexts(rt_, SJ(kTitle));
}

void StockYieldCalculator::SetNormalColour() {
  // A colour item that is no colour code fails to be set, and the colour in use stays.
  rt_.Trap([&] { rt_.SetColor(colours_[11]); });
}

void StockYieldCalculator::DrawPanel(int attribute) {
  rt_.LineDraw(8, 25, 630, 304, attribute, LineKind::kFilled);
  rt_.LineDraw(8, 24, 630, 24, 6);
  rt_.LineDraw(8, 24, 8, 305, 7);
  rt_.LineDraw(9, 305, 630, 305, 6);
  rt_.LineDraw(631, 24, 631, 305, 7);
}

void StockYieldCalculator::WipeButtonBar() {
  rt_.LineDraw(45, 333, 599, 378, 1, LineKind::kFilled);
}

Text StockYieldCalculator::ReadKey(LegendCode code) {
  return keys_.ReadInputKey(kFirstButtonGivesReturn, code);
}

void StockYieldCalculator::DrawInputLegend() {
  keys_.DrawKeyLegend(labels_, LegendCode::kNone);
}

Text StockYieldCalculator::ReadInputKey() {
  return ReadKey(LegendCode::kNone);
}

void StockYieldCalculator::RunExternalProgram(int k) {
  // Whatever the label holds: a blank command is handed on like any other.
  rt_.Trap([&] { rt_.RunShellCommand(commands_[k - 1]); });
  ClearTextRows(rt_, 1, 24, 1, 24);
  WriteTitleTexts();
}

void StockYieldCalculator::ReturnToMenu() {
  // Should the menu fail to start, the failure is recorded and the program ends.
  rt_.Trap([&] { frame::ReturnToMenu(rt_); });
  rt_.EndProgram();
}

StockYieldCalculator::Screen StockYieldCalculator::Input() {
  rt_.SetTextWindow(1, 24);
  rt_.LineDraw(0, 19, 639, 399, 1, LineKind::kFilled);
  frame::DrawTitleBar(rt_, SJ(kTitle));
  SetNormalColour();
  rt_.SetTextWindow(2, 24);
  rt_.ClearScreen(2);
  DrawPanel(11);
  DrawStockInputScreen(rt_, graph_);
  dates_.EnterTradeDates(purchase_, sale_);
  numbers_.Enter(purchase_, sale_);
  return Screen::kConfirmation;
}

void StockYieldCalculator::DateLine(PrintChannel& out, const char* caption, const TradeDate& date) {
  Line(out, {caption, Text(1, date.era), Pic("##", date.era_year), "年", Pic("##", date.month),
             "月", Pic("##", date.day), "日"});
}

StockYieldCalculator::Screen StockYieldCalculator::Confirmation() {
  rt_.SetColor(6);
  rt_.LineDraw(119, 234, 493, 234, 6);
  rt_.LineDraw(119, 234, 119, 290, 6);
  rt_.LineDraw(120, 290, 494, 290, 7);
  rt_.LineDraw(494, 234, 494, 290, 7);
  rt_.LineDraw(120, 235, 493, 289, 8, LineKind::kFilled);
  const TradeDate& p = purchase_;
  const TradeDate& s = sale_;
  rt_.SetCursor(16, 17);
  Line(rt_,
       {"購入年月日 ", Text(1, p.era), Pic("##", p.era_year), "年", Pic("##", p.month), "月",
        Pic("##", p.day), "日", "  購入単価", Pic("#,###,###", numbers_.purchase_price()), "円"});
  rt_.SetCursor(17, 17);
  Line(rt_, {"売却年月日 ", Text(1, s.era), Pic("##", s.era_year), "年", Pic("##", s.month), "月",
             Pic("##", s.day), "日", "  売却単価", Pic("#,###,###", numbers_.sale_price()), "円"});
  rt_.SetCursor(18, 43);
  Line(rt_, {"購入株数", Pic("#,###,###", numbers_.share_count()), "株"});
  rt_.SetCursor(19, 16);
  rt_.SetColor(kColourPrompt);
  rt_.PrintStrEnd(SJ("             これで宜しいですか？                   "));
  WipeButtonBar();
  // Only YES and NO answer here: ESC, f10 and the external programs do nothing.
  if (keys_.AskYesNo() == keys::kRet) return Screen::kCalculation;
  WipeButtonBar();
  rt_.ClearScreen(2);
  return Screen::kInput;
}

StockYieldCalculator::Screen StockYieldCalculator::Calculation() {
  auto day_number = [&](const TradeDate& d) {
    rt_.SetColor(2);
    rt_.SetCursor(20, 2);
    rt_.PrintStr(SJ("計算中"));
    return DayNumber(static_cast<float>(d.gregorian_year), static_cast<float>(d.month),
                     static_cast<float>(d.day));
  };
  const double bought = day_number(purchase_);
  const double sold = day_number(sale_);
  results_.holding_days = static_cast<float>(sold - bought);
  results_.purchase_amount = numbers_.purchase_price() * numbers_.share_count();
  results_.sale_amount = numbers_.sale_price() * numbers_.share_count();
  ClearTextRows(rt_, 19, 19, 2, 25);
  rt_.Trap([&] { BrokerCommission(results_); });
  // Shares sold on the day they were bought leave the yield as it was: the results show
  // asterisks in its place.
  rt_.Trap([&] { SaleCostsAndTax(results_); });
  return Screen::kResults;
}

void StockYieldCalculator::ResultLines(PrintChannel& out, bool on_screen) {
  const StockYieldResults& r = results_;
  auto colour = [&](int code) {
    if (on_screen) rt_.SetColor(code);
  };
  const char* amount = "#,###,###,###";
  colour(3);
  Line(out, {"         株保有日数＝", Pic(amount, r.holding_days), "（日）"});
  Line(out, {"         株売買差益＝", Pic(amount, r.trade_gain), "（円）"});
  Line(out, {"         購入手数料＝", Pic(amount, r.buy_commission), "（円）", "     購入消費税＝",
             Pic(amount, r.buy_consumption_tax), "（円）"});
  Line(out, {"         売却手数料＝", Pic(amount, r.sell_commission), "（円）", "     売却消費税＝",
             Pic(amount, r.sell_consumption_tax), "（円）"});
  Line(out, {"         株取引税　＝", Pic(amount, r.transaction_tax), "（円）"});
  Line(out,
       {"     ｷｬﾋﾞﾀﾙｹﾞｲﾝ課税＝", Pic(amount, r.withholding_tax), "（円）", "・・・源泉分離課税"});
  Line(out, {});
  colour(6);
  Line(out, {"         純利益額　＝", Pic(amount, r.net_profit), "（円）"});
  if (r.holding_days == 0) {
    Line(out, {"         年利益率　＝※※※※※※※※※"});
  } else {
    Line(out, {"         年利益率　＝ ", Pic("#,###,###.##", r.annual_yield), "（％）",
               "・・・年率に換算"});
  }
  Line(out, {});
  colour(2);
  Line(out, {"         初期投資額＝", Pic(amount, r.initial_outlay), "（円）"});
}

void StockYieldCalculator::DrawResults() {
  SetNormalColour();
  rt_.SetTextWindow(2, 24);
  rt_.ClearScreen(2);
  DrawPanel(9);
  WipeButtonBar();
  rt_.SetColor(7);
  rt_.SetCursor(4, 10);
  DateLine(rt_, "購入年月日 ", purchase_);
  rt_.SetCursor(5, 10);
  DateLine(rt_, "売却年月日 ", sale_);
  rt_.SetCursor(4, 43);
  Line(rt_, {"購入単価", Pic("#,###,###", numbers_.purchase_price()), "円"});
  rt_.SetCursor(5, 43);
  Line(rt_, {"購入株数", Pic("#,###,###", numbers_.share_count()), "株"});
  rt_.SetCursor(6, 43);
  Line(rt_, {"売却単価", Pic("#,###,###", numbers_.sale_price()), "円"});
  Line(rt_, {});  // row 7
  ResultLines(rt_, /*on_screen=*/true);
}

StockYieldCalculator::Screen StockYieldCalculator::Results() {
  DrawResults();
  for (;;) {
    keys_.DrawKeyLegend(labels_, LegendCode::kSE);
    rt_.Trap([&] { mouse_.MouseSetPos(340, 91); });
    const Text key = ReadKey(LegendCode::kSE);
    if (key == keys::kRet) {
      // A new calculation: everything is entered again.
      rt_.ClearScreen(2);
      return Screen::kInput;
    }
    if (key == keys::kEsc) {
      rt_.ClearScreen(2);
      ReturnToMenu();
    }
    if (key == keys::kF6) return Screen::kPrinterPrompt;
    if (key == keys::kF10) rt_.EndProgram();
    if (const int k = frame::ExternalProgramNumber(key)) {
      // The results come back as they were, not computed again.
      RunExternalProgram(k);
      DrawResults();
    }
    // Any other key, a click on no button included: the bar again, the pointer back on it.
  }
}

StockYieldCalculator::Screen StockYieldCalculator::PrinterPrompt() {
  rt_.SetTextWindow(2, 24);
  rt_.ClearScreen(2);
  rt_.LineDraw(8, 25, 630, 304, 11, LineKind::kFilled);
  WipeButtonBar();
  frame::AskPrinterReady(rt_, 19);
  for (;;) {
    keys_.DrawKeyLegend(labels_, LegendCode::kSEP);
    rt_.Trap([&] { mouse_.MouseSetPos(340, 91); });
    const Text key = ReadKey(LegendCode::kSEP);
    if (key == keys::kEsc) ReturnToMenu();
    if (key == keys::kSpace) return Screen::kResults;
    if (key == keys::kF10) rt_.EndProgram();
    if (key == keys::kRet) return Screen::kPrintout;
    // The external programs do not run here.
  }
}

StockYieldCalculator::Screen StockYieldCalculator::Printout() {
  frame::ShowPrintingNotice(rt_, 2);
  PrintChannel& printer = rt_.PrinterSelect();
  Line(printer, {"◆株投資利益率（源泉分離課税）の計算"});
  Line(printer, {});
  DateLine(printer, "購入年月日 ", purchase_);
  DateLine(printer, "売却年月日 ", sale_);
  Line(printer, {"購入単価", Pic("#,###,###", numbers_.purchase_price()), "円"});
  Line(printer, {"購入株数", Pic("#,###,###", numbers_.share_count()), "株"});
  Line(printer, {"売却単価", Pic("#,###,###", numbers_.sale_price()), "円"});
  Line(printer, {});
  ResultLines(printer, /*on_screen=*/false);
  ClearTextRows(rt_, 10, 22, 2, 24);
  return Screen::kResults;
}

}  // namespace sirvel::sv210
