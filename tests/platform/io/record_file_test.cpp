#include "platform/io/record_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "platform/errors.h"
#include "tests/platform/text/raised_error.h"
#include "tests/support/temp_dir.h"

namespace sirvel {
namespace {

using tests::TempDir;

const Text kBlankRecord(256, ' ');

TEST(RecordFile, MissingFileIsCreatedEmptyAtTheCommitAndReadsBlank) {
  TempDir dir;
  RecordFile file(dir.File("SIRVEL.CFG"), 256);
  EXPECT_EQ(file.RecordCount(), 0);
  EXPECT_EQ(file.Get(1), kBlankRecord);
  EXPECT_EQ(file.Get(33), kBlankRecord);
  // Until the open is committed there is no file: a save that fails leaves none behind.
  EXPECT_FALSE(std::filesystem::exists(dir.File("SIRVEL.CFG")));
  file.Commit();
  EXPECT_TRUE(std::filesystem::exists(dir.File("SIRVEL.CFG")));
  EXPECT_EQ(dir.Read("SIRVEL.CFG"), "");
  // Reading creates nothing.
  EXPECT_EQ(file.Get(1), kBlankRecord);
  EXPECT_EQ(dir.Read("SIRVEL.CFG"), "");
}

TEST(RecordFile, WritingBehindTheEndFillsTheGapWithBlankRecords) {
  TempDir dir;
  RecordFile file(dir.File("SIRVEL.CFG"), 256);
  Text names = FieldSetLeft("Gna", 256);
  file.Put(33, names);
  file.Commit();

  std::string bytes = dir.Read("SIRVEL.CFG");
  ASSERT_EQ(bytes.size(), 33u * 256u);
  EXPECT_EQ(bytes.substr(0, 32 * 256), Text(32 * 256, ' '));  // no zero bytes in the hole
  EXPECT_EQ(bytes.substr(32 * 256), names);
  EXPECT_EQ(file.RecordCount(), 33);
  for (int n = 1; n <= 32; ++n) EXPECT_EQ(file.Get(n), kBlankRecord) << "record " << n;
  EXPECT_EQ(file.Get(33), names);
  EXPECT_EQ(file.Get(34), kBlankRecord);
}

TEST(RecordFile, OverwriteKeepsTheOtherRecordsByteForByte) {
  TempDir dir;
  Text r1 = FieldSetLeft(Text("SIRVEL2 Ver2.0") + Text(1, '\0') + "\x82\xa0\xff", 256);
  Text r2 = FieldSetLeft("SC  1  2  3", 256);
  Text r3(256, '\0');  // every byte value survives, zero bytes included
  for (int i = 0; i < 256; ++i) r3[i] = static_cast<char>(i);
  {
    RecordFile file(dir.File("SIRVEL.CFG"), 256);
    file.Put(1, r1);
    file.Put(2, r2);
    file.Put(3, r3);
    file.Put(2, "OU");
    file.Commit();
  }
  std::string bytes = dir.Read("SIRVEL.CFG");
  ASSERT_EQ(bytes.size(), 3u * 256u);
  EXPECT_EQ(bytes.substr(0, 256), r1);
  EXPECT_EQ(bytes.substr(256, 256), FieldSetLeft("OU", 256));
  EXPECT_EQ(bytes.substr(512, 256), r3);

  RecordFile reopened(dir.File("SIRVEL.CFG"), 256);
  EXPECT_EQ(reopened.RecordCount(), 3);
  EXPECT_EQ(reopened.Get(1), r1);
  EXPECT_EQ(reopened.Get(2), FieldSetLeft("OU", 256));
  EXPECT_EQ(reopened.Get(3), r3);
}

TEST(RecordFile, ExistingBytesReadAsTheyStandAndOnlyTheMissingTailIsBlank) {
  TempDir dir;
  // A foreign file: zero bytes inside record 1 and a short record 2 of three bytes.
  std::string stored = Text(100, 'A') + Text(156, '\0') + "xyz";
  dir.Touch("OLD.DAT", stored);
  RecordFile file(dir.File("OLD.DAT"), 256);
  EXPECT_EQ(file.RecordCount(), 2);
  EXPECT_EQ(file.Get(1), Text(100, 'A') + Text(156, '\0'));
  EXPECT_EQ(file.Get(2), "xyz" + Text(253, ' '));

  // Growing the file past the short record keeps its bytes and blank-fills behind them.
  file.Put(4, "END");
  file.Commit();
  std::string bytes = dir.Read("OLD.DAT");
  ASSERT_EQ(bytes.size(), 4u * 256u);
  EXPECT_EQ(bytes.substr(0, 259), stored);
  EXPECT_EQ(bytes.substr(259, 256 - 3 + 256), Text(253 + 256, ' '));
  EXPECT_EQ(file.Get(2), "xyz" + Text(253, ' '));
  EXPECT_EQ(file.Get(3), kBlankRecord);
  EXPECT_EQ(file.Get(4), FieldSetLeft("END", 256));
}

TEST(RecordFile, ImageIsCutOrBlankFilledToTheRecordLength) {
  TempDir dir;
  RecordFile file(dir.File("R.DAT"), 4);
  file.Put(1, "ABCDEFG");
  file.Put(2, "X");
  file.Commit();
  EXPECT_EQ(dir.Read("R.DAT"), "ABCDX   ");
  EXPECT_EQ(file.RecordLength(), 4);
}

TEST(RecordFile, RecordNumberBelowOneIsAnError) {
  TempDir dir;
  RecordFile file(dir.File("R.DAT"), 256);
  for (int n : {0, -1}) {
    try {
      file.Put(n, "X");
      ADD_FAILURE() << "Put(" << n << ") succeeded";
    } catch (const RuntimeError& e) {
      EXPECT_EQ(e.number(), 63);
    }
    EXPECT_THROW(file.Get(n), RuntimeError);
  }
  EXPECT_EQ(dir.Read("R.DAT"), "");
}

TEST(RecordFile, UncreatableFileIsAnError) {
  TempDir dir;
  EXPECT_THROW(RecordFile(dir.File("NODIR/SIRVEL.CFG"), 256), RuntimeError);
}

TEST(RecordFile, AReadOnlyFileIsReadButNeverWritten) {
  TempDir dir;
  const std::string stored = FieldSetLeft("SIRVEL2 Ver2.0", 256) + FieldSetLeft("SC", 256);
  dir.Touch("SIRVEL.CFG", stored);
  // No write bit for anyone: read-only for every user, a superuser included.
  ASSERT_EQ(::chmod(dir.File("SIRVEL.CFG").c_str(), 0444), 0);

  RecordFile reading(dir.File("SIRVEL.CFG"), 256, FileAccess::kRead);
  EXPECT_EQ(reading.Get(2), FieldSetLeft("SC", 256));
  EXPECT_EQ(reading.RecordCount(), 2);
  EXPECT_EQ(test::RaisedError([&] { reading.Put(1, "X"); }), kErrPathFileAccess);
  EXPECT_EQ(test::RaisedError([&] { RecordFile(dir.File("SIRVEL.CFG"), 256); }),
            kErrPathFileAccess);
  EXPECT_EQ(dir.Read("SIRVEL.CFG"), stored);
}

TEST(RecordFile, OpenedForReadingAFileCanOnlyBeRead) {
  TempDir dir;
  dir.Touch("R.DAT", "ABCD");
  RecordFile reading(dir.File("R.DAT"), 4, FileAccess::kRead);
  EXPECT_EQ(test::RaisedError([&] { reading.Put(1, "WXYZ"); }), kErrPathFileAccess);
  EXPECT_EQ(test::RaisedError([&] { reading.Put(3, "WXYZ"); }), kErrPathFileAccess);
  EXPECT_EQ(dir.Read("R.DAT"), "ABCD");
  EXPECT_EQ(reading.Get(1), "ABCD");
  EXPECT_EQ(reading.Get(2), "    ");
}

TEST(RecordFile, OpeningAMissingFileForReadingIsFileNotFoundAndCreatesNothing) {
  TempDir dir;
  EXPECT_EQ(test::RaisedError([&] { RecordFile(dir.File("SIRVEL.CFG"), 256, FileAccess::kRead); }),
            kErrFileNotFound);
  EXPECT_FALSE(std::filesystem::exists(dir.File("SIRVEL.CFG")));
}

TEST(RecordFields, FieldSetLeftCutsOrBlankFills) {
  struct Case {
    Text value;
    int width;
    Text expected;
  } cases[] = {
      {" 24", 3, " 24"},
      {" 5", 3, " 5 "},
      {"", 3, "   "},
      {"SIRVEL2 Ver2.0", 20, "SIRVEL2 Ver2.0      "},
      {"ABCDEFGHIJK", 10, "ABCDEFGHIJ"},  // longer than the field: cut to the width
      {"\x82\xa0\x82\xa2", 4, "\x82\xa0\x82\xa2"},
      {"X", 0, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(FieldSetLeft(c.value, c.width), c.expected) << c.value;
}

TEST(RecordFields, RecordLaysFieldsEndToEndAndFieldsCutsThemBack) {
  // Record 1 of the configuration file as written with the built-in menu colours.
  std::vector<int> widths = {20, 3, 3, 3, 3, 3, 3, 3, 3, 11};
  std::vector<Text> values = {
      "SIRVEL2 Ver2.0", " 24", " 56", " 63", " 0", " 27", " 7", " 16", " 40", ""};
  Text image = Record(values, widths, 256);
  Text expected = "SIRVEL2 Ver2.0       24 56 63 0  27 7  16 40" + Text(11, ' ');
  ASSERT_EQ(expected.size(), 55u);
  EXPECT_EQ(image, expected + Text(256 - 55, ' '));

  std::vector<Text> fields = Fields(image, widths);
  ASSERT_EQ(fields.size(), widths.size());
  EXPECT_EQ(fields[0], "SIRVEL2 Ver2.0      ");  // trailing blanks kept
  EXPECT_EQ(fields[4], " 0 ");
  EXPECT_EQ(fields[9], Text(11, ' '));
}

TEST(RecordFields, EdgesOfTheLayout) {
  // Missing values are blank fields; widths beyond the record length are cut at it.
  EXPECT_EQ(Record({"AB"}, {3, 2}, 6), "AB    ");
  EXPECT_EQ(Record({"ABC", "DEF"}, {3, 3}, 4), "ABCD");
  // A field reaching past a short image reads blank-filled.
  std::vector<Text> fields = Fields("ABCD", {3, 3, 2});
  EXPECT_EQ(fields, (std::vector<Text>{"ABC", "D  ", "  "}));
}

}  // namespace
}  // namespace sirvel
