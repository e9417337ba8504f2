#include "app/printer_sink.h"

#include <cstdio>

#include "app/print_command_queue.h"
#include "app/printer_file.h"
#include "platform/text/sjis.h"

namespace sirvel {

void PrinterSink::ToStandardError(const std::string& line) {
  std::fprintf(stderr, "%s\n", line.c_str());
}

PrinterSink::PrinterSink(Machine& machine, std::string suite_dir, std::string command,
                         Report report)
    : machine_(machine), file_(suite_dir + "/" + kFileName), report_(std::move(report)) {
  if (!command.empty()) {
    queue_ = std::make_unique<PrintCommandQueue>(std::move(command), std::move(suite_dir), file_,
                                                 report_);
  }
  machine_.printer().on_line = [this](const Text& line) { TakeLine(line); };
  // A job ends when the program waits for the user again.
  machine_.on_key_wait = [this] { EndJob(); };
}

PrinterSink::~PrinterSink() {
  machine_.printer().on_line = nullptr;
  machine_.on_key_wait = nullptr;
  EndJob();
}

void PrinterSink::TakeLine(const Text& line) {
  const std::string text = SjisToUtf8(line) + "\n";
  if (queue_) {
    job_ += text;
    return;
  }
  // Lines go to the file as they come, so nothing printed is lost if the suite stops. After a
  // line that could not be written the rest of the job is not, so that no job has a hole.
  if (job_lost_) return;
  const std::string error = AppendToPrinterFile(file_, text);
  if (error.empty()) {
    job_part_kept_ = true;
  } else {
    job_lost_ = true;
    report_(LostJobLine(file_, error, job_part_kept_));
  }
}

void PrinterSink::EndJob() {
  if (queue_ && !job_.empty()) queue_->Add(std::move(job_));
  job_.clear();
  job_part_kept_ = false;
  job_lost_ = false;
}

}  // namespace sirvel
