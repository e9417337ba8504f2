#include "platform/headless/dump_directory.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/headless/printable_text.h"

namespace sirvel {

namespace fs = std::filesystem;

namespace {

bool Fail(const std::string& dir, const std::string& why, std::string* error) {
  *error = "cannot write the dumps to " + PrintableText(dir) + ": " + why;
  return false;
}

}  // namespace

bool PrepareDumpDirectory(const std::string& dir, std::string* error) {
  std::error_code ec;
  const fs::file_status status = fs::status(dir, ec);
  if (fs::exists(status) && !fs::is_directory(status)) {
    return Fail(dir, "it is not a directory", error);
  }
  if (!fs::exists(status)) {
    fs::create_directories(dir, ec);
    if (ec) return Fail(dir, ec.message(), error);
  }
  // A file made and taken away again: permissions alone do not tell (a read-only file system,
  // the directories of /proc, a process that may write anywhere).
  std::string probe = dir + "/.sirvel-write-check-XXXXXX";
  const int fd = ::mkstemp(probe.data());
  if (fd < 0) return Fail(dir, std::generic_category().message(errno), error);
  ::close(fd);
  ::unlink(probe.c_str());
  return true;
}

}  // namespace sirvel
