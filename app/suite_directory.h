#pragma once
// The suite directory: every program file of the suite, each a link to this one binary.
#include <string>

namespace sirvel {

// Creates `dir` if needed and gives it every program file it lacks (found case-insensitively);
// nothing else in it is touched. False with a reason on failure.
bool PrepareSuiteDirectory(const std::string& dir, const std::string& binary, std::string* error);
// This process's own binary.
std::string SelfBinary();

}  // namespace sirvel
