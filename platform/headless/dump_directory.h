#pragma once
// The directory a headless run writes its dumps to.
#include <string>

namespace sirvel {

// Makes `dir` (and its parents) when it does not exist, and checks that a file can be made in
// it. On failure returns false with "cannot write the dumps to DIR: REASON" (DIR made safe to
// show).
bool PrepareDumpDirectory(const std::string& dir, std::string* error);

}  // namespace sirvel
