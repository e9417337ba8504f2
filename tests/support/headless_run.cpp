/*
 * Plays one script headless and builds its shots in two steps: the screen when a dump happens, the
 * dump's text once the run is over.
 */
#include "tests/support/headless_run.h"

#include <cstdlib>
#include <filesystem>

namespace sirvel::tests {

HeadlessResult HeadlessRun::RunScript(const std::string& program, const std::string& script,
                                      bool mouse, const std::string& out_dir) {
  // Without this, At() could hand a test an earlier run's screen for a dump this run never
  // reached.
  shots_.clear();
  HeadlessOptions o;
  o.suite_dir = dir_.path();
  o.program = program;
  o.script = script;
  o.mouse_present = mouse;
  o.programs = programs_;
  o.out_dir = out_dir;
  if (const char* out = std::getenv("SIRVEL_TEST_DUMPS"); out && out_dir.empty()) {
    o.out_dir = std::string(out) + "/" + program + "/" +
                testing::UnitTest::GetInstance()->current_test_info()->name();
    std::filesystem::create_directories(o.out_dir);
  }
  // A name dumped twice keeps the later screen.
  o.on_dump = [this](const std::string& name, Machine& m) {
    shots_[name] = Shot{m.graphics(), m.text(), m.beeps(), m.kanji_input(), {}};
  };
  HeadlessResult r = RunHeadless(o);
  EXPECT_TRUE(r.script_ok) << r.script_error;
  EXPECT_FALSE(r.stalled);
  for (auto& [name, shot] : shots_) shot.dump = r.dumps[name];
  return r;
}

}  // namespace sirvel::tests
