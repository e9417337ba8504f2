#include "calculators/frame/small_error_trap.h"

namespace sirvel::frame {

void SmallErrorTrap::Install(Runtime& rt) {
  rt_ = &rt;
  rt.SetErrorHandler([this](int) { RecordErrorAndResume(); });
}

void SmallErrorTrap::RecordErrorAndResume() {
  // Later errors overwrite earlier ones; nothing is shown.
  last_error_number_ = static_cast<float>(rt_->ErrorCode());
}

}  // namespace sirvel::frame
