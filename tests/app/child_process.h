#pragma once
// The suite's binary started as a child process, as a shell starts it: its arguments, its
// environment and its limits set, what it prints and how it ended taken back.
#include <sys/types.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace sirvel::tests {

struct ChildStart {
  std::string binary;
  std::string argv0;  // empty: the binary's path
  std::vector<std::string> args;
  // Variables set (a value) or removed (nullopt) in a copy of this process's environment.
  std::map<std::string, std::optional<std::string>> env;
  std::string cwd;            // empty: this process's
  bool remove_cwd = false;    // the working directory removed once the child stands in it
  bool unprivileged = false;  // started as user and group "nobody" when this process is root
  long file_size_limit = -1;  // RLIMIT_FSIZE in bytes, SIGXFSZ ignored; -1: none
  double timeout_s = 30;      // then killed
  // Called with the child's id once it runs, before its output is read.
  std::function<void(pid_t)> meanwhile;
};

struct ChildEnd {
  int exit_status = -1;  // -1 when ended by a signal
  int signal = 0;
  bool timed_out = false;
  double seconds = 0;
  std::string out, err;
};

ChildEnd RunChildProcess(const ChildStart& start);

}  // namespace sirvel::tests
