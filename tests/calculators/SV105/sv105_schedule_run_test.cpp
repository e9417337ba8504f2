// SV105 run headless: the per-instalment schedule of the second module, its pages, the print
// range dialog, the printouts with their pauses, and the ways back to the results or the menu.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/calculators/SV105/sv105_fixture.h"

namespace sirvel::sv105_test {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::StartsWith;

const char kPrintTitle[] = "◆ローン返済・金利変動型（元利均等毎期返済）の計算";
const char kScreenHeader[] = "    返済回（期）   返済元金　 　返済利息     返済額計　 借入金残高";
const char kPrintHeader[] = "返済回（期） 返済元金　   　返済利息    返済額計　　借入金残高 ";

// 10,000,000 yen over 25 half-years at 5 %, 6 % from 5 and 7 % from 22, on its schedule.
std::string CaseCSchedule() {
  return EnterLoan("10000000", {{"5", "25"}, {"6", "5"}, {"7", "22"}}) +
         "type =\nkey RET\nkey F7\n";
}

// Its rows as make_half_yearly_loans.py computes them, in the view's and the printout's form.
const std::vector<std::string> kCaseCRows = {
    "第　   1回      292,759      250,000      542,759    9,707,241",
    "第　   2回      300,077      242,682      542,759    9,407,164",
    "第　   3回      307,579      235,180      542,759    9,099,585",
    "第　   4回      315,269      227,490      542,759    8,784,316",
    "第　   5回      279,229      263,530      542,759    8,505,087",
    "第　   6回      287,606      255,153      542,759    8,217,481",
    "第　   7回      296,234      246,525      542,759    7,921,247",
    "第　   8回      305,121      237,638      542,759    7,616,126",
    "第　   9回      314,275      228,484      542,759    7,301,851",
    "第　  10回      323,703      219,056      542,759    6,978,148",
    "第　  11回      375,190      209,345      584,535    6,602,958",
    "第　  12回      386,446      198,089      584,535    6,216,512",
    "第　  13回      398,039      186,496      584,535    5,818,473",
    "第　  14回      409,980      174,555      584,535    5,408,493",
    "第　  15回      422,280      162,255      584,535    4,986,213",
    "第　  16回      434,948      149,587      584,535    4,551,265",
    "第　  17回      447,997      136,538      584,535    4,103,268",
    "第　  18回      461,436      123,099      584,535    3,641,832",
    "第　  19回      475,280      109,255      584,535    3,166,552",
    "第　  20回      489,538       94,997      584,535    2,677,014",
    "第　  21回      504,227       80,311      584,538    2,172,787",
    "第　  22回      508,490       76,048      584,538    1,664,297",
    "第　  23回      526,287       58,251      584,538    1,138,010",
    "第　  24回      544,707       39,831      584,538      593,303",
    "第　  25回      563,772       20,766      584,538       29,531",
};

// A loan of `term` half-years at 5 % with a change to 6 % at instalment 2, on its schedule.
std::string ScheduleOf(int term) {
  return EnterLoan("10000000", {{"5", std::to_string(term)}, {"6", "2"}}) +
         "type =\nkey RET\nkey F7\n";
}

TEST_F(Sv105Run, ScheduleShowsEachInstalmentUnderTheHalfYearlyHeader) {
  Play(CaseCSchedule() + "dump first\nkey DOWN\ndump second\n");
  const Shot& s = At("first");
  EXPECT_EQ(s.Row(3), kScreenHeader);
  EXPECT_EQ(s.Colour(3, 5), 6);
  std::vector<std::string> shown;
  for (int row = 4; row <= 21; ++row) shown.push_back(s.Row(row).substr(4));
  EXPECT_EQ(shown, std::vector<std::string>(kCaseCRows.begin(), kCaseCRows.begin() + 18));
  EXPECT_EQ(s.Colour(4, 5), 7);
  std::vector<std::string> second;
  for (int row = 4; row <= 10; ++row) second.push_back(At("second").Row(row).substr(4));
  EXPECT_EQ(second, std::vector<std::string>(kCaseCRows.begin() + 18, kCaseCRows.end()));
  EXPECT_EQ(At("second").Row(11), "");
}

TEST_F(Sv105Run, PrintingAllRowsGivesTheWholeScheduleAndTheFirstPageAgain) {
  const HeadlessResult r =
      Play(CaseCSchedule() + "key DOWN\nkey F6\ndump prompt\nkey RET\ndump after\n");
  EXPECT_EQ(At("prompt").Row(24), Repeat(" ", 25) + "プリンターの用意は良いですか");
  EXPECT_EQ(At("prompt").Buttons(), calculator_run::kViewPrinterPromptButtons);
  std::vector<std::string> expected = {kPrintTitle, "", kPrintHeader};
  expected.insert(expected.end(), kCaseCRows.begin(), kCaseCRows.end());
  EXPECT_THAT(Lines(r.printer_utf8), ElementsAreArray(expected));
  // The view comes back at its first page, not the page f.6 was pressed on.
  EXPECT_EQ(At("after").Row(4).substr(4), kCaseCRows[0]);
}

TEST_F(Sv105Run, PrintingRowOneAloneEndsAfterIt) {
  const HeadlessResult r = Play(CaseCSchedule() + "key F7\ndump dialog\ntype 1\nkey RET\n" +
                                "type 1\nkey RET\nkey RET\nkey RET\ndump after\n");
  EXPECT_EQ(At("dialog").Row(6).substr(19), "印刷範囲を指定して下さい。（最終行数＝Ｅ）");
  EXPECT_THAT(Lines(r.printer_utf8), ElementsAre(kPrintTitle, "", kPrintHeader, kCaseCRows[0]));
  EXPECT_EQ(At("after").Row(3), kScreenHeader);
  EXPECT_EQ(At("after").Row(4).substr(4), kCaseCRows[0]);
}

TEST_F(Sv105Run, TwoHundredInstalmentsFillElevenPagesAndTwoRows) {
  Play(ScheduleOf(200) + "key RIGHT\ndump last\nkey F7\ntype 1\nkey RET\ntype 201\nkey RET\n" +
       "dump refused\ntype 200\nkey RET\ndump confirm\nkey RET\ndump prompt\n");
  const Shot& last = At("last");
  EXPECT_THAT(last.Row(4), StartsWith("    第　 199回"));
  EXPECT_THAT(last.Row(5), StartsWith("    第　 200回"));
  EXPECT_EQ(last.Row(6), "");
  EXPECT_THAT(last.Buttons(),
              ElementsAre("48,352 全部印刷:f.6", "160,352 部分印刷:f.7", "272,352 前 画 面:RUP",
                          "384,352 メニュー:ESC", "496,352 終    了:f10", "160,374 先 頭 頁 :←",
                          "384,374 前ページ: ↑"));
  EXPECT_EQ(At("refused").Row(20), Repeat(" ", 14) + "指定範囲が相違しています。");
  EXPECT_EQ(At("refused").Colour(20, 15), 20);
  EXPECT_EQ(At("confirm").Row(17).substr(25), "印刷終了行＝ 200 行");
  EXPECT_EQ(At("prompt").Row(24), Repeat(" ", 25) + "プリンターの用意は良いですか");
}

TEST_F(Sv105Run, PrintPausesAfterForty) {
  const HeadlessResult r = Play(ScheduleOf(60) + "key F6\nkey RET\ndump pause\nkey RET\n");
  EXPECT_EQ(At("pause").Row(24),
            "    継続して印刷して良いですか？  残りの行数（回数）は 20 （行）");
  const std::vector<std::string> lines = Lines(r.printer_utf8);
  ASSERT_EQ(lines.size(), 3u + 60u + 2u);
  EXPECT_THAT(lines[3 + 39], StartsWith("第　  40回"));
  // Going on: an empty line and the header again, then row 41.
  EXPECT_EQ(lines[3 + 40], "");
  EXPECT_EQ(lines[3 + 41], kPrintHeader);
  EXPECT_THAT(lines[3 + 42], StartsWith("第　  41回"));
}

TEST_F(Sv105Run, OnePageScheduleGoesBackToTheResultsWithTheRollKey) {
  Play(ScheduleOf(18) + "dump view\nkey ROLLUP\ndump results\n");
  EXPECT_EQ(At("view").Buttons(), calculator_run::kOnePageViewButtons);
  EXPECT_THAT(At("view").Row(21), StartsWith("    第　  18回"));
  const Shot& s = At("results");
  EXPECT_THAT(s.Row(5), StartsWith("    返済期間＝           18（期）"));
  // The schedule clears the whole screen before it hands back: the title bar stays empty.
  EXPECT_EQ(s.Row(1), "");
  EXPECT_EQ(s.g.Dot(100, 8), 0);
}

TEST_F(Sv105Run, RollKeyOnALongerScheduleKeepsTheTitleBar) {
  Play(ScheduleOf(19) + "key ROLLUP\ndump results\n");
  EXPECT_EQ(At("results").At(1, 2, 48), "ローン返済・金利変動型（元利均等毎期返済）の計算");
}

TEST_F(Sv105Run, EscapeFromTheScheduleGoesToTheMenu) {
  // A menu that draws nothing and waits for a key shows the screen as the schedule left it:
  // cleared from its printer prompt and its print pause, the page kept on the first of
  // several pages.
  registry_.Add("SIRVEL2.EXE", [](Runtime& rt) {
    return std::make_unique<StandIn>(rt, [](Runtime& r) {
      while (r.ReadKey().empty()) {
      }
    });
  });
  struct Case {
    const char* name;
    std::string script;
    bool cleared;
  } const cases[] = {
      {"first of several pages", ScheduleOf(25) + "key ESC\n", false},
      {"printer prompt", ScheduleOf(25) + "key F6\nkey ESC\n", true},
      {"print pause", ScheduleOf(60) + "key F6\nkey RET\nkey ESC\n", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    shots_.clear();
    const HeadlessResult r = Play(c.script + "dump menu\nkey RET\n");
    EXPECT_THAT(r.programs_started, ElementsAre("SV105.EXE", "SIRVEL2.EXE"));
    const Shot& s = At("menu");
    EXPECT_EQ(s.Row(1).empty(), c.cleared);
    EXPECT_EQ(s.Row(3).empty(), c.cleared);
    EXPECT_EQ(s.g.Dot(100, 8) == 0, c.cleared);
  }
}

}  // namespace
}  // namespace sirvel::sv105_test
