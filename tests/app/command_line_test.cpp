// The binary's command line, run as a user runs it: a wrong argument, a suite directory that
// cannot be used or a missing display is said in one line, ends with status 2 and leaves
// everything as it was.
#include "app/command_line.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "tests/app/child_process.h"
#include "tests/support/temp_dir.h"

namespace sirvel {
namespace {

namespace fs = std::filesystem;
using tests::ChildEnd;
using tests::ChildStart;
using tests::RunChildProcess;
using tests::TempDir;

// Every path under `root` with its type, to show that a run made or removed nothing.
std::set<std::string> Tree(const std::string& root) {
  std::set<std::string> tree;
  std::error_code ec;
  // Errors go to `ec` instead of being thrown, and a directory that may not be opened is passed
  // over, so trees holding locked directories can still be listed. `root` itself is not in the
  // set.
  for (fs::recursive_directory_iterator it(root, fs::directory_options::skip_permission_denied, ec),
       end;
       !ec && it != end; it.increment(ec)) {
    // A code of its own, so that an entry whose type cannot be read does not end the walk, which
    // stops on `ec`. A directory ends in "/", as in ".../home/"; the expected sets are written in
    // that form. A link gets " link", and a "/" as well only when it leads to a directory.
    std::error_code type_ec;
    tree.insert(it->path().string() + (it->is_symlink(type_ec) ? " link" : "") +
                (it->is_directory(type_ec) ? "/" : ""));
  }
  return tree;
}

// Each test gets a fresh root holding nothing but the home, so a set with only `Home() + "/"`
// means that the run left nothing behind.
class BinaryCommandLine : public testing::Test {
 protected:
  // The permissions are replaced, not added to: 0777 without 0022 gives 0755, so other users may
  // enter and read the root but not write in it.
  void SetUp() override {
    // Reachable by the unprivileged user the permission cases run as.
    fs::permissions(root_.path(),
                    fs::perms::all & ~(fs::perms::group_write | fs::perms::others_write));
    fs::create_directories(Home());
  }
  std::string Home() const { return root_.path() + "/home"; }
  // The binary with a home of its own and no display.
  ChildStart Start(std::vector<std::string> args) const {
    ChildStart s;
    s.binary = SIRVEL_BINARY;
    s.args = std::move(args);
    // nullopt takes a variable out of the child's environment, so the tester's own session cannot
    // change the outcome: XDG_DATA_HOME could lead data away from the home that is checked, and an
    // SDL_VIDEODRIVER such as "dummy" would need no display.
    s.env = {{"HOME", Home()},
             {"XDG_DATA_HOME", std::nullopt},
             {"DISPLAY", std::nullopt},
             {"WAYLAND_DISPLAY", std::nullopt},
             {"SDL_VIDEODRIVER", std::nullopt}};
    // A run that hangs is killed after this time and then has exit status -1, so it fails the
    // status checks instead of holding up the suite.
    s.timeout_s = 20;
    return s;
  }

  TempDir root_;
};

TEST(CalendarDate, OnlyRealDatesOfFourDigitYearsAreTaken) {
  // The century rule is tried from both sides: 2000 divides by 400 and has a February 29, 1900
  // does not and ends at 28. Among the malformed texts, "+026-01-01" and "2026-01-\xE3\x81" are
  // ten bytes long with both hyphens in place, so only a check of each digit refuses them. The
  // full-width digits take three bytes each in UTF-8.
  const struct {
    const char* text;
    bool real;
  } cases[] = {
      {"2026-12-21", true},      {"2024-02-29", true},
      {"2000-02-29", true},      {"1900-02-28", true},
      {"0001-01-01", true},      {"9999-12-31", true},
      {"2026-04-30", true},      {"2026-01-31", true},
      {"2025-02-29", false},     {"1900-02-29", false},
      {"2026-02-30", false},     {"2026-04-31", false},
      {"2026-13-01", false},     {"2026-00-10", false},
      {"2026-01-00", false},     {"0000-00-00", false},
      {"0000-01-01", false},     {"abcd-fg-ij", false},
      {"2026/12/21", false},     {"2026-1-01", false},
      {"2026-01-011", false},    {"", false},
      {"+026-01-01", false},     {"2026-01-\xE3\x81", false},
      {"２０２６-01-01", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsCalendarDate(c.text), c.real) << c.text;
}

// Each wrong command line: the first line it says, then the usage; status 2 and nothing made
// (no suite directory in the home).
TEST_F(BinaryCommandLine, AWrongArgumentIsNamedAndNothingIsMade) {
  // An option's value that is empty or is itself an option counts as missing, as with "--dir"
  // before "--headless". Bytes that are not whole UTF-8 are expected back as escapes,
  // "\\xE3\\x81", not raw.
  const struct {
    std::vector<std::string> args;
    std::string said;
  } cases[] = {
      {{"--bogus"}, "unknown option --bogus"},
      {{"-x", "SV101"}, "unknown option -x"},
      {{"--dir"}, "--dir needs a directory"},
      {{"--dir", ""}, "--dir needs a directory"},
      {{"--dir", "--headless"}, "--dir needs a directory"},
      {{"--script"}, "--script needs a file"},
      {{"--out"}, "--out needs a directory"},
      {{"--date"}, "--date needs a date YYYY-MM-DD"},
      {{"--printer-command"}, "--printer-command needs a command"},
      {{"SV101", "SV102"}, "a second PROGRAM SV102 after SV101"},
      {{"SV100"},
       "unknown PROGRAM SV100: the suite's programs are SIRVEL2 SVCSZ1 SV101 SV102 SV103 SV104 "
       "SV105 SV111 SV112 SV113 SV121 SV122 SV123 SV201 SV202 SV203 SV204 SV205 SV206 SV207 "
       "SV208 SV209 SV210"},
      {{""}, "an empty argument where PROGRAM or an option was expected"},
      {{"--script", "s"}, "--script plays in a headless run only: add --headless"},
      {{"--out", "o", "SV101"}, "--out plays in a headless run only: add --headless"},
      {{"--headless"}, "--headless needs --script FILE and --out DIR"},
      {{"--headless", "--script", "s"}, "--headless needs --out DIR"},
      {{"--headless", "--out", "o"}, "--headless needs --script FILE"},
      {{"--date", "2026-02-30"},
       "--date 2026-02-30 is not a real date: give YYYY-MM-DD, years 0001 to 9999"},
      {{"--date", "0000-00-00"},
       "--date 0000-00-00 is not a real date: give YYYY-MM-DD, years 0001 to 9999"},
      {{"--date", "abcd-fg-ij"},
       "--date abcd-fg-ij is not a real date: give YYYY-MM-DD, years 0001 to 9999"},
      {{"--date", "2026-01-\xE3\x81"},
       "--date 2026-01-\\xE3\\x81 is not a real date: give YYYY-MM-DD, years 0001 to 9999"},
  };
  for (const auto& c : cases) {
    // Names the case in a failure by its first argument; the test for an empty list keeps
    // `args[0]` from reading past the end.
    const std::string shown = c.args.empty() ? "" : c.args[0];
    const ChildEnd end = RunChildProcess(Start(c.args));
    EXPECT_EQ(end.exit_status, 2) << shown;
    // Compared whole, so a stray warning before or after the usage fails the case too.
    EXPECT_EQ(end.err, c.said + "\n" + UsageText()) << shown;
    EXPECT_EQ(end.out, "") << shown;
    EXPECT_EQ(Tree(root_.path()), std::set<std::string>{Home() + "/"}) << shown;
  }
}

TEST_F(BinaryCommandLine, HelpIsTheUsageOnStandardOutput) {
  // Help wins over what else is on the line: "--bogus" alone ends with status 2, yet with "--help"
  // after it the run ends with 0 and prints no complaint.
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {"--help"}, {"-h"}, {"--bogus", "--help"}, {"SV101", "-h"}}) {
    const ChildEnd end = RunChildProcess(Start(args));
    EXPECT_EQ(end.exit_status, 0) << args[0];
    EXPECT_EQ(end.out, UsageText()) << args[0];
    EXPECT_EQ(end.err, "") << args[0];
    EXPECT_EQ(Tree(root_.path()), std::set<std::string>{Home() + "/"}) << args[0];
  }
}

// A program file started on its own runs itself only.
TEST_F(BinaryCommandLine, AProgramFileTakesNoSecondProgram) {
  ChildStart start = Start({"SV102"});
  // Only the name the child is told changes; the file started is still SIRVEL_BINARY, so this path
  // need not exist. The message keeps just its last part, "SV101.EXE".
  start.argv0 = "/somewhere/SV101.EXE";
  const ChildEnd end = RunChildProcess(start);
  EXPECT_EQ(end.exit_status, 2);
  EXPECT_EQ(end.err, "SV101.EXE runs itself and takes no PROGRAM: SV102\n" + UsageText());
}

// A real date is the one on the title bar, whatever its year.
TEST_F(BinaryCommandLine, ARealDateIsShownOnTheTitleBar) {
  TempDir suite, out;
  // The headless runs below use this directory, so the test stops here if it could not be
  // prepared.
  ASSERT_EQ(RunChildProcess(Start({"--prepare", "--dir", suite.path()})).exit_status, 0);
  suite.Touch("quit.script", "end\n");
  // A leap day and both ends of the accepted years. The runs share one output directory, but as
  // the dates differ, an end.txt left by the run before cannot pass for the next one.
  for (const char* date : {"2024-02-29", "0001-01-01", "9999-12-31"}) {
    const ChildEnd end = RunChildProcess(
        Start({"--headless", "--dir", suite.path(), "--script", suite.File("quit.script"), "--out",
               out.path(), "--date", date, "SV101"}));
    EXPECT_EQ(end.exit_status, 0) << date << end.err;
    std::string shown = date;
    // Positions 4 and 7 are the two hyphens: "2024-02-29" is looked for as "2024/02/29".
    shown[4] = shown[7] = '/';
    EXPECT_NE(out.Read("end.txt").find(shown), std::string::npos) << date;
  }
}

// A suite directory that cannot be used: one line that says why, status 2, nothing made. The
// permissions deny the owner as well, and the runs are unprivileged when the tests run as root.
TEST_F(BinaryCommandLine, ASuiteDirectoryThatCannotBeUsedIsSaidWhy) {
  const std::string root = root_.path();
  const auto mode = [](const std::string& path, fs::perms perms) { fs::permissions(path, perms); };
  // Mode 0505: the owner and others may list and enter, and nobody has a write bit. The bits for
  // others count when the child runs as "nobody", the owner's when the tests do not run as root.
  constexpr fs::perms kReadOnly = fs::perms::owner_read | fs::perms::owner_exec |
                                  fs::perms::others_read | fs::perms::others_exec;
  // `arrange` is called in the loop below, just before its case's run, so a case finds the root as
  // the one before left it after its tidying. It sets the arguments too, and captures `root` by
  // reference.
  const struct {
    const char* name;
    std::function<void(ChildStart&)> arrange;
    std::string said;
  } cases[] = {
      {"a file in its place",
       [&](ChildStart& s) {
         // The temporary stream closes at the end of the statement, so the file is complete before
         // the child starts.
         std::ofstream(root + "/file") << "x";
         s.args = {"--prepare", "--dir", root + "/file"};
       },
       "cannot use the suite directory " + root + "/file: it is a file, not a directory"},
      {"a file in its path",
       [&](ChildStart& s) {
         std::ofstream(root + "/file") << "x";
         s.args = {"--prepare", "--dir", root + "/file/suite"};
       },
       "cannot use the suite directory " + root +
           "/file/suite: a file stands in its path where a directory should be"},
      {"a relative path, the working directory gone",
       [&](ChildStart& s) {
         fs::create_directories(root + "/gone");
         s.cwd = root + "/gone";
         // The directory has to exist for the child to enter it; once it is removed, the relative
         // path "suite" has nothing to be resolved against.
         s.remove_cwd = true;
         s.args = {"--prepare", "--dir", "suite"};
       },
       "cannot use the suite directory suite: the working directory it is relative to cannot be "
       "found (No such file or directory)"},
      {"its parent not writable",
       [&](ChildStart& s) {
         fs::create_directories(root + "/locked");
         mode(root + "/locked", kReadOnly);
         s.unprivileged = true;
         s.args = {"--prepare", "--dir", root + "/locked/suite"};
       },
       "cannot use the suite directory " + root +
           "/locked/suite: it cannot be made (Permission "
           "denied)"},
      {"a directory above it not to be entered",
       [&](ChildStart& s) {
         fs::create_directories(root + "/shut/suite");
         // Mode 0600 has no execute bit, so nothing below can be reached even though "suite"
         // exists. It had to be made first, while the directory could still be entered.
         mode(root + "/shut", fs::perms::owner_read | fs::perms::owner_write);
         s.unprivileged = true;
         s.args = {"--prepare", "--dir", root + "/shut/suite"};
       },
       "cannot use the suite directory " + root +
           "/shut/suite: a directory above it cannot be entered (Permission denied)"},
      {"not readable",
       [&](ChildStart& s) {
         fs::create_directories(root + "/unread");
         // Mode 0303, the reverse of the read-only cases: entries could be made and reached, but
         // the directory cannot be listed.
         mode(root + "/unread", fs::perms::owner_write | fs::perms::owner_exec |
                                    fs::perms::others_write | fs::perms::others_exec);
         s.unprivileged = true;
         s.args = {"--prepare", "--dir", root + "/unread"};
       },
       "cannot use the suite directory " + root + "/unread: it cannot be read (Permission denied)"},
      {"read-only, without its program files",
       [&](ChildStart& s) {
         fs::create_directories(root + "/bare");
         mode(root + "/bare", kReadOnly);
         s.unprivileged = true;
         s.args = {"--prepare", "--dir", root + "/bare"};
       },
       "cannot use the suite directory " + root +
           "/bare: it lacks SIRVEL2.EXE and cannot be written to link it (Permission denied)"},
      {"read-only, its links to another build",
       [&](ChildStart& s) {
         fs::create_directories(root + "/old");
         // The link's target need not exist, since the expected message only quotes where the link
         // points. The link is made before the write bits go.
         fs::create_symlink("/old/build/sirvel", root + "/old/SIRVEL2.EXE");
         mode(root + "/old", kReadOnly);
         s.unprivileged = true;
         s.args = {"--prepare", "--dir", root + "/old"};
       },
       "cannot use the suite directory " + root +
           "/old: SIRVEL2.EXE links to another build (/old/build/sirvel) and the directory "
           "cannot be written to link it to this one (Permission denied)"},
  };
  for (const auto& c : cases) {
    ChildStart start = Start({});
    c.arrange(start);
    // Taken after the arrangement, so that only what the run itself changes can differ. The
    // permissions are the same at both listings, so a directory that cannot be opened is left out
    // of both.
    std::set<std::string> before = Tree(root);
    // The final "/" matches the way `Tree` writes a directory; without it nothing would be erased.
    if (start.remove_cwd) before.erase(start.cwd + "/");  // gone, as arranged
    const ChildEnd end = RunChildProcess(start);
    EXPECT_EQ(end.exit_status, 2) << c.name;
    // The reason alone is expected here, without the usage that follows a wrong argument.
    EXPECT_EQ(end.err, c.said + "\n") << c.name;
    EXPECT_EQ(Tree(root), before) << c.name;
    // Open to the next case's arrangement and to the removal.
    for (const std::string dir : {"locked", "shut", "unread", "bare", "old"}) {
      // Most of these directories do not exist in a given case, and the error code lets those be
      // passed over. The owner's bits are added to the mode, not put in its place.
      std::error_code ec;
      fs::permissions(root + "/" + dir, fs::perms::owner_all, fs::perm_options::add, ec);
    }
    // Does nothing when there is no such file, as in the cases that make none.
    fs::remove_all(root + "/file");
  }
}

// With no window system to show the window on, the run says so in one line at once, nothing
// from the video or sound layers besides, and makes no suite directory.
TEST_F(BinaryCommandLine, WithoutADisplayAWindowRunSaysSoAndEnds) {
  const std::string hint =
      "; to play a script without a window: ./sirvel --headless --script "
      "FILE --out DIR\n";
  const struct {
    const char* name;
    std::optional<std::string> display, wayland_display;
    std::string said;
  } cases[] = {
      {"none set", std::nullopt, std::nullopt,
       "no display (neither DISPLAY nor WAYLAND_DISPLAY is set)" + hint},
      {"an X display that is not there", ":987", std::nullopt,
       "no display (cannot reach the display DISPLAY=:987)" + hint},
      {"a Wayland display that is not there", std::nullopt, "sirvel-test-none",
       "no display (cannot reach the display WAYLAND_DISPLAY=sirvel-test-none)" + hint},
  };
  for (const auto& c : cases) {
    // Tried bare, where the suite directory would be the default one, and with a directory and
    // program named; neither may leave a directory behind.
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{}, {"--dir", root_.path() + "/suite", "SV101"}}) {
      ChildStart start = Start(args);
      // These replace the removals set by `Start`; a case with nullopt keeps the variable unset.
      start.env["DISPLAY"] = c.display;
      start.env["WAYLAND_DISPLAY"] = c.wayland_display;
      // Wayland looks up a socket by name in this directory, so leaving it set could let the run
      // find the tester's own session.
      start.env["XDG_RUNTIME_DIR"] = std::nullopt;
      // The D-Bus library the video layer starts keeps an allocation to the end; this test is
      // about what the run says, and leaks are looked for by the tests in process.
      const char* sanitizer = std::getenv("ASAN_OPTIONS");
      // Added last, after a colon, so that it overrides an earlier detect_leaks while the tester's
      // other options stay. A leak report would add lines to the error output, which is compared
      // whole below.
      start.env["ASAN_OPTIONS"] = std::string(sanitizer ? sanitizer : "") + ":detect_leaks=0";
      // Twice the five seconds allowed below: a run that is slow but ends by itself, say after 7
      // seconds, fails on its time alone, while one that hangs is killed and fails on its status
      // as well.
      start.timeout_s = 10;
      const ChildEnd end = RunChildProcess(start);
      EXPECT_EQ(end.exit_status, 2) << c.name;
      EXPECT_LT(end.seconds, 5) << c.name;
      // `said` already ends in the newline that `hint` brings, so none is added here.
      EXPECT_EQ(end.err, c.said) << c.name;
      EXPECT_EQ(end.out, "") << c.name;
      EXPECT_EQ(Tree(root_.path()), std::set<std::string>{Home() + "/"}) << c.name;
    }
  }
}

}  // namespace
}  // namespace sirvel
