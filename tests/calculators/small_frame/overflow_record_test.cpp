// The frame's error record: any run-time error is recorded and passed over; an overflow
// recorded anywhere makes the next overflow pre-check refuse once, whatever the estimate.
#include <gtest/gtest.h>

#include "calculators/frame/small_frame.h"
#include "platform/errors.h"
#include "tests/support/headless_run.h"
#include "tests/support/sample_config.h"

namespace sirvel::tests {
namespace {

// A calculator whose calculation fails with the error number typed as its amount (when that
// is a known error), and whose estimate is the amount itself.
class FailingCalc final : public frame::OneAmountCalcProgram {
 public:
  explicit FailingCalc(Runtime& rt)
      : OneAmountCalcProgram(rt, {SJ("試験"), SJ("金額"), SJ("期間"), SJ("（年）"), SJ("◆試験")},
                             {SJ("金額"), SJ("期間"), SJ("（年）")}, false) {}

 private:
  const char* ConfirmationRatePicture() const override { return "    #,###.###"; }
  void ComputeOverflowEstimate() override {
    SetOverflowEstimate([&] { return amount(); });
  }
  void Calculate() override {
    const int number = static_cast<int>(amount());
    Statement([&] {
      if (number == kErrOverflow || number == kErrDivisionByZero) RaiseError(number);
    });
    // The statement after the failing one runs.
    Statement([&] { result_ = amount() * 2; });
  }
  void ShowResultLines() override { Line(rt(), {"結果", frame::Pic("#####", result_)}); }
  void PrintResultLines(PrintChannel&) override {}
  double result_ = 0;
};

class OverflowRecord : public HeadlessRun {
 protected:
  OverflowRecord() {
    AddProgram("TESTCALC.EXE", [](Runtime& rt) { return std::make_unique<FailingCalc>(rt); });
    WriteConfig(DefaultConfigFile());
  }
  HeadlessResult Run(const std::string& script) { return RunScript("TESTCALC.EXE", script); }
  static std::string RowOf(const HeadlessResult& r, const std::string& dump, int row) {
    const std::string& screen = r.dumps.at(dump);
    char tag[8];
    std::snprintf(tag, sizeof tag, "\n%02d|", row);
    const size_t at = screen.find(tag);
    std::string shown = screen.substr(at + 4, screen.find('\n', at + 4) - at - 4);
    shown.erase(shown.find_last_not_of(' ') + 1);
    return shown;
  }
};

const char kEnter6[] = "type 6\nkey RET\ntype 1\nkey RET\ntype 1\nkey RET\n";
const char kEnter11[] = "type 11\nkey RET\ntype 1\nkey RET\ntype 1\nkey RET\n";
const char kEnter5[] = "type 5\nkey RET\ntype 1\nkey RET\ntype 1\nkey RET\n";

TEST_F(OverflowRecord, AnOverflowInTheCalculationRefusesTheNextCalculationOnce) {
  const std::string script = std::string(kEnter6) + "key RET\ndump results\nkey RET\n" + kEnter5 +
                             "dump refused\n" + kEnter5 + "dump accepted\n";
  HeadlessResult r = Run(script);
  EXPECT_EQ(RowOf(r, "results", 6), "結果   12");
  EXPECT_EQ(RowOf(r, "refused", 19), std::string(39, ' ') + "計算結果が オーバーフローです。");
  EXPECT_EQ(RowOf(r, "accepted", 19), std::string(28, ' ') + "これで宜しいですか？");
}

TEST_F(OverflowRecord, OtherErrorsAreRecordedWithoutARefusal) {
  const std::string script =
      std::string(kEnter11) + "key RET\ndump results\nkey RET\n" + kEnter5 + "dump accepted\n";
  HeadlessResult r = Run(script);
  EXPECT_EQ(RowOf(r, "results", 6), "結果   22");
  EXPECT_EQ(RowOf(r, "accepted", 19), std::string(28, ' ') + "これで宜しいですか？");
}

}  // namespace
}  // namespace sirvel::tests
