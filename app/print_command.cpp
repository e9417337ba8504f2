#include "app/print_command.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "app/printer_file.h"

extern "C" char** environ;

namespace sirvel {
namespace {

// A waiting loop looks this often when the system gives no descriptor for a process's end.
constexpr int kLookMs = 50;

// `/bin/sh -c COMMAND` as execve takes it; the pointers live as long as `command`.
struct ShellArgs {
  explicit ShellArgs(const std::string& command)
      : argv{"/bin/sh", "-c", command.c_str(), nullptr} {}
  const char* argv[4];
};

// Starts the shell in `dir` with `stdin_fd` as its standard input. The suite is multi-threaded,
// so the child makes only async-signal-safe calls before exec; so may the caller.
pid_t SpawnShell(const ShellArgs& args, const char* dir, int stdin_fd) {
  const pid_t pid = fork();
  if (pid != 0) return pid;
  if (stdin_fd == STDIN_FILENO) {
    if (fcntl(stdin_fd, F_SETFD, 0) != 0) _exit(127);
  } else if (dup2(stdin_fd, STDIN_FILENO) < 0) {
    _exit(127);
  }
  if (chdir(dir) != 0) _exit(127);
  execve("/bin/sh", const_cast<char* const*>(args.argv), environ);
  _exit(127);
}

void WaitUntilReadable(int fd) {
  pollfd p{fd, POLLIN, 0};
  while (poll(&p, 1, -1) < 0 && errno == EINTR) {
  }
}

}  // namespace

int PrintJobFile(const std::string& job, std::string* error) {
  const int fd = memfd_create("print-job", MFD_CLOEXEC);
  if (fd < 0) {
    *error = ErrorText(errno);
    return -1;
  }
  if (const std::string failed = WriteWhole(fd, job); !failed.empty()) {
    *error = failed;
    close(fd);
    return -1;
  }
  if (lseek(fd, 0, SEEK_SET) != 0) {
    *error = ErrorText(errno);
    close(fd);
    return -1;
  }
  return fd;
}

PrintCommandRun::PrintCommandRun(const std::string& command, const std::string& dir,
                                 const std::string& job)
    : size_(job.size()) {
  job_fd_ = PrintJobFile(job, &failure_);
  if (job_fd_ < 0) return;
  const ShellArgs args(command);
  pid_ = SpawnShell(args, dir.c_str(), job_fd_);
  if (pid_ < 0) {
    failure_ = ErrorText(errno);
    return;
  }
  // Through syscall: this C library's header declares pidfd_open without C linkage.
  exit_fd_ = static_cast<int>(syscall(SYS_pidfd_open, pid_, 0));
}

PrintCommandRun::~PrintCommandRun() {
  if (job_fd_ >= 0) close(job_fd_);
  if (exit_fd_ >= 0) close(exit_fd_);
}

bool PrintCommandRun::WaitForEnd(int wake_fd) {
  while (!ended_) {
    const pid_t r = waitpid(pid_, &status_, WNOHANG);
    if (r < 0 && errno == EINTR) continue;
    if (r != 0) {
      if (r < 0) lost_ = ErrorText(errno);
      ended_ = true;
      break;
    }
    pollfd fds[2] = {{wake_fd, POLLIN, 0}, {exit_fd_, POLLIN, 0}};
    const int n = poll(fds, exit_fd_ >= 0 ? 2 : 1, exit_fd_ >= 0 ? -1 : kLookMs);
    if (n > 0 && (fds[0].revents & POLLIN)) return false;
  }
  return true;
}

std::string PrintCommandRun::Refusal() const {
  if (!lost_.empty()) return "could not be followed to its end (" + lost_ + ")";
  if (WIFSIGNALED(status_)) {
    const int sig = WTERMSIG(status_);
    const char* name = sigdescr_np(sig);
    return "was killed by signal " + std::to_string(sig) +
           (name ? std::string(" (") + name + ")" : "");
  }
  const int code = WEXITSTATUS(status_);
  if (code == 127) return "exited with status 127 (command not found)";
  if (code != 0) return "exited with status " + std::to_string(code);
  const off_t read = lseek(job_fd_, 0, SEEK_CUR);
  if (read >= 0 && static_cast<size_t>(read) < size_) {
    return "ended after reading " + std::to_string(read) + " of the job's " +
           std::to_string(size_) + " bytes";
  }
  return "";
}

std::string StartInOrderUnwatched(const std::string& command, const std::string& dir,
                                  const std::vector<int>& job_fds, int after_fd) {
  const ShellArgs args(command);
  const char* const where = dir.c_str();
  const int* const fds = job_fds.data();
  const size_t count = job_fds.size();
  // The middle process leaves at once, so that the one that hands over the jobs is nobody's
  // child to wait for; it tells by its status whether that one was started.
  const pid_t middle = fork();
  if (middle < 0) return ErrorText(errno);
  if (middle == 0) {
    const pid_t runner = fork();
    if (runner != 0) _exit(runner < 0 ? 1 : 0);
    if (after_fd >= 0) WaitUntilReadable(after_fd);
    for (size_t i = 0; i < count; ++i) {
      const pid_t pid = SpawnShell(args, where, fds[i]);
      if (pid > 0) {
        while (waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
        }
      }
    }
    _exit(0);
  }
  int status = 0;
  while (waitpid(middle, &status, 0) < 0) {
    if (errno != EINTR) return ErrorText(errno);
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "no process could be started";
  return "";
}

}  // namespace sirvel
