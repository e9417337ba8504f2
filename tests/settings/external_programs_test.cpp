// The external programs screen: four commands and their labels, the refusal of a command
// without a label, the end prompt, and record 3 written only on "Y".
#include "tests/settings/settings_fixture.h"

namespace sirvel::settings {
namespace {

using tests::CfgBytes;

const char kNotRegistered[] = "未 登 録";
const char kEndPrompt[] = "登録終了（Y key），修正（N key），終了（ESC key）";
// RET through the fields of entries without a command.
const char kSkip[] = "key RET\n";

// Record 3 with the given commands and labels (blank-padded to 30 and 10).
std::string Record3(const std::array<std::string, 4>& commands,
                    const std::array<std::string, 4>& labels) {
  CfgBytes r;
  r.At(1, 0, "OU  ");
  for (int n = 0; n < 4; ++n) {
    std::string c = SJ(commands[n]), l = SJ(labels[n]);
    c.resize(30, ' ');
    l.resize(10, ' ');
    r.At(1, 4 + 40 * n, c).At(1, 34 + 40 * n, l);
  }
  return r.bytes();
}

using ExternalProgramsTest = SettingsRun;

TEST_F(ExternalProgramsTest, WithoutAFileEveryEntryIsUnregisteredAndTheFirstWriteCreatesRecord3) {
  HeadlessResult r = Play(std::string("type 3\ndump screen\n") +
                          "type calc.sh\nkey RET\ndump label\ntype Calc\nkey RET\n" +
                          Repeat(kSkip, 3) + "dump prompt\ntype Y\ntype 0\n");
  const Shot& s = At("screen");
  EXPECT_EQ(s.Row(1), " 外 部 プ ロ グ ラ ム 設 定      SIRVEL2 Ver2.0");
  EXPECT_EQ(s.Colour(1, 34), 2);
  for (int n = 1; n <= 4; ++n) {
    EXPECT_EQ(s.At(7 + 2 * n, 69, 8), kNotRegistered) << n;
    EXPECT_EQ(s.Colour(7 + 2 * n, 69), 5) << n;
  }
  // The cursor waits on the first command as a full block.
  EXPECT_EQ(s.t.CursorRow(), 9);
  EXPECT_EQ(s.t.CursorCol(), 26);
  EXPECT_TRUE(s.t.CursorShown());
  const std::string& text = r.dumps.at("screen");
  for (const char* line :
       {"(27,128) fg=3 bg=4 Ｆ・１設定ファイル名", "(27,224) fg=3 bg=4 Ｆ・４設定ファイル名",
        "(464,160) fg=3 bg=4 登 録 名"}) {
    EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
  }
  EXPECT_EQ(s.g.Dot(20, 110), 1);   // the panel
  EXPECT_EQ(s.g.Dot(300, 135), 0);  // a field stays dark inside
  // A command typed: the label field is cleared and waits for the label.
  const Shot& label = At("label");
  EXPECT_EQ(label.At(9, 69, 8), "        ");
  EXPECT_EQ(label.t.CursorCol(), 69);
  EXPECT_EQ(At("prompt").At(22, 30, 49), kEndPrompt);
  EXPECT_EQ(r.beeps, 0);
  CfgBytes expected;
  expected.Touch(2);
  EXPECT_EQ(Config(), expected.bytes() + Record3({"calc.sh", "", "", ""}, {"Calc", "", "", ""}));
}

TEST_F(ExternalProgramsTest, AJapaneseLabelIsTypedWithTheUsersKanjiKeyAndSavedInShiftJis) {
  // Japanese input is off until the user's key switches it on: the first word is lost.
  Play(std::string("type 3\ntype calc.sh\nkey RET\ntype 計算\nkey KANJI\ndump on\n") +
       "type 外部１\nkey KANJI\ndump off\nkey RET\n" + Repeat(kSkip, 3) + "type Y\ntype 0\n");
  EXPECT_TRUE(At("on").kanji_input);
  EXPECT_EQ(At("on").At(9, 69, 8), "        ");
  EXPECT_FALSE(At("off").kanji_input);
  EXPECT_EQ(At("off").At(9, 69, 8), "外部１  ");
  const std::string label = RecordOf(Config(), 3).substr(34, 10);
  EXPECT_EQ(label, std::string("\x8a\x4f"  // 外
                               "\x95\x94"  // 部
                               "\x82\x50"  // １
                               "    "));
}

TEST_F(ExternalProgramsTest, ACommandWithoutALabelIsRefusedUntilOneIsTyped) {
  HeadlessResult r = Play(std::string("type 3\ntype edit\nkey RET\nkey RET\ndump refused\n") +
                          "key RET\ndump again\ntype ABCDEFGHIJ\nkey RET\ndump accepted\n" +
                          Repeat(kSkip, 3) + "type Y\ntype 0\n");
  const Shot& refused = At("refused");
  EXPECT_EQ(refused.beeps, 2);
  EXPECT_EQ(refused.Row(20), "              プログラム名を登録してください。");
  EXPECT_EQ(refused.Colour(20, 15), 6);
  EXPECT_EQ(refused.t.CursorRow(), 9);
  EXPECT_EQ(refused.t.CursorCol(), 69);
  EXPECT_EQ(At("again").beeps, 4);
  // The message goes when a label is taken; typing stops at the label's eight cells.
  EXPECT_EQ(At("accepted").Row(20), "");
  EXPECT_EQ(r.beeps, 4);
  EXPECT_EQ(RecordOf(Config(), 3),
            RecordOf(Record3({"edit", "", "", ""}, {"ABCDEFGJ", "", "", ""}), 1));
}

TEST_F(ExternalProgramsTest, ClearingACommandDropsItsLabelAndOnlyRecord3IsRewritten) {
  std::string before = ForeignConfig();
  before =
      WithRecord(before, 3, Record3({"first", "second --opt", "", ""}, {"One", "Two", "", ""}));
  WriteConfig(before);
  Play(std::string("type 3\ndump screen\n") + "key RET\nkey RET\n" +  // entry 1 kept as it is
       Repeat("key DEL\n", 12) + "key RET\ndump cleared\n" + Repeat(kSkip, 2) +
       "type N\ndump again\n" + Repeat(kSkip, 2) + Repeat(kSkip, 3) +
       "dump prompt\ntype Y\ntype 0\n");
  const Shot& s = At("screen");
  EXPECT_EQ(s.At(9, 26, 30), "first                         ");
  EXPECT_EQ(s.At(9, 69, 10), "One       ");
  EXPECT_EQ(s.At(11, 26, 12), "second --opt");
  const Shot& cleared = At("cleared");
  EXPECT_EQ(cleared.At(11, 69, 8), kNotRegistered);
  EXPECT_EQ(cleared.At(11, 26, 30), std::string(30, ' '));
  // "N" walks the fields again from the first command, with the texts as they stand.
  const Shot& again = At("again");
  EXPECT_EQ(again.t.CursorRow(), 9);
  EXPECT_EQ(again.t.CursorCol(), 26);
  EXPECT_EQ(again.At(9, 26, 5), "first");
  EXPECT_EQ(At("prompt").At(22, 30, 49), kEndPrompt);
  EXPECT_EQ(Config(), WithRecord(before, 3, Record3({"first", "", "", ""}, {"One", "", "", ""})));
}

TEST_F(ExternalProgramsTest, HomeEmptiesTheEntriesOnScreenOnlyAndEscWritesNothing) {
  std::string before = ForeignConfig();
  before = WithRecord(
      before, 3,
      Record3({"a-long-command-of-thirty-bytes", "", "", "last"}, {"12345678", "", "", "L"}));
  WriteConfig(before);
  Play(std::string("type 3\n") + Repeat(kSkip, 5) + "key RET\n" + "key HOME\ndump home\n" +
       Repeat(kSkip, 4) + "dump prompt\nkey ESC\ntype 0\n");
  const Shot& home = At("home");
  for (int n = 1; n <= 4; ++n) {
    EXPECT_EQ(home.At(7 + 2 * n, 26, 30), std::string(30, ' ')) << n;
    EXPECT_EQ(home.At(7 + 2 * n, 69, 10), std::string(kNotRegistered) + "  ") << n;
  }
  EXPECT_EQ(At("prompt").At(22, 30, 49), kEndPrompt);
  EXPECT_EQ(Config(), before);
}

}  // namespace
}  // namespace sirvel::settings
