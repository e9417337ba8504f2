/*
 * Checks how a host directory is presented as a DOS one: which files a pattern finds, under what
 * names, and which host path a DOS name leads to. Most tests fill a temporary directory with
 * Touch, point a DosFileSystem at it and compare what comes back. Find takes wildcards and
 * blank-padded names and returns entries carrying both the DOS name and the host's spelling.
 * Resolve and PathFor take one plain name and give a host path. Devices are kept in a list of
 * their own, apart from the files.
 */
#include "platform/io/dos_fs.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/temp_dir.h"

namespace sirvel {
namespace {

using tests::TempDir;

// Keeps the order Find returned, so comparing the names also checks the sorting.
std::vector<std::string> Names(const std::vector<DosDirEntry>& entries) {
  std::vector<std::string> names;
  for (const DosDirEntry& e : entries) names.push_back(e.name);
  return names;
}

// The suite's directory as a user may have copied it onto the host: mixed case, and host
// names that no DOS could show.
class DosFindTest : public testing::Test {
 protected:
  DosFindTest() : dos_(dir_.path()) {
    for (const char* name :
         {"SIRVEL.CFG", "sv101.exe", "SV102.EXE", "SV10.EXE", "README", "longfilename.txt",
          "a b.txt", "two.dots.x", "ABC.DEFG", "x.TXT~", ".hidden", "kanji\xe6\xbc\xa2.txt"}) {
      dir_.Touch(name, "x");
    }
    std::filesystem::create_directory(dir_.File("SUBDIR"));
  }
  // Must stay declared before dos_: members are built in this order, and dos_ is given the
  // directory's path.
  TempDir dir_;
  DosFileSystem dos_;
};

// The results fit a comparison of blank-padded fields of 8 and 3 characters, where '*' stands for
// '?' up to the end of its field. "SV10?" thus accepts the blank after SV10, while "S?" demands
// blanks from the third place on and finds none of the SV files.
TEST_F(DosFindTest, MatchesAsDosDoes) {
  using V = std::vector<std::string>;
  const V kSv = {"SV10.EXE", "SV101.EXE", "SV102.EXE"};
  struct Case {
    std::string pattern;
    V expected;
  } cases[] = {
      {"SIRVEL.CFG", {"SIRVEL.CFG"}},
      {"sirvel.cfg", {"SIRVEL.CFG"}},
      {"SV101.EXE", {"SV101.EXE"}},   // host name in lower case
      {"SV101.EXE ", {"SV101.EXE"}},  // the menu's blank-padded 10-byte field
      {"SIRVEL.CFG     ", {"SIRVEL.CFG"}},
      {"          ", {}},  // an empty slot's field
      {"", {}},
      {"SV101", {}},  // no extension given: only names without one match
      {"SV101.", {}},
      {"README", {"README"}},
      {"README.", {"README"}},
      {"*", {"README", "SUBDIR"}},
      {"*.*", {"README", "SIRVEL.CFG", "SUBDIR", "SV10.EXE", "SV101.EXE", "SV102.EXE"}},
      {"SV*.EXE", kSv},
      {"SV*1.EXE", kSv},  // '*' ends the name part: the "1" is ignored
      {"*.E*", kSv},
      {"SV10?.EXE", kSv},  // '?' also matches the blank padding of "SV10"
      {"SV1?1.EXE", {"SV101.EXE"}},
      {"S?.EXE", {}},
      {"????????.???", {"README", "SIRVEL.CFG", "SUBDIR", "SV10.EXE", "SV101.EXE", "SV102.EXE"}},
      {"SUBDIR", {"SUBDIR"}},
      // Host names that are no 8.3 names are never found, not even by a truncated form.
      {"*.TXT", {}},
      {"LONGFILE.TXT", {}},
      {"LONGFILENAME.TXT", {}},
      {"ABC.DEF", {}},
      {"ABC.DEFG", {}},
      {"TWO.DOTS.X", {}},
      // Only the current directory is searched.
      {"A:SIRVEL.CFG", {}},
      {"C:\\SIRVEL.CFG", {}},
      {"./SIRVEL.CFG", {}},
      {"SUBDIR\\*.*", {}},
      {"SUBDIR/*.*", {}},
      {".", {}},
      {".CFG", {}},
      {"SIR VEL.CFG", {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Names(dos_.Find(c.pattern)), c.expected) << "pattern \"" << c.pattern << "\"";
  }
}

TEST_F(DosFindTest, EntriesCarryTheirAttributeAndHostName) {
  std::vector<DosDirEntry> all = dos_.Find("*.*");
  ASSERT_EQ(all.size(), 6u);
  for (const DosDirEntry& e : all) {
    // These are the DOS attribute bits for a directory, 0x10, and for a file with its archive bit
    // set, 0x20.
    EXPECT_EQ(e.attribute, e.name == "SUBDIR" ? 0x10 : 0x20) << e.name;
  }
  std::vector<DosDirEntry> sv101 = dos_.Find("SV101.EXE ");
  ASSERT_EQ(sv101.size(), 1u);
  EXPECT_EQ(sv101[0].host, "sv101.exe");
}

// Stricter than Find: the padded "SV101.EXE " is found there but not resolved here, and a wildcard
// is refused even where just one file would match.
TEST_F(DosFindTest, ResolveFindsPlainFileNamesOnly) {
  EXPECT_EQ(dos_.Resolve("SV101.EXE"), dir_.File("sv101.exe"));
  EXPECT_EQ(dos_.Resolve("sirvel.cfg"), dir_.File("SIRVEL.CFG"));
  EXPECT_EQ(dos_.Resolve("MISSING.CFG"), std::nullopt);
  EXPECT_EQ(dos_.Resolve("SUBDIR"), std::nullopt);  // a directory is no file to open
  EXPECT_EQ(dos_.Resolve("SV1?1.EXE"), std::nullopt);
  EXPECT_EQ(dos_.Resolve("SV101.EXE "), std::nullopt);
  EXPECT_EQ(dos_.Resolve("longfilename.txt"), std::nullopt);
  EXPECT_EQ(dos_.Resolve("SUBDIR/X"), std::nullopt);

  // A file that does not exist yet gets an upper-case host name. One that exists keeps the host's
  // spelling, so that writing to it does not make a second file beside it.
  EXPECT_EQ(dos_.PathFor("new.dat"), dir_.File("NEW.DAT"));
  EXPECT_EQ(dos_.PathFor("SV101.EXE"), dir_.File("sv101.exe"));
}

// Needs a host file system that tells upper from lower case, or the four names would be only two
// files. "Mix.txt" comes before "mIX.TXT" because M sorts before m.
TEST(DosFileSystem, HostNamesDifferingOnlyInCaseAreOneEntry) {
  TempDir dir;
  for (const char* name : {"dup.txt", "DUP.TXT", "mIX.TXT", "Mix.txt"}) dir.Touch(name, name);
  DosFileSystem dos(dir.path());
  std::vector<DosDirEntry> found = dos.Find("*.TXT");
  ASSERT_EQ(Names(found), (std::vector<std::string>{"DUP.TXT", "MIX.TXT"}));
  EXPECT_EQ(found[0].host, "DUP.TXT");  // the upper-case spelling wins
  EXPECT_EQ(found[1].host, "Mix.txt");  // else the first by host name
  EXPECT_EQ(dos.Resolve("dup.TXT"), dir.File("DUP.TXT"));
}

TEST(DosFileSystem, MissingDirectoryHoldsNothing) {
  TempDir dir;
  DosFileSystem dos(dir.File("gone"));
  EXPECT_TRUE(dos.Find("*.*").empty());
  EXPECT_EQ(dos.Resolve("SIRVEL.CFG"), std::nullopt);
}

TEST(DosFileSystem, SetDirectoryMovesTheSearch) {
  TempDir a, b;
  a.Touch("SIRVEL.CFG", "");
  DosFileSystem dos(b.path());
  EXPECT_TRUE(dos.Find("SIRVEL.CFG").empty());
  dos.SetDirectory(a.path());
  EXPECT_EQ(Names(dos.Find("SIRVEL.CFG")), (std::vector<std::string>{"SIRVEL.CFG"}));
}

// A device is found by its whole name in either case, and the list alone decides: the file of the
// same name plays no part, and "MS$KANJ" does not match as a beginning.
TEST(DosFileSystem, DevicesAreTheMachinesOwnTable) {
  TempDir dir;
  dir.Touch("MS$KANJI", "a file of the device's name");
  DosFileSystem dos(dir.path());
  dos.devices.push_back({"MS$KANJI", {1, 2}});
  dos.devices.push_back({"ATOKF%%%", {}});
  const DosFileSystem::Device* device = dos.FindDevice("ms$kanji");
  ASSERT_NE(device, nullptr);
  EXPECT_EQ(device->name, "MS$KANJI");
  EXPECT_EQ(device->control_data, (std::vector<uint8_t>{1, 2}));
  EXPECT_NE(dos.FindDevice("atokf%%%"), nullptr);
  EXPECT_EQ(dos.FindDevice("MS$KANJ"), nullptr);
  EXPECT_EQ(dos.FindDevice("SIRVEL.CFG"), nullptr);  // a file is no device
}

// The limits are 8 and 3 characters, and a dot needs something on both sides. "ABC." is therefore
// refused, although Find accepts "README." as a pattern.
TEST(DosFileSystem, PlainDosNames) {
  struct Case {
    std::string name;
    bool plain;
  } cases[] = {
      {"SIRVEL.CFG", true}, {"sirvel.cfg", true}, {"SVCSZ1", true},       {"A.B", true},
      {"MS$KANJI", true},   {"ATOKF%%%", true},   {"ABCDEFGH.IJK", true}, {"ABCDEFGHI", false},
      {"ABC.DEFG", false},  {"", false},          {".CFG", false},        {"ABC.", false},
      {"A.B.C", false},     {"SV*.EXE", false},   {"SV1?1.EXE", false},   {"A:X", false},
      {"DIR\\X", false},    {"DIR/X", false},     {"SV101.EXE ", false},  {"A B", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsPlainDosName(c.name), c.plain) << c.name;
}

}  // namespace
}  // namespace sirvel
