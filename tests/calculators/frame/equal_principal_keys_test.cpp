// The equal-principal calculators' bar and input key reader: the large frame's, except that
// the cannot-repay code draws and reads the entry fields' bar.
#include "calculators/frame/equal_principal_keys.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "calculators/frame/key_legend.h"
#include "kit/mouse.h"
#include "platform/headless/headless_front_end.h"
#include "platform/headless/screen_dump.h"
#include "platform/io/keyboard.h"
#include "tests/calculators/frame/bar_labels.h"
#include "tests/support/temp_dir.h"

namespace sirvel::frame {
namespace {

const std::array<Text, 4> kBlankLabels = {Text(10, ' '), Text(10, ' '), Text(10, ' '),
                                          Text(10, ' ')};

TEST(EqualPrincipalKeyLegend, CannotRepayCodeDrawsTheFieldsBar) {
  Machine m(MachineOptions{});
  Runtime rt(m);
  kit::Graph graph(rt);
  DrawEqualPrincipalKeyLegend(rt, graph, kBlankLabels, LegendCode::kSS);
  EXPECT_THAT(
      BarLabels(m),
      testing::ElementsAre("48,336 確    定:RET", "160,336 一字訂正:Spc", "272,336 訂    正:BS.",
                           "384,336 メニュー:ESC", "496,336 終    了:f10", "48,358         :f.1",
                           "160,358         :f.2", "272,358         :f.3", "384,358         :f.4"));
}

TEST(EqualPrincipalKeyLegend, OtherCodesDrawTheFramesBar) {
  for (LegendCode code : {LegendCode::kSET, LegendCode::kSEP2, LegendCode::kLON6, LegendCode::kLON9,
                          LegendCode::kKIN}) {
    SCOPED_TRACE(testing::Message() << code);
    Machine ours(MachineOptions{}), frames(MachineOptions{});
    Runtime rt1(ours), rt2(frames);
    kit::Graph g1(rt1), g2(rt2);
    DrawEqualPrincipalKeyLegend(rt1, g1, kBlankLabels, code);
    DrawKeyLegend(rt2, g2, kBlankLabels, code);
    EXPECT_EQ(ScreenText(ours), ScreenText(frames));
  }
}

// Reads keys under one legend code until the script is used up, noting each key.
class KeyReading : public Program {
 public:
  KeyReading(Runtime& rt, LegendCode code, std::vector<Text>& got)
      : rt_(rt), code_(code), got_(got) {}
  void Run() override {
    kit::Mouse mouse(rt_);
    LargeKeyReaders readers(rt_, mouse);
    mouse.MouseReset();
    while (true) {
      const Text key = ReadEqualPrincipalInputKey(readers, code_);
      got_.push_back(key);
      if (key == keys::kEsc) return;
    }
  }

 private:
  Runtime& rt_;
  LegendCode code_;
  std::vector<Text>& got_;
};

std::vector<Text> Read(LegendCode code, const std::string& script, RunOutcome* outcome = nullptr) {
  std::vector<Text> got;
  ProgramRegistry registry;
  registry.Add("TEST.EXE",
               [&](Runtime& rt) { return std::make_unique<KeyReading>(rt, code, got); });
  tests::TempDir dir;
  dir.Touch("TEST.EXE");
  HeadlessOptions o;
  o.suite_dir = dir.path();
  o.program = "TEST.EXE";
  o.script = script;
  o.programs = &registry;
  const HeadlessResult r = RunHeadless(o);
  EXPECT_TRUE(r.script_ok) << r.script_error;
  if (outcome) *outcome = r.outcome;
  return got;
}

TEST(EqualPrincipalInputKey, CannotRepayCodeReadsTheFieldsBar) {
  // BS, f.1 and Space are buttons of the fields' bar; the last click, on the menu, ends it.
  const std::vector<Text> got =
      Read(LegendCode::kSS, "click 300 340\nclick 60 364\nclick 200 340\nclick 400 340\n");
  EXPECT_THAT(got, testing::ElementsAre(keys::kBs, keys::kF1, keys::kSpace, keys::kEsc));
}

struct ClickCase {
  LegendCode code;
  std::string script;
  std::vector<Text> keys;
};

TEST(EqualPrincipalInputKey, ClicksGiveTheKeysOfTheirBar) {
  const ClickCase cases[] = {
      // The results bar: f.6, f.7 and f.3 from their buttons.
      {LegendCode::kSET,
       "click 200 340\nclick 300 345\nclick 300 370\nkey ESC\n",
       {keys::kF6, keys::kF7, keys::kF3, keys::kEsc}},
      // Without the schedule button slot 3 gives nothing; the corner click hands back "RE".
      {LegendCode::kSE, "click 300 340\nclick 0 0\nkey ESC\n", {kStrayClick, keys::kEsc}},
      // The empty fields: no BS; a key typed is handed back as it is.
      {LegendCode::kRIRI, "click 300 340\ntype 7\nkey ESC\n", {"7", keys::kEsc}},
      // The printer prompt: Space, no external programs.
      {LegendCode::kSEP, "click 100 364\nclick 200 352\nkey ESC\n", {keys::kSpace, keys::kEsc}},
      // One row lower: y 352 to 368 is row 1, y 336 to 351 nothing.
      {LegendCode::kSEP2, "click 60 345\nclick 60 360\nkey ESC\n", {keys::kRet, keys::kEsc}},
  };
  for (const ClickCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.code);
    EXPECT_THAT(Read(c.code, c.script), testing::ElementsAreArray(c.keys));
  }
}

TEST(EqualPrincipalInputKey, TheEndButtonEndsTheProgram) {
  RunOutcome outcome;
  EXPECT_TRUE(Read(LegendCode::kSET, "click 500 340\nkey ESC\n", &outcome).empty());
  EXPECT_EQ(outcome.kind, RunOutcome::Kind::kEnded);
}

}  // namespace
}  // namespace sirvel::frame
