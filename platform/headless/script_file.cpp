#include "platform/headless/script_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "platform/headless/printable_text.h"

namespace sirvel {

namespace {

bool Fail(const std::string& path, const std::string& why, std::string* error) {
  *error = "cannot read the script " + PrintableText(path) + ": " + why;
  return false;
}

std::string ErrnoText(int e) {
  return std::generic_category().message(e);
}

class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

}  // namespace

bool ReadScriptFile(const std::string& path, std::string* text, std::string* error) {
  // Without O_NONBLOCK, opening a named pipe would wait for a writer; the file is looked at
  // once opened, so that what is checked is what is read.
  Fd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (fd.get() < 0) return Fail(path, ErrnoText(errno), error);
  struct stat st;
  if (::fstat(fd.get(), &st) != 0) return Fail(path, ErrnoText(errno), error);
  if (S_ISDIR(st.st_mode)) return Fail(path, "it is a directory", error);
  if (!S_ISREG(st.st_mode)) return Fail(path, "it is not a regular file", error);
  const std::string too_big = "it is larger than " + std::to_string(kMaxScriptBytes >> 20) + " MB";
  if (static_cast<unsigned long long>(st.st_size) > kMaxScriptBytes) {
    return Fail(path, too_big, error);
  }
  // Read to the end, which may come later than the size said, but never past the limit.
  std::string bytes;
  char buffer[1 << 16];
  for (;;) {
    const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      return Fail(path, ErrnoText(errno), error);
    }
    if (n == 0) break;
    bytes.append(buffer, static_cast<size_t>(n));
    if (bytes.size() > kMaxScriptBytes) return Fail(path, too_big, error);
  }
  *text = std::move(bytes);
  return true;
}

}  // namespace sirvel
