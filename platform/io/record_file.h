#pragma once
// Random-access files of fixed-length records, as the run time gives them.
#include <sys/types.h>

#include <optional>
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

// The records of one open. Opened for writing, the file's bytes are held here and every Put
// changes only them; Commit puts them in the file's place in one step, so that a save
// either happens whole or leaves the file as it was. Dropped without a commit, the writes
// are lost and the file stays untouched. A symbolic link is written through: its target gets
// the new contents, and the link stays.
class RecordFile {
 public:
  // Opens the file at `path`. Never-written records (and every hole below a later record)
  // read as blanks: the file is filled with blanks as it grows. Opened for writing, a missing
  // file is created by the commit (empty when nothing was written), and the open is refused
  // (error 75) when the file could not be replaced: read-only, not writable for this user,
  // or in a directory where no file can be created.
  RecordFile(std::string path, int record_length, FileAccess access = FileAccess::kReadWrite);
  // Record `n` from 1, `record_length` bytes, as this open last wrote or read it.
  Text Get(int n) const;
  // Writes `image` (cut or blank-filled to the record length) as record `n` of this open.
  void Put(int n, const Text& image);
  // Makes the records written since the open the file's contents, all of them or none: on a
  // failure (error 57 for the writing, 75 when no new file can be made beside it) the file
  // stays byte for byte as it was. Nothing is done when there is nothing to write.
  void Commit();
  // For a save that spans several opens: whether a commit has anything to write, what it
  // would write, and a start from what an earlier open of the same save wrote instead of the
  // file's own contents.
  bool HasUncommitted() const { return uncommitted_; }
  const Text& Contents() const { return bytes_; }
  void StartFrom(Text contents);
  int RecordLength() const { return length_; }
  int RecordCount() const;  // records in the file as this open sees it

 private:
  std::string path_;  // the file itself, a symbolic link followed
  int length_;
  FileAccess access_;
  Text bytes_;                  // the file's contents as this open sees them
  bool uncommitted_ = false;    // writes (or the file's creation) still to be committed
  std::optional<mode_t> mode_;  // the permission bits of the file opened, if it was there
};

// A field layout over a record buffer: widths laid end to end from the first byte.
// Fields(image, {4, 3, 3}) cuts the record into its fields; Record({...}, widths, length)
// builds the image back, each text left-aligned and blank-filled (FieldSetLeft).
std::vector<Text> Fields(const Text& image, const std::vector<int>& widths);
Text FieldSetLeft(const Text& value, int width);
Text Record(const std::vector<Text>& values, const std::vector<int>& widths, int length);

}  // namespace sirvel
