#include "app/first_config.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "app/suite_directory.h"
#include "app/suite_programs.h"
#include "config/suite_catalogue.h"
#include "platform/headless/headless_front_end.h"
#include "platform/io/dos_fs.h"

namespace sirvel {
namespace {

namespace fs = std::filesystem;

constexpr char kConfigFile[] = "SIRVEL.CFG";

// A directory removed with everything in it when the object goes.
class ScratchDirectory {
 public:
  explicit ScratchDirectory(std::string path) : path_(std::move(path)) {}
  ~ScratchDirectory() {
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  ScratchDirectory(const ScratchDirectory&) = delete;
  ScratchDirectory& operator=(const ScratchDirectory&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// Writes the file's data through to the disk, so that the name moved into place never stands
// for a file the disk has only in part.
bool SyncFile(const std::string& path) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool synced = fsync(fd) == 0;
  close(fd);
  return synced;
}

}  // namespace

bool GiveFirstConfig(const std::string& dir, const std::string& binary, std::string* error) {
  // Whatever stands under the name already (a file, or a directory in its place) is the user's:
  // the programs will say what they make of it.
  if (!DosFileSystem(dir).Find(kConfigFile).empty()) return true;
  std::error_code exists_ec;
  if (fs::exists(fs::symlink_status(fs::path(dir) / kConfigFile, exists_ec))) return true;
  const auto fail = [&](const std::string& reason) {
    *error = std::string("cannot make the first ") + kConfigFile + " in " + dir + ": " + reason;
    return false;
  };
  std::string pattern = (fs::path(dir) / ".first-config-XXXXXX").string();
  if (!mkdtemp(pattern.data())) {
    return fail(std::string("the directory cannot be written (") + std::strerror(errno) + ")");
  }
  const ScratchDirectory scratch(pattern);
  std::string prepare_error;
  if (!PrepareSuiteDirectory(scratch.path(), binary, &prepare_error)) return fail(prepare_error);

  HeadlessOptions options;
  options.suite_dir = scratch.path();
  options.program = config::kSettingsProgramFile;
  options.script = kFirstConfigScript;
  options.programs = &SuitePrograms();
  const HeadlessResult result = RunHeadless(options);
  if (!result.script_ok) return fail(result.script_error);
  if (result.outcome.kind != RunOutcome::Kind::kEnded) {
    return fail(result.outcome.message.empty() ? "the settings program did not end"
                                               : result.outcome.message);
  }
  if (result.stalled) return fail("the settings program stopped before it had saved everything");
  const std::string made = (fs::path(scratch.path()) / kConfigFile).string();
  std::error_code ec;
  if (!fs::is_regular_file(made, ec)) return fail("the settings program saved nothing");
  if (!SyncFile(made)) {
    return fail(std::string("it cannot be written to the disk (") + std::strerror(errno) + ")");
  }
  fs::rename(made, fs::path(dir) / kConfigFile, ec);
  if (ec) return fail("it cannot be moved into place (" + ec.message() + ")");
  return true;
}

}  // namespace sirvel
