#pragma once
// Giving a file new contents all at once: whoever looks at it, during the save or after a
// failed one, finds either the old contents or the new, never a mix.
#include <sys/types.h>

#include <optional>
#include <string>

namespace sirvel {

// The file that `path` stands for: the final target of a chain of symbolic links (which need
// not exist yet), else `path` itself. A save replaces that file and keeps the links.
std::string FollowLinks(const std::string& path);

// Can a file be created in, and renamed within, the directory that holds `path`?
bool DirectoryOfIsWritable(const std::string& path);

// Makes `bytes` the contents of the file at `path` (no symbolic link), whole or not at all.
// They go to a new file beside it, are flushed to the disk and only then renamed over it; the
// directory is flushed after the rename. On any failure the file at `path` (or its absence)
// stays as it was and the new file is removed. `mode`: the permission bits to give it (those
// of the file it replaces); none for a new file, which gets what the host gives new files.
// Raises 75 when no file can be created beside it, 57 when writing, flushing or renaming fails.
void ReplaceFile(const std::string& path, const std::string& bytes, std::optional<mode_t> mode);

}  // namespace sirvel
