#pragma once
// Random-access files of fixed-length records, as the run time gives them.
#include <string>
#include <vector>

#include "platform/text/sjis.h"

namespace sirvel {

// How a record file is opened. For reading and writing, a missing file is created and a
// read-only file is refused (error 75). For reading only, the file must be there (error 53),
// a read-only file opens like any other, and every write is refused (error 75).
//
// A file is read-only when the host refuses to write it, or when its permission bits give no
// one the right to write. The second is the read-only attribute of DOS, which holds for
// whoever runs the suite: a file marked read-only stays unchanged even for a superuser, whom
// the host would let write it.
enum class FileAccess { kReadWrite, kRead };

class RecordFile {
 public:
  // Opens the file at `path`. Never-written records (and every hole below a later record)
  // read as blanks: the file is filled with blanks as it grows.
  RecordFile(std::string path, int record_length, FileAccess access = FileAccess::kReadWrite);
  // Record `n` from 1, `record_length` bytes.
  Text Get(int n) const;
  // Writes `image` (cut or blank-filled to the record length) as record `n`.
  void Put(int n, const Text& image);
  FileAccess Access() const { return access_; }
  int RecordLength() const { return length_; }
  int RecordCount() const;  // records in the file now

 private:
  std::string path_;
  int length_;
  FileAccess access_;
};

// A field layout over a record buffer: widths laid end to end from the first byte.
// Fields(image, {4, 3, 3}) cuts the record into its fields; Record({...}, widths, length)
// builds the image back, each text left-aligned and blank-filled (FieldSetLeft).
std::vector<Text> Fields(const Text& image, const std::vector<int>& widths);
Text FieldSetLeft(const Text& value, int width);
Text Record(const std::vector<Text>& values, const std::vector<int>& widths, int length);

}  // namespace sirvel
