// The group names screen: six names, the current group's frame, Japanese input switched on
// only while a name is edited, and record 33 written on RET.
#include "tests/settings/settings_fixture.h"

namespace sirvel::settings {
namespace {

using tests::CfgBytes;

int NameRow(int g) {
  return 7 + 2 * g;
}  // g = 0 to 5
// The group whose frame is drawn in 3, or -1.
int CurrentGroup(const Shot& s) {
  int found = -1;
  for (int g = 0; g < 6; ++g) {
    if (s.g.Dot(380, 94 + 32 * g) == 3) {
      EXPECT_EQ(found, -1) << "two frames marked";
      found = g;
    }
  }
  return found;
}

const char kPrompt[] = "登録終了（RET key），修正（SPA key），終了（ESC key）";

// Record 33 with the six names (each blank-padded to 22).
std::string Record33(const std::array<std::string, 6>& names) {
  CfgBytes r;
  r.At(1, 0, "Gna ");
  for (int g = 0; g < 6; ++g) {
    std::string n = SJ(names[g]);
    n.resize(22, ' ');
    r.At(1, 4 + 22 * g, n);
  }
  return r.bytes();
}
std::array<std::string, 6> DefaultNames() {
  std::array<std::string, 6> n;
  for (int g = 0; g < 6; ++g) n[g] = tests::DefaultGroupNames()[g];
  return n;
}

using GroupNamesTest = SettingsRun;

TEST_F(GroupNamesTest, WithoutAFileShowsTheBuiltInNamesAndRetWritesThem) {
  HeadlessResult r = Play("type 5\ndump screen\nkey RET\ntype 0\n");
  const Shot& s = At("screen");
  EXPECT_EQ(s.Row(1), "  　グ ル ー プ 名 設 定         SIRVEL2 Ver2.0");
  for (int g = 0; g < 6; ++g) {
    EXPECT_EQ(s.At(NameRow(g), 38, 22), tests::DefaultGroupNames()[g]) << g;
    EXPECT_EQ(s.Colour(NameRow(g), 38), 7);
  }
  EXPECT_EQ(s.At(23, 26, 53), kPrompt);
  EXPECT_EQ(CurrentGroup(s), 0);
  EXPECT_NE(r.dumps.at("screen").find("(155,256) fg=3 bg=4   Ｆグループ"), std::string::npos);
  EXPECT_EQ(s.g.Dot(100, 100), 1);  // the panel
  EXPECT_EQ(s.g.Dot(380, 104), 0);  // inside a name field
  EXPECT_FALSE(s.kanji_input);
  CfgBytes blank;
  blank.Touch(32);
  EXPECT_EQ(Config(), blank.bytes() + Record33(DefaultNames()));
}

TEST_F(GroupNamesTest, TheCurrentGroupWrapsBothWays) {
  Play(
      "type 5\nkey UP\ndump up\nkey DOWN\ndump down\nkey DOWN\nkey DOWN\ndump third\n"
      "key ESC\ntype 0\n");
  EXPECT_EQ(CurrentGroup(At("up")), 5);
  EXPECT_EQ(CurrentGroup(At("down")), 0);
  EXPECT_EQ(CurrentGroup(At("third")), 2);
  EXPECT_FALSE(ConfigExists());
}

TEST_F(GroupNamesTest, AJapaneseNameIsTypedWithJapaneseInputOnAndOnlyRecord33Changes) {
  const std::string before = ForeignConfig();
  WriteConfig(before);
  // Group B: the old name deleted, 日本 typed through the input method, then RET to save.
  Play("type 5\nkey DOWN\nkey SPACE\ndump editing\n" + Repeat("key DEL\n", 22) +
       "type 日本\nkey RET\ndump edited\n"
       "key DOWN\nkey SPACE\n" +
       Repeat("key DEL\n", 22) +
       "key UP\ndump emptied\n"
       "key RET\ntype 0\n");
  const Shot& editing = At("editing");
  EXPECT_TRUE(editing.kanji_input);
  EXPECT_EQ(editing.t.CursorRow(), NameRow(1));
  EXPECT_EQ(editing.t.CursorCol(), 38);
  const Shot& edited = At("edited");
  EXPECT_FALSE(edited.kanji_input);
  EXPECT_EQ(edited.At(NameRow(1), 38, 22), "日本                  ");
  EXPECT_EQ(edited.At(23, 26, 53), kPrompt);
  // Japanese input goes off whichever key ends the edit.
  EXPECT_FALSE(At("emptied").kanji_input);
  std::array<std::string, 6> names = DefaultNames();
  names[1] = "日本";
  names[2] = "";
  EXPECT_EQ(Config(), WithRecord(before, 33, Record33(names)));
}

TEST_F(GroupNamesTest, HomeRestoresTheBuiltInNamesAndEscWritesNothing) {
  std::string before = ForeignConfig();
  std::array<std::string, 6> own = {"一", "二", "三", "四", "五", "六"};
  before = WithRecord(before, 33, Record33(own));
  WriteConfig(before);
  Play("type 5\ndump read\nkey DOWN\nkey HOME\ndump home\nkey ESC\ntype 0\n");
  EXPECT_EQ(At("read").At(NameRow(5), 38, 22), "六                    ");
  for (int g = 0; g < 6; ++g) {
    EXPECT_EQ(At("home").At(NameRow(g), 38, 22), tests::DefaultGroupNames()[g]) << g;
  }
  EXPECT_EQ(CurrentGroup(At("home")), 0);
  EXPECT_EQ(Config(), before);
}

TEST_F(GroupNamesTest, BytesOfADamagedNameThatCannotBeShownAreShownAndSavedAsBlanks) {
  std::string before = ForeignConfig();
  CfgBytes r33;
  r33.At(1, 0, "Gna ").At(1, 4, std::string("AB\x01\nCD\x82", 7));
  before = WithRecord(before, 33, r33.bytes());
  WriteConfig(before);
  Play("type 5\ndump read\nkey RET\ntype 0\n");
  EXPECT_EQ(At("read").At(NameRow(0), 38, 22), "AB  CD                ");
  EXPECT_EQ(At("read").Row(NameRow(0) + 1), "");  // the line feed moved nothing
  CfgBytes saved;
  saved.At(1, 0, "Gna ").At(1, 4, "AB  CD ");
  EXPECT_EQ(Config(), WithRecord(before, 33, saved.bytes()));
}

}  // namespace
}  // namespace sirvel::settings
