#include "platform/io/record_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/errors.h"

namespace sirvel {

namespace {

// The run time's numbers for failures of the file service.
constexpr int kErrDeviceIo = 57;
constexpr int kErrBadRecordNumber = 63;

// Closes the descriptor on every path out, errors included.
class HostFile {
 public:
  HostFile(const std::string& path, int flags) : fd_(::open(path.c_str(), flags, 0666)) {
    if (fd_ < 0) throw RuntimeError(kErrPathFileAccess);
  }
  ~HostFile() { ::close(fd_); }
  HostFile(const HostFile&) = delete;
  HostFile& operator=(const HostFile&) = delete;

  off_t Size() const {
    struct stat st;
    if (::fstat(fd_, &st) != 0) throw RuntimeError(kErrDeviceIo);
    return st.st_size;
  }

  // Reads up to `n` bytes at `offset`; fewer when the file ends first.
  size_t ReadAt(off_t offset, char* out, size_t n) const {
    size_t done = 0;
    while (done < n) {
      ssize_t got = ::pread(fd_, out + done, n - done, offset + static_cast<off_t>(done));
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) throw RuntimeError(kErrDeviceIo);
      if (got == 0) break;
      done += static_cast<size_t>(got);
    }
    return done;
  }

  void WriteAt(off_t offset, const char* data, size_t n) {
    size_t done = 0;
    while (done < n) {
      ssize_t put = ::pwrite(fd_, data + done, n - done, offset + static_cast<off_t>(done));
      if (put < 0 && errno == EINTR) continue;
      if (put <= 0) throw RuntimeError(kErrDeviceIo);
      done += static_cast<size_t>(put);
    }
  }

 private:
  int fd_;
};

off_t RecordOffset(int n, int length) {
  if (n < 1) throw RuntimeError(kErrBadRecordNumber);
  return static_cast<off_t>(n - 1) * length;
}

// No write bit at all: the DOS read-only attribute. A missing file is not read-only; whether
// it can be created is the host's to say.
bool HasReadOnlyAttribute(const std::string& path) {
  struct stat st;
  if (::stat(path.c_str(), &st) != 0) return false;
  return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

// Opened for writing, creating the file when missing. A read-only file is refused before the
// host is asked, since the host lets a superuser write it anyway; one the host will not let
// this user write fails in the open itself.
HostFile OpenForWriting(const std::string& path) {
  if (HasReadOnlyAttribute(path)) throw RuntimeError(kErrPathFileAccess);
  return HostFile(path, O_RDWR | O_CREAT);
}

}  // namespace

RecordFile::RecordFile(std::string path, int record_length, FileAccess access)
    : path_(std::move(path)), length_(record_length), access_(access) {
  if (length_ < 1) throw RuntimeError(kErrIllegalCall);
  if (access_ == FileAccess::kRead) {
    // Reading creates nothing: a missing file is an error of its own.
    struct stat st;
    if (::stat(path_.c_str(), &st) != 0 && errno == ENOENT) throw RuntimeError(kErrFileNotFound);
    HostFile open_for_reading(path_, O_RDONLY);
  } else {
    HostFile create = OpenForWriting(path_);
  }
}

Text RecordFile::Get(int n) const {
  off_t offset = RecordOffset(n, length_);
  // Whatever lies behind the end of the file was never written and reads as blanks; bytes
  // that are in the file read exactly as they stand.
  Text image(static_cast<size_t>(length_), ' ');
  HostFile file(path_, O_RDONLY);
  file.ReadAt(offset, image.data(), image.size());
  return image;
}

void RecordFile::Put(int n, const Text& image) {
  off_t offset = RecordOffset(n, length_);
  Text record = FieldSetLeft(image, length_);
  if (access_ == FileAccess::kRead) throw RuntimeError(kErrPathFileAccess);
  HostFile file = OpenForWriting(path_);
  off_t size = file.Size();
  if (size < offset) {
    // The records skipped over come into being now: fill them with blanks so that the hole
    // reads as never-written records, not as zero bytes.
    Text gap(static_cast<size_t>(offset - size), ' ');
    file.WriteAt(size, gap.data(), gap.size());
  }
  file.WriteAt(offset, record.data(), record.size());
}

int RecordFile::RecordCount() const {
  HostFile file(path_, O_RDONLY);
  off_t size = file.Size();
  // A short last record still counts: it reads blank-filled.
  return static_cast<int>((size + length_ - 1) / length_);
}

std::vector<Text> Fields(const Text& image, const std::vector<int>& widths) {
  std::vector<Text> fields;
  fields.reserve(widths.size());
  size_t pos = 0;
  for (int width : widths) {
    size_t w = static_cast<size_t>(std::max(width, 0));
    // A field reaching past the image reads blank-filled, like a record behind the file's end.
    Text field = pos < image.size() ? image.substr(pos, w) : Text();
    field.resize(w, ' ');
    fields.push_back(std::move(field));
    pos += w;
  }
  return fields;
}

Text FieldSetLeft(const Text& value, int width) {
  Text field = value.substr(0, static_cast<size_t>(std::max(width, 0)));
  field.resize(static_cast<size_t>(std::max(width, 0)), ' ');
  return field;
}

Text Record(const std::vector<Text>& values, const std::vector<int>& widths, int length) {
  Text image;
  for (size_t i = 0; i < widths.size(); ++i) {
    image += FieldSetLeft(i < values.size() ? values[i] : Text(), widths[i]);
  }
  // The bytes behind the last field carry nothing: blanks.
  return FieldSetLeft(image, length);
}

}  // namespace sirvel
