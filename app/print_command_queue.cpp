/*
 * Passes print jobs from the callers of Add to one worker thread, which runs the printer command
 * for a single job at a time. While the worker lives, mutex_ guards jobs_ and ending_. Destruction
 * interrupts the worker's wait, joins it, and then hands the jobs still queued to a separate
 * process.
 */
#include "app/print_command_queue.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <vector>

#include "app/print_command.h"
#include "app/printer_file.h"

namespace sirvel {

// worker_ is declared last in the class, so the thread starts only when the members it uses are
// built.
PrintCommandQueue::PrintCommandQueue(std::string command, std::string dir, std::string printer_file,
                                     Report report)
    : command_(std::move(command)),
      dir_(std::move(dir)),
      printer_file_(std::move(printer_file)),
      report_(std::move(report)),
      wake_fd_(eventfd(0, EFD_CLOEXEC)),
      worker_([this] { Work(); }) {}

PrintCommandQueue::~PrintCommandQueue() {
  {
    // Set under the lock, so the worker cannot miss it between testing its condition and going to
    // sleep.
    std::lock_guard lock(mutex_);
    ending_ = true;
  }
  added_.notify_all();
  const uint64_t one = 1;
  if (wake_fd_ >= 0) {
    // Nothing reads the eventfd back, so it stays readable and also stops a wait that begins after
    // this write.
    while (write(wake_fd_, &one, sizeof one) < 0 && errno == EINTR) {
    }
  }
  worker_.join();
  // Has to follow the join, as it uses jobs_ without the lock, and precede the reset, as it needs
  // the exit_fd() of under_way_.
  StartTheRest();
  under_way_.reset();
  if (wake_fd_ >= 0) close(wake_fd_);
}

void PrintCommandQueue::Add(std::string job) {
  {
    std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
  }
  added_.notify_one();
}

void PrintCommandQueue::Work() {
  for (;;) {
    std::string job;
    {
      std::unique_lock lock(mutex_);
      added_.wait(lock, [this] { return ending_ || !jobs_.empty(); });
      // Ending goes before queued jobs, which stay in jobs_ for StartTheRest.
      if (ending_) return;
      job = std::move(jobs_.front());
      jobs_.pop_front();
    }
    auto run = std::make_unique<PrintCommandRun>(command_, dir_, job);
    if (!run->failure().empty()) {
      Keep(job, "could not be started (" + run->failure() + ")");
      continue;
    }
    // (Without a wake_fd_, which only a process out of descriptors lacks, the end of the
    // queue waits for the command.)
    if (!run->WaitForEnd(wake_fd_)) {
      under_way_ = std::move(run);
      return;
    }
    const std::string refusal = run->Refusal();
    if (!refusal.empty()) Keep(job, refusal);
  }
}

void PrintCommandQueue::Keep(const std::string& job, const std::string& what) {
  const std::string said = "the printer command '" + command_ + "' " + what;
  const std::string error = AppendToPrinterFile(printer_file_, job);
  if (error.empty()) {
    report_(said + "; the print job is kept in " + printer_file_);
  } else {
    report_(said + ", and " + LostJobLine(printer_file_, error, false));
  }
}

void PrintCommandQueue::StartTheRest() {
  if (jobs_.empty()) return;
  std::vector<int> fds;
  std::vector<std::string> handed;
  for (std::string& job : jobs_) {
    std::string error;
    const int fd = PrintJobFile(job, &error);
    if (fd < 0) {
      Keep(job, "could not be started (" + error + ")");
    } else {
      fds.push_back(fd);
      // Kept so that the job can still go to the printer file if no process starts.
      handed.push_back(std::move(job));
    }
  }
  jobs_.clear();
  const std::string error =
      StartInOrderUnwatched(command_, dir_, fds, under_way_ ? under_way_->exit_fd() : -1);
  // The forked process holds its own copies of these descriptors.
  for (int fd : fds) close(fd);
  if (!error.empty()) {
    for (const std::string& job : handed) Keep(job, "could not be started (" + error + ")");
  }
}

}  // namespace sirvel
