// What becomes of a file a program has written and not closed when it ends: saved when the
// program ends by itself (a close, a chain, an end, a return), as DOS flushes its files;
// left as it was when an error stops the program.
#include <functional>

#include "platform/errors.h"
#include "tests/support/headless_run.h"

namespace sirvel::suite_test {
namespace {

class OpenFileAtProgramEndTest : public tests::HeadlessRun {
 protected:
  void AddStandIn(const std::string& file, std::function<void(Runtime&)> body) {
    AddProgram(file, [body](Runtime& rt) { return std::make_unique<StandIn>(rt, body); });
  }
};

TEST_F(OpenFileAtProgramEndTest, AWrittenFileIsSavedByEveryEndButAnErrorStop) {
  struct Case {
    const char* ending;
    std::function<void(Runtime&)> end;
    bool saved;
  } cases[] = {
      {"close", [](Runtime& rt) { rt.CloseFile(1); }, true},
      {"chain", [](Runtime& rt) { rt.ChainProgram("NEXT.EXE"); }, true},
      {"end", [](Runtime& rt) { rt.EndProgram(); }, true},
      {"return", [](Runtime&) {}, true},
      {"error stop", [](Runtime&) { RaiseError(kErrOverflow); }, false},
  };
  const Text old = FieldSetLeft("OLD", 16);
  const Text put = FieldSetLeft("NEW", 16);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ending);
    dir_.Touch("DATA.DAT", old);
    Text read_back, on_disk, read_after_chain;
    AddStandIn("WRITER.EXE", [&](Runtime& rt) {
      rt.OpenFile("DATA.DAT", 1, 16);
      rt.PutRecord(1, 1, "NEW");
      read_back = rt.GetRecord(1, 1);
      on_disk = dir_.Read("DATA.DAT");
      c.end(rt);
    });
    AddStandIn("NEXT.EXE", [&](Runtime& rt) {
      rt.OpenFile("DATA.DAT", 2, 16, FileAccess::kRead);
      read_after_chain = rt.GetRecord(2, 1);
    });
    HeadlessResult r = RunScript("WRITER.EXE", "");
    EXPECT_EQ(read_back, put);  // the open sees its own write at once
    EXPECT_EQ(on_disk, old);    // the file, only when the open is done
    EXPECT_EQ(dir_.Read("DATA.DAT"), c.saved ? put : old);
    if (c.ending == std::string("chain")) {
      EXPECT_EQ(read_after_chain, put);
    }
    if (!c.saved) {
      EXPECT_EQ(r.outcome.error, kErrOverflow);
    }
  }
}

}  // namespace
}  // namespace sirvel::suite_test
