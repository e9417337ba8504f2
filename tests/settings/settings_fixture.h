#pragma once
// The settings program run headless from scripts, with what the screen showed at each dump and
// the configuration file before and after.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "tests/support/headless_run.h"
#include "tests/support/sample_config.h"
#include "tests/support/script_text.h"

namespace sirvel {
std::unique_ptr<Program> MakeSVCSZ1(Runtime& rt);
}

namespace sirvel::settings {

using tests::Repeat;
using tests::Shot;

// Record `n` (from 1) of a file image; blanks past its end.
inline std::string RecordOf(const std::string& file, int n) {
  const size_t start = static_cast<size_t>(n - 1) * tests::kCfgRecord;
  std::string r = start < file.size() ? file.substr(start, tests::kCfgRecord) : "";
  r.resize(tests::kCfgRecord, ' ');
  return r;
}

// `file` with record `n` replaced by `image` (blank-filled to a whole record).
inline std::string WithRecord(std::string file, int n, std::string image) {
  image.resize(tests::kCfgRecord, ' ');
  const size_t start = static_cast<size_t>(n - 1) * tests::kCfgRecord;
  if (file.size() < start + tests::kCfgRecord) file.resize(start + tests::kCfgRecord, ' ');
  file.replace(start, tests::kCfgRecord, image);
  return file;
}

class SettingsRun : public tests::HeadlessRun {
 protected:
  SettingsRun() { AddProgram("SVCSZ1.EXE", &MakeSVCSZ1); }

  // Plays the script in `program`; it is to end by itself (not because the script ran out)
  // unless another outcome is given.
  HeadlessResult PlayIn(const std::string& program, const std::string& script,
                        RunOutcome::Kind expected = RunOutcome::Kind::kEnded, bool mouse = true) {
    HeadlessResult r = RunScript(program, script, mouse);
    EXPECT_EQ(r.outcome.kind, expected) << r.outcome.message;
    return r;
  }
  // The same in the settings program.
  HeadlessResult Play(const std::string& script,
                      RunOutcome::Kind expected = RunOutcome::Kind::kEnded, bool mouse = true) {
    return PlayIn("SVCSZ1.EXE", script, expected, mouse);
  }

  bool ConfigExists() const { return std::filesystem::exists(dir_.File("SIRVEL.CFG")); }
};

// A file whose every record differs from what the screens write by default, so that a save
// shows exactly which records it touched.
inline std::string ForeignConfig() {
  std::string f = tests::DefaultConfigFile();
  for (int n = 1; n <= 33; ++n) {
    std::string r = RecordOf(f, n);
    r[250] = static_cast<char>('a' + n % 26);  // behind every record's last field
    f = WithRecord(f, n, r);
  }
  return f;
}

}  // namespace sirvel::settings
