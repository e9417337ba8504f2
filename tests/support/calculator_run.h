#pragma once
// A large-frame calculator run headless from scripts, started from the menu or on its own, in
// a temporary suite directory with the program files and a SIRVEL.CFG: what the screen showed
// at each dump, an external program standing in for the user's own, and the printer.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/headless/headless_front_end.h"
#include "platform/runtime.h"
#include "tests/support/sample_config.h"
#include "tests/support/temp_dir.h"

namespace sirvel {
std::unique_ptr<Program> MakeSIRVEL2(Runtime& rt);
}  // namespace sirvel

namespace sirvel::calculator_run {

// What the screen showed at a dump.
struct Shot {
  GraphicsPlane g;
  TextGrid t;
  int beeps = 0;
  std::string dump;  // the text dump, with the graphics texts and the cursor line

  // The dump without its last line, the text cursor's: what the screen shows when a hidden
  // cursor may have moved.
  std::string Screen() const { return dump.substr(0, dump.rfind("cursor: ")); }

  // Text row `row` as UTF-8, trailing blanks cut.
  std::string Row(int row) const {
    std::string s = t.RowUtf8(row);
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
  }
  // `bytes` Shift-JIS bytes from column `col` on, as UTF-8.
  std::string At(int row, int col, int bytes) const {
    Text b;
    for (int c = col; c < col + bytes; ++c) b += static_cast<char>(t.Cell(row, c).byte);
    return SjisToUtf8(b);
  }
  int Colour(int row, int col) const { return t.Cell(row, col).colour; }
  bool CursorShownAt(int row, int col) const {
    return t.CursorShown() && t.CursorRow() == row && t.CursorCol() == col;
  }
  // The texts drawn on the graphics screen at or below `min_y` (all of them with 0), as
  // "x,y label" each.
  std::vector<std::string> GraphicsTexts(int min_y = 0) const {
    std::vector<std::string> out;
    std::istringstream in(dump.substr(dump.find("graphics texts:")));
    std::string line;
    std::getline(in, line);
    while (std::getline(in, line)) {
      int x = 0, y = 0;
      if (std::sscanf(line.c_str(), "(%d,%d)", &x, &y) != 2 || y < min_y) continue;
      const size_t label = line.find(' ', line.find("bg="));
      out.push_back(std::to_string(x) + "," + std::to_string(y) + " " + line.substr(label + 1));
    }
    return out;
  }
  // The button labels drawn in the bar (graphics texts below y 330).
  std::vector<std::string> Buttons() const { return GraphicsTexts(330); }
};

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

inline std::string Repeat(const std::string& text, int times) {
  std::string s;
  for (int i = 0; i < times; ++i) s += text;
  return s;
}

// Lines of the printer's output.
inline std::vector<std::string> Lines(const std::string& utf8) {
  std::vector<std::string> lines;
  std::istringstream in(utf8);
  std::string line;
  while (std::getline(in, line)) lines.push_back(line);
  return lines;
}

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
  std::string whole = testing::DefaultConfigFile();
  std::string cmd = command;
  cmd.resize(30, ' ');
  std::string lab = SJ(label);
  lab.resize(10, ' ');
  const size_t at = 2 * testing::kCfgRecord + 4 + 40 * (slot - 1);
  whole.replace(at, 30, cmd);
  whole.replace(at + 30, 10, lab);
  return whole;
}

// A left click at (x, y).
inline std::string Click(int x, int y) {
  return "click " + std::to_string(x) + " " + std::to_string(y) + "\n";
}

// Typing into a field of `cells` characters: RET unless the characters fill it by themselves.
inline std::string Field(const std::string& chars, size_t cells) {
  return "type " + chars + "\n" + (chars.size() < cells ? "key RET\n" : "");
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
class CalculatorRun : public ::testing::Test {
 protected:
  CalculatorRun(std::string program, ProgramFactory factory, std::string dumps_env)
      : program_(std::move(program)), dumps_env_(std::move(dumps_env)) {
    registry_.Add(program_, std::move(factory));
    registry_.Add("SIRVEL2.EXE", &MakeSIRVEL2);
    // The user's external program: it notes that it ran and may change the configuration.
    registry_.Add("EXTPROG.EXE", [this](Runtime& rt) {
      return std::make_unique<StandIn>(rt, [this](Runtime&) {
        ++external_runs_;
        if (!config_after_external_.empty()) dir_.Touch("SIRVEL.CFG", config_after_external_);
      });
    });
    for (const std::string& f :
         {program_, std::string("SIRVEL2.EXE"), std::string("EXTPROG.EXE")}) {
      dir_.Touch(f);
    }
    WriteConfig(ConfigWithProgram("EXTPROG", "外部１"));
  }

  // Another program of the suite in the same directory.
  void AddProgram(const std::string& file, ProgramFactory factory) {
    registry_.Add(file, std::move(factory));
    dir_.Touch(file);
  }

  // Plays `script` in the fixture's program (or `program`); the shots are those of this run.
  HeadlessResult Play(const std::string& script, const std::string& program = "",
                      bool mouse = true) {
    shots_.clear();
    HeadlessOptions o;
    o.mouse_present = mouse;
    o.suite_dir = dir_.path();
    o.program = program.empty() ? program_ : program;
    o.script = script;
    o.programs = &registry_;
    if (const char* out = std::getenv(dumps_env_.c_str())) {
      o.out_dir = std::string(out) + "/" + o.program + "/" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name();
      std::filesystem::create_directories(o.out_dir);
    }
    o.on_dump = [this](const std::string& name, Machine& m) {
      shots_[name] = Shot{m.graphics(), m.text(), m.beeps(), {}};
    };
    HeadlessResult r = RunHeadless(o);
    EXPECT_TRUE(r.script_ok) << r.script_error;
    EXPECT_FALSE(r.stalled);
    for (auto& [name, shot] : shots_) shot.dump = r.dumps[name];
    return r;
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

  const Shot& At(const std::string& name) const { return shots_.at(name); }
  void WriteConfig(const std::string& bytes) const { dir_.Touch("SIRVEL.CFG", bytes); }

  class StandIn : public Program {
   public:
    StandIn(Runtime& rt, std::function<void(Runtime&)> body) : rt_(rt), body_(std::move(body)) {}
    void Run() override { body_(rt_); }

   private:
    Runtime& rt_;
    std::function<void(Runtime&)> body_;
  };

  std::string program_;
  std::string dumps_env_;
  testing::TempDir dir_;
  ProgramRegistry registry_;
  std::map<std::string, Shot> shots_;
  int external_runs_ = 0;
  std::string config_after_external_;
};

}  // namespace sirvel::calculator_run
