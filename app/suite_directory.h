#pragma once
// The suite directory: every program file of the suite, each a link to this one binary.
#include <string>

namespace sirvel {

// Creates `dir` if needed and gives it every program file it lacks (found case-insensitively);
// nothing else in it is touched. False with a one-line reason on failure ("cannot use the suite
// directory DIR: ...").
bool PrepareSuiteDirectory(const std::string& dir, const std::string& binary, std::string* error);
// This process's own binary.
std::string SelfBinary();

// `dir` as an absolute, normal path; false with a reason when it cannot be had (a relative
// path whose working directory is gone).
bool AbsoluteSuiteDirectory(const std::string& dir, std::string* absolute, std::string* error);

// Where the shell found the command `name` (no slash in it) on `path`, the value of PATH (null:
// the system's default path): the first entry's file that can be run, as execvp finds it. An
// empty entry is the working directory. Empty when there is none.
std::string FindOnPath(const std::string& name, const char* path);

}  // namespace sirvel
