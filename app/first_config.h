#pragma once
// The first SIRVEL.CFG of a new suite directory, made by the settings program itself: its
// built-in values saved screen by screen, as a user would save them on a fresh machine.
#include <string>

namespace sirvel {

// The script the settings program plays for it (settings/first_config.script, built in).
extern const char kFirstConfigScript[];

// Gives `dir` (a prepared suite directory) its first SIRVEL.CFG unless it has one (under any
// case). The file is made whole in a directory of its own inside `dir`, on the same file
// system, and only then moved into place: on failure nothing is left behind, and false comes
// back with a one-line reason.
bool GiveFirstConfig(const std::string& dir, const std::string& binary, std::string* error);

}  // namespace sirvel
