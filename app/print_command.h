#pragma once
// A print job handed to the user's printer command (lp, say): `/bin/sh -c COMMAND` in the
// suite directory, its standard input an unlinked in-memory file holding the whole job. The
// command reads the job at its own pace, even after the suite has ended, and the file's offset,
// which the command's standard input shares, tells afterwards how much of the job it read.
#include <sys/types.h>

#include <string>
#include <vector>

namespace sirvel {

// One job in the hands of the command.
class PrintCommandRun {
 public:
  // Starts `command` on `job`; failure() says why when it could not be started.
  PrintCommandRun(const std::string& command, const std::string& dir, const std::string& job);
  PrintCommandRun(const PrintCommandRun&) = delete;
  PrintCommandRun& operator=(const PrintCommandRun&) = delete;
  // Leaves a command still running to itself: it is neither waited for nor stopped.
  ~PrintCommandRun();

  const std::string& failure() const { return failure_; }
  // Waits until the command has ended or `wake_fd` is readable. True once it has ended.
  bool WaitForEnd(int wake_fd);
  // Once ended: "" when the command exited with 0 and read the whole job, else what it did
  // ("exited with status 1").
  std::string Refusal() const;
  // A descriptor that is readable once the command has ended (-1 if the system gives none).
  int exit_fd() const { return exit_fd_; }

 private:
  std::string failure_;
  size_t size_ = 0;
  int job_fd_ = -1;
  int exit_fd_ = -1;
  pid_t pid_ = -1;
  bool ended_ = false;
  int status_ = 0;
  std::string lost_;  // why the command's end could not be seen
};

// An unlinked in-memory file holding `job`, read from its start; -1 with the reason in `error`.
int PrintJobFile(const std::string& job, std::string* error);

// Hands the jobs in `job_fds` (from PrintJobFile) to the command one after the other, in a
// process of their own that the suite does not wait for, the first once `after_fd` (an
// exit_fd(), or -1) is readable. Nobody watches how the command takes them. Returns "" when
// that process was started, else why not.
std::string StartInOrderUnwatched(const std::string& command, const std::string& dir,
                                  const std::vector<int>& job_fds, int after_fd);

}  // namespace sirvel
