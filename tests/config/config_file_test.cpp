// SIRVEL.CFG: records built byte for byte, written through ConfigWriter and read back through
// ConfigReader.
#include "config/config_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <iterator>
#include <optional>

#include "config/suite_catalogue.h"
#include "platform/machine/machine.h"
#include "platform/runtime.h"
#include "tests/support/in_child.h"
#include "tests/support/sample_config.h"
#include "tests/support/temp_dir.h"

namespace sirvel::config {
namespace {

using tests::CfgBytes;
using tests::TempDir;

class ConfigFileTest : public testing::Test {
 protected:
  ConfigFileTest() : machine_(Options()), rt_(machine_) {}
  MachineOptions Options() {
    MachineOptions o;
    o.suite_dir = dir_.path();
    return o;
  }
  bool FileThere() const { return std::filesystem::exists(dir_.path() + "/SIRVEL.CFG"); }
  std::string FileBytes() const { return dir_.Read("SIRVEL.CFG"); }
  Text ReadRecord(int n) {
    ConfigReader f(rt_);
    return f.Read(n);
  }

  TempDir dir_;
  Machine machine_;
  Runtime rt_;
};

const Text kBlankRecord(256, ' ');

MenuSettingsRecord DefaultMenuSettings() {
  return {kVersionText, {24, 56, 63, 0, 27, 7, 16, 40}, ""};
}

TEST_F(ConfigFileTest, MenuColoursSavedIntoANewFileAreRecordOneAlone) {
  {
    ConfigWriter f(rt_);
    f.Write(kMenuSettingsRecordNumber, Image(DefaultMenuSettings()));
  }
  CfgBytes expected;
  tests::PlaceDefaultMenuColours(expected);
  ASSERT_EQ(FileBytes().size(), 256u);
  EXPECT_EQ(FileBytes(), expected.bytes());

  MenuSettingsRecord r = ParseMenuSettingsRecord(ReadRecord(1));
  EXPECT_EQ(r.version_tag, "SIRVEL2 Ver2.0      ");  // the six blanks stay
  EXPECT_EQ(r.colours, (std::array<int16_t, 8>{24, 56, 63, 0, 27, 7, 16, 40}));
  EXPECT_EQ(r.reserved, "           ");
}

TEST_F(ConfigFileTest, ReservedMenuBytesAreWrittenBackAsTheyWereRead) {
  CfgBytes f;
  tests::PlaceDefaultMenuColours(f);
  f.At(1, 44, "x\x01yz  ABC 9");
  MenuSettingsRecord r = ParseMenuSettingsRecord(f.bytes());
  EXPECT_EQ(r.reserved, "x\x01yz  ABC 9");
  EXPECT_EQ(Image(r), f.bytes());
}

TEST_F(ConfigFileTest, GroupNamesSavedAloneLeaveRecordsOneToThirtyTwoReadingEmpty) {
  GroupNameRecord names{"Gna", {}};
  for (size_t g = 0; g < 6; ++g) names.names[g] = SJ(tests::DefaultGroupNames()[g]);
  {
    ConfigWriter f(rt_);
    f.Write(kGroupNameRecordNumber, Image(names));
  }
  ASSERT_EQ(FileBytes().size(), 33u * 256u);
  for (int n = 1; n <= 32; ++n) EXPECT_EQ(ReadRecord(n), kBlankRecord) << "record " << n;

  MenuSettingsRecord menu = ParseMenuSettingsRecord(ReadRecord(1));
  EXPECT_EQ(menu.version_tag, Text(20, ' '));
  EXPECT_EQ(menu.colours, (std::array<int16_t, 8>{}));
  GroupTitleRecord titles = ParseGroupTitleRecord(ReadRecord(4));
  EXPECT_EQ(titles.record_number, 0);
  EXPECT_FALSE(titles.count.has_value());
  EXPECT_EQ(titles.titles[0], Text(39, ' '));
  GroupFileRecord files = ParseGroupFileRecord(ReadRecord(22));
  EXPECT_EQ(files.files[9], Text(10, ' '));
  EXPECT_EQ(ParseGroupNameRecord(ReadRecord(33)).names[1], SJ("ﾛｰﾝ2（アドオン返済）  "));
  // A record behind the end of the file reads as never written, too.
  EXPECT_EQ(ReadRecord(40), kBlankRecord);
}

// The records every settings screen writes with its built-in defaults, as typed values.
void WriteDefaultsAsTheSettingsProgramWould(Runtime& rt) {
  const int first[6] = {1, 9, 12, 0, 0, 0};
  const int16_t count[6] = {8, 3, 10, 0, 0, 0};
  {
    ConfigWriter f(rt);
    f.Write(1, Image(DefaultMenuSettings()));
  }
  {
    ConfigWriter f(rt);
    f.Write(2, Image(CalcColourRecord{"SC", {56, 19, 1, 42, 2, 63, 0, 24, 8, 17, 35, 7}}));
  }
  {
    ConfigWriter f(rt);
    f.Write(3, Image(ExtProgramRecord{"OU", {}, {}}));
  }
  auto slot = [&](int g, int k, bool file) -> Text {
    if (k > count[g - 1]) return file ? "" : kEmptySlotTitle;
    int p = first[g - 1] + k - 1;
    return file ? Text(kCalculators[p - 1].file) : SJ(tests::CatalogueTitles()[p - 1]);
  };
  {
    ConfigWriter f(rt);
    for (int g = 1; g <= 6; ++g) {
      int m = GroupTitleRecordNumber(g, 0);
      f.Write(m, Image(GroupTitleRecord{
                     "PR1", int16_t(m), count[g - 1], {slot(g, 1, false), slot(g, 2, false)}}));
      f.Write(m + 1, Image(GroupTitleRecord{"PR2",
                                            int16_t(m + 1),
                                            std::nullopt,
                                            {slot(g, 3, false), slot(g, 4, false),
                                             slot(g, 5, false), slot(g, 6, false)}}));
      f.Write(m + 2, Image(GroupTitleRecord{"PR3",
                                            int16_t(m + 2),
                                            std::nullopt,
                                            {slot(g, 7, false), slot(g, 8, false),
                                             slot(g, 9, false), slot(g, 10, false)}}));
    }
  }
  {
    ConfigWriter f(rt);
    for (int g = 1; g <= 6; ++g) {
      GroupFileRecord r{"PRF1", int16_t(GroupFileRecordNumber(g)), {}};
      for (int k = 1; k <= 10; ++k) r.files[k - 1] = slot(g, k, true);
      f.Write(GroupFileRecordNumber(g), Image(r));
    }
  }
  {
    ConfigWriter f(rt);
    f.Write(28, Image(GroupCountRecord{"PRC1", {8, 3, 10, 0, 0, 0, 0, 21}}));
  }
  {
    ConfigWriter f(rt);
    f.Write(29, Image(GroupAssignRecord{"PRC1", "AAAAAAAABBBCCCC"}));
    f.Write(30, Image(GroupAssignRecord{"PRC2", "CCCCCC"}));
    f.Write(31, Image(GroupAssignRecord{"PRN1", "123456781231234"}));
    f.Write(32, Image(GroupAssignRecord{"PRN2", "56789E"}));
  }
  GroupNameRecord names{"Gna", {}};
  for (size_t g = 0; g < 6; ++g) names.names[g] = SJ(tests::DefaultGroupNames()[g]);
  {
    ConfigWriter f(rt);
    f.Write(33, Image(names));
  }
}

TEST_F(ConfigFileTest, TheSettingsDefaultsMakeTheFullFileByteForByte) {
  WriteDefaultsAsTheSettingsProgramWould(rt_);
  const std::string expected = tests::DefaultConfigFile();
  ASSERT_EQ(expected.size(), 8448u);
  const std::string got = FileBytes();
  ASSERT_EQ(got.size(), expected.size());
  for (int n = 1; n <= 33; ++n) {
    EXPECT_EQ(got.substr(256 * (n - 1), 256), expected.substr(256 * (n - 1), 256))
        << "record " << n;
  }
}

// The whole file of 33 records written in one save, `tag` in front of each record's number.
void WriteWholeFile(Runtime& rt, const std::string& tag) {
  ConfigWriter f(rt);
  for (int n = 1; n <= 33; ++n) f.Write(n, tag + std::to_string(n));
}

TEST_F(ConfigFileTest, ASaveFailingPartWayStopsAtTheCloseAndLeavesTheFileAsItWas) {
  const std::optional<std::string> olds[] = {tests::DefaultConfigFile(), std::nullopt};
  for (const std::optional<std::string>& old : olds) {
    SCOPED_TRACE(old ? "over the full file" : "into a new file");
    std::filesystem::remove(dir_.File("SIRVEL.CFG"));
    if (old) dir_.Touch("SIRVEL.CFG", *old);
    const int error = tests::InChild([&] {
      if (!tests::LimitFileSize(4096)) return 254;  // the disk fills half-way through
      try {
        WriteWholeFile(rt_, "NEW");
      } catch (const RuntimeError& e) {
        // The file is closed all the same: file number 1 is free again.
        return rt_.NextFileNumber() == 1 ? e.number() : 253;
      }
      return 0;
    });
    EXPECT_EQ(error, 57);  // device I/O error, as the close raises it
    if (old) {
      EXPECT_EQ(FileBytes(), *old);
    } else {
      EXPECT_FALSE(FileThere());
    }
    // No part of the new file is left beside it either.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_.path()),
                            std::filesystem::directory_iterator()),
              old ? 1 : 0);
  }
}

TEST_F(ConfigFileTest, AWriterLeftByAnErrorSavesNothingAndTheErrorStaysItsOwn) {
  const std::optional<std::string> olds[] = {tests::DefaultConfigFile(), std::nullopt};
  for (const std::optional<std::string>& old : olds) {
    SCOPED_TRACE(old ? "over the full file" : "into a new file");
    std::filesystem::remove(dir_.File("SIRVEL.CFG"));
    if (old) dir_.Touch("SIRVEL.CFG", *old);
    try {
      ConfigWriter f(rt_);
      f.Write(2, "SC");
      RaiseError(kErrOverflow);
    } catch (const RuntimeError& e) {
      EXPECT_EQ(e.number(), kErrOverflow);
    }
    EXPECT_EQ(rt_.NextFileNumber(), 1);
    if (old) {
      EXPECT_EQ(FileBytes(), *old);
    } else {
      EXPECT_FALSE(FileThere());
    }
  }
}

TEST_F(ConfigFileTest, TheFullFileReadsBackField) {
  dir_.Touch("SIRVEL.CFG", tests::DefaultConfigFile());

  GroupTitleRecord a1 = ParseGroupTitleRecord(ReadRecord(4));
  EXPECT_EQ(a1.key, "PR1  ");
  EXPECT_EQ(a1.record_number, 4);
  EXPECT_EQ(a1.count, 8);
  EXPECT_EQ(a1.titles[0], SJ(" ﾛｰﾝ（元利均等毎月返済）の計算         "));
  EXPECT_EQ(a1.titles[2], Text(39, ' '));
  GroupTitleRecord c3 = ParseGroupTitleRecord(ReadRecord(12));
  EXPECT_EQ(c3.record_number, 12);
  EXPECT_FALSE(c3.count.has_value());  // only a group's first record carries the count
  EXPECT_EQ(c3.titles[3], SJ(" 株投資利益率（源泉分離課税）の計算    "));
  GroupTitleRecord d1 = ParseGroupTitleRecord(ReadRecord(13));
  EXPECT_EQ(d1.count, 0);
  EXPECT_EQ(d1.titles[1], kEmptySlotTitle);

  GroupFileRecord c = ParseGroupFileRecord(ReadRecord(24));
  EXPECT_EQ(c.key, "PRF1 ");
  EXPECT_EQ(c.record_number, 24);
  EXPECT_EQ(c.files[0], "SV201.EXE ");
  EXPECT_EQ(c.files[9], "SV210.EXE ");
  EXPECT_EQ(ParseGroupFileRecord(ReadRecord(23)).files[3], Text(10, ' '));

  EXPECT_EQ(ParseCalcColourRecord(ReadRecord(2)).colours,
            (std::array<int16_t, 12>{56, 19, 1, 42, 2, 63, 0, 24, 8, 17, 35, 7}));
  ExtProgramRecord ext = ParseExtProgramRecord(ReadRecord(3));
  EXPECT_EQ(ext.labels[3], Text(10, ' '));
  EXPECT_EQ(ext.commands[0], Text(30, ' '));
  EXPECT_EQ(ParseGroupCountRecord(ReadRecord(28)).counts,
            (std::array<int16_t, 8>{8, 3, 10, 0, 0, 0, 0, 21}));

  GroupAssignRecord letters = ParseGroupAssignRecord(ReadRecord(30));
  GroupAssignRecord positions = ParseGroupAssignRecord(ReadRecord(32));
  AssignPlace p21 = AssignPlaceOf(21);
  EXPECT_TRUE(p21.second);
  EXPECT_EQ(letters.entries[p21.index], 'C');
  EXPECT_EQ(positions.entries[p21.index], 'E');
  EXPECT_EQ(letters.entries.substr(6), Text(9, ' '));  // two blank entries, then nothing
  AssignPlace p15 = AssignPlaceOf(15);
  EXPECT_FALSE(p15.second);
  EXPECT_EQ(ParseGroupAssignRecord(ReadRecord(31)).entries[p15.index], '4');
}

TEST_F(ConfigFileTest, ExternalProgramsKeepTheirFieldsAtTheirOffsets) {
  ExtProgramRecord r{"OU",
                     {"EDIT MEMO.TXT", "", "", "A234567890123456789012345678901"},
                     {"ﾒﾓ", "", "", "LONGLABEL"}};
  Text image = Image(r);
  CfgBytes expected;
  expected.At(3, 0, "OU  ")
      .At(3, 4, "EDIT MEMO.TXT")
      .At(3, 34, "ﾒﾓ")
      .At(3, 124, "A23456789012345678901234567890")  // cut to its 30 bytes
      .At(3, 154, "LONGLABEL");
  EXPECT_EQ(image, expected.bytes().substr(2 * 256));
  ExtProgramRecord back = ParseExtProgramRecord(image);
  EXPECT_EQ(back.commands[0], "EDIT MEMO.TXT" + Text(17, ' '));
  EXPECT_EQ(back.labels[1], Text(10, ' '));
  EXPECT_EQ(back.labels[3], "LONGLABEL ");
}

TEST(NumberFieldTest, ReadsAsTheRunTimeReadsNumbersAndNeverStops) {
  struct Case {
    const char* field;
    int16_t value;
  } cases[] = {
      {" 24", 24},
      {" 5 ", 5},
      {"   ", 0},
      {" 0 ", 0},
      {"63 ", 63},
      {"-1 ", -1},
      {"abc", 0},
      {"2.5", 3},
      {" 1 2", 12},  // blanks inside a number are
                     // skipped
      {"9E9", 0},    // no 16-bit value: read as 0
      {"\x01\x02\x03", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(NumberFromField(c.field), c.value) << c.field;
  EXPECT_EQ(FieldFromNumber(24), " 24");
  EXPECT_EQ(FieldFromNumber(5), " 5 ");
  EXPECT_EQ(FieldFromNumber(10, 3), " 10");
}

TEST_F(ConfigFileTest, CalculatorStartUpWithoutTheFileReadsEmptyAndLeavesNoFile) {
  CalculatorRecords r = ReadCalculatorRecords(rt_);
  EXPECT_EQ(r.colours.colours, (std::array<int16_t, 12>{}));
  EXPECT_EQ(r.programs.labels[0], Text(10, ' '));
  EXPECT_FALSE(FileThere());
  EXPECT_EQ(rt_.NextFileNumber(), 1);

  dir_.Touch("SIRVEL.CFG", tests::DefaultConfigFile());
  r = ReadCalculatorRecords(rt_);
  EXPECT_EQ(r.colours.colours[11], 7);
  EXPECT_EQ(r.programs.key, "OU  ");
  EXPECT_EQ(rt_.NextFileNumber(), 1);
}

TEST_F(ConfigFileTest, TheFileIsClosedWhenTheAccessEndsEvenByAnError) {
  {
    ConfigWriter f(rt_);
    EXPECT_EQ(rt_.NextFileNumber(), 2);
  }
  EXPECT_EQ(rt_.NextFileNumber(), 1);
  EXPECT_THROW(ReadRecord(0), RuntimeError);  // no record 0
  EXPECT_EQ(rt_.NextFileNumber(), 1);
  ConfigReader again(rt_);  // a second open as file 1 is possible
}

TEST_F(ConfigFileTest, AReadOnlyFileIsReadButNotWritten) {
  const std::string full = tests::DefaultConfigFile();
  dir_.Touch("SIRVEL.CFG", full);
  ASSERT_EQ(::chmod((dir_.path() + "/SIRVEL.CFG").c_str(), 0444), 0);
  EXPECT_EQ(ReadRecord(2), full.substr(256, 256));
  EXPECT_EQ(ReadCalculatorRecords(rt_).colours.colours[11], 7);
  try {
    ConfigWriter f(rt_);
    ADD_FAILURE() << "a read-only file was opened for writing";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.number(), kErrPathFileAccess);
  }
  EXPECT_EQ(rt_.NextFileNumber(), 1);
  EXPECT_EQ(FileBytes(), full);
}

TEST_F(ConfigFileTest, ReadingAMissingFileIsAnErrorAndCreatesNothing) {
  try {
    ConfigReader f(rt_);
    ADD_FAILURE() << "a missing file was opened for reading";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.number(), kErrFileNotFound);
  }
  EXPECT_FALSE(FileThere());
  EXPECT_EQ(rt_.NextFileNumber(), 1);
}

TEST_F(ConfigFileTest, ATruncatedFileReadsItsShortRecordBlankFilled) {
  std::string full = tests::DefaultConfigFile();
  dir_.Touch("SIRVEL.CFG", full.substr(0, 256 + 9));
  Text r2 = ReadRecord(2);
  EXPECT_EQ(r2, full.substr(256, 9) + Text(247, ' '));
  CalcColourRecord colours = ParseCalcColourRecord(r2);
  EXPECT_EQ(colours.colours[0], 56);
  EXPECT_EQ(colours.colours[1], 1);  // " 1" cut short after its first digit
  EXPECT_EQ(colours.colours[2], 0);
}

}  // namespace
}  // namespace sirvel::config
