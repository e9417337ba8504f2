/*
 * Gives a directory a symbolic link to one binary under each program name of the suite's
 * catalogue, with helpers that find the running binary, make a path absolute and look a command up
 * along PATH. PrepareSuiteDirectory first settles that the directory exists and can be read, then
 * goes through the names and mends those that are missing or link elsewhere. It stops at the first
 * failure and undoes nothing: links already made stay, and a later call passes over them.
 * Filesystem errors are collected as codes and turned into one line of text for the caller.
 */
#include "app/suite_directory.h"

#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <map>
#include <system_error>
#include <vector>

#include "config/suite_catalogue.h"
#include "platform/io/dos_fs.h"

namespace sirvel {
namespace {

namespace fs = std::filesystem;

std::string UpperAscii(std::string s) {
  for (char& c : s) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return s;
}

// The symbolic links of `dir` by their names in upper case: a program file whose link points
// nowhere (its build was removed) is not found as a file, but its name is taken.
std::map<std::string, fs::path> LinksByDosName(const fs::path& dir) {
  // Two links whose names differ only in case share a key, and the one listed last wins. A listing
  // error ends the loop with the links gathered so far, while an error on one entry's type, kept
  // in its own code, just skips that entry.
  std::map<std::string, fs::path> links;
  std::error_code ec;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code type_ec;
    if (it->is_symlink(type_ec)) links[UpperAscii(it->path().filename().string())] = it->path();
  }
  return links;
}

}  // namespace

// The kernel keeps this link to the running executable. An empty result means it could not be
// read.
std::string SelfBinary() {
  std::error_code ec;
  auto p = fs::read_symlink("/proc/self/exe", ec);
  return ec ? std::string() : p.string();
}

bool PrepareSuiteDirectory(const std::string& dir, const std::string& binary, std::string* error) {
  const auto fail = [&](const std::string& reason) {
    *error = "cannot use the suite directory " + dir + ": " + reason;
    return false;
  };
  const auto because = [](const std::error_code& ec) { return " (" + ec.message() + ")"; };
  std::error_code ec;
  const fs::file_status status = fs::status(dir, ec);
  // A missing path can set ec as well, so this test comes before the ones on ec; otherwise a
  // directory that merely has to be made would be refused.
  if (status.type() == fs::file_type::not_found) {
    if (ec == std::errc::not_a_directory) {
      return fail("a file stands in its path where a directory should be");
    }
    fs::create_directories(dir, ec);
    if (ec == std::errc::not_a_directory || ec == std::errc::file_exists) {
      return fail("a file stands in its path where a directory should be");
    }
    if (ec) return fail("it cannot be made" + because(ec));
  } else if (ec == std::errc::permission_denied) {
    return fail("a directory above it cannot be entered" + because(ec));
  } else if (ec) {
    return fail("it cannot be looked at" + because(ec));
  } else if (!fs::is_directory(status)) {
    return fail("it is a file, not a directory");
  }
  // Reading is needed to list the names, and execute permission to reach the files behind them.
  if (access(dir.c_str(), R_OK | X_OK) != 0) {
    return fail("it cannot be read" + because(std::error_code(errno, std::generic_category())));
  }
  // A directory that cannot be written is refused only once a link has to be made, so a complete
  // one works read-only. The reason is saved now because later calls may overwrite errno.
  const bool writable = access(dir.c_str(), W_OK) == 0;
  const std::error_code write_error =
      writable ? std::error_code() : std::error_code(errno, std::generic_category());

  DosFileSystem dos(dir);
  const std::map<std::string, fs::path> links = LinksByDosName(dir);
  for (const std::string& file : config::SuiteFiles()) {
    // The file in its place: a file of the user's stays; a link of ours left from an earlier
    // build elsewhere (or pointing nowhere now) is pointed at this binary.
    std::optional<fs::path> stale;
    if (const std::optional<std::string> existing = dos.Resolve(file)) {
      if (!fs::is_symlink(*existing, ec)) continue;
      const fs::path target = fs::read_symlink(*existing, ec);
      // The link's text is compared, not the file it leads to: another path to the same binary
      // counts as stale and is linked anew.
      if (!ec && target == fs::path(binary)) continue;
      stale = *existing;
    } else if (const auto link = links.find(file); link != links.end()) {
      stale = link->second;
    }
    if (!writable) {
      if (stale) {
        const fs::path target = fs::read_symlink(*stale, ec);
        return fail(file + " links to another build (" + target.string() +
                    ") and the directory cannot be written to link it to this one" +
                    because(write_error));
      }
      return fail("it lacks " + file + " and cannot be written to link it" + because(write_error));
    }
    // Removes the link itself, never its target. It has to go first, since create_symlink fails on
    // a name that is taken.
    if (stale && !fs::remove(*stale, ec)) {
      return fail("the old link " + stale->filename().string() + " cannot be removed" +
                  because(ec));
    }
    fs::create_symlink(binary, fs::path(dir) / file, ec);
    if (ec) return fail("cannot link " + file + " to this build" + because(ec));
  }
  return true;
}

bool AbsoluteSuiteDirectory(const std::string& dir, std::string* absolute, std::string* error) {
  std::error_code ec;
  // Only the working directory is consulted; the path need not exist. Normalising is done on the
  // text alone, so /a/b/../c becomes /a/c.
  const fs::path path = fs::absolute(dir, ec);
  if (ec) {
    *error = "cannot use the suite directory " + dir +
             ": the working directory it is relative to cannot be found (" + ec.message() + ")";
    return false;
  }
  *absolute = path.lexically_normal().string();
  return true;
}

std::string FindOnPath(const std::string& name, const char* path) {
  const std::string entries = path ? path : "/bin:/usr/bin";
  size_t start = 0;
  for (;;) {
    const size_t colon = entries.find(':', start);
    // At the last entry colon is npos, and the huge count makes substr take the rest. With
    // ":/usr/bin" the first entry is empty and gives ./name, the second gives /usr/bin/name.
    const std::string entry = entries.substr(start, colon - start);
    const std::string candidate = (entry.empty() ? "." : entry) + "/" + name;
    std::error_code ec;
    // Directories usually pass the X_OK test too, hence the check for a regular file.
    if (fs::is_regular_file(candidate, ec) && access(candidate.c_str(), X_OK) == 0) {
      return candidate;
    }
    if (colon == std::string::npos) return "";
    start = colon + 1;
  }
}

}  // namespace sirvel
