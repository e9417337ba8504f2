// The calculation-screen colour screen: twelve items, item 12 a text colour code 0 to 13, the
// model of a calculator's input screen, and record 2 written only on "Y".
#include "tests/settings/settings_fixture.h"

namespace sirvel::settings {
namespace {

using tests::CfgBytes;

// Item k sits on text row k + 3, so items 1 to 12 fill rows 4 to 15. std::stoi skips leading
// blanks and throws if the three cells hold no number, which also fails the test.
int ShownValue(const Shot& s, int k) {
  return std::stoi(s.At(k + 3, 73, 3));
}
// The selected item is the one whose label has colour code 12; 0 means none. The check is
// non-fatal, so with two marked the test fails but the scan goes on and the last one is returned.
int SelectedItem(const Shot& s) {
  int found = 0;
  for (int k = 1; k <= 12; ++k) {
    if (s.Colour(k + 3, 58) == 12) {
      EXPECT_EQ(found, 0) << "two items selected";
      found = k;
    }
  }
  return found;
}
// The colour code of the three sample figures (they must agree).
int SampleCode(const Shot& s) {
  // A mismatch is recorded without stopping the test, and the first figure's colour is returned.
  EXPECT_EQ(s.Colour(6, 39), s.Colour(8, 43));
  EXPECT_EQ(s.Colour(6, 39), s.Colour(10, 47));
  return s.Colour(6, 39);
}

// Indexed by k - 1. Items 1 to 11 are palette values loaded into attributes 1 to 11; item 12 is
// itself the attribute the sample figures are drawn in, hence its smaller range.
const int kDefaults[12] = {56, 19, 1, 42, 2, 63, 0, 24, 8, 17, 35, 7};

using CalcColourTest = SettingsRun;

TEST_F(CalcColourTest, WithoutAFileShowsTheBuiltInColoursAndSavingWritesOnlyRecordTwo) {
  HeadlessResult r = Play("type 2\ndump screen\nkey ESC\ndump prompt\ntype Y\ntype 0\n");
  const Shot& s = At("screen");
  EXPECT_EQ(s.Row(1), "   計算画面色カスタマイズ");
  for (int k = 1; k <= 12; ++k) EXPECT_EQ(ShownValue(s, k), kDefaults[k - 1]) << k;
  EXPECT_EQ(s.At(4, 57, 15), " 画 面 背景 色 ");
  EXPECT_EQ(s.At(15, 57, 15), " 数値表示 文字 ");
  EXPECT_EQ(SelectedItem(s), 1);
  EXPECT_EQ(SampleCode(s), 7);
  EXPECT_EQ(s.At(6, 39, 12), "１２３４５６");
  EXPECT_EQ(s.At(8, 43, 8), "７．８９");
  EXPECT_EQ(s.At(10, 47, 4), "１２");
  for (int a = 1; a <= 11; ++a) EXPECT_EQ(s.g.Palette(a), kDefaults[a - 1]) << a;
  // Attributes that no item sets: pairs of attribute and palette value.
  const int fixed[5][2] = {{0, 0}, {12, 54}, {13, 57}, {14, 3}, {15, 21}};
  for (const auto& f : fixed) EXPECT_EQ(s.g.Palette(f[0]), f[1]) << f[0];
  EXPECT_EQ(s.At(17, 61, 16), "↑↓ and ＋－　 ");
  EXPECT_EQ(s.At(23, 61, 12), "終了:ESC kye");
  const std::string& text = r.dumps.at("screen");
  for (const char* line :
       {"fg=2 bg=11 億千百十万千百十一", "fg=3 bg=4 確    定:RET", "fg=3 bg=4 外部Pro3:f.3"}) {
    EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
  }
  EXPECT_EQ(s.g.Dot(300, 200), 11);  // the inner window
  EXPECT_EQ(s.g.Dot(300, 250), 8);   // the confirmation window
  EXPECT_EQ(s.g.Dot(500, 100), 15);  // behind the items

  const Shot& p = At("prompt");
  EXPECT_EQ(p.Row(17), "");
  EXPECT_EQ(p.At(22, 56, 21), "設定を登録しますか？ ");
  EXPECT_EQ(p.At(23, 56, 12), "  　 Ｙ／Ｎ ");
  CfgBytes expected;
  // Record 2 cannot start a file, so with no file before it the save also leaves a record 1 that
  // holds no settings.
  expected.Touch(1).At(2, 0, "SC  ");
  // Each value takes three bytes after the four-byte tag: a place for the sign, then the digits,
  // blank-filled on the right. Item 12 therefore starts at 4 + 3 * 11 = 37.
  const char* fields[12] = {" 56", " 19", " 1 ", " 42", " 2 ", " 63",
                            " 0 ", " 24", " 8 ", " 17", " 35", " 7 "};
  for (int k = 0; k < 12; ++k) expected.At(2, 4 + 3 * k, fields[k]);
  EXPECT_EQ(Config(), expected.bytes());
}

TEST_F(CalcColourTest, ItemTwelveRunsFromZeroToThirteenAndTheOthersToSixtyThree) {
  // UP from item 1 wraps to item 12. Six steps take it from 7 to 13, the seventh to 0, and "-"
  // goes back to 13. DOWN then wraps to item 1.
  Play(std::string("type 2\n") +
       "key UP\ndump twelfth\n"
       "type +\ntype +\ntype +\ntype +\ntype +\ntype +\ndump at13\n"
       "type +\ndump wrapped\ntype -\ndump back13\n"
       "key DOWN\ndump first\n" +
       Repeat("type +\n", 8) +
       "dump first_wrapped\ntype -\ndump first_back\n"
       "key ESC\ntype N\ntype 0\n");
  EXPECT_EQ(SelectedItem(At("twelfth")), 12);
  EXPECT_EQ(At("twelfth").Colour(15, 73), 6);
  EXPECT_EQ(ShownValue(At("at13"), 12), 13);
  EXPECT_EQ(SampleCode(At("at13")), 13);
  EXPECT_EQ(ShownValue(At("wrapped"), 12), 0);
  EXPECT_EQ(SampleCode(At("wrapped")), 0);
  EXPECT_EQ(ShownValue(At("back13"), 12), 13);
  EXPECT_EQ(SelectedItem(At("first")), 1);
  EXPECT_EQ(ShownValue(At("first_wrapped"), 1), 0);  // 56 + 8 wraps past 63
  EXPECT_EQ(At("first_wrapped").g.Palette(1), 0);
  EXPECT_EQ(ShownValue(At("first_back"), 1), 63);
  EXPECT_EQ(At("first_back").g.Palette(1), 63);
  EXPECT_FALSE(ConfigExists());
}

TEST_F(CalcColourTest, HomeRestoresTheBuiltInValuesAndSelectsItemOne) {
  const std::string before = ForeignConfig();
  WriteConfig(before);
  // Four DOWNs reach item 5 and two steps make it 4. After Home the next "+" must change item 1
  // from 56 to 57 and leave item 5 at its built-in 2.
  Play(
      "type 2\nkey DOWN\nkey DOWN\nkey DOWN\nkey DOWN\ntype +\ntype +\nkey HOME\ndump home\n"
      "type +\ndump plus\nkey ESC\ntype N\ntype 0\n");
  for (int k = 1; k <= 12; ++k) EXPECT_EQ(ShownValue(At("home"), k), kDefaults[k - 1]) << k;
  EXPECT_EQ(SelectedItem(At("home")), 1);
  EXPECT_EQ(ShownValue(At("plus"), 1), 57);
  EXPECT_EQ(ShownValue(At("plus"), 5), 2);
  EXPECT_EQ(Config(), before);
}

TEST_F(CalcColourTest, ReadsRecordTwoBringsStrayValuesIntoRangeAndRewritesOnlyIt) {
  std::string before = ForeignConfig();
  CfgBytes r2;
  r2.At(1, 0, "SC  ");
  // Three fields are out of range: 70 and -1 for items 1 and 2, and 20 for item 12, which would be
  // valid for the other items.
  const char* fields[12] = {" 70", "-1 ", " 3 ", " 4 ", " 5 ", " 6 ",
                            " 7 ", " 8 ", " 9 ", " 10", " 11", " 20"};
  for (int k = 0; k < 12; ++k) r2.At(1, 4 + 3 * k, fields[k]);
  before = WithRecord(before, 2, r2.bytes());
  WriteConfig(before);
  // UP selects item 12, already cut to 13, so one "+" wraps it to 0. The lower-case "y" has to
  // save as well.
  Play("type 2\ndump screen\nkey UP\ntype +\ndump stepped\nkey ESC\ntype y\ntype 0\n");
  const int shown[12] = {63, 0, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13};
  for (int k = 1; k <= 12; ++k) EXPECT_EQ(ShownValue(At("screen"), k), shown[k - 1]) << k;
  EXPECT_EQ(SampleCode(At("screen")), 13);
  EXPECT_EQ(At("screen").g.Palette(1), 63);
  EXPECT_EQ(ShownValue(At("stepped"), 12), 0);
  CfgBytes after;
  after.At(1, 0, "SC  ");
  // The corrected values are saved, not the stray ones: 70 becomes 63 and -1 becomes 0, though
  // neither item was stepped.
  const char* saved[12] = {" 63", " 0 ", " 3 ", " 4 ", " 5 ", " 6 ",
                           " 7 ", " 8 ", " 9 ", " 10", " 11", " 0 "};
  for (int k = 0; k < 12; ++k) after.At(1, 4 + 3 * k, saved[k]);
  EXPECT_EQ(Config(), WithRecord(before, 2, after.bytes()));
}

}  // namespace
}  // namespace sirvel::settings
