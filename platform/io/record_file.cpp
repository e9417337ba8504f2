#include "platform/io/record_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/errors.h"
#include "platform/io/file_replacement.h"

namespace sirvel {

namespace {

// Closes the descriptor on every path out, errors included.
class HostFile {
 public:
  HostFile(const std::string& path, int flags) : fd_(::open(path.c_str(), flags | O_CLOEXEC)) {
    if (fd_ < 0) throw RuntimeError(kErrPathFileAccess);
  }
  ~HostFile() { ::close(fd_); }
  HostFile(const HostFile&) = delete;
  HostFile& operator=(const HostFile&) = delete;

  // Every byte of the file, as it stands.
  Text ReadAll() const {
    Text bytes;
    char buffer[8192];
    for (;;) {
      const ssize_t got = ::read(fd_, buffer, sizeof buffer);
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) throw RuntimeError(kErrDeviceIo);
      if (got == 0) return bytes;
      bytes.append(buffer, static_cast<size_t>(got));
    }
  }

 private:
  int fd_;
};

size_t RecordOffset(int n, int length) {
  if (n < 1) throw RuntimeError(kErrBadRecordNumber);
  return static_cast<size_t>(n - 1) * static_cast<size_t>(length);
}

// No write bit at all: the DOS read-only attribute.
bool HasReadOnlyAttribute(const struct stat& st) {
  return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

}  // namespace

RecordFile::RecordFile(std::string path, int record_length, FileAccess access)
    : path_(std::move(path)), length_(record_length), access_(access) {
  if (length_ < 1) throw RuntimeError(kErrIllegalCall);
  struct stat st;
  if (access_ == FileAccess::kRead) {
    // Reading creates nothing: a missing file is an error of its own.
    if (::stat(path_.c_str(), &st) != 0 && errno == ENOENT) throw RuntimeError(kErrFileNotFound);
    bytes_ = HostFile(path_, O_RDONLY).ReadAll();
    return;
  }
  path_ = FollowLinks(path_);
  if (::stat(path_.c_str(), &st) == 0) {
    // A read-only file is refused before the host is asked, since the host lets a superuser
    // write it anyway; one the host will not let this user write fails in the open itself,
    // though a rename in a writable directory would replace it.
    if (HasReadOnlyAttribute(st)) throw RuntimeError(kErrPathFileAccess);
    bytes_ = HostFile(path_, O_RDWR).ReadAll();
    mode_ = st.st_mode & 07777;
  } else {
    uncommitted_ = true;  // the file comes into being at the commit, empty if nothing is put
  }
  // The new contents are made beside the file: refused now, before anything is written, where
  // that cannot be done.
  if (!DirectoryOfIsWritable(path_)) throw RuntimeError(kErrPathFileAccess);
}

Text RecordFile::Get(int n) const {
  const size_t offset = RecordOffset(n, length_);
  // Whatever lies behind the end of the file was never written and reads as blanks; bytes
  // that are in the file read exactly as they stand.
  Text image(static_cast<size_t>(length_), ' ');
  if (offset < bytes_.size()) {
    const size_t n_bytes = std::min(image.size(), bytes_.size() - offset);
    image.replace(0, n_bytes, bytes_, offset, n_bytes);
  }
  return image;
}

void RecordFile::Put(int n, const Text& image) {
  const size_t offset = RecordOffset(n, length_);
  const Text record = FieldSetLeft(image, length_);
  if (access_ == FileAccess::kRead) throw RuntimeError(kErrPathFileAccess);
  // The records skipped over come into being now: filled with blanks, the hole reads as
  // never-written records, not as zero bytes.
  if (bytes_.size() < offset + record.size()) bytes_.resize(offset + record.size(), ' ');
  bytes_.replace(offset, record.size(), record);
  uncommitted_ = true;
}

void RecordFile::Commit() {
  if (access_ == FileAccess::kRead || !uncommitted_) return;
  ReplaceFile(path_, bytes_, mode_);
  uncommitted_ = false;
}

void RecordFile::StartFrom(Text contents) {
  bytes_ = std::move(contents);
  // A read-only open only reads them; an open for writing owes them to the file.
  if (access_ == FileAccess::kReadWrite) uncommitted_ = true;
}

int RecordFile::RecordCount() const {
  // A short last record still counts: it reads blank-filled.
  return static_cast<int>((bytes_.size() + static_cast<size_t>(length_) - 1) /
                          static_cast<size_t>(length_));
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
