#pragma once
// The printer file of a suite directory, printer-output.txt: print jobs appended to it as UTF-8
// text, and the terminal's line when a job cannot be.
#include <string>

namespace sirvel {

// Appends `bytes` to the file at `path`, made if missing. Returns "" when every byte was
// written, else the system's reason ("Permission denied").
std::string AppendToPrinterFile(const std::string& path, const std::string& bytes);

// The terminal's line for a job (or, once part of it was written, the rest of it) that could
// not be appended to `path` for `reason`.
std::string LostJobLine(const std::string& path, const std::string& reason, bool part_kept);

// Writes every byte of `bytes` to `fd`. Returns "" when all were written, else the system's
// reason.
std::string WriteWhole(int fd, const std::string& bytes);

// The system's description of `error` (an errno value); safe on any thread.
std::string ErrorText(int error);

}  // namespace sirvel
