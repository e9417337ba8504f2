// The line editor: key scripts and what they leave in the field, where the cursor stands while
// a key is awaited, and the screen afterwards.
#include <string>
#include <vector>

#include "kit/gen.h"
#include "tests/kit/kit_fixture.h"

namespace sirvel::kit {
namespace {

// Types the script one key at a time. Each key is fed on the second poll of a pass, when the
// editor has placed the cursor and waits, so the cursor seen then is the one the key acts at.
class KeyScript : public FrontEnd {
 public:
  explicit KeyScript(std::vector<Text> keys) : keys_(std::move(keys)) {}
  void Poll(Machine& machine, PollReason reason) override {
    if (reason != PollReason::kKey) return;
    if (!waiting_) {
      waiting_ = true;
      return;
    }
    waiting_ = false;
    if (next_ == keys_.size()) throw ShutdownRequest{};  // a script without a leaving key
    const TextGrid& t = machine.text();
    columns.push_back(t.CursorCol());
    insert_shape.push_back(t.CursorShown() && t.CursorFirstScan() == 13);
    machine.keyboard().Push(keys_[next_++]);
  }
  std::vector<int> columns;        // the cursor's column at each key
  std::vector<bool> insert_shape;  // shown with the insert-mode shape

 private:
  std::vector<Text> keys_;
  size_t next_ = 0;
  bool waiting_ = false;
};

Text Ext(int code) {
  return keys::Extended(code);
}
const Text kRet(1, keys::code::kRet);
const Text kBs(1, keys::code::kBs);
const Text kLeft = Ext(keys::code::kLeft), kRight = Ext(keys::code::kRight), kHome = Ext(keys::code::kHome),
           kEnd = Ext(keys::code::kEnd), kDel = Ext(keys::code::kDel), kIns = Ext(keys::code::kIns);

// Keys from text: each character one key (UTF-8 in, Shift-JIS keys out).
std::vector<Text> Typed(const std::string& utf8) {
  std::vector<Text> keys;
  const Text t = Utf8ToSjis(utf8);
  for (int i = 1; i <= CharCount(t); ++i) keys.push_back(CharMid(t, i, 1));
  return keys;
}

std::vector<Text> operator+(std::vector<Text> a, const std::vector<Text>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

constexpr int kRow = 5, kCol = 11;

class EditLineTest : public KitTest {
 protected:
  struct Outcome {
    std::string text;  // UTF-8
    Text key;
    std::vector<int> offsets;  // the cursor's offset in the field at each key
  };
  Outcome Edit(int width, const std::string& initial, int mode, std::vector<Text> keys) {
    KeyScript script(std::move(keys));
    Start(true, &script);
    rt().SetCursor(kRow, kCol);
    Gen gen(rt());
    Outcome out;
    const Text result = gen.EditLine(Utf8ToSjis(initial), width, out.key, mode);
    out.text = SjisToUtf8(result);
    for (int c : script.columns) out.offsets.push_back(c - kCol);
    insert_shape_ = script.insert_shape;
    return out;
  }
  std::vector<bool> insert_shape_;
};

TEST_F(EditLineTest, KeyScripts) {
  struct Case {
    const char* what;
    int width;
    const char* initial;
    int mode;
    std::vector<Text> keys;
    const char* result;
    std::vector<int> offsets;  // empty: not checked
  };
  const Case cases[] = {
      {"typing past the end keeps replacing the last cell",
       8,
       "",
       0,
       Typed("ABCDEFGXYZ") + std::vector<Text>{kRet},
       "ABCDEFGZ",
       {0, 1, 2, 3, 4, 5, 6, 7, 7, 7, 7}},
      {"End on a full field stands on its last cell; Del deletes it",
       8,
       "ABCDEFGH",
       0,
       {kEnd, kDel, kRet},
       "ABCDEFG",
       {0, 7, 7}},
      {"BS on the last cell deletes the character before it",
       8,
       "ABCDEFGH",
       0,
       {kEnd, kBs, kRet},
       "ABCDEFH",
       {0, 7, 6}},
      {"Right stops on the last cell",
       8,
       "ABCDEFGH",
       0,
       {kEnd, kRight, kRight, kRet},
       "ABCDEFGH",
       {0, 7, 7, 7}},
      {"End on a full field ending in a double-byte character stands on it",
       8,
       "ABCDEFあ",
       0,
       {kEnd, kDel, kRet},
       "ABCDEF",
       {0, 6, 6}},
      {"BS at the first cell deletes the first character and stays",
       8,
       "ABC",
       0,
       {kBs, Typed("X")[0], kRet},
       "XBC",
       {0, 0, 1}},
      {"End goes behind the text", 8, "AB", 0, {kEnd, Typed("C")[0], kRet}, "ABC", {0, 2, 3}},
      {"Home goes to the first cell",
       8,
       "ABC",
       0,
       {kEnd, kHome, Typed("X")[0], kRet},
       "XABC",
       {0, 3, 0, 1}},
      {"insert pushes the last character out",
       8,
       "ABCDEFGH",
       0,
       {Typed("X")[0], kRet},
       "XABCDEFG",
       {}},
      {"Ins switches to overwrite and back",
       8,
       "ABC",
       0,
       {kIns, Typed("X")[0], kIns, Typed("Y")[0], kRet},
       "XYBC",
       {}},
      {"Del in the middle closes the gap", 8, "ABCD", 0, {kRight, kDel, kRet}, "ACD", {0, 1, 1}},
      {"Left stops at the first cell",
       8,
       "AB",
       0,
       {kLeft, kLeft, Typed("X")[0], kRet},
       "XAB",
       {0, 0, 0, 1}},
      {"Right on a double-byte character moves two cells",
       10,
       "あいう",
       0,
       {kRight, Typed("X")[0], kRet},
       "あXいう",
       {0, 2, 3}},
      {"Left onto a right half goes on to its left half",
       10,
       "あいう",
       0,
       {kEnd, kLeft, Typed("X")[0], kRet},
       "あいXう",
       {0, 6, 4, 5}},
      {"BS over a double-byte character", 10, "あいう", 0, {kEnd, kBs, kRet}, "あい", {0, 6, 4}},
      {"a double-byte character advances two cells",
       8,
       "",
       0,
       Typed("あA") + std::vector<Text>{kRet},
       "あA",
       {0, 2, 3}},
      {"overwrite puts a double-byte character in place of one byte",
       8,
       "ABC",
       0,
       {kIns, Typed("あ")[0], kRet},
       "あBC",
       {}},
      {"a double-byte character never straddles the field's end", 4, "ABCあ", 0, {kRet}, "ABC", {}},
      {"typed double-byte characters past the end replace the last one",
       8,
       "",
       1,
       Typed("abcdef") + std::vector<Text>{kRet},
       "ａｂｃｆ",
       {0, 2, 4, 6, 6, 6, 6}},
      {"mode 1 turns half width into full width",
       8,
       "",
       1,
       Typed("a1") + std::vector<Text>{kRet},
       "ａ１",
       {}},
      {"mode 1 drops what has no full-width form",
       8,
       "",
       1,
       {Text(1, '\x7F'), Typed("ａ")[0], kRet},
       "ａ",
       {}},
      {"mode -2 turns full width into half width",
       8,
       "",
       -2,
       Typed("ａＢ") + std::vector<Text>{kRet},
       "aB",
       {}},
      {"mode -1 drops what has no half-width form",
       8,
       "",
       -1,
       Typed("あa") + std::vector<Text>{kRet},
       "a",
       {}},
      {"keys below blank and unknown keys are ignored",
       8,
       "A",
       0,
       {Text(1, '\t'), Ext(keys::code::kF1), kRet},
       "A",
       {0, 0, 0}},
  };
  for (const Case& c : cases) {
    const Outcome out = Edit(c.width, c.initial, c.mode, c.keys);
    EXPECT_EQ(out.text, c.result) << c.what;
    EXPECT_EQ(out.key, kRet) << c.what;
    if (!c.offsets.empty()) {
      EXPECT_EQ(out.offsets, c.offsets) << c.what;
    }
  }
}

TEST_F(EditLineTest, EachLeavingKeyEndsTheEditAndIsHandedBack) {
  for (const Text& leaving : {Ext(keys::code::kRollUp), Ext(keys::code::kRollDown), Ext(keys::code::kUp),
                              Ext(keys::code::kDown), kRet, Text(1, keys::code::kEsc)}) {
    const Outcome out = Edit(8, "ABC", 0, {Typed("X")[0], leaving});
    EXPECT_EQ(out.key, leaving);
    EXPECT_EQ(out.text, "XABC");
  }
}

TEST_F(EditLineTest, TheCursorShapeShowsTheMode) {
  Edit(8, "", 0, {kIns, kIns, kRet});
  EXPECT_EQ(insert_shape_, (std::vector<bool>{true, false, true}));
}

TEST_F(EditLineTest, LeavingRedrawsTheFieldInColour7AndHidesTheCursor) {
  Edit(6, "AB", 0, {kEnd, Typed("あ")[0], kRet});
  const TextGrid& t = machine().text();
  EXPECT_EQ(t.RowUtf8(kRow).substr(kCol - 1, 7), "ABあ  ");
  for (int col = kCol; col < kCol + 6; ++col) EXPECT_EQ(t.Cell(kRow, col).colour, 7) << col;
  EXPECT_FALSE(t.CursorShown());
}

TEST_F(EditLineTest, WhileEditingTheFieldIsShownInColour3) {
  // The script ends without a leaving key: the field stays as drawn for the edit.
  EXPECT_THROW(Edit(4, "AB", 0, {}), ShutdownRequest);
  const TextGrid& t = machine().text();
  EXPECT_EQ(t.Cell(kRow, kCol).colour, 3);
  EXPECT_EQ(t.Cell(kRow, kCol + 3).colour, 3);
  EXPECT_EQ(t.Cell(kRow, kCol + 4).colour, 7);  // nothing beyond the field
}

TEST_F(EditLineTest, TheModeSwitchesTheJapaneseInputAtTheStart) {
  struct Case {
    int mode;
    bool before, after;
  };
  const Case cases[] = {{0, true, true},  {0, false, false}, {1, true, false},  {2, false, true},
                        {5, false, true}, {-1, false, true}, {-2, true, false}, {-3, true, false}};
  for (const Case& c : cases) {
    KeyScript script({kRet});
    Start(true, &script);
    machine().SetKanjiInput(c.before);
    rt().SetCursor(1, 1);
    Gen gen(rt());
    Text key;
    gen.EditLine("", 8, key, c.mode);
    EXPECT_EQ(machine().kanji_input(), c.after) << c.mode;
  }
}

TEST_F(EditLineTest, AFieldThatWouldPassColumn80RaisesError5) {
  KeyScript script({kRet});
  Start(true, &script);
  Gen gen(rt());
  Text key;
  rt().SetCursor(1, 75);
  try {
    gen.EditLine("", 6, key, 0);
    FAIL() << "no error raised";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.number(), 5);
  }
  rt().SetCursor(1, 75);
  EXPECT_EQ(gen.EditLine("AB", 5, key, 0), "AB");
}

}  // namespace
}  // namespace sirvel::kit
