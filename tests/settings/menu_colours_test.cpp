// The menu colour screen: the eight menu colours with the model of the menu, stepping and
// wrapping, Home, and record 1 written only on "Y".
#include "tests/settings/settings_fixture.h"

namespace sirvel::settings {
namespace {

using tests::CfgBytes;

// Item k's place on the text screen and the column of its value.
int ItemRow(int k) {
  // Two columns of four share rows 19 to 22: item 4 is at 18 + 4 = 22, and item 5 starts again at
  // 14 + 5 = 19.
  return k <= 4 ? 18 + k : 14 + k;
}
int ItemCol(int k) {
  return k <= 4 ? 16 : 41;
}
// Gives column 32 for items 1 to 4 and 57 for items 5 to 8.
int ValueCol(int k) {
  return ItemCol(k) + 16;
}

// The value shown for item k.
int ShownValue(const Shot& s, int k) {
  // Throws, and so fails the test, if the three cells do not begin with a number after any blanks.
  return std::stoi(s.At(ItemRow(k), ValueCol(k), 3));
}
// The item shown as selected (label in colour code 12), or 0.
int SelectedItem(const Shot& s) {
  // The colour is read one cell into the label. Two marked items fail the test without ending the
  // scan, and the later one is returned.
  int found = 0;
  for (int k = 1; k <= 8; ++k) {
    if (s.Colour(ItemRow(k), ItemCol(k) + 1) == 12) {
      EXPECT_EQ(found, 0) << "two items selected";
      found = k;
    }
  }
  return found;
}

using MenuColourTest = SettingsRun;

TEST_F(MenuColourTest, WithoutAFileShowsTheBuiltInColoursAndModelAndSavingCreatesRecordOne) {
  HeadlessResult r = Play("type 1\ndump screen\nkey ESC\ndump prompt\ntype Y\ntype 0\n");
  const Shot& s = At("screen");
  EXPECT_EQ(s.Row(1), " メニュー画面色カスタマイズ");
  const int values[8] = {24, 56, 63, 0, 27, 7, 16, 40};
  for (int k = 1; k <= 8; ++k) EXPECT_EQ(ShownValue(s, k), values[k - 1]) << k;
  EXPECT_EQ(s.At(19, 16, 14), " 画 面 背景色 ");
  EXPECT_EQ(s.At(22, 41, 14), " 窓表示文字色 ");
  EXPECT_EQ(SelectedItem(s), 1);
  EXPECT_EQ(s.Colour(19, 32), 6);  // the selected value
  EXPECT_EQ(s.Colour(20, 32), 1);  // a normal one
  // The menu's own mapping of the colours, 9 and 10 on attributes 2 and 10 with no file.
  const int palette[16] = {0, 24, 9, 56, 63, 0, 27, 7, 16, 40, 10, 54, 57, 21, 3, 7};
  for (int a = 0; a < 16; ++a) EXPECT_EQ(s.g.Palette(a), palette[a]) << a;
  const std::string& text = r.dumps.at("screen");
  // The model marks the current program by swapping colours 7 and 9, and the current group by
  // swapping 3 and 6.
  for (const char* line :
       {"(40,72) fg=7 bg=9 １: ﾛｰﾝ（元利均等毎月返済）の計算",
        "(40,96) fg=9 bg=7 ２: ﾛｰﾝ（元利均等毎期返済）の計算",
        "(40,216) fg=9 bg=7 ７: ﾛｰﾝ（ｽﾃｯﾌﾟ償還ﾎﾞｰﾅｽ併用返済）の計算",
        "(424,123) fg=3 bg=6  ﾛｰﾝ1（元利、元金均等）", "(424,149) fg=6 bg=3  ﾛｰﾝ2（アドオン返済）",
        "(424,227) fg=6 bg=3  ファイル未登録", "(444,60) fg=0 bg=3 O.K",
        "(558,60) fg=0 bg=3 End"}) {
    EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
  }
  EXPECT_EQ(s.g.Dot(5, 5), 11);  // title bar
  EXPECT_EQ(s.g.Dot(300, 5), 12);
  EXPECT_EQ(s.g.Dot(10, 240), 1);    // menu background
  EXPECT_EQ(s.g.Dot(100, 300), 13);  // behind the items
  EXPECT_EQ(s.g.Dot(424, 130), 6);   // the current group's outline
  EXPECT_EQ(s.Row(24), "          ↑↓ and ＋－　                          終了:ESC kye");

  const Shot& p = At("prompt");
  EXPECT_EQ(p.Row(24), "                        設定を登録しますか？　Ｙ／Ｎ");
  CfgBytes expected;
  // Record 1 is the first in the file, so nothing has to be filled in before it.
  tests::PlaceDefaultMenuColours(expected);
  EXPECT_EQ(Config(), expected.bytes());
}

TEST_F(MenuColourTest, ValuesWrapAtTheEndsAndTheModelChangesAtOnce) {
  // Item 4 starts at 0, so "-" shows the lower wrap and "+" the upper one. Five UPs from item 5
  // pass item 1 and end on item 8; DOWN wraps back to item 1, where two steps make 24 into 26.
  Play(
      "type 1\n"
      "key DOWN\nkey DOWN\nkey DOWN\ntype -\ndump minus\ntype +\ndump plus\n"
      "key DOWN\ndump fifth\n"
      "key UP\nkey UP\nkey UP\nkey UP\nkey UP\ndump eighth\n"
      "key DOWN\ntype +\ntype +\ndump item1\n"
      "key ESC\ntype N\ntype 0\n");
  const Shot& minus = At("minus");
  EXPECT_EQ(SelectedItem(minus), 4);
  EXPECT_EQ(ShownValue(minus, 4), 63);  // 0 - 1
  EXPECT_EQ(minus.g.Palette(5), 63);
  EXPECT_EQ(ShownValue(At("plus"), 4), 0);  // 63 + 1
  EXPECT_EQ(At("plus").g.Palette(5), 0);
  EXPECT_EQ(SelectedItem(At("fifth")), 5);   // row 19, column 41
  EXPECT_EQ(SelectedItem(At("eighth")), 8);  // up from item 1
  EXPECT_EQ(At("eighth").Colour(22, 57), 6);
  const Shot& item1 = At("item1");
  EXPECT_EQ(ShownValue(item1, 1), 26);
  EXPECT_EQ(item1.g.Palette(1), 26);
  EXPECT_EQ(item1.g.Palette(2), 9);  // not a menu colour: untouched
  EXPECT_FALSE(ConfigExists());
}

// A file with colours, titles and names of its own.
std::string OwnMenuFile() {
  // Layout of record 1: twenty bytes of text, eight three-byte values from offset 20, and from
  // offset 44 bytes that a save must carry over unchanged.
  std::string f = ForeignConfig();
  CfgBytes r1;
  r1.At(1, 0, "OLD VERSION TEXT    ")
      .At(1, 20, " 1 ")
      .At(1, 23, " 2 ")
      .At(1, 26, " 3 ")
      .At(1, 29, " 4 ")
      .At(1, 32, " 5 ")
      .At(1, 35, " 6 ")
      .At(1, 38, " 62")
      .At(1, 41, " 63")
      .At(1, 44, "reserved!!!");
  f = WithRecord(f, 1, r1.bytes());
  std::string r33 = RecordOf(f, 33);
  // The first group name follows the four-byte tag. The new text must fill all 22 bytes, or the
  // names after it would shift.
  r33.replace(4, 22, tests::Exactly("日本のグループ        ", 22));
  return WithRecord(f, 33, r33);
}

TEST_F(MenuColourTest, ReadsItsRecordsAndSavesOnlyRecordOneWithTheVersionText) {
  const std::string before = OwnMenuFile();
  WriteConfig(before);
  // The "x" at the prompt is neither yes nor no, so the prompt has to keep waiting for the "Y".
  // The single "+" takes item 1 from 1 to 2.
  HeadlessResult r = Play("type 1\ndump screen\ntype +\nkey ESC\ntype x\ntype Y\ntype 0\n");
  const Shot& s = At("screen");
  const int values[8] = {1, 2, 3, 4, 5, 6, 62, 63};
  for (int k = 1; k <= 8; ++k) EXPECT_EQ(ShownValue(s, k), values[k - 1]) << k;
  // With a file present attributes 2 and 10 are 0, not the 9 and 10 they have without one.
  EXPECT_EQ(s.g.Palette(2), 0);
  EXPECT_EQ(s.g.Palette(10), 0);
  const std::string& text = r.dumps.at("screen");
  EXPECT_NE(text.find("(424,123) fg=3 bg=6  日本のグループ"), std::string::npos) << text;
  EXPECT_NE(text.find("(40,216) fg=9 bg=7 ７: ﾛｰﾝ（元金均等毎期返済）の計算"), std::string::npos);
  CfgBytes r1;
  // Just two things differ from the record read: the version text is replaced and item 1 is now 2.
  // The other values and the reserved bytes come back as they were.
  r1.At(1, 0, "SIRVEL2 Ver2.0      ")
      .At(1, 20, " 2 ")
      .At(1, 23, " 2 ")
      .At(1, 26, " 3 ")
      .At(1, 29, " 4 ")
      .At(1, 32, " 5 ")
      .At(1, 35, " 6 ")
      .At(1, 38, " 62")
      .At(1, 41, " 63")
      .At(1, 44, "reserved!!!");
  EXPECT_EQ(Config(), WithRecord(before, 1, r1.bytes()));
}

TEST_F(MenuColourTest, HomeBringsBackTheBuiltInValuesAndNLeavesTheFileAsItWas) {
  const std::string before = OwnMenuFile();
  WriteConfig(before);
  // Home must undo the step on item 2 and select item 1 again, so the next "+" gives 24 + 1 = 25
  // there.
  HeadlessResult r = Play(
      "type 1\nkey DOWN\ntype +\nkey HOME\ndump home\ntype +\ndump plus\n"
      "key ESC\ntype N\ntype 0\n");
  const Shot& home = At("home");
  const int values[8] = {24, 56, 63, 0, 27, 7, 16, 40};
  for (int k = 1; k <= 8; ++k) EXPECT_EQ(ShownValue(home, k), values[k - 1]) << k;
  EXPECT_EQ(SelectedItem(home), 1);
  // Home brings back the whole state without a file, not just the eight values: attributes 2 and
  // 10, the group name and the program titles change too, while the file keeps its own.
  EXPECT_EQ(home.g.Palette(2), 9);
  EXPECT_EQ(home.g.Palette(10), 10);
  const std::string& text = r.dumps.at("home");
  EXPECT_NE(text.find("(424,123) fg=3 bg=6  ﾛｰﾝ1（元利、元金均等）"), std::string::npos) << text;
  EXPECT_NE(text.find("(40,216) fg=9 bg=7 ７: ﾛｰﾝ（ｽﾃｯﾌﾟ償還ﾎﾞｰﾅｽ併用返済）の計算"),
            std::string::npos);
  EXPECT_EQ(ShownValue(At("plus"), 1), 25);
  EXPECT_EQ(Config(), before);
}

TEST_F(MenuColourTest, ValuesOutsideTheRangeAreBroughtIntoItBeforeUse) {
  CfgBytes f;
  // One case of each kind: above the range, below it, and not a number. They must show as 63, 0
  // and 0.
  f.At(1, 0, "SIRVEL2 Ver2.0      ").At(1, 20, " 99").At(1, 23, "-5 ").At(1, 26, "abc");
  WriteConfig(f.bytes());
  // Stepping starts from the corrected value: item 1 goes from 63 to 0, where the raw 99 would
  // have given 100, and item 2 from 0 to 63.
  Play(
      "type 1\ndump screen\ntype +\ndump stepped\nkey DOWN\ntype -\ndump down\n"
      "key ESC\ntype Y\ntype 0\n");
  const Shot& s = At("screen");
  EXPECT_EQ(ShownValue(s, 1), 63);
  EXPECT_EQ(ShownValue(s, 2), 0);
  EXPECT_EQ(ShownValue(s, 3), 0);
  EXPECT_EQ(s.g.Palette(1), 63);
  EXPECT_EQ(ShownValue(At("stepped"), 1), 0);
  EXPECT_EQ(ShownValue(At("down"), 2), 63);
  // Items 1 to 3 as saved: " 0 ", " 63" and " 0 ". Item 3 was never stepped, yet its text is
  // replaced by the 0 it was read as.
  EXPECT_EQ(RecordOf(Config(), 1).substr(20, 9), " 0  63 0 ");
}

}  // namespace
}  // namespace sirvel::settings
