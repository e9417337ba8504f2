#include "app/suite_directory.h"

#include <unistd.h>

#include <filesystem>
#include <system_error>

#include "config/suite_catalogue.h"
#include "platform/io/dos_fs.h"

namespace sirvel {

std::string SelfBinary() {
  std::error_code ec;
  auto p = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::string() : p.string();
}

bool PrepareSuiteDirectory(const std::string& dir, const std::string& binary, std::string* error) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::create_directories(dir, ec);
  if (!fs::is_directory(dir)) {
    *error = "cannot make the suite directory " + dir;
    return false;
  }
  DosFileSystem dos(dir);
  for (const std::string& file : config::SuiteFiles()) {
    if (auto existing = dos.Resolve(file)) {
      // A link of ours left from an earlier build elsewhere is pointed at this binary.
      if (!fs::is_symlink(*existing) || fs::read_symlink(*existing, ec) == fs::path(binary)) {
        continue;
      }
      fs::remove(*existing, ec);
    }
    fs::create_symlink(binary, fs::path(dir) / file, ec);
    if (ec) {
      *error = "cannot link " + file + " in " + dir + ": " + ec.message();
      return false;
    }
  }
  return true;
}

}  // namespace sirvel
