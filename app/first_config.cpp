/*
 * Makes the settings file by running the settings program headless, with a built-in script, in a
 * temporary suite directory. GiveFirstConfig goes through its steps in order and returns at the
 * first failure with a reason, while ScratchDirectory clears up on each way out. The rename comes
 * last, once the run is known to have ended and saved a file.
 */
#include "app/first_config.h"

#include <stdlib.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "app/suite_directory.h"
#include "app/suite_programs.h"
#include "config/records.h"
#include "config/suite_catalogue.h"
#include "platform/headless/headless_front_end.h"
#include "platform/io/dos_fs.h"

namespace sirvel {
namespace {

namespace fs = std::filesystem;

// A directory removed with everything in it when the object goes.
class ScratchDirectory {
 public:
  explicit ScratchDirectory(std::string path) : path_(std::move(path)) {}
  ~ScratchDirectory() {
    // With an error_code a failed removal is not thrown; an exception leaving a destructor would
    // end the process.
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  // A copy would remove the directory while the other object still used it.
  ScratchDirectory(const ScratchDirectory&) = delete;
  ScratchDirectory& operator=(const ScratchDirectory&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace

bool GiveFirstConfig(const std::string& dir, const std::string& binary, std::string* error) {
  // Whatever stands under the name already (a file, or a directory in its place) is the user's:
  // the programs will say what they make of it.
  if (!DosFileSystem(dir).Find(config::kFileName).empty()) return true;
  std::error_code exists_ec;
  // symlink_status does not follow a link, so a dangling one also counts as present and is left
  // alone.
  if (fs::exists(fs::symlink_status(fs::path(dir) / config::kFileName, exists_ec))) return true;
  const auto fail = [&](const std::string& reason) {
    *error =
        std::string("cannot make the first ") + config::kFileName + " in " + dir + ": " + reason;
    return false;
  };
  // mkdtemp replaces the six X's in this buffer, which afterwards holds the real path.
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
  // A kShutdown outcome, which main reports as success, is a failure here.
  if (result.outcome.kind != RunOutcome::Kind::kEnded) {
    return fail(result.outcome.message.empty() ? "the settings program did not end"
                                               : result.outcome.message);
  }
  if (result.stalled) return fail("the settings program stopped before it had saved everything");
  const std::string made = (fs::path(scratch.path()) / config::kFileName).string();
  std::error_code ec;
  if (!fs::is_regular_file(made, ec)) return fail("the settings program saved nothing");
  // Once moved out, the file is beyond the reach of the scratch directory's removal.
  fs::rename(made, fs::path(dir) / config::kFileName, ec);
  if (ec) return fail("it cannot be moved into place (" + ec.message() + ")");
  return true;
}

}  // namespace sirvel
