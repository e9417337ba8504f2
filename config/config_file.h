#pragma once
// Reading and writing SIRVEL.CFG. Every program of the suite goes through this.
//
// The file is opened by its bare name in the current directory as file number 1 with records
// of 256 bytes, whole records are read or written, and it is closed again at once: no screen
// keeps it open while it waits for the user. One ConfigReader or ConfigWriter is one such open.
//
// A reader opens the file for reading only, so that a read-only SIRVEL.CFG still lets every
// program start and run; only a save needs to write, and a save of a read-only file stops with
// the platform's message for error 75, leaving the file as it was.
//
// One writer is one save: its records reach the file together when it closes, or none of them
// does. A save that fails on the way (a full disk: error 57) stops with the platform's message
// and leaves the file byte for byte as it was.
#include "config/records.h"
#include "platform/runtime.h"

namespace sirvel::config {

class ConfigReader {
 public:
  // Opens the file for reading; it must be there (error 53 otherwise).
  explicit ConfigReader(Runtime& rt);
  // Closes it, also when an error left the block early.
  ~ConfigReader();
  ConfigReader(const ConfigReader&) = delete;
  ConfigReader& operator=(const ConfigReader&) = delete;

  // Record `record` (from 1), 256 bytes; a never-written record reads as blanks.
  Text Read(int record);

 private:
  Runtime& rt_;
};

class ConfigWriter {
 public:
  // Opens the file for writing; a missing file is created, empty if nothing is written.
  explicit ConfigWriter(Runtime& rt);
  // Closes the file, which saves what was written: a failed save raises its error here, as
  // the close statement would. Left by an error instead, the writer saves nothing and raises
  // nothing, so the error on its way out stays the one the program stops with.
  ~ConfigWriter() noexcept(false);
  ConfigWriter(const ConfigWriter&) = delete;
  ConfigWriter& operator=(const ConfigWriter&) = delete;

  // Writes a whole record; the image is cut or blank-filled to 256 bytes.
  void Write(int record, const Text& image);

 private:
  Runtime& rt_;
};

// One save made of several writers, one after the other: the file gets what all of them wrote
// when the save ends, in one step, or nothing at all when a write fails or an error leaves the
// save early. The end of the save raises the failed write's error (57, 75).
class ConfigSave {
 public:
  explicit ConfigSave(Runtime& rt);
  ~ConfigSave() noexcept(false);
  ConfigSave(const ConfigSave&) = delete;
  ConfigSave& operator=(const ConfigSave&) = delete;

 private:
  Runtime& rt_;
  int exceptions_at_start_;
};

// Is SIRVEL.CFG in the current directory?
bool ConfigFileExists(Runtime& rt);

// What a calculator reads at start-up and after an external program: record 2, then record 3,
// each in an open of its own. A missing file reads as never-written records (colours 0, blank
// labels) as it would from the empty file the run time's open creates, but no such file is
// left behind: an empty SIRVEL.CFG would make the menu start with nothing in it and keep the
// settings program from offering its defaults.
struct CalculatorRecords {
  CalcColourRecord colours;
  ExtProgramRecord programs;
};
CalculatorRecords ReadCalculatorRecords(Runtime& rt);

}  // namespace sirvel::config
