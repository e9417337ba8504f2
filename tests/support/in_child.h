#pragma once
// Parts of a test run in a forked child process, for what must not touch the test process
// itself: a limit on the size of the files it writes, another user's rights.
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace sirvel::tests {

// Runs `body` in a child process and gives what it returned (0 to 255), or -1 when the child
// did not end by itself (a crash, a signal). The child leaves without any of the parent's
// clean-up, so the test's temporary directory stays for the parent to look at.
inline int InChild(const std::function<int()>& body) {
  std::fflush(stdout);
  std::fflush(stderr);
  const pid_t pid = ::fork();
  if (pid < 0) return -1;
  if (pid == 0) {
    int result = 255;
    try {
      result = body();
    } catch (...) {
    }
    std::fflush(stdout);
    std::fflush(stderr);
    ::_exit(result);
  }
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return -1;
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// For a child: no file may grow past `bytes`. A write that would grow one further fails
// (EFBIG) part-way, as on a full disk, instead of the signal ending the process.
inline bool LimitFileSize(rlim_t bytes) {
  std::signal(SIGXFSZ, SIG_IGN);
  const struct rlimit limit = {bytes, bytes};
  return ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

// For a child: carries on as an ordinary user whatever user the tests run as, since a
// superuser may write any file. When running as the superuser, `dir` and the `files` in it
// are handed to that user first (a directory it may write in, files as they are); returns
// false when that fails.
inline bool BecomeOrdinaryUser(const std::string& dir, const std::vector<std::string>& files) {
  if (::geteuid() != 0) return true;
  constexpr uid_t kNobody = 65534;
  if (::chown(dir.c_str(), kNobody, kNobody) != 0) return false;
  for (const std::string& file : files) {
    if (::chown(file.c_str(), kNobody, kNobody) != 0) return false;
  }
  return ::setgid(kNobody) == 0 && ::setuid(kNobody) == 0;
}

}  // namespace sirvel::tests
