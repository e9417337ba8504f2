// The headless front end: scripts fed at the program's polls, dumps as PNG and text.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/headless/headless_front_end.h"
#include "platform/runtime.h"
#include "tests/support/temp_dir.h"

namespace sirvel {
namespace {

using tests::TempDir;

// A small program with a panel, a Japanese caption and a key loop that echoes what it gets:
// keys as text on row 10, clicks as "click X,Y" on row 11.
class EchoProgram : public Program {
 public:
  explicit EchoProgram(Runtime& rt) : rt_(rt) {}
  void Run() override {
    rt_.SetScreenMode(0, 2, 0, 0);
    rt_.SetPalette(1, 24);
    rt_.SetPalette(8, 63);
    rt_.LineDraw(0, 19, 639, 399, 1, LineKind::kFilled);
    rt_.LineDraw(170, 199, 424, 271, 8, LineKind::kOutline);
    // The caption starts in column 3, so row 1 of a dump begins with two blanks before the text.
    rt_.SetCursor(1, 3);
    rt_.SetColor(6);
    rt_.PrintStrEnd(SJ("ローン返済（元利均等毎月返済）の計算"));
    rt_.SetCursor(10, 1);
    bool was_down = false;
    for (;;) {
      // ReadKey does not hold the loop up: with no key waiting it gives an empty text, and the
      // loop still goes on to poll the mouse.
      const Text k = rt_.ReadKey();
      MouseDriver& mouse = rt_.machine().mouse();
      rt_.machine().Poll(PollReason::kMouse);
      // Only the change from up to down counts. Without was_down a button held over several passes
      // would print its click again on each of them.
      if (mouse.left && !was_down) {
        // Printing the click moves the cursor to row 11, so the column reached on row 10 is kept
        // and put back. The next key then continues the echo where it stopped.
        const int col = rt_.CursorCol();
        rt_.SetCursor(11, 1);
        rt_.PrintStr("click " + std::to_string(mouse.x) + "," + std::to_string(mouse.y));
        rt_.SetCursor(10, col);
      }
      was_down = mouse.left;
      if (k.empty()) continue;
      if (k == Text(1, 27)) rt_.EndProgram();
      if (k ==
          keys::Extended(keys::code::kHome)) {  // shows or hides the text cursor where it stands
        rt_.machine().text().SetCursorShown(!rt_.machine().text().CursorShown());
      } else if (k[0] == 0) {
        // A key without a character arrives as a zero followed by its code, so F1 is echoed as
        // <59> and ROLLUP as <81>. The empty text has to be ruled out before k[0] is looked at.
        rt_.PrintStr("<" + std::to_string(static_cast<int>(k[1])) + ">");
      } else {
        rt_.PrintStr(k);
      }
    }
  }

 private:
  Runtime& rt_;
};

// Reads a key and the mouse in turn and echoes keys on row 10. A press is marked "down" on
// row 11; the program then waits for the release reading the mouse only, as a button of the
// suite's screens does, and marks "up".
class HoldProgram : public Program {
 public:
  explicit HoldProgram(Runtime& rt) : rt_(rt) {}
  void Run() override {
    MouseDriver& mouse = rt_.machine().mouse();
    for (;;) {
      const Text k = rt_.ReadKey();
      rt_.machine().Poll(PollReason::kMouse);
      if (mouse.LeftReported()) {
        Mark("down");
        // The state is polled before it is tested, since it can only change at a poll. No key is
        // read in here, so keys fed during the hold stay in the buffer, and without a release the
        // loop does not end.
        do {
          rt_.machine().Poll(PollReason::kMouse);
        } while (mouse.LeftReported());
        Mark("up");
      }
      if (k.empty()) continue;
      if (k == Text(1, 27)) rt_.EndProgram();
      // Marks and echoed keys share one text cursor, so each row keeps its own next column. Taking
      // it from CursorCol after printing allows for echoes of different widths: "<59>" takes four
      // columns, "y" one.
      rt_.SetCursor(10, echo_col_);
      rt_.PrintStr(k[0] == 0 ? "<" + std::to_string(static_cast<int>(k[1])) + ">" : k);
      echo_col_ = rt_.CursorCol();
    }
  }

 private:
  // The blank keeps successive marks apart: "down " fills columns 1 to 5 and "up " starts in
  // column 6. The tests expect "down" and "down up", as a dump's row does not show the blank at
  // its end.
  void Mark(const std::string& what) {
    rt_.SetCursor(11, mark_col_);
    rt_.PrintStr(what + " ");
    mark_col_ = rt_.CursorCol();
  }
  Runtime& rt_;
  int echo_col_ = 1, mark_col_ = 1;
};

class HeadlessTest : public testing::Test {
 protected:
  // Each program is registered under its file name and also gets a file of that name in the
  // suite's directory. A new test program needs both lines.
  HeadlessTest() {
    registry_.Add("ECHO.EXE", [](Runtime& rt) { return std::make_unique<EchoProgram>(rt); });
    registry_.Add("HOLD.EXE", [](Runtime& rt) { return std::make_unique<HoldProgram>(rt); });
    dir_.Touch("ECHO.EXE");
    dir_.Touch("HOLD.EXE");
  }
  // Runs a whole script and returns when the run is over. Tests that leave out_dir empty look at
  // the dumps in the result alone.
  HeadlessResult Play(const std::string& script, const std::string& out_dir = "",
                      const std::string& program = "ECHO.EXE") {
    HeadlessOptions o;
    o.suite_dir = dir_.path();
    o.program = program;
    o.script = script;
    o.out_dir = out_dir;
    o.programs = &registry_;
    return RunHeadless(o);
  }
  // Finds a row by the line feed, two digits and bar before it, such as "\n05|" for row 5, so that
  // digits within the screen's text are not taken for a row number. A row that is missing and a
  // row that is blank both give "".
  static std::string Row(const std::string& dump, int row) {
    const std::string tag = (row < 10 ? "0" : "") + std::to_string(row) + "|";
    const size_t at = dump.find("\n" + tag);
    if (at == std::string::npos) return "";
    const size_t start = at + 1 + tag.size();
    return dump.substr(start, dump.find('\n', start) - start);
  }
  TempDir dir_;
  ProgramRegistry registry_;
};

TEST_F(HeadlessTest, KeysAndTextAreFedInOrderAndDumpsShowTheRows) {
  HeadlessResult r = Play(
      "# a comment\n"
      "dump start\n"
      "type 12a\n"
      "key F1\n"
      "key ROLLUP\n"
      "\n"
      "dump typed\n"
      "key ESC\n");
  // Checked first, so that a script that failed to parse shows its own message instead of a series
  // of wrong rows.
  ASSERT_TRUE(r.script_ok) << r.script_error;
  EXPECT_EQ(r.outcome.kind, RunOutcome::Kind::kEnded);
  EXPECT_EQ(Row(r.dumps["start"], 1), "  ローン返済（元利均等毎月返済）の計算");
  EXPECT_EQ(Row(r.dumps["start"], 10), "");
  EXPECT_EQ(Row(r.dumps["typed"], 10), "12a<59><81>");
  // The script asks for no dump of this name: the front end adds it when the run is over.
  EXPECT_TRUE(r.dumps.count("end"));
}

TEST_F(HeadlessTest, AClickHoldsTheButtonOverAPollOfTheMouse) {
  HeadlessResult r = Play("click 100 200\ntype x\ndump clicked\n");
  EXPECT_EQ(Row(r.dumps["clicked"], 11), "click 100,200");
  // The x in the first column also shows that the click put the cursor back on row 10.
  EXPECT_EQ(Row(r.dumps["clicked"], 10), "x");
  EXPECT_EQ(r.outcome.kind, RunOutcome::Kind::kShutdown);  // the script ended first
}

TEST_F(HeadlessTest, JapaneseTextIsTypedOnlyWhileJapaneseInputIsOn) {
  HeadlessResult r = Play("type a日b\ndump typed\n");
  EXPECT_EQ(Row(r.dumps["typed"], 10), "ab");
}

// Japanese input starts off and each KANJI key flips it: 日 is dropped, 日本 comes through, 語 is
// dropped again. ASCII passes in both states, and the key itself echoes nothing.
TEST_F(HeadlessTest, TheKanjiKeySwitchesJapaneseInputOnAndOffForTyping) {
  HeadlessResult r = Play(
      "type a日b\nkey KANJI\ndump on\ntype c日本d\nkey KANJI\ndump off\ntype e語f\n"
      "dump typed\n");
  ASSERT_TRUE(r.script_ok) << r.script_error;
  EXPECT_EQ(Row(r.dumps["on"], 10), "ab");
  EXPECT_EQ(Row(r.dumps["off"], 10), "abc日本d");
  EXPECT_EQ(Row(r.dumps["typed"], 10), "abc日本def");
}

// The dump's cursor line and whatever follows it but the final line feed.
std::string CursorLine(const std::string& dump) {
  // Adding 1 steps over the line feed that was matched. With no cursor line, rfind gives npos and
  // the sum wraps to 0, so nearly the whole dump is returned and the comparison fails with it in
  // view.
  const size_t start = dump.rfind("\ncursor: ") + 1;
  return dump.substr(start, dump.size() - 1 - start);
}

// HOME makes EchoProgram flip the cursor's visibility without moving it. The column therefore
// follows the typed characters alone: 1 at the start, 3 after "12", 4 after "3".
TEST_F(HeadlessTest, EveryDumpEndsWithWhereTheTextCursorStandsAndWhetherItIsShown) {
  TempDir out;
  HeadlessResult r = Play(
      "dump start\ntype 12\nkey HOME\ndump shown\nkey HOME\ntype 3\n"
      "dump hidden\nkey ESC\n",
      out.path());
  EXPECT_EQ(CursorLine(r.dumps["start"]), "cursor: row 10 col 1 hidden");
  EXPECT_EQ(CursorLine(r.dumps["shown"]), "cursor: row 10 col 3 shown");
  EXPECT_EQ(CursorLine(r.dumps["hidden"]), "cursor: row 10 col 4 hidden");
  EXPECT_EQ(out.Read("shown.txt"), r.dumps["shown"]);
}

TEST_F(HeadlessTest, DumpsAndKeysComeWhileTheButtonIsHeldAndTheKeysWaitForTheProgram) {
  HeadlessResult r = Play(
      "press 100 200\ndump held\nkey F1\ntype y\ndump still_held\nrelease 100 200\n"
      "dump released\nkey ESC\n",
      "", "HOLD.EXE");
  ASSERT_TRUE(r.script_ok) << r.script_error;
  EXPECT_FALSE(r.stalled);
  EXPECT_EQ(r.outcome.kind, RunOutcome::Kind::kEnded);
  EXPECT_EQ(Row(r.dumps["held"], 11), "down");
  // The program waits for the release: the keys typed meanwhile wait in the buffer.
  EXPECT_EQ(Row(r.dumps["still_held"], 11), "down");
  EXPECT_EQ(Row(r.dumps["still_held"], 10), "");
  EXPECT_EQ(Row(r.dumps["released"], 11), "down up");
  // Both keys come out after the release, in the order they were fed.
  EXPECT_EQ(Row(r.dumps["released"], 10), "<59>y");
}

// With no release in the script, HoldProgram stays in its inner loop. The run must still come
// back, flagged as stalled and with its closing dump made.
TEST_F(HeadlessTest, AScriptThatEndsWithTheButtonHeldLeavesTheProgramWaitingAndSaysSo) {
  HeadlessResult r = Play("press 100 200\ndump held\n", "", "HOLD.EXE");
  EXPECT_TRUE(r.stalled);
  EXPECT_EQ(Row(r.dumps["held"], 11), "down");
  EXPECT_EQ(Row(r.dumps["end"], 11), "down");
}

TEST_F(HeadlessTest, BadScriptLinesAreReportedWithTheirLineNumber) {
  HeadlessResult r = Play("key RET\nkey NOPE\n");
  EXPECT_FALSE(r.script_ok);
  EXPECT_EQ(r.script_error, "script line 2: unknown key 'NOPE'");
  EXPECT_FALSE(Play("click 1\n").script_ok);
  // A dump's name becomes a file name in the output directory, so one that would lead out of it is
  // refused while parsing, even in a run that writes no files.
  EXPECT_FALSE(Play("dump ../x\n").script_ok);
}

TEST_F(HeadlessTest, AMessageQuotesAScriptLineSafelyAndCutsALongOneShort) {
  // At most 40 bytes are quoted, and the dots that mark a cut stand outside the quotes. In the
  // last case 39 + 3 = 42 bytes would pass the limit, so the whole character goes. The literal
  // after \x7f is split because a hex escape takes in every hex digit that follows, and E is one.
  const struct {
    std::string script;
    std::string message;
  } cases[] = {
      {"key \x1b[2J\n", "script line 1: unknown key '\\x1B[2J'"},
      {"\x7f"
       "ELF\xff\x01\x02 more\n",
       "script line 1: unknown event '\\x7FELF\\xFF\\x01\\x02'"},
      {std::string(50, 'x') + "\n",
       "script line 1: unknown event '" + std::string(40, 'x') + "'..."},
      // Cut between characters: 39 bytes, then a character of three.
      {std::string(39, 'x') + "ロー\n",
       "script line 1: unknown event '" + std::string(39, 'x') + "'..."},
  };
  for (const auto& c : cases) {
    HeadlessResult r = Play(c.script);
    EXPECT_FALSE(r.script_ok);
    EXPECT_EQ(r.script_error, c.message);
  }
}

// A file the front end cannot write stops the run at that dump: the ones before it stay.
TEST_F(HeadlessTest, ADumpThatCannotBeWrittenStopsTheRunAndSaysWhich) {
  TempDir out;
  // The name parses well and fails only when the file is made: with ".png" it is 304 bytes, more
  // than common file systems allow for one name.
  const std::string long_name(300, 'n');
  HeadlessResult r = Play("dump first\ndump " + long_name + "\ntype x\ndump after\n", out.path());
  EXPECT_EQ(r.output_error,
            "cannot write the dump " + out.path() + "/" + long_name + ".png: File name too long");
  EXPECT_TRUE(r.dumps.count("first"));
  EXPECT_FALSE(r.dumps.count("after"));
  EXPECT_FALSE(r.dumps.count("end"));
  EXPECT_EQ(r.outcome.kind, RunOutcome::Kind::kShutdown);
  EXPECT_TRUE(std::filesystem::exists(out.path() + "/first.png"));
  // The outcome is still written after the stop and repeats the same error text.
  EXPECT_NE(out.Read("outcome.txt").find("stopped: " + r.output_error + "\n"), std::string::npos);
}

TEST_F(HeadlessTest, AScriptIsReadAndParsedBeforeTheDumpsDirectoryIsMade) {
  TempDir parent;
  const std::string out = parent.path() + "/dumps";
  parent.Touch("bad.script", "key NOPE\n");
  // The options are filled in by hand because Play passes the script as text, while this run has
  // to read it from a file. The second run reuses them with only the script changed.
  HeadlessOptions o;
  o.suite_dir = dir_.path();
  o.program = "ECHO.EXE";
  o.script_file = parent.File("bad.script");
  o.out_dir = out;
  o.programs = &registry_;
  EXPECT_FALSE(RunHeadless(o).script_ok);
  EXPECT_FALSE(std::filesystem::exists(out));
  parent.Touch("good.script", "key ESC\n");
  o.script_file = parent.File("good.script");
  HeadlessResult r = RunHeadless(o);
  EXPECT_TRUE(r.script_ok) << r.script_error;
  EXPECT_EQ(r.out_error, "");
  EXPECT_TRUE(std::filesystem::exists(out + "/end.png"));
}

TEST_F(HeadlessTest, DumpsAreWrittenAsPngAndTextBesideThePrinterAndOutcome) {
  TempDir out;
  HeadlessResult r = Play("dump start\nkey ESC\n", out.path());
  for (const char* f :
       {"start.png", "start.txt", "end.png", "end.txt", "printer.txt", "outcome.txt"}) {
    EXPECT_TRUE(std::filesystem::exists(out.path() + "/" + f)) << f;
  }
  // A PNG file starts with one byte that is no ASCII, then the letters PNG, hence the offset of 1.
  EXPECT_EQ(out.Read("start.png").substr(1, 3), "PNG");
  EXPECT_NE(out.Read("outcome.txt").find("outcome ended"), std::string::npos);
  // Keep a copy of the screen for a person to look at.
  const char* keep = std::getenv("SIRVEL_KEEP_DUMPS");
  // Unset and empty both mean no copy. The directory named must exist, as copy_file throws when it
  // cannot write.
  if (keep && *keep) {
    std::filesystem::copy_file(out.path() + "/start.png", std::string(keep) + "/headless-echo.png",
                               std::filesystem::copy_options::overwrite_existing);
  }
}

}  // namespace
}  // namespace sirvel
