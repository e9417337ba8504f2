// A save made of several openings of SIRVEL.CFG, each closed before the next (the grouping
// save writes records 4 to 32 in four): the file takes all of them together at the save's end,
// or none when an error leaves the save part-way.
#include "config/config_file.h"
#include "platform/errors.h"
#include "tests/support/headless_run.h"

namespace sirvel::suite_test {
namespace {

class SaveOverSeveralOpensTest : public tests::HeadlessRun {};

TEST_F(SaveOverSeveralOpensTest, TheFileTakesEveryOpeningTogetherOrNone) {
  const struct {
    const char* what;
    bool error_after_first;
  } cases[] = {{"saved", false}, {"left by an error", true}};
  const Text old_file = FieldSetLeft("OLD 1", 256) + FieldSetLeft("OLD 2", 256);
  const Text new_file = FieldSetLeft("NEW 1", 256) + FieldSetLeft("NEW 2", 256);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    WriteConfig(old_file);
    Text between, seen_by_second;
    AddProgram("SAVER.EXE", [&](Runtime& rt) {
      return std::make_unique<StandIn>(rt, [&](Runtime& rt) {
        config::ConfigSave save(rt);
        {
          config::ConfigWriter file(rt);
          file.Write(1, "NEW 1");
        }
        between = Config();
        if (c.error_after_first) RaiseError(kErrOverflow);
        config::ConfigWriter file(rt);
        seen_by_second = rt.GetRecord(config::kFileNumber, 1);
        file.Write(2, "NEW 2");
      });
    });
    HeadlessResult r = RunScript("SAVER.EXE", "");
    EXPECT_EQ(between, old_file);
    if (c.error_after_first) {
      EXPECT_EQ(r.outcome.error, kErrOverflow);
      EXPECT_EQ(Config(), old_file);
    } else {
      EXPECT_EQ(r.outcome.kind, RunOutcome::Kind::kEnded) << r.outcome.message;
      EXPECT_EQ(seen_by_second, FieldSetLeft("NEW 1", 256));
      EXPECT_EQ(Config(), new_file);
    }
  }
}

}  // namespace
}  // namespace sirvel::suite_test
