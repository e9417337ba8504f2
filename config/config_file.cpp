/*
 * Ties each open of the settings file to the life of an object: constructors open it, destructors
 * close it, and Read and Write work in between. All objects use one file number, so each reader or
 * writer ends before the next begins. A ConfigSave stands around several writers and settles at
 * its end whether their records are kept.
 */
#include "config/config_file.h"

#include <exception>

namespace sirvel::config {

ConfigReader::ConfigReader(Runtime& rt) : rt_(rt) {
  rt_.OpenFile(kFileName, kFileNumber, kRecordLength, FileAccess::kRead);
}

ConfigReader::~ConfigReader() {
  rt_.CloseFile(kFileNumber);
}

Text ConfigReader::Read(int record) {
  return rt_.GetRecord(kFileNumber, record);
}

ConfigWriter::ConfigWriter(Runtime& rt) : rt_(rt) {
  rt_.OpenFile(kFileName, kFileNumber, kRecordLength, FileAccess::kReadWrite);
}

ConfigWriter::~ConfigWriter() noexcept(false) {
  // The run time tells the close the program reached from one on the way out of an error.
  rt_.CloseFile(kFileNumber);
}

void ConfigWriter::Write(int record, const Text& image) {
  rt_.PutRecord(kFileNumber, record, image);
}

ConfigSave::ConfigSave(Runtime& rt) : rt_(rt), exceptions_at_start_(std::uncaught_exceptions()) {
  rt_.HoldSave();
}

ConfigSave::~ConfigSave() noexcept(false) {
  // Counts are compared, rather than testing for any exception, so a save begun while another
  // error is already unwinding can still commit.
  if (std::uncaught_exceptions() > exceptions_at_start_) {
    rt_.DropHeldSave();
  } else {
    rt_.CommitHeldSave();
  }
}

bool ConfigFileExists(Runtime& rt) {
  return rt.FileExists(kFileName);
}

CalculatorRecords ReadCalculatorRecords(Runtime& rt) {
  const Text never_written(kRecordLength, ' ');
  if (!ConfigFileExists(rt)) {
    return {ParseCalcColourRecord(never_written), ParseExtProgramRecord(never_written)};
  }
  CalculatorRecords records;
  {
    ConfigReader file(rt);
    records.colours = ParseCalcColourRecord(file.Read(kCalcColourRecordNumber));
  }
  {
    ConfigReader file(rt);
    records.programs = ParseExtProgramRecord(file.Read(kExtProgramRecordNumber));
  }
  return records;
}

}  // namespace sirvel::config
