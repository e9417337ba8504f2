#include "app/printer_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace sirvel {

std::string AppendToPrinterFile(const std::string& path, const std::string& bytes) {
  const int fd = open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0) return ErrorText(errno);
  std::string error = WriteWhole(fd, bytes);
  // A full disk may show only when the file is closed.
  if (close(fd) != 0 && error.empty() && errno != EINTR) error = ErrorText(errno);
  return error;
}

std::string WriteWhole(int fd, const std::string& bytes) {
  for (size_t done = 0; done < bytes.size();) {
    const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return ErrorText(n < 0 ? errno : ENOSPC);
    done += static_cast<size_t>(n);
  }
  return "";
}

std::string LostJobLine(const std::string& path, const std::string& reason, bool part_kept) {
  return "cannot write the print job to " + path + ": " + reason +
         (part_kept ? "; the rest of the job is lost" : "; the job is lost");
}

std::string ErrorText(int error) {
  // strerror's buffer may be shared between threads; this one is a constant table.
  if (const char* text = strerrordesc_np(error)) return text;
  return "error " + std::to_string(error);
}

}  // namespace sirvel
