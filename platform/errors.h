#pragma once
// Run-time errors and the control transfers of the machine.
//
// A run-time error is thrown as RuntimeError. A program that has set an error handler
// wraps each statement that may fail in Runtime::Trap, which hands the number to the handler
// and goes on after the statement (whose value is then not stored); without a handler the error
// reaches the machine, which ends the program with the platform's message.
#include <stdexcept>
#include <string>

namespace sirvel {

enum ErrorNumber : int {
  kErrIllegalCall = 5,
  kErrOverflow = 6,
  kErrDivisionByZero = 11,
  kErrBadFileNumber = 52,
  kErrFileNotFound = 53,
  kErrFileAlreadyOpen = 55,
  kErrDeviceIo = 57,
  kErrBadRecordNumber = 63,
  kErrBadFileName = 64,
  kErrTooManyFiles = 67,
  kErrDeviceUnavailable = 68,
  kErrPathFileAccess = 75,
};

class RuntimeError : public std::exception {
 public:
  explicit RuntimeError(int number);
  int number() const { return number_; }
  const char* what() const noexcept override { return message_.c_str(); }

 private:
  int number_;
  std::string message_;
};

// The platform's message for an error number ("Device unavailable" for 68).
std::string ErrorMessage(int number);
[[noreturn]] void RaiseError(int number);

// Control transfers: never caught by program code.
struct ChainRequest {  // ChainProgram: the running program ends, the named file starts
  std::string file;
};
struct EndRequest {};       // EndProgram: the running program ends, and with it the suite
struct ShutdownRequest {};  // the front end closes (window closed, script ended)

}  // namespace sirvel
