#include "platform/io/file_replacement.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <vector>

#include "platform/errors.h"

namespace sirvel {

namespace {

// As many links as the host itself follows before it gives up (ELOOP).
constexpr int kMaxLinks = 40;

std::string DirectoryOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Flushes what was written through `fd` to the disk, retrying an interrupted call.
bool Flush(int fd) {
  int result;
  do {
    result = ::fsync(fd);
  } while (result != 0 && errno == EINTR);
  return result == 0;
}

// The new contents on their way: a file beside the target that no one else opens, removed
// again unless it was renamed over the target.
class PendingFile {
 public:
  explicit PendingFile(const std::string& target) {
    static std::atomic<unsigned> serial{0};
    // A leading dot and a second dot keep the name out of the DOS directory (no 8.3 name).
    const std::string stem =
        DirectoryOf(target) + "/." + NameOf(target) + "." + std::to_string(::getpid()) + ".";
    for (int attempt = 0; attempt < 100; ++attempt) {
      const std::string candidate = stem + std::to_string(serial++);
      // 0666: the host's mask then gives a new file the bits any new file of the user gets.
      fd_ = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
      if (fd_ >= 0) {
        path_ = candidate;
        return;
      }
      if (errno != EEXIST) break;
    }
    throw RuntimeError(kErrPathFileAccess);
  }
  ~PendingFile() {
    if (fd_ >= 0) ::close(fd_);
    if (!path_.empty()) ::unlink(path_.c_str());
  }
  PendingFile(const PendingFile&) = delete;
  PendingFile& operator=(const PendingFile&) = delete;

  void Write(const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
      const ssize_t put = ::write(fd_, bytes.data() + done, bytes.size() - done);
      if (put < 0 && errno == EINTR) continue;
      if (put <= 0) throw RuntimeError(kErrDeviceIo);
      done += static_cast<size_t>(put);
    }
  }

  // Every byte on the disk and the descriptor closed: a failure to close is a failure to write.
  void Finish(std::optional<mode_t> mode) {
    if (mode && ::fchmod(fd_, *mode) != 0) throw RuntimeError(kErrDeviceIo);
    if (!Flush(fd_)) throw RuntimeError(kErrDeviceIo);
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) throw RuntimeError(kErrDeviceIo);
  }

  void RenameOver(const std::string& target) {
    if (::rename(path_.c_str(), target.c_str()) != 0) throw RuntimeError(kErrDeviceIo);
    path_.clear();  // it is the target now
  }

 private:
  std::string path_;
  int fd_ = -1;
};

// The rename itself reaches the disk only with the directory that records it.
void FlushDirectoryOf(const std::string& path) {
  const int fd = ::open(DirectoryOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) throw RuntimeError(kErrDeviceIo);
  const bool flushed = Flush(fd);
  ::close(fd);
  if (!flushed) throw RuntimeError(kErrDeviceIo);
}

}  // namespace

std::string FollowLinks(const std::string& path) {
  std::string file = path;
  for (int hops = 0; hops < kMaxLinks; ++hops) {
    struct stat st;
    if (::lstat(file.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return file;
    std::vector<char> target(static_cast<size_t>(st.st_size > 0 ? st.st_size : 255) + 1);
    const ssize_t n = ::readlink(file.c_str(), target.data(), target.size());
    // A link that changed under us or cannot be read: the host's own open will report it.
    if (n <= 0 || static_cast<size_t>(n) >= target.size()) return file;
    const std::string to(target.data(), static_cast<size_t>(n));
    file = to.front() == '/' ? to : DirectoryOf(file) + "/" + to;
  }
  return file;
}

bool DirectoryOfIsWritable(const std::string& path) {
  return ::faccessat(AT_FDCWD, DirectoryOf(path).c_str(), W_OK | X_OK, AT_EACCESS) == 0;
}

void ReplaceFile(const std::string& path, const std::string& bytes, std::optional<mode_t> mode) {
  PendingFile pending(path);
  pending.Write(bytes);
  pending.Finish(mode);
  pending.RenameOver(path);
  FlushDirectoryOf(path);
}

}  // namespace sirvel
