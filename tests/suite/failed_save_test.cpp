// A save of the settings program that the disk cannot take (its files may not grow past 4 KB,
// as on a nearly full disk): it stops with the platform's message for error 57 and leaves
// SIRVEL.CFG as it was, or leaves none where there was none, and nothing else behind.
#include <cstdio>
#include <filesystem>
#include <set>

#include "tests/suite/suite_run.h"
#include "tests/support/in_child.h"
#include "tests/support/sample_config.h"

namespace sirvel::suite_test {
namespace {

class FailedSaveTest : public SuiteRun {
 protected:
  FailedSaveTest() : before_(Entries()) {}

  std::set<std::string> Entries() const {
    std::set<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir_.path())) {
      names.insert(e.path().filename().string());
    }
    return names;
  }

  // Plays `script` in the settings program with the file size limited, in a child process:
  // 0 when the run stopped with error 57 on screen before the dump "never", else what went
  // wrong.
  int PlayFailingSave(const std::string& script) {
    return tests::InChild([&] {
      if (!tests::LimitFileSize(4096)) return 254;
      HeadlessResult r = Play("SVCSZ1.EXE", script + "dump never\n");
      std::fprintf(stderr, "%s\n", r.outcome.message.c_str());
      if (r.outcome.error != 57) return 1;
      if (r.dumps["end"].find("Device I/O error") == std::string::npos) return 2;
      if (shots_.count("never") != 0) return 3;
      return 0;
    });
  }

  std::set<std::string> before_;  // the program files, before any SIRVEL.CFG
};

// The full file with a mark behind the last field of every record, where no reader looks but
// every save writes blanks: a save that got only part of the way shows.
std::string MarkedFile() {
  std::string file = tests::DefaultConfigFile();
  for (int n = 1; n <= 33; ++n)
    file.replace(static_cast<size_t>(n * tests::kCfgRecord - 4), 4, "OLD!");
  return file;
}

TEST_F(FailedSaveTest, EverySaveOverTheFullFileStopsWithErrorFiftySevenAndKeepsTheFile) {
  const std::string old = MarkedFile();
  WriteConfig(old);
  // Each save puts the whole file of 8,448 bytes in place, more than the disk takes.
  std::set<std::string> after = before_;
  after.insert("SIRVEL.CFG");
  for (const auto& [what, script] : kEverySettingsSave) {
    SCOPED_TRACE(what);
    EXPECT_EQ(PlayFailingSave(script), 0);
    EXPECT_EQ(Config(), old);
    EXPECT_EQ(Entries(), after);
  }
}

TEST_F(FailedSaveTest, AFirstSaveThatFailsLeavesNoFile) {
  // The group names alone make a file of 33 records: 8,448 bytes.
  EXPECT_EQ(PlayFailingSave("type 5\nkey RET\n"), 0);
  // No SIRVEL.CFG, not even an empty one: the next start still offers the built-in values.
  EXPECT_EQ(Entries(), before_);
}

}  // namespace
}  // namespace sirvel::suite_test
