// A record file's save: the writes of one open reach the file together at its commit, or, when
// the commit fails, not at all.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <set>

#include "platform/errors.h"
#include "platform/io/record_file.h"
#include "tests/platform/text/raised_error.h"
#include "tests/support/in_child.h"
#include "tests/support/temp_dir.h"

namespace sirvel {
namespace {

using tests::InChild;
using tests::TempDir;

// The names in `dir`: a save leaves no file of its own behind.
std::set<std::string> Entries(const std::string& dir) {
  std::set<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(dir)) {
    names.insert(e.path().filename().string());
  }
  return names;
}

// `count` records of 256 bytes, each its number behind `tag`.
std::string Records(const std::string& tag, int count) {
  std::string bytes;
  for (int n = 1; n <= count; ++n) bytes += FieldSetLeft(tag + std::to_string(n), 256);
  return bytes;
}

TEST(RecordFileSave, TheWritesOfAnOpenReachTheFileOnlyAtItsCommit) {
  TempDir dir;
  const std::string old = Records("OLD", 2);
  dir.Touch("SIRVEL.CFG", old);
  struct stat before;
  ASSERT_EQ(::stat(dir.File("SIRVEL.CFG").c_str(), &before), 0);
  {
    RecordFile untouched(dir.File("SIRVEL.CFG"), 256);
    untouched.Commit();  // nothing written: the file is not even rewritten
  }
  struct stat after;
  ASSERT_EQ(::stat(dir.File("SIRVEL.CFG").c_str(), &after), 0);
  EXPECT_EQ(after.st_ino, before.st_ino);
  {
    RecordFile dropped(dir.File("SIRVEL.CFG"), 256);
    dropped.Put(1, "LOST");
  }
  EXPECT_EQ(dir.Read("SIRVEL.CFG"), old);

  RecordFile file(dir.File("SIRVEL.CFG"), 256);
  file.Put(2, "NEW2");
  file.Put(4, "NEW4");
  // The open itself reads what it wrote; the file does not change yet.
  EXPECT_EQ(file.Get(2), FieldSetLeft("NEW2", 256));
  EXPECT_EQ(file.Get(3), Text(256, ' '));
  EXPECT_EQ(file.RecordCount(), 4);
  EXPECT_EQ(dir.Read("SIRVEL.CFG"), old);
  file.Commit();
  EXPECT_EQ(dir.Read("SIRVEL.CFG"), old.substr(0, 256) + FieldSetLeft("NEW2", 256) +
                                        Text(256, ' ') + FieldSetLeft("NEW4", 256));
  EXPECT_EQ(Entries(dir.path()), std::set<std::string>{"SIRVEL.CFG"});
}

TEST(RecordFileSave, AWriteFailingPartWayLeavesTheOldFileAsItWasAndNoOtherFile) {
  const std::optional<std::string> olds[] = {Records("OLD", 33), Records("OLD", 3), std::nullopt};
  for (const std::optional<std::string>& old : olds) {
    SCOPED_TRACE(old ? std::to_string(old->size()) + " bytes before" : "no file before");
    TempDir dir;
    if (old) dir.Touch("SIRVEL.CFG", *old);
    const int error = InChild([&] {
      // 4,096 bytes: the new file of 33 records stops half-way, as on a nearly full disk.
      if (!tests::LimitFileSize(4096)) return 254;
      RecordFile file(dir.File("SIRVEL.CFG"), 256);
      for (int n = 1; n <= 33; ++n) file.Put(n, "NEW" + std::to_string(n));
      return test::RaisedError([&] { file.Commit(); });
    });
    EXPECT_EQ(error, 57);  // device I/O error
    if (old) {
      EXPECT_EQ(dir.Read("SIRVEL.CFG"), *old);
      EXPECT_EQ(Entries(dir.path()), std::set<std::string>{"SIRVEL.CFG"});
    } else {
      EXPECT_EQ(Entries(dir.path()), std::set<std::string>{});
    }
  }
}

TEST(RecordFileSave, ASymbolicLinkStaysALinkAndItsTargetGetsTheNewContents) {
  struct Case {
    const char* what;
    std::vector<std::pair<std::string, std::string>> links;  // name in the directory -> target
    bool target_there;
  } cases[] = {
      {"relative link", {{"SIRVEL.CFG", "real/TARGET.CFG"}}, true},
      {"link to a link", {{"SIRVEL.CFG", "MIDDLE.LNK"}, {"MIDDLE.LNK", "real/TARGET.CFG"}}, true},
      {"absolute link", {{"SIRVEL.CFG", "@/real/TARGET.CFG"}}, true},
      {"link to a missing file", {{"SIRVEL.CFG", "real/TARGET.CFG"}}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    std::filesystem::create_directory(dir.File("real"));
    if (c.target_there) dir.Touch("real/TARGET.CFG", Records("OLD", 2));
    std::set<std::string> names{"real"};
    for (const auto& [name, to] : c.links) {
      const std::string target = to[0] == '@' ? dir.path() + to.substr(1) : to;
      ASSERT_EQ(::symlink(target.c_str(), dir.File(name).c_str()), 0);
      names.insert(name);
    }
    {
      RecordFile file(dir.File("SIRVEL.CFG"), 256);
      EXPECT_EQ(file.RecordCount(), c.target_there ? 2 : 0);
      file.Put(1, "NEW1");
      file.Commit();
    }
    for (const auto& [name, to] : c.links) {
      EXPECT_TRUE(std::filesystem::is_symlink(dir.File(name))) << name;
    }
    const std::string expected =
        FieldSetLeft("NEW1", 256) + (c.target_there ? Records("OLD", 2).substr(256) : "");
    EXPECT_EQ(dir.Read("real/TARGET.CFG"), expected);
    EXPECT_EQ(Entries(dir.path()), names);
    EXPECT_EQ(Entries(dir.File("real")), std::set<std::string>{"TARGET.CFG"});
  }
}

TEST(RecordFileSave, TheFileKeepsItsPermissionBitsAndANewOneGetsTheHostsBits) {
  for (mode_t mode : {0600, 0640, 0604, 0666, 0751}) {
    SCOPED_TRACE(mode);
    TempDir dir;
    dir.Touch("R.DAT", "OLD");
    ASSERT_EQ(::chmod(dir.File("R.DAT").c_str(), mode), 0);
    RecordFile file(dir.File("R.DAT"), 4);
    file.Put(1, "NEW");
    file.Commit();
    struct stat st;
    ASSERT_EQ(::stat(dir.File("R.DAT").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, mode);
  }
  const mode_t mask = ::umask(022);
  ::umask(mask);
  TempDir dir;
  RecordFile file(dir.File("NEW.DAT"), 4);
  file.Put(1, "NEW");
  file.Commit();
  struct stat st;
  ASSERT_EQ(::stat(dir.File("NEW.DAT").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0666 & ~mask);
}

TEST(RecordFileSave, AFileThatCannotBeReplacedIsRefusedAtTheOpen) {
  // For an ordinary user; the test's superuser becomes one in the child.
  struct Case {
    const char* what;
    mode_t file_mode;
    mode_t dir_mode;
  } cases[] = {
      // Not writable for its owner, though others may write it and a rename in the writable
      // directory would replace it: the host's refusal holds.
      {"file the host refuses this user", 0460, 0700},
      // Writable itself, but no new file can be made beside it to take its place.
      {"file in a read-only directory", 0600, 0500},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    const std::string stored = Records("OLD", 2);
    dir.Touch("SIRVEL.CFG", stored);
    ASSERT_EQ(::chmod(dir.File("SIRVEL.CFG").c_str(), c.file_mode), 0);
    const int error = InChild([&] {
      if (!tests::BecomeOrdinaryUser(dir.path(), {dir.File("SIRVEL.CFG")})) return 254;
      if (::chmod(dir.path().c_str(), c.dir_mode) != 0) return 253;
      return test::RaisedError([&] { RecordFile(dir.File("SIRVEL.CFG"), 256); });
    });
    ASSERT_EQ(::chmod(dir.path().c_str(), 0700), 0);
    EXPECT_EQ(error, kErrPathFileAccess);
    EXPECT_EQ(dir.Read("SIRVEL.CFG"), stored);
    EXPECT_EQ(Entries(dir.path()), std::set<std::string>{"SIRVEL.CFG"});
  }
}

}  // namespace
}  // namespace sirvel
