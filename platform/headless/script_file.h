#pragma once
// Reading a script from its file, refusing what cannot be one.
#include <cstddef>
#include <string>

namespace sirvel {

// The longest script read, far above any real one (a screen tour is a few kilobytes), so that a
// file given by mistake (an image, a device that never ends) is refused, not read into memory.
constexpr size_t kMaxScriptBytes = 4u << 20;

// Reads the regular file `path` into `text`. On failure returns false with a message naming the
// file (made safe to show) and why: "cannot read the script PATH: REASON".
bool ReadScriptFile(const std::string& path, std::string* text, std::string* error);

}  // namespace sirvel
