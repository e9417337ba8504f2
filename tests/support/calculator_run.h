#pragma once
// A large-frame calculator run headless from scripts, started from the menu or on its own, in
// a temporary suite directory with the program files and a SIRVEL.CFG: what the screen showed
// at each dump, an external program standing in for the user's own, and the printer.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/headless_run.h"
#include "tests/support/sample_config.h"
#include "tests/support/script_text.h"

namespace sirvel {
std::unique_ptr<Program> MakeSIRVEL2(Runtime& rt);
}  // namespace sirvel

namespace sirvel::calculator_run {

using tests::Field;
using tests::Lines;
using tests::Repeat;
using tests::Shot;

// The button bars as Buttons() lists them.
// The input screen's bar, EXTPROG's label "外部１" in slot 1.
inline const std::vector<std::string> kInputButtons = {
    "48,336 確    定:RET",  "160,336 一字訂正:Spc", "272,336 訂    正:BS.",
    "384,336 メニュー:ESC", "496,336 終    了:f10", "48,358 外部１  :f.1",
    "160,358         :f.2", "272,358         :f.3", "384,358         :f.4"};
// The results' bar, EXTPROG's label "外部１" in slot 1.
inline const std::vector<std::string> kResultsButtons = {
    "48,336 再 計 算:RET",  "160,336 印    刷:f.6", "272,336 回数表示:f.7",
    "384,336 メニュー:ESC", "496,336 終    了:f10", "48,358 外部１  :f.1",
    "160,358         :f.2", "272,358         :f.3", "384,358         :f.4"};
// The bar of results that cannot be repaid.
inline const std::vector<std::string> kCannotRepayButtons = {
    "48,336 再 計 算:RET", "384,336 メニュー:ESC", "496,336 終    了:f10"};
// The bar of the results' printer prompt.
inline const std::vector<std::string> kPrinterPromptButtons = {
    "48,336 印刷実行:RET", "160,336 印刷中止:Spc", "384,336 メニュー:ESC", "496,336 終    了:f10"};
// The bar of the printer prompt of a schedule or a table, a row lower than the results'.
inline const std::vector<std::string> kViewPrinterPromptButtons = {
    "48,352 印刷実行:RET", "160,352 印刷中止:Spc", "384,352 メニュー:ESC", "496,352 終    了:f10"};
// The bar of a schedule or a table of one page: no partial printing, no paging.
inline const std::vector<std::string> kOnePageViewButtons = {
    "48,352 全部印刷:f.6", "272,352 前 画 面:RUP", "384,352 メニュー:ESC", "496,352 終    了:f10"};

// The results' three totals (the sum repaid, the interest, their ratio to the amount) on every
// second row from `row`, their captions behind `indent` blanks, the figures as pictured.
inline void ExpectTotals(const Shot& s, int row, int indent, const std::string& total,
                         const std::string& interest, const std::string& ratio) {
  EXPECT_EQ(s.Row(row), Repeat(" ", indent) + "総　返　済　金" + total + "（円）");
  EXPECT_EQ(s.Row(row + 2), Repeat(" ", indent) + "総　利息　金額" + interest + "（円）");
  EXPECT_EQ(s.Row(row + 4), Repeat(" ", indent) + "総返済金／借入金" + ratio + "（％）");
}

// Schedule row k as the view and the printout show it.
inline std::string ScheduleRowText(int k, double principal, double interest, double payment,
                                   double balance) {
  Text t = SJ("第　") + (k == 1 ? SJ("   1回") : FormatPicture("####", k) + SJ("回"));
  for (double v : {principal, interest, payment, balance}) t += FormatPicture("#,###,###,###", v);
  return SjisToUtf8(t);
}

// A schedule row as the independent computation gives it (`e` an expected loan or part with
// its rows), as the view and the printout show it: row 1 with its corrected interest and payment.
template <typename Expected>
std::string ExpectedRowText(const Expected& e, int k) {
  const auto& r = e.rows[k - 1];
  const double interest = k == 1 ? e.first_row_interest : r.interest;
  const double payment = k == 1 ? e.first_row_payment : e.payment;
  return ScheduleRowText(k, r.principal, interest, payment, r.balance);
}

// Record 3 with `label` and `command` in slot `slot` and the other slots empty.
inline std::string ConfigWithProgram(const std::string& command, const std::string& label,
                                     int slot = 1) {
  return tests::WithExternalProgram(tests::DefaultConfigFile(), slot, command, SJ(label));
}

// The script that enters a loan (amount, rate, count of instalments) and confirms it.
inline std::string EnterLoan(const std::string& amount, const std::string& rate,
                             const std::string& count) {
  return Field(amount, 10) + Field(rate, 6) + Field(count, 3);
}

// The script that enters a loan in the four fields (amount, bonus part, rate, years); the
// confirmation box waits after it.
inline std::string EnterBonusLoan(const std::string& amount, const std::string& bonus,
                                  const std::string& rate, const std::string& years) {
  return Field(amount, 10) + Field(bonus, 10) + Field(rate, 6) + Field(years, 3);
}

// The suite directory holds `program`, the menu and the user's external program EXTPROG in
// slot 1 of the configuration. `dumps_env` names the variable that, set to a directory, has
// every dump of every test written there as PNG and text for a look.
class CalculatorRun : public tests::HeadlessRun {
 protected:
  CalculatorRun(std::string program, ProgramFactory factory) : program_(std::move(program)) {
    AddProgram(program_, std::move(factory));
    AddProgram("SIRVEL2.EXE", &MakeSIRVEL2);
    // The user's external program: it notes that it ran and may change the configuration.
    AddProgram("EXTPROG.EXE", [this](Runtime& rt) {
      return std::make_unique<StandIn>(rt, [this](Runtime&) {
        ++external_runs_;
        if (!config_after_external_.empty()) WriteConfig(config_after_external_);
      });
    });
    WriteConfig(ConfigWithProgram("EXTPROG", "外部１"));
  }

  // Plays `script` in the fixture's program (or `program`); the shots are those of this run.
  HeadlessResult Play(const std::string& script, const std::string& program = "",
                      bool mouse = true) {
    return RunScript(program.empty() ? program_ : program, script, mouse);
  }

  // The overflow refusal at the confirmation: its message in the error colour with two beeps,
  // the fields empty again and the cursor back in the amount.
  static void ExpectOverflowRefused(const Shot& s) {
    EXPECT_EQ(s.Row(19), Repeat(" ", 39) + "計算結果が オーバーフローです。");
    EXPECT_EQ(s.Colour(19, 40), kColourError);
    EXPECT_EQ(s.beeps, 2);
    EXPECT_EQ(s.Row(6), "");
    EXPECT_TRUE(s.CursorShownAt(6, 50));
  }

  // Each script leaves the program for the menu.
  void ExpectEachGoesToTheMenu(const std::vector<std::string>& scripts) {
    for (const std::string& script : scripts) {
      SCOPED_TRACE(script);
      const HeadlessResult r = Play(script);
      EXPECT_EQ(r.programs_started, (std::vector<std::string>{program_, "SIRVEL2.EXE"}));
    }
  }
  // Each script ends the program and the suite with it: nothing behind it runs, not even a dump.
  void ExpectEachEndsTheSuite(const std::vector<std::string>& scripts) {
    for (const std::string& script : scripts) {
      SCOPED_TRACE(script);
      const HeadlessResult r = Play(script + "dump never\n");
      EXPECT_EQ(r.outcome.kind, RunOutcome::Kind::kEnded);
      EXPECT_EQ(r.programs_started, std::vector<std::string>{program_});
      EXPECT_EQ(shots_.count("never"), 0u);
    }
  }

  std::string program_;
  int external_runs_ = 0;
  std::string config_after_external_;
};

}  // namespace sirvel::calculator_run
