#pragma once
// The print jobs of a window run on their way to the user's printer command, one after the
// other, handed over by a thread of their own so that the suite never waits on the command. A
// job the command refuses is kept in the printer file; the terminal is told once per such job.
#include <sys/types.h>

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace sirvel {

class PrintCommandRun;

class PrintCommandQueue {
 public:
  // `report` gets each line for the terminal, from the queue's thread or from the destructor,
  // never two at once.
  using Report = std::function<void(const std::string& line)>;
  PrintCommandQueue(std::string command, std::string dir, std::string printer_file, Report report);
  PrintCommandQueue(const PrintCommandQueue&) = delete;
  PrintCommandQueue& operator=(const PrintCommandQueue&) = delete;
  // Returns without waiting for the command: the job it has goes on in its hands, and the jobs
  // not yet started are started now, in order, after it, without anyone watching them.
  ~PrintCommandQueue();

  // Queues `job` (UTF-8 lines); returns at once.
  void Add(std::string job);

 private:
  void Work();
  // Puts a job the command did not take (`what` it did) in the printer file, and says so.
  void Keep(const std::string& job, const std::string& what);
  void StartTheRest();

  const std::string command_;
  const std::string dir_;
  const std::string printer_file_;
  const Report report_;
  std::mutex mutex_;
  std::condition_variable added_;
  std::deque<std::string> jobs_;  // not yet started
  bool ending_ = false;
  int wake_fd_ = -1;  // readable once the queue ends: stops the wait for a command
  std::unique_ptr<PrintCommandRun> under_way_;  // left by the thread when the queue ended
  std::thread worker_;
};

}  // namespace sirvel
