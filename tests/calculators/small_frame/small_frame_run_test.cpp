// The small frame's fields, key reader and bar, run through the simple and compound interest
// calculator, the frame's reference member.
#include <gtest/gtest.h>

#include "tests/calculators/small_frame/small_run.h"

namespace sirvel::tests {
namespace {

class SmallFrameRun : public SmallRun {
 protected:
  bool CursorShownAt(const std::string& dump, int row, int col) {
    const TextGrid& t = At(dump).t;
    return t.CursorShown() && t.CursorRow() == row && t.CursorCol() == col;
  }
};

TEST_F(SmallFrameRun, StrayClicksInTheFields) {
  const std::string script = Click(600, 200) +  // the field is empty: the cursor stays
                             "dump empty_click\n"
                             "type 12\n" +
                             Click(600, 200) +  // after two digits nothing visible changes
                             "dump digits_click\n"
                             "type 3\n"
                             "dump third\n";
  Run("SV201.EXE", script);
  EXPECT_TRUE(CursorShownAt("empty_click", 6, 50));
  EXPECT_EQ(Row("empty_click", 19), "");
  EXPECT_FALSE(At("digits_click").t.CursorShown());
  EXPECT_EQ(Row("digits_click", 6), Blanks(47) + "１２");
  EXPECT_EQ(Row("third", 6), Blanks(45) + "１２３");
}

TEST_F(SmallFrameRun, MessagesStayUntilTheNextKey) {
  const std::string script =
      "type 1\nkey RET\n"
      "type 250\nkey RET\n"  // above 200 %
      "dump rate_refused\n"
      "type 2.\n"
      "dump rate_again\n"
      "type .\n"  // a second point
      "dump second_point\n"
      "key SPACE\ntype 5\nkey RET\n"  // the point replaced: 25 %
      "type 000\n"                    // period 0
      "dump period_zero\n"
      "type 7\nkey RET\n"
      "dump confirm\n";
  Run("SV201.EXE", script);
  EXPECT_EQ(Row("rate_refused", 19), Blanks(39) + "利率が２００％超過です。");
  EXPECT_EQ(Row("rate_refused", 8), "");
  EXPECT_EQ(Row("rate_again", 19), "");
  EXPECT_EQ(Row("rate_again", 8), Blanks(47) + "２．");
  EXPECT_EQ(Row("second_point", 19), Blanks(39) + "数字を入れて下さい。");
  EXPECT_EQ(Row("period_zero", 19), Blanks(19) + "期間を入力して下さい。");
  // The digits typed before stay on the screen until new ones overwrite them.
  EXPECT_EQ(Row("period_zero", 10), Blanks(45) + "０００");
  EXPECT_EQ(Row("confirm", 15), Blanks(23) + "年 利 率＝       25.000（％）");
  EXPECT_EQ(Row("confirm", 16), Blanks(23) + "預け期間＝            7（年）");
}

TEST_F(SmallFrameRun, ABlankExternalProgramFromTheRateFieldResumesIt) {
  const std::string script =
      "type 1234\nkey RET\n"
      "type 3.\n"
      "key F4\n"  // nothing registered: the blank command runs and the calculator restarts
      "dump resumed\n"
      "type 5\nkey RET\ntype 2\nkey RET\n"
      "dump confirm\n";
  HeadlessResult r = Run("SV201.EXE", script);
  // " 1234" has five characters and ends on the units cell.
  EXPECT_EQ(Row("resumed", 6), Blanks(41) + "　１２３４");
  EXPECT_EQ(Row("resumed", 8), Blanks(47) + "３．");
  EXPECT_EQ(Row("resumed", 19), "");
  EXPECT_EQ(Row("confirm", 14), Blanks(23) + "元  　金＝        1,234（円）");
  EXPECT_EQ(Row("confirm", 15), Blanks(23) + "年 利 率＝        3.500（％）");
  EXPECT_EQ(r.beeps, 0);
}

TEST_F(SmallFrameRun, EscapeFromTheRateFieldGoesToTheMenu) {
  HeadlessResult r = Run("SV201.EXE", "type 5\nkey RET\ntype 1\nkey ESC\n");
  EXPECT_EQ(r.programs_started, (std::vector<std::string>{"SV201.EXE", "SIRVEL2.EXE"}));
}

TEST_F(SmallFrameRun, FunctionTenEndsTheProgramFromAnyScreen) {
  for (const char* script : {"type 5\nkey F10\n",  // a field
                             "type 1\nkey RET\ntype 1\nkey RET\ntype 1\nkey RET\nkey RET\n"
                             "key F10\n",  // the results
                             "type 1\nkey RET\ntype 1\nkey RET\ntype 1\nkey RET\nkey RET\n"
                             "key F6\nkey F10\n"}) {  // the printer prompt
    HeadlessResult r = Run("SV201.EXE", script);
    EXPECT_EQ(r.outcome.kind, RunOutcome::Kind::kEnded) << script;
    EXPECT_EQ(r.programs_started, std::vector<std::string>{"SV201.EXE"}) << script;
  }
}

TEST_F(SmallFrameRun, TheConfirmationIgnoresEverythingButYesAndNo) {
  const std::string script =
      "type 1\nkey RET\ntype 1\nkey RET\ntype 1\nkey RET\n"
      "key ESC\nkey F10\ntype 7\n"
      "dump still_asking\n"
      "key RET\n"
      "dump results\n";
  HeadlessResult r = Run("SV201.EXE", script);
  EXPECT_EQ(Row("still_asking", 19), Blanks(28) + "これで宜しいですか？");
  EXPECT_EQ(Row("results", 3), "     元  　金＝            1（円）");
}

TEST_F(SmallFrameRun, TheButtonBarsOfTheThreeScreens) {
  const std::string script =
      "dump input\n"
      "type 1\nkey RET\ntype 1\nkey RET\ntype 1\nkey RET\nkey RET\n"
      "dump results\n"
      "key F6\n"
      "dump prompt\n";
  HeadlessResult r = Run("SV201.EXE", script);
  const std::string input = r.dumps.at("input");
  for (const char* label : {"(48,336) fg=3 bg=4 確    定:RET", "(160,336) fg=3 bg=4 一字訂正:Spc",
                            "(272,336) fg=3 bg=4 訂    正:BS.", "(384,336) fg=3 bg=4 メニュー:ESC",
                            "(496,336) fg=3 bg=4 終    了:f10", "(48,358) fg=3 bg=4         :f.1",
                            "(384,358) fg=3 bg=4         :f.4"}) {
    EXPECT_NE(input.find(label), std::string::npos) << label;
  }
  const std::string results = r.dumps.at("results");
  EXPECT_NE(results.find("(48,336) fg=3 bg=4 再 計 算:RET"), std::string::npos);
  EXPECT_NE(results.find("(160,336) fg=3 bg=4 印    刷:f.6"), std::string::npos);
  EXPECT_EQ(results.find("(272,336)"), std::string::npos);
  const std::string prompt = r.dumps.at("prompt");
  EXPECT_NE(prompt.find("(48,336) fg=3 bg=4 印刷実行:RET"), std::string::npos);
  EXPECT_NE(prompt.find("(160,336) fg=3 bg=4 印刷中止:Spc"), std::string::npos);
  EXPECT_EQ(prompt.find(":f.1"), std::string::npos);
  // No frame where the results and the printer prompt have no button; frames elsewhere.
  EXPECT_EQ(At("results").g.Dot(271, 335), 1);
  EXPECT_EQ(At("results").g.Dot(159, 335), 5);
  EXPECT_EQ(At("prompt").g.Dot(47, 357), 1);
  EXPECT_EQ(At("input").g.Dot(271, 335), 5);
}

}  // namespace
}  // namespace sirvel::tests
