// The program grouping screen and its save: pages, cells, counts, the over-ten refusal, the
// duplicate check, and records 4 to 32 written byte for byte.
#include "tests/settings/settings_fixture.h"

namespace sirvel::settings {
namespace {

using tests::CfgBytes;

// The eight counts of row 23 (groups A to F, Z, total).
std::vector<int> Counts(const Shot& s) {
  std::vector<int> c;
  for (int k = 1; k <= 8; ++k) c.push_back(std::stoi(s.At(23, 7 * k + 17, 3)));
  return c;
}
std::string Letter(const Shot& s, int row) {
  return s.At(2 * row + 4, 67, 1);
}
std::string Number(const Shot& s, int row) {
  return s.At(2 * row + 4, 74, 1);
}
// The highlighted cell as (row, group cell?); {0, false} when none.
std::pair<int, bool> Highlighted(const Shot& s) {
  std::pair<int, bool> found{0, false};
  for (int r = 1; r <= 8; ++r) {
    const int y = 78 + 32 * (r - 1);
    if (s.g.Dot(530, y) == 3) found = {r, true};
    if (s.g.Dot(585, y) == 3) found = {r, false};
  }
  return found;
}

const char kPrompt[] = "設定を登録しますか？  　 Ｙ／Ｎ ";
const char kOverTen[] = "グループ数が10を超過";

// Sets the group cell of the cursor's row: Space and the letter.
std::string SetGroup(char letter) {
  return std::string("key SPACE\ntype ") + letter + "\n";
}
// The file after saving the built-in grouping over `before`: records 4 to 32 rewritten.
std::string WithDefaultGrouping(std::string before) {
  const std::string defaults = tests::DefaultConfigFile();
  for (int n = 4; n <= 32; ++n) before = WithRecord(before, n, RecordOf(defaults, n));
  return before;
}

using ProgramGroupsTest = SettingsRun;

TEST_F(ProgramGroupsTest, WithoutAFileShowsTheBuiltInGroupingOnThreePages) {
  HeadlessResult r = Play(
      "type 4\ndump page1\nkey DOWN\nkey DOWN\nkey DOWN\ndump row2_number\n"
      "key ROLLDOWN\ndump page2\nkey ROLLDOWN\ndump page3\n"
      "key UP\ndump up_wrap\nkey DOWN\ndump down_wrap\n"
      "key ROLLDOWN\ndump page1_again\nkey ROLLUP\ndump page3_again\n"
      "key ESC\ndump prompt\ntype N\ndump menu\ntype 0\n");
  const Shot& p1 = At("page1");
  EXPECT_EQ(p1.Row(1), "   ﾌﾟﾛｸﾞﾗﾑ ｸﾞﾙｰﾋﾟﾝｸﾞ設定　       SIRVEL2 Ver2.0");
  EXPECT_EQ(Counts(p1), (std::vector<int>{8, 3, 10, 0, 0, 0, 0, 21}));
  EXPECT_EQ(p1.Row(23),
            "    <Grupes Files>    A  8   B  3   C 10   D  0   E  0   F  0   Z  0  計 21");
  for (int row = 1; row <= 8; ++row) {
    EXPECT_EQ(Letter(p1, row), "A") << row;
    EXPECT_EQ(Number(p1, row), std::to_string(row)) << row;
    EXPECT_EQ(p1.Colour(2 * row + 4, 67), 2);
  }
  EXPECT_EQ(p1.At(6, 4, 39), " ﾛｰﾝ（元利均等毎月返済）の計算         ");
  EXPECT_EQ(p1.At(6, 51, 9), "SV101.EXE");
  EXPECT_EQ(p1.Colour(6, 51), 3);
  EXPECT_EQ(Highlighted(p1), std::make_pair(1, true));
  EXPECT_NE(r.dumps.at("page1").find("(40,55) fg=3 bg=2  Groppage 1/3"), std::string::npos);
  EXPECT_EQ(p1.g.Dot(100, 200), 1);  // the list panel
  EXPECT_EQ(p1.g.Dot(530, 90), 0);   // inside a cell
  EXPECT_EQ(p1.g.Dot(100, 360), 5);  // the status bar
  EXPECT_EQ(Highlighted(At("row2_number")), std::make_pair(2, false));

  // A page change puts the cursor on the first group cell and leaves no other outline.
  const Shot& p2 = At("page2");
  EXPECT_EQ(Highlighted(p2), std::make_pair(1, true));
  EXPECT_NE(p2.g.Dot(585, 110), 3);
  EXPECT_EQ(p2.At(6, 51, 9), "SV121.EXE");
  EXPECT_EQ(Letter(p2, 3), "B");
  EXPECT_EQ(Letter(p2, 4), "C");
  const Shot& p3 = At("page3");
  EXPECT_EQ(p3.At(6, 51, 9), "SV206.EXE");
  EXPECT_EQ(p3.At(14, 51, 9), "SV210.EXE");
  EXPECT_EQ(Number(p3, 5), "E");
  EXPECT_EQ(p3.Row(16), "");  // rows 6 to 8 unused
  EXPECT_EQ(p3.g.Dot(530, 250), 1);
  EXPECT_EQ(Highlighted(At("up_wrap")), std::make_pair(5, false));
  EXPECT_EQ(Highlighted(At("down_wrap")), std::make_pair(1, true));
  const Shot& back = At("page1_again");
  EXPECT_EQ(back.At(6, 51, 9), "SV101.EXE");
  EXPECT_EQ(back.g.Dot(530, 250), 0);  // the cells of rows 6 to 8 dark again
  EXPECT_EQ(At("page3_again").At(6, 51, 9), "SV206.EXE");

  const Shot& prompt = At("prompt");
  EXPECT_EQ(prompt.At(3, 40, 32), kPrompt);
  EXPECT_EQ(prompt.Colour(3, 40), kColourPrompt);
  EXPECT_EQ(At("menu").Row(1), "    環  　境  　設  　定");
  EXPECT_FALSE(ConfigExists());
}

TEST_F(ProgramGroupsTest, AnEleventhProgramInAGroupIsRefusedAndZIsAlwaysTaken) {
  HeadlessResult r = Play("type 4\n" + SetGroup('A') + "dump same\n" + SetGroup('C') +
                          "dump refused\ntype a\ntype Z\ndump to_z\n"
                          "key DOWN\nkey SPACE\ntype 0\ntype e\ndump waiting\ntype 9\n"
                          "dump numbered\nkey ESC\ntype N\ntype 0\n");
  EXPECT_EQ(Counts(At("same")), (std::vector<int>{8, 3, 10, 0, 0, 0, 0, 21}));
  EXPECT_EQ(At("same").beeps, 0);
  const Shot& refused = At("refused");
  EXPECT_EQ(refused.beeps, 2);
  EXPECT_EQ(refused.At(3, 60, 20), kOverTen);
  EXPECT_EQ(refused.Colour(3, 60), kColourError);
  EXPECT_EQ(Letter(refused, 1), "C");
  EXPECT_EQ(refused.Colour(6, 67), kColourPrompt);  // waiting for another letter
  const Shot& to_z = At("to_z");
  EXPECT_EQ(Letter(to_z, 1), "Z");
  EXPECT_EQ(to_z.Colour(6, 67), 2);
  EXPECT_EQ(to_z.Row(3), "");
  EXPECT_EQ(Counts(to_z), (std::vector<int>{7, 3, 10, 0, 0, 0, 1, 21}));
  // "0" and a small "e" are no numbers.
  EXPECT_EQ(Number(At("waiting"), 1), "1");
  EXPECT_EQ(At("waiting").Colour(6, 74), kColourPrompt);
  EXPECT_EQ(Number(At("numbered"), 1), "9");
  EXPECT_EQ(Highlighted(At("numbered")), std::make_pair(1, false));
  EXPECT_EQ(r.beeps, 2);
  EXPECT_FALSE(ConfigExists());
}

TEST_F(ProgramGroupsTest, ADuplicateNumberIsRefusedUntilItIsRenumbered) {
  // Program 10 (page 2, row 2) takes number 3, which program 11 of group B already has.
  HeadlessResult r = Play(
      "type 4\nkey ROLLDOWN\nkey DOWN\nkey DOWN\nkey DOWN\nkey SPACE\ntype 3\n"
      "key ESC\ntype Y\ndump refused\n"
      "key SPACE\ntype 2\ndump renumbered\nkey ESC\ntype Y\ndump menu\ntype 0\n");
  const Shot& refused = At("refused");
  EXPECT_EQ(refused.beeps, 2);
  EXPECT_EQ(refused.At(3, 40, 30), "Ｂｸﾞﾙｰﾌﾟに重複番号があります。");
  EXPECT_EQ(refused.Colour(3, 40), kColourError);
  EXPECT_EQ(Highlighted(refused), std::make_pair(2, false));  // cursor and page unchanged
  EXPECT_EQ(refused.At(8, 51, 9), "SV122.EXE");
  EXPECT_EQ(At("renumbered").Row(3), "");
  EXPECT_EQ(At("menu").Row(1), "    環  　境  　設  　定");
  CfgBytes blank;
  blank.Touch(3);
  EXPECT_EQ(Config(), WithDefaultGrouping(blank.bytes()));
}

TEST_F(ProgramGroupsTest, TheBuiltInGroupingSavesRecords4To32AndNothingElse) {
  const std::string before = ForeignConfig();
  WriteConfig(before);
  Play("type 4\nkey ESC\ntype y\ntype 0\n");
  EXPECT_EQ(Config(), WithDefaultGrouping(before));
}

TEST_F(ProgramGroupsTest, AGroupNumberedNineAndTenListsThemInItsFirstTwoSlots) {
  // Programs 1 and 2 go to group D as numbers 9 and E; group A keeps programs 3 to 8.
  Play("type 4\n" + SetGroup('D') + "key DOWN\nkey SPACE\ntype 9\nkey DOWN\n" + SetGroup('D') +
       "key DOWN\nkey SPACE\ntype E\ndump moved\nkey ESC\ntype Y\ntype 0\n");
  EXPECT_EQ(Counts(At("moved")), (std::vector<int>{6, 3, 10, 2, 0, 0, 0, 21}));
  const std::string f = Config();
  const auto& titles = tests::CatalogueTitles();
  auto title = [&](int p) { return tests::Exactly(titles[p - 1], 39); };
  const std::string empty = tests::kSampleEmptySlot;
  CfgBytes d;  // group D: records 13, 14, 15 and 25
  d.At(1, 0, "PR1  ").At(1, 5, " 13").At(1, 8, " 2 ").At(1, 11, title(1)).At(1, 50, title(2));
  d.At(2, 0, "PR2  ").At(2, 5, " 14");
  for (int i = 0; i < 4; ++i) d.At(2, 11 + 39 * i, empty);
  d.At(3, 0, "PR3  ").At(3, 5, " 15");
  for (int i = 0; i < 4; ++i) d.At(3, 11 + 39 * i, empty);
  d.At(4, 0, "PRF1  25SV101.EXE SV102.EXE ");
  EXPECT_EQ(RecordOf(f, 13), RecordOf(d.bytes(), 1));
  EXPECT_EQ(RecordOf(f, 14), RecordOf(d.bytes(), 2));
  EXPECT_EQ(RecordOf(f, 15), RecordOf(d.bytes(), 3));
  EXPECT_EQ(RecordOf(f, 25), RecordOf(d.bytes(), 4));
  CfgBytes a;  // group A: programs 3 to 8 packed into slots 1 to 6
  a.At(1, 0, "PR1  ").At(1, 5, " 4 ").At(1, 8, " 6 ").At(1, 11, title(3)).At(1, 50, title(4));
  a.At(2, 0, "PRF1  22SV103.EXE SV104.EXE SV105.EXE SV111.EXE SV112.EXE SV113.EXE ");
  EXPECT_EQ(RecordOf(f, 4), RecordOf(a.bytes(), 1));
  EXPECT_EQ(RecordOf(f, 22), RecordOf(a.bytes(), 2));
  CfgBytes rest;
  rest.At(1, 0, "PRC1  6  3  10 2  0  0  0  21")
      .At(2, 0, "PRC1 DDAAAAAABBBCCCC")
      .At(3, 0, "PRN1 9E345678123123");
  EXPECT_EQ(RecordOf(f, 28), RecordOf(rest.bytes(), 1));
  EXPECT_EQ(RecordOf(f, 29), RecordOf(rest.bytes(), 2));
  EXPECT_EQ(RecordOf(f, 31).substr(0, 20), "PRN1 9E3456781231234");
}

TEST_F(ProgramGroupsTest, EveryProgramInZWritesSixEmptyGroups) {
  std::string script = "type 4\n";
  for (int page = 1; page <= 3; ++page) {
    for (int row = 1; row <= (page == 3 ? 5 : 8); ++row)
      script += SetGroup('Z') + "key DOWN\nkey DOWN\n";
    script += "key ROLLDOWN\n";
  }
  Play(script + "dump all_z\nkey ESC\ntype Y\ntype 0\n");
  EXPECT_EQ(Counts(At("all_z")), (std::vector<int>{0, 0, 0, 0, 0, 0, 21, 21}));
  const std::string f = Config();
  const std::string empty = tests::kSampleEmptySlot;
  for (int g = 1; g <= 6; ++g) {
    const int m = 3 * g + 1;
    EXPECT_EQ(RecordOf(f, m).substr(8, 3 + 2 * 39), " 0 " + empty + empty) << g;
    EXPECT_EQ(RecordOf(f, 21 + g).substr(8), std::string(248, ' ')) << g;
  }
  EXPECT_EQ(RecordOf(f, 28).substr(0, 29), "PRC1  0  0  0  0  0  0  21 21");
  EXPECT_EQ(RecordOf(f, 29).substr(0, 20), "PRC1 ZZZZZZZZZZZZZZZ");
  EXPECT_EQ(RecordOf(f, 30).substr(0, 13), "PRC2 ZZZZZZ  ");
  EXPECT_EQ(RecordOf(f, 32).substr(0, 13), "PRN2 56789E  ");
}

// A stored grouping of its own: program 1 in no group.
std::string OwnGrouping() {
  std::string f = ForeignConfig();
  CfgBytes r;
  r.At(1, 0, "PRC1  7  3  10 0  0  0  1  21").At(2, 0, "PRC1 ZAAAAAAABBBCCCC");
  f = WithRecord(f, 28, RecordOf(r.bytes(), 1));
  return WithRecord(f, 29, RecordOf(r.bytes(), 2));
}

TEST_F(ProgramGroupsTest, ReadsTheStoredGroupingAndHomeOrF10WriteNothing) {
  const std::string before = OwnGrouping();
  WriteConfig(before);
  Play(
      "type 4\ndump stored\nkey HOME\ndump home\nkey ESC\ntype N\n"
      "type 4\n" +
      SetGroup('B') + "key F10\n");
  EXPECT_EQ(Letter(At("stored"), 1), "Z");
  EXPECT_EQ(Counts(At("stored")), (std::vector<int>{7, 3, 10, 0, 0, 0, 1, 21}));
  EXPECT_EQ(Letter(At("home"), 1), "A");
  EXPECT_EQ(Counts(At("home")), (std::vector<int>{8, 3, 10, 0, 0, 0, 0, 21}));
  EXPECT_EQ(Config(), before);
}

// Records 28 to 32 that were never written or whose total is no count of the catalogue: the
// screen starts from the built-in grouping instead, so that saving never empties the menu's
// groups.
TEST_F(ProgramGroupsTest, UnusableStoredGroupingsGiveWayToTheBuiltInOne) {
  struct Case {
    const char* what;
    int record;
    const char* text;  // placed at the start of the record; nullptr: records 4 to 33 blank
  };
  const Case cases[] = {
      {"records 28 to 32 never written", 0, nullptr},
      {"a total of 0", 28, "PRC1  8  3  10 0  0  0  0  0 "},
      {"a total beyond the catalogue", 28, "PRC1  8  3  10 0  0  0  0  22"},
      {"a total beyond the tables", 28, "PRC1  8  3  10 0  0  0  0  99"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string before = tests::DefaultConfigFile();
    if (c.text) {
      before = WithRecord(before, c.record, c.text);
    } else {
      before.resize(3 * tests::kCfgRecord);  // only the colours and external programs
    }
    WriteConfig(before);
    shots_.clear();
    Play("type 4\ndump opened\nkey ESC\ntype Y\ntype 0\n");
    EXPECT_EQ(Counts(At("opened")), (std::vector<int>{8, 3, 10, 0, 0, 0, 0, 21}));
    EXPECT_EQ(Letter(At("opened"), 8), "A");
    std::string expected = WithDefaultGrouping(before);
    if (!c.text) expected.resize(32 * tests::kCfgRecord);
    EXPECT_EQ(Config(), expected);
  }
}

// A stored grouping with cells that are no letter or no number: the screen shows every cell as
// read (a byte that cannot be shown as a blank), counts such a program in no group, and a save
// writes the cells back as shown, with the counts worked out from them.
TEST_F(ProgramGroupsTest, StoredGroupingsWithOddCellsAreKeptAsRead) {
  const std::string group_a_files = "PRF1  22SV101.EXE SV102.EXE SV103.EXE SV104.EXE SV105.EXE ";
  struct Case {
    const char* what;
    int record;
    std::string text;  // placed at the start of the record
    int page, row;     // the odd cell
    bool number_cell;
    std::string shown;
    std::vector<int> counts;
    std::string saved_28;     // record 28 as saved (its first 29 bytes)
    std::string saved_cells;  // record `record` as saved (blank: as it was)
    int files_record;         // a group's file record after the save, its first bytes
    std::string files;
  };
  const Case cases[] = {
      {"a letter that is no group",
       29,
       "PRC1 AAAAAAAQBBBCCCC",
       1,
       8,
       false,
       "Q",
       {7, 3, 10, 0, 0, 0, 0, 21},
       "PRC1  7  3  10 0  0  0  0  21",
       "",
       22,
       group_a_files + "SV111.EXE SV112.EXE           "},
      {"a small letter",
       29,
       "PRC1 AAaAAAAABBBCCCC",
       1,
       3,
       false,
       "a",
       {7, 3, 10, 0, 0, 0, 0, 21},
       "PRC1  7  3  10 0  0  0  0  21",
       "",
       22,
       "PRF1  22SV101.EXE SV102.EXE SV104.EXE SV105.EXE SV111.EXE SV112.EXE SV113.EXE     "},
      {"a control byte for a letter",
       29,
       std::string("PRC1 AAAAAAAA\x01") + "BBCCCC",
       2,
       1,
       false,
       " ",
       {8, 2, 10, 0, 0, 0, 0, 21},
       "PRC1  8  2  10 0  0  0  0  21",
       "PRC1 AAAAAAAA BBCCCC",
       23,
       "PRF1  23SV122.EXE SV123.EXE           "},
      {"a number that is no place",
       32,
       "PRN2 5678 E  ",
       3,
       4,
       true,
       " ",
       {8, 3, 9, 0, 0, 0, 0, 21},
       "PRC1  8  3  9  0  0  0  0  21",
       "",
       24,
       "PRF1  24SV201.EXE SV202.EXE SV203.EXE SV204.EXE SV205.EXE SV206.EXE SV207.EXE "
       "SV208.EXE SV210.EXE           "},
      {"a lead byte for a number",
       31,
       "PRN1 1234\x82"
       "6781231234",
       1,
       5,
       true,
       " ",
       {7, 3, 10, 0, 0, 0, 0, 21},
       "PRC1  7  3  10 0  0  0  0  21",
       "PRN1 1234 6781231234",
       22,
       group_a_files.substr(0, 48) + "SV111.EXE SV112.EXE SV113.EXE "},
      {"counts that do not match the letters",
       28,
       "PRC1  9  2  10 0  0  0  0  21",
       1,
       1,
       false,
       "A",
       {8, 3, 10, 0, 0, 0, 0, 21},
       "PRC1  8  3  10 0  0  0  0  21",
       "",
       22,
       group_a_files + "SV111.EXE SV112.EXE SV113.EXE "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string before = WithRecord(tests::DefaultConfigFile(), c.record, c.text);
    WriteConfig(before);
    shots_.clear();
    std::string turn;
    for (int page = 1; page < c.page; ++page) turn += "key ROLLDOWN\n";
    Play("type 4\n" + turn + "dump opened\nkey ESC\ntype Y\ntype 0\n");
    const Shot& opened = At("opened");
    EXPECT_EQ(c.number_cell ? Number(opened, c.row) : Letter(opened, c.row), c.shown);
    EXPECT_EQ(Counts(opened), c.counts);
    const std::string after = Config();
    EXPECT_EQ(RecordOf(after, 28).substr(0, 29), c.saved_28);
    for (int n = 29; n <= 32; ++n) {
      const std::string expected = n == c.record && !c.saved_cells.empty()
                                       ? RecordOf(c.saved_cells, 1)
                                       : RecordOf(before, n);
      EXPECT_EQ(RecordOf(after, n), expected) << "record " << n;
    }
    EXPECT_EQ(RecordOf(after, c.files_record).substr(0, c.files.size()), c.files);
    for (int n : {1, 2, 3, 33}) EXPECT_EQ(RecordOf(after, n), RecordOf(before, n));
  }
}

// The user's own grouping with one odd letter: every other program stays where the user put
// it, and a save changes only the cells that were edited.
TEST_F(ProgramGroupsTest, AnOddLetterKeepsTheUsersGroupingAndASaveChangesOnlyTheEditedCells) {
  std::string before = OwnGrouping();                       // program 1 in Z
  before = WithRecord(before, 29, "PRC1 ZAAAAAAABBBCCCx");  // program 15: "x"
  WriteConfig(before);
  // Program 2 (page 1, row 2) goes to group D.
  Play("type 4\ndump page1\nkey ROLLDOWN\ndump page2\nkey ROLLUP\nkey DOWN\nkey DOWN\n" +
       SetGroup('D') + "dump edited\nkey ESC\ntype Y\ntype 0\n");
  const Shot& p1 = At("page1");
  EXPECT_EQ(Letter(p1, 1), "Z");
  for (int row = 2; row <= 8; ++row) EXPECT_EQ(Letter(p1, row), "A") << row;
  const Shot& p2 = At("page2");
  EXPECT_EQ(Letter(p2, 7), "x");
  EXPECT_EQ(Number(p2, 7), "4");
  EXPECT_EQ(Letter(p2, 8), "C");
  EXPECT_EQ(Counts(p1), (std::vector<int>{7, 3, 9, 0, 0, 0, 1, 21}));
  EXPECT_EQ(Counts(At("edited")), (std::vector<int>{6, 3, 9, 1, 0, 0, 1, 21}));

  const std::string after = Config();
  // The cells of records 29 to 32 (the bytes behind them are written blank).
  EXPECT_EQ(RecordOf(after, 29), RecordOf("PRC1 ZDAAAAAABBBCCCx", 1));
  for (int n = 30; n <= 32; ++n) {
    EXPECT_EQ(RecordOf(after, n).substr(0, 20), RecordOf(before, n).substr(0, 20)) << n;
  }
  EXPECT_EQ(RecordOf(after, 28).substr(0, 29), "PRC1  6  3  9  1  0  0  1  21");
  EXPECT_EQ(RecordOf(after, 22).substr(0, 68),
            "PRF1  22SV103.EXE SV104.EXE SV105.EXE SV111.EXE SV112.EXE SV113.EXE ");
  EXPECT_EQ(RecordOf(after, 25).substr(0, 28), "PRF1  25SV102.EXE           ");
  // Group C without program 15: its number 4 is left out, the others close up.
  EXPECT_EQ(RecordOf(after, 24).substr(0, 108),
            "PRF1  24SV201.EXE SV202.EXE SV203.EXE SV205.EXE SV206.EXE SV207.EXE SV208.EXE "
            "SV209.EXE SV210.EXE           ");
  for (int n : {1, 2, 3, 33}) EXPECT_EQ(RecordOf(after, n), RecordOf(before, n)) << n;
}

// Eleven programs stored in one group: another program can still be moved anywhere, and only
// the overfull group refuses one more.
TEST_F(ProgramGroupsTest, AnOverfullStoredGroupRefusesOnlyItself) {
  WriteConfig(WithRecord(tests::DefaultConfigFile(), 29, "PRC1 AAAAAAAAAAACCCC"));
  HeadlessResult r = Play(
      "type 4\ndump opened\nkey ROLLDOWN\nkey DOWN\nkey DOWN\nkey DOWN\n"
      "key DOWN\nkey DOWN\nkey DOWN\n" +
      SetGroup('B') + "dump moved\nkey ROLLUP\n" + SetGroup('A') +
      "dump refused\ntype E\ndump to_e\nkey ESC\ntype N\ntype 0\n");
  EXPECT_EQ(Counts(At("opened")), (std::vector<int>{11, 0, 10, 0, 0, 0, 0, 21}));
  EXPECT_EQ(Counts(At("moved")), (std::vector<int>{11, 1, 9, 0, 0, 0, 0, 21}));
  EXPECT_EQ(At("moved").beeps, 0);
  EXPECT_EQ(At("refused").At(3, 60, 20), kOverTen);
  EXPECT_EQ(Counts(At("to_e")), (std::vector<int>{10, 1, 9, 0, 1, 0, 0, 21}));
  EXPECT_EQ(r.beeps, 2);
}

// A number typed for a program whose number could not be read lets it count in its group.
TEST_F(ProgramGroupsTest, NumberingAProgramWithoutANumberCountsItInItsGroup) {
  WriteConfig(WithRecord(tests::DefaultConfigFile(), 32, "PRN2 5678 E  "));
  Play(
      "type 4\nkey ROLLDOWN\nkey ROLLDOWN\nkey DOWN\nkey DOWN\nkey DOWN\nkey DOWN\n"
      "key DOWN\nkey DOWN\nkey DOWN\ndump before\nkey SPACE\ntype 9\ndump numbered\n"
      "key ESC\ntype Y\ntype 0\n");
  EXPECT_EQ(Number(At("before"), 4), " ");
  EXPECT_EQ(Counts(At("before")), (std::vector<int>{8, 3, 9, 0, 0, 0, 0, 21}));
  EXPECT_EQ(Number(At("numbered"), 4), "9");
  EXPECT_EQ(Counts(At("numbered")), (std::vector<int>{8, 3, 10, 0, 0, 0, 0, 21}));
  EXPECT_EQ(Config(), tests::DefaultConfigFile());
}

}  // namespace
}  // namespace sirvel::settings
