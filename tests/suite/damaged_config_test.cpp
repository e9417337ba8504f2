// A damaged SIRVEL.CFG stops no program: the menu, every screen of the settings program and a
// large and a small calculator start on it and show their screens, with unusable bytes drawn
// as blanks and colours brought into their ranges.
#include <functional>

#include "tests/suite/suite_run.h"
#include "tests/support/sample_config.h"

namespace sirvel::suite_test {
namespace {

using tests::CfgBytes;

// The default file with `bytes` placed at `offset` of record `record`.
std::string Damaged(int record, int offset, const std::string& bytes) {
  std::string f = tests::DefaultConfigFile();
  f.replace(static_cast<size_t>((record - 1) * tests::kCfgRecord + offset), bytes.size(), bytes);
  return f;
}

// `text` blank-padded to `width` bytes.
std::string Padded(std::string text, size_t width) {
  text.resize(width, ' ');
  return text;
}

// A loan of 1,000,000 yen at 12 % over 12 months (SV101), or 1,000,000 yen at 5 % over three
// years (SV201), entered and confirmed; the screen is dumped as `typed` after the amount.
std::string Loan(const std::string& typed) {
  return "type 1000000\nkey RET\ndump " + typed + "\ntype 12\nkey RET\ntype 12\nkey RET\nkey RET\n";
}
std::string Deposit(const std::string& typed) {
  return "type 1000000\nkey RET\ndump " + typed + "\ntype 5\nkey RET\ntype 3\nkey RET\nkey RET\n";
}

bool StartsWith(const std::string& text, const std::string& start) {
  return text.compare(0, start.size(), start) == 0;
}

// Every palette attribute holds a colour value.
void ExpectPaletteInRange(const Shot& s, const std::string& where) {
  for (int a = 0; a < 16; ++a) {
    EXPECT_GE(s.g.Palette(a), 0) << where << " attribute " << a;
    EXPECT_LE(s.g.Palette(a), 63) << where << " attribute " << a;
  }
}

// The colour code of the first digit shown in text row `row`, or -1.
int FigureColour(const Shot& s, int row) {
  for (int col = 1; col <= 80; ++col) {
    if (s.t.Cell(row, col).byte != ' ' && s.t.Cell(row, col).byte != 0) {
      return s.t.Cell(row, col).colour;
    }
  }
  return -1;
}

struct Case {
  const char* what;
  std::string file;
  // Further checks of the shots: "menu", "sv101_input", "sv101_typed", "sv201_input".
  std::function<void(const std::map<std::string, Shot>&)> check;
};

std::vector<Case> DamagedFiles() {
  const std::string label = "EXT\x01\x1f\x80PR\xff\x82";  // ten bytes, a lead byte last
  const std::string title =
      Padded(SJ(" ﾛｰﾝ") + std::string("\x01\n\x1b\x80\xfe\xff", 6) + SJ("の計算"), 39);
  const std::string name = Padded(SJ("ﾛｰﾝ1") + std::string("\x07\x08\x09\x81\x00", 5), 22);
  const std::string tag = Padded(std::string("SIRVEL2\x01Ver\n2.0\x1b", 16), 20);
  std::vector<Case> cases;
  cases.push_back({"control bytes in an external program's label",
                   Damaged(3, 4, Padded("EXTPROG", 30) + label),
                   [](const std::map<std::string, Shot>& s) {
                     EXPECT_TRUE(s.at("sv101_input").HasGraphicsText(48, 358, "EXT   PR:f.1"))
                         << s.at("sv101_input").dump;
                     EXPECT_TRUE(s.at("sv201_input").HasGraphicsText(48, 358, "EXT   PR:f.1"))
                         << s.at("sv201_input").dump;
                     EXPECT_EQ(s.at("external_programs").At(9, 26, 7), "EXTPROG");
                     EXPECT_EQ(s.at("external_programs").At(9, 69, 10), "EXT   PR  ");
                   }});
  cases.push_back(
      {"control bytes in a program title", Damaged(4, 11, title),
       [](const std::map<std::string, Shot>& s) {
         EXPECT_TRUE(s.at("menu").HasGraphicsText(56, 72, " ﾛｰﾝ      の計算 "))
             << s.at("menu").dump;
         EXPECT_TRUE(s.at("menu_colours").HasGraphicsText(40, 72, "１: ﾛｰﾝ      の計算 "))
             << s.at("menu_colours").dump;
       }});
  cases.push_back({"control bytes in a group name", Damaged(33, 4, name),
                   [](const std::map<std::string, Shot>& s) {
                     EXPECT_TRUE(s.at("menu").HasGraphicsText(424, 123, " ﾛｰﾝ1      "))
                         << s.at("menu").dump;
                     EXPECT_EQ(s.at("group_names").Row(7), std::string(37, ' ') + "ﾛｰﾝ1");
                   }});
  cases.push_back({"control bytes in the version text", Damaged(1, 0, tag),
                   [](const std::map<std::string, Shot>& s) {
                     EXPECT_EQ(s.at("menu").Row(1),
                               " ◇金利等の計算ツール　メニュー◇  SIRVEL2 Ver 2.0");
                     // The date covers the tag from column 70 on.
                     EXPECT_EQ(s.at("sv101_input").At(1, 53, 17), "SIRVEL2 Ver 2.0  ");
                   }});
  cases.push_back({"colours 99 and -5", Damaged(2, 4, " 99 1 -5 ").replace(20, 6, " 99-5 "),
                   [](const std::map<std::string, Shot>& s) {
                     EXPECT_EQ(s.at("menu").g.Palette(1), 63);
                     EXPECT_EQ(s.at("menu").g.Palette(3), 0);
                     EXPECT_EQ(s.at("sv101_input").g.Palette(1), 63);
                     EXPECT_EQ(s.at("sv101_input").g.Palette(3), 0);
                     EXPECT_EQ(s.at("sv201_input").g.Palette(1), 63);
                   }});
  cases.push_back({"the number text colour at 50", Damaged(2, 37, " 50"),
                   [](const std::map<std::string, Shot>& s) {
                     EXPECT_EQ(FigureColour(s.at("sv101_typed"), 6), 13);
                     EXPECT_EQ(FigureColour(s.at("sv201_typed"), 6), 13);
                   }});
  return cases;
}

using DamagedConfigTest = SuiteRun;

TEST_F(DamagedConfigTest, EveryProgramStartsAndShowsItsScreen) {
  for (const Case& c : DamagedFiles()) {
    SCOPED_TRACE(c.what);
    WriteConfig(c.file);
    std::map<std::string, Shot> shots;

    HeadlessResult r = Play("SIRVEL2.EXE", "dump menu\nkey ESC\n");
    EXPECT_EQ(r.outcome.kind, RunOutcome::Kind::kEnded) << r.outcome.message;
    EXPECT_TRUE(StartsWith(At("menu").Row(1), " ◇金利等の計算ツール　メニュー◇"));
    ExpectPaletteInRange(At("menu"), "menu");
    shots.insert(shots_.begin(), shots_.end());

    // Each edit screen of the settings program, left without saving.
    r = Play("SVCSZ1.EXE",
             "type 1\ndump menu_colours\nkey ESC\ntype N\n"
             "type 2\ndump calc_colours\nkey ESC\ntype N\n"
             "type 3\ndump external_programs\nkey RET\nkey RET\nkey RET\nkey RET\nkey RET\n"
             "key ESC\n"
             "type 4\ndump grouping\nkey ESC\ntype N\n"
             "type 5\ndump group_names\nkey ESC\ntype 0\n");
    EXPECT_EQ(r.outcome.kind, RunOutcome::Kind::kEnded) << r.outcome.message;
    const std::pair<const char*, const char*> screens[] = {
        {"menu_colours", " メニュー画面色カスタマイズ"},
        {"calc_colours", "   計算画面色カスタマイズ"},
        {"external_programs", " 外 部 プ ロ グ ラ ム 設 定"},
        {"grouping", "   ﾌﾟﾛｸﾞﾗﾑ ｸﾞﾙｰﾋﾟﾝｸﾞ設定"},
        {"group_names", "  　グ ル ー プ 名 設 定"}};
    for (const auto& [dump, title] : screens) {
      EXPECT_TRUE(StartsWith(At(dump).Row(1), title)) << dump;
      ExpectPaletteInRange(At(dump), dump);
    }
    shots.insert(shots_.begin(), shots_.end());
    EXPECT_EQ(Config(), c.file);  // nothing was saved

    // A large and a small calculator, each from the menu, computing once and going back.
    r = Play("SIRVEL2.EXE", std::string("key RET\ndump sv101_input\n") + Loan("sv101_typed") +
                                "dump sv101_results\nkey ESC\nkey RIGHT\nkey RIGHT\nkey RET\n"
                                "dump sv201_input\n" +
                                Deposit("sv201_typed") + "dump sv201_results\nkey ESC\nkey ESC\n");
    EXPECT_EQ(r.outcome.kind, RunOutcome::Kind::kEnded) << r.outcome.message;
    EXPECT_EQ(r.programs_started,
              (std::vector<std::string>{"SIRVEL2.EXE", "SV101.EXE", "SIRVEL2.EXE", "SV201.EXE",
                                        "SIRVEL2.EXE"}));
    EXPECT_TRUE(StartsWith(At("sv101_input").Row(1), "  ローン返済（元利均等毎月返済）の計算"));
    EXPECT_EQ(At("sv101_results").Row(3), "     借入金額＝    1,000,000（円）");
    EXPECT_TRUE(StartsWith(At("sv201_input").Row(1), "  利息（単利、複利）の計算"));
    EXPECT_EQ(At("sv201_results").Row(3), "     元  　金＝    1,000,000（円）");
    for (const char* dump : {"sv101_input", "sv101_results", "sv201_input", "sv201_results"}) {
      ExpectPaletteInRange(At(dump), dump);
    }
    shots.insert(shots_.begin(), shots_.end());

    c.check(shots);
  }
}

}  // namespace
}  // namespace sirvel::suite_test
