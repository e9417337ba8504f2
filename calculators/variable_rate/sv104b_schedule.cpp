// ShowScheduleSub: the frame's schedule view, print-range dialog and schedule printing over the
// shared ScheduleArrays, with the second module's differences: every finished printout (and a
// printer prompt left without printing) shows the first page again, a printout stopped at a
// pause shows the schedule again without computing it, and row numbers above 600 are refused.
#include "calculators/variable_rate/sv104b.h"

namespace sirvel::sv104 {

namespace {

// The largest row number the print-range dialog takes; every term lies below it.
constexpr int kRangeLimit = 600;

}  // namespace

void SecondModule::ShowScheduleSub() {
  // Everything the procedure works with starts afresh at each call.
  frame::ScheduleView view(rt_, graph_, frame_readers_, labels_, shared_.entry, texts_,
                           kRangeLimit);
  view.set_first_page_after_print(true);
  view.set_clear_screen_on_leave(clear_screen_on_leave_);
  const SharedScheduleRows rows(shared_);
  while (view.Show(rows) == frame::ScheduleView::Exit::kRecompute) {
  }
  shared_.second_module_return = SecondModuleReturn::kResults;
}

}  // namespace sirvel::sv104
