// A press held down while the menu starts a calculator, or runs the settings program and gets
// the screen back, is not a click in the program that comes next: each screen looks as it does
// when it is reached by the keys alone, until the button is let go.
#include <gtest/gtest.h>

#include "tests/calculators/small_frame/small_run.h"

namespace sirvel::tests {
namespace {

using MenuHeldPress = SmallRun;

// Polls of the program with the button still held. Without a move the pointer stays where the
// program put it; each move is fed after the program has read the mouse once more.
std::string HoldAt(int x, int y) {
  const std::string move = "move " + std::to_string(x) + " " + std::to_string(y) + "\n";
  return move + move + move;
}

constexpr char kNoDigitMessage[] = "数字を入れて下さい。";

TEST_F(MenuHeldPress, ACalculatorStartedOnThePressStartsAsFromTheKeys) {
  // A click on the selected row starts its program on the press; the calculator puts the
  // pointer on its first button (x 76, y 340), where the held button stays.
  struct Case {
    std::string to_group, program;
  } cases[] = {{"", "SV101.EXE"}, {"key RIGHT\nkey RIGHT\n", "SV201.EXE"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.program);
    const HeadlessResult by_key = Run("SIRVEL2.EXE", c.to_group + "key RET\ndump started\n");
    const HeadlessResult held =
        Run("SIRVEL2.EXE", c.to_group + "dump apart\npress 200 80\n" + HoldAt(76, 340) +
                               "dump held\nrelease 76 340\ndump released\n" + Click(76, 340) +
                               "dump clicked\n");
    EXPECT_EQ(held.programs_started, (std::vector<std::string>{"SIRVEL2.EXE", c.program}));
    const std::string& started = by_key.dumps.at("started");
    EXPECT_EQ(started.find(kNoDigitMessage), std::string::npos);
    EXPECT_EQ(held.dumps.at("held"), started);
    EXPECT_EQ(held.dumps.at("released"), started);
    // The next click is the program's own: its first button on an empty field.
    EXPECT_NE(held.dumps.at("clicked").find(kNoDigitMessage), std::string::npos);
  }
}

TEST_F(MenuHeldPress, TheSettingsProgramAndTheMenuBackFromItLetAHeldButtonBe) {
  // The settings program puts the pointer on its selected first button, the menu on its item
  // step (x 488, y 78): a press seen there would open a screen or move the selection.
  const HeadlessResult by_key =
      Run("SIRVEL2.EXE", "key INS\ndump settings\ntype 0\ndump back\nkey ESC\n");
  const std::string& settings = by_key.dumps.at("settings");
  const std::string& back = by_key.dumps.at("back");
  ASSERT_NE(settings.find("program SVCSZ1.EXE"), std::string::npos);
  ASSERT_NE(back.find("program SIRVEL2.EXE"), std::string::npos);
  struct Case {
    const char* name;
    std::string to_settings, leave_settings;
  } cases[] = {
      // Held on no button of the menu while Ins is typed, on through the settings program.
      {"held from the menu", "dump apart\npress 10 390\nkey INS\n" + HoldAt(368, 129), "type 0\n"},
      // Pressed on the settings program's selected End button, which ends it on the press.
      {"pressed to leave the settings program", "key INS\n", Click(300, 249) + "press 300 249\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const HeadlessResult held =
        Run("SIRVEL2.EXE", c.to_settings + "dump settings\n" + c.leave_settings + "dump back\n" +
                               HoldAt(488, 78) + "dump back_held\nrelease 488 78\n" +
                               "dump released\nkey ESC\n");
    EXPECT_EQ(held.outcome.kind, RunOutcome::Kind::kEnded);
    EXPECT_EQ(held.programs_started, (std::vector<std::string>{"SIRVEL2.EXE", "SVCSZ1.EXE"}));
    EXPECT_EQ(held.dumps.at("settings"), settings);
    for (const char* name : {"back", "back_held", "released"}) {
      EXPECT_EQ(held.dumps.at(name), back) << name;
    }
  }
}

}  // namespace
}  // namespace sirvel::tests
