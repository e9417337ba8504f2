#pragma once
// The small calculators' run-time error trap: every run-time error is recorded and the program
// goes on with the next statement; only the overflow pre-check ever looks at the record.
#include "platform/runtime.h"

namespace sirvel::frame {

class SmallErrorTrap {
 public:
  // Installs RecordErrorAndResume as the handler of every run-time error of the run.
  void Install(Runtime& rt);

  // RecordErrorAndResume: keeps the number of the error being handled (the run time's
  // ErrorCode); the statement that failed is left behind.
  void RecordErrorAndResume();

  // Whether the last error recorded was an overflow (6).
  bool OverflowRecorded() const { return last_error_number_ == static_cast<float>(kErrOverflow); }
  // Only the overflow refusal resets the record.
  void ClearAfterOverflowRefusal() { last_error_number_ = 0; }

 private:
  Runtime* rt_ = nullptr;        // the run time the trap is installed in
  float last_error_number_ = 0;  // LastErrorNumber: 0 until an error is recorded
};

}  // namespace sirvel::frame
