#pragma once
// Where the machine's printer output goes in a window run: appended as UTF-8 text to
// printer-output.txt in the suite directory, or each print job handed to a command (lp, say)
// without the suite waiting for it. What goes wrong with a job is said once, in one line.
#include <functional>
#include <memory>
#include <string>

#include "platform/machine/machine.h"

namespace sirvel {

class PrintCommandQueue;

class PrinterSink {
 public:
  static constexpr const char* kFileName = "printer-output.txt";
  // Gets each line for the user's terminal (without its line feed), possibly from another
  // thread than the machine's, never two at once.
  using Report = std::function<void(const std::string& line)>;
  static void ToStandardError(const std::string& line);

  PrinterSink(Machine& machine, std::string suite_dir, std::string command,
              Report report = &ToStandardError);
  PrinterSink(const PrinterSink&) = delete;
  PrinterSink& operator=(const PrinterSink&) = delete;
  // Hands over the job under way; does not wait for the command (see PrintCommandQueue).
  ~PrinterSink();

 private:
  void TakeLine(const Text& line);
  void EndJob();
  Machine& machine_;
  std::string file_;
  Report report_;
  std::unique_ptr<PrintCommandQueue> queue_;  // with a command
  std::string job_;                           // with a command: the lines of the job under way
  // Without a command, where the job under way stands in the file.
  bool job_part_kept_ = false;
  bool job_lost_ = false;
};

}  // namespace sirvel
