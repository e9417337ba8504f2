// The printer in a window run: print jobs appended to the suite's printer file, or handed to
// the user's printer command without the suite waiting for it, and the one terminal line that
// tells what became of a job the command did not take or the file could not hold.
#include "app/printer_sink.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/machine/machine.h"
#include "platform/text/sjis.h"
#include "tests/support/temp_dir.h"

namespace sirvel {
namespace {

using Clock = std::chrono::steady_clock;
using tests::TempDir;

double SecondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// The terminal as the sink's report sees it; the sink may report from its own thread.
class Terminal {
 public:
  PrinterSink::Report Report() {
    return [this](const std::string& line) {
      std::lock_guard lock(mutex_);
      lines_.push_back(line);
    };
  }
  std::vector<std::string> Lines() {
    std::lock_guard lock(mutex_);
    return lines_;
  }
  // The lines once there are `count` of them, or after ten seconds.
  std::vector<std::string> AwaitLines(size_t count) {
    const auto start = Clock::now();
    while (Lines().size() < count && SecondsSince(start) < 10) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return Lines();
  }

 private:
  std::mutex mutex_;
  std::vector<std::string> lines_;
};

class PrinterSinkTest : public testing::Test {
 protected:
  MachineOptions Options() {
    MachineOptions o;
    o.suite_dir = suite_.path();
    return o;
  }
  // Prints `lines` as a program does and then waits for a key, which ends the job; returns
  // the seconds the wait for the key was held up by the printer.
  double PrintJob(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) machine_.printer().Write(Utf8ToSjis(line) + "\n");
    const auto start = Clock::now();
    machine_.on_key_wait();
    return SecondsSince(start);
  }
  static std::string JobText(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
  }
  // The file `name` of the suite directory once it holds `expected`, or after ten seconds.
  std::string AwaitFile(const std::string& name, const std::string& expected) {
    const auto start = Clock::now();
    while (suite_.Read(name) != expected && SecondsSince(start) < 10) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return suite_.Read(name);
  }
  std::string PrinterFile() const { return suite_.File(PrinterSink::kFileName); }

  TempDir suite_;
  Machine machine_{Options()};
  Terminal terminal_;
};

const std::vector<std::string> kJob = {"借入金額        1,000,000（円）", "年利率 12.000（％）"};
const std::vector<std::string> kOtherJob = {"総　返　済　金  1,066,185（円）"};

TEST_F(PrinterSinkTest, ABlockedCommandHoldsUpNeitherTheProgramNorTheEndYetGetsEveryJob) {
  auto sink = std::make_unique<PrinterSink>(machine_, suite_.path(), "sleep 2; cat >>received.txt",
                                            terminal_.Report());
  EXPECT_LT(PrintJob(kJob), 0.3);
  EXPECT_LT(PrintJob(kOtherJob), 0.3);  // while the first job is still in the command's hands
  const auto end = Clock::now();
  sink.reset();
  EXPECT_LT(SecondsSince(end), 0.3);
  // The second job, not started when the suite ended, follows the first.
  EXPECT_EQ(AwaitFile("received.txt", JobText(kJob) + JobText(kOtherJob)),
            JobText(kJob) + JobText(kOtherJob));
  EXPECT_FALSE(std::filesystem::exists(PrinterFile()));
  EXPECT_TRUE(terminal_.Lines().empty());
}

TEST_F(PrinterSinkTest, JobsReachTheCommandOneAfterTheOtherInTheOrderPrinted) {
  const std::string end_mark = "end\n";
  PrinterSink sink(machine_, suite_.path(),
                   "echo begin >>log.txt; cat >>log.txt; sleep 0.2; echo end >>log.txt",
                   terminal_.Report());
  const std::vector<std::string> jobs[] = {{"one"}, {"two", "two again"}, {"three"}};
  double held = 0;
  std::string expected;
  for (const auto& job : jobs) {
    held += PrintJob(job);
    expected += "begin\n" + JobText(job) + end_mark;
  }
  EXPECT_LT(held, 0.3);
  EXPECT_EQ(AwaitFile("log.txt", expected), expected);
  EXPECT_TRUE(terminal_.Lines().empty());
}

TEST_F(PrinterSinkTest, AJobTheCommandDoesNotTakeIsKeptInThePrinterFileAndSaidOnce) {
  const size_t size = JobText(kJob).size();
  const struct {
    std::string command;
    std::string what;  // as the terminal says it
  } cases[] = {
      {"false", "exited with status 1"},
      {"no-such-printer-command", "exited with status 127 (command not found)"},
      {"true", "ended after reading 0 of the job's " + std::to_string(size) + " bytes"},
      {"dd bs=1 count=3 of=/dev/null 2>/dev/null",
       "ended after reading 3 of the job's " + std::to_string(size) + " bytes"},
      {"cat >/dev/null; kill -9 $$", "was killed by signal 9 (Killed)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command);
    std::filesystem::remove(PrinterFile());
    Terminal terminal;
    PrinterSink sink(machine_, suite_.path(), c.command, terminal.Report());
    PrintJob(kJob);
    EXPECT_EQ(terminal.AwaitLines(1),
              std::vector<std::string>{"the printer command '" + c.command + "' " + c.what +
                                       "; the print job is kept in " + PrinterFile()});
    EXPECT_EQ(suite_.Read(PrinterSink::kFileName), JobText(kJob));
  }
}

TEST_F(PrinterSinkTest, WithoutACommandLinesReachTheFileAsTheyComeAndAddToIt) {
  suite_.Touch(PrinterSink::kFileName, "earlier\n");
  PrinterSink sink(machine_, suite_.path(), "", terminal_.Report());
  machine_.printer().Write(Utf8ToSjis(kJob[0]) + "\n");
  EXPECT_EQ(suite_.Read(PrinterSink::kFileName), "earlier\n" + kJob[0] + "\n");
  EXPECT_TRUE(terminal_.Lines().empty());
}

// The printer file cannot be written where a directory stands in its place (which holds even
// for root, whom a read-only directory does not stop).
TEST_F(PrinterSinkTest, AJobThePrinterFileCannotHoldIsSaidToBeLostOncePerJob) {
  std::filesystem::create_directory(PrinterFile());
  const std::string lost =
      "cannot write the print job to " + PrinterFile() + ": Is a directory; the job is lost";
  {
    PrinterSink sink(machine_, suite_.path(), "", terminal_.Report());
    PrintJob(kJob);
    PrintJob(kOtherJob);
  }
  EXPECT_EQ(terminal_.Lines(), (std::vector<std::string>{lost, lost}));

  Terminal refused;
  PrinterSink sink(machine_, suite_.path(), "false", refused.Report());
  PrintJob(kJob);
  EXPECT_EQ(
      refused.AwaitLines(1),
      std::vector<std::string>{"the printer command 'false' exited with status 1, and " + lost});
}

TEST_F(PrinterSinkTest, AFileThatFailsInTheMiddleOfAJobGetsNoMoreOfIt) {
  PrinterSink sink(machine_, suite_.path(), "", terminal_.Report());
  machine_.printer().Write(Utf8ToSjis(kJob[0]) + "\n");
  std::filesystem::rename(PrinterFile(), suite_.File("kept.txt"));
  std::filesystem::create_directory(PrinterFile());
  machine_.printer().Write(Utf8ToSjis(kJob[1]) + "\n");
  std::filesystem::remove(PrinterFile());
  machine_.printer().Write(Utf8ToSjis("more of the same job") + "\n");
  machine_.on_key_wait();
  EXPECT_EQ(terminal_.Lines(),
            std::vector<std::string>{"cannot write the print job to " + PrinterFile() +
                                     ": Is a directory; the rest of the job is lost"});
  EXPECT_EQ(suite_.Read("kept.txt"), kJob[0] + "\n");
  EXPECT_FALSE(std::filesystem::exists(PrinterFile()));
}

}  // namespace
}  // namespace sirvel
