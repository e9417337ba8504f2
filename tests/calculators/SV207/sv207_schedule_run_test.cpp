// SV207's receipt schedule run headless: its rows on the screen and on paper against the
// independent computation, its pages and their button bars, printing every row with the
// pauses or a range, and the ways out of it.
#include <gtest/gtest.h>

#include "platform/text/numbers.h"
#include "tests/calculators/SV207/testdata/expected_receipts.h"
#include "tests/calculators/small_frame/small_calc_cases.h"
#include "tests/calculators/small_frame/small_run.h"

namespace sirvel::tests {
namespace {

using SV207Schedule = SmallRun;

const std::string kScreenHeader = "              受領回（年） 受領前元金　   受領金額　 受領後元金";
const char kPrintTitle[] = "◆年金受領（毎年受領・年複利運用）の計算";
const char kPrintHeader[] = "受領回（年） 受領前元金　   受領金額　 受領後元金 ";

// Capital, rate and years typed, confirmed, and the schedule opened.
std::string OpenSchedule(const std::string& capital, const std::string& rate,
                         const std::string& years) {
  return TypeAmountRatePeriod({capital, rate, years}) + "key RET\nkey F7\n";
}

// Year k as the independent computation gives it, as the printout shows it (the screen puts
// ten blanks before it).
std::string ExpectedRow(const ExpectedPension& p, int k) {
  const ExpectedYear& y = p.rows[k - 1];
  Text t = SJ("第　") + (k == 1 ? SJ("   1回") : FormatPicture("####", k) + SJ("回"));
  for (double v : {y.before, y.receipt, y.after}) t += FormatPicture("#,###,###,###", v);
  return SjisToUtf8(t);
}
std::string ScreenRow(const ExpectedPension& p, int k) {
  return Blanks(14) + ExpectedRow(p, k);
}

// The labels of the bar's paging buttons (its row at y 374).
std::vector<std::string> PagingButtons(const Shot& s) {
  std::vector<std::string> out;
  for (const std::string& b : s.Buttons()) {
    if (b.find(",374 ") != std::string::npos) out.push_back(b.substr(b.find(' ') + 1));
  }
  return out;
}

// The year shown on a page's first row (text row 4), or 0.
int FirstYearShown(SmallRun& run, const std::string& dump) {
  const std::string row = run.Row(dump, 4);
  const size_t at = row.find("第　");
  if (at == std::string::npos) return 0;
  return std::stoi(row.substr(at + std::string("第　").size(), 4));
}

TEST_F(SV207Schedule, TheRowsOnTheScreenAndOnPaper) {
  const HeadlessResult r = Run("SV207.EXE", OpenSchedule("10000000", "5", "10") +
                                                "dump view\nkey F6\nkey RET\ndump after\n");
  const ExpectedPension& p = FindExpectedPension(10000000, 5, 10);
  EXPECT_EQ(Row("view", 3), kScreenHeader);
  EXPECT_EQ(ColourAt("view", 3, 15), 6);
  for (int k = 1; k <= 10; ++k) EXPECT_EQ(Row("view", 3 + k), ScreenRow(p, k)) << k;
  EXPECT_EQ(ColourAt("view", 4, 15), 7);
  EXPECT_EQ(Row("view", 14), "");
  // By hand, the last year: it takes the residual and ends at 0.
  EXPECT_EQ(Row("view", 13), Blanks(14) + "第　  10回    1,295,052    1,295,052            0");
  EXPECT_EQ(At("view").Buttons(),
            (std::vector<std::string>{"48,352 全部印刷:f.6", "272,352 前 画 面:RUP",
                                      "384,352 メニュー:ESC", "496,352 終    了:f10"}));

  std::vector<std::string> printed = {kPrintTitle, "", kPrintHeader};
  for (int k = 1; k <= 10; ++k) printed.push_back(ExpectedRow(p, k));
  EXPECT_EQ(Lines(r.printer_utf8), printed);
  // The only page is drawn again.
  EXPECT_EQ(Row("after", 4), ScreenRow(p, 1));
}

TEST_F(SV207Schedule, PagesAndTheirButtonBars) {
  const std::vector<std::string> kFirstOfTwo = {"次ページ: ↓"};
  const std::vector<std::string> kSecondOfTwo = {"前ページ: ↑"};
  const std::vector<std::string> kFirstOfMany = {"最 終 頁 :→", "次ページ: ↓"};
  const std::vector<std::string> kMiddleOfThree = {"前ページ: ↑", "次ページ: ↓"};
  const std::vector<std::string> kMiddle = {"先 頭 頁 :←", "最 終 頁 :→", "前ページ: ↑",
                                            "次ページ: ↓"};
  const std::vector<std::string> kLast = {"先 頭 頁 :←", "前ページ: ↑"};
  struct Step {
    const char* keys;
    int first;
    std::vector<std::string> paging;
  };
  struct Case {
    const char* years;
    std::vector<Step> steps;
  } cases[] = {
      {"18", {{"", 1, {}}}},
      {"19", {{"", 1, kFirstOfTwo}, {"key DOWN\n", 19, kSecondOfTwo}}},
      {"36", {{"", 1, kFirstOfTwo}, {"key DOWN\n", 19, kSecondOfTwo}}},
      {"37",
       {{"", 1, kFirstOfMany}, {"key DOWN\n", 19, kMiddleOfThree}, {"key DOWN\n", 37, kLast}}},
      {"100",
       {{"", 1, kFirstOfMany},
        {"key DOWN\n", 19, kMiddle},
        {"key RIGHT\n", 91, kLast},
        {"key UP\n", 73, kMiddle},
        {"key LEFT\n", 1, kFirstOfMany}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.years);
    std::string script = OpenSchedule("2000000", "4.5", c.years);
    for (size_t i = 0; i < c.steps.size(); ++i) {
      script += std::string(c.steps[i].keys) + "dump step" + std::to_string(i) + "\n";
    }
    const HeadlessResult r = Run("SV207.EXE", script);
    for (size_t i = 0; i < c.steps.size(); ++i) {
      SCOPED_TRACE(i);
      const std::string dump = "step" + std::to_string(i);
      EXPECT_EQ(Row(dump, 3), kScreenHeader);
      EXPECT_EQ(FirstYearShown(*this, dump), c.steps[i].first);
      EXPECT_EQ(PagingButtons(At(dump)), c.steps[i].paging);
    }
  }
}

TEST_F(SV207Schedule, PrintingEveryYearOfAHundredPausesTwice) {
  // 99 rows after year 1: pauses after years 40 and 81, with 60 and 19 years to go. RET at the
  // first prints an empty line and the header again; another key at the second goes on
  // without them.
  const HeadlessResult r =
      Run("SV207.EXE", OpenSchedule("1000000", "5", "100") +
                           "key F6\nkey RET\ndump pause1\nkey RET\ndump pause2\nkey LEFT\n"
                           "dump after\n");
  const std::string pause = Blanks(4) + "継続して印刷して良いですか？  残りの行数（回数）は";
  EXPECT_EQ(Row("pause1", 24), pause + " 60 （行）");
  EXPECT_EQ(ColourAt("pause1", 24, 5), kColourPrintPause);
  EXPECT_EQ(Row("pause2", 24), pause + " 19 （行）");
  EXPECT_EQ(FirstYearShown(*this, "after"), 1);

  const ExpectedPension& p = FindExpectedPension(1000000, 5, 100);
  std::vector<std::string> printed = {kPrintTitle, "", kPrintHeader};
  for (int k = 1; k <= 40; ++k) printed.push_back(ExpectedRow(p, k));
  printed.push_back("");
  printed.push_back(kPrintHeader);
  for (int k = 41; k <= 100; ++k) printed.push_back(ExpectedRow(p, k));
  EXPECT_EQ(Lines(r.printer_utf8), printed);
}

TEST_F(SV207Schedule, StoppingAtAPauseShowsTheFirstPageAgain) {
  const HeadlessResult r = Run("SV207.EXE", OpenSchedule("1000000", "5", "100") +
                                                "key DOWN\nkey F6\nkey RET\nkey SPACE\n"
                                                "dump stopped\n");
  EXPECT_EQ(FirstYearShown(*this, "stopped"), 1);
  EXPECT_EQ(Lines(r.printer_utf8).size(), 3u + 40u);
}

TEST_F(SV207Schedule, PrintsARangeOfYears) {
  const HeadlessResult r =
      Run("SV207.EXE", OpenSchedule("2000000", "4.5", "37") +
                           "key DOWN\nkey F7\ndump dialog\ntype 35\nkey RET\ntype E\n"
                           "dump confirm\nkey RET\nkey RET\ndump after\n");
  EXPECT_EQ(Row("dialog", 6), Blanks(19) + "印刷範囲を指定して下さい。（最終行数＝Ｅ）");
  EXPECT_EQ(Row("dialog", 8), Blanks(19) + "印刷開始行（返済回数）は？");
  EXPECT_EQ(Row("confirm", 15), Blanks(25) + "印刷開始行＝ 35 行");
  EXPECT_EQ(Row("confirm", 17), Blanks(25) + "印刷終了行＝Ｅ（ 37 行）");
  const ExpectedPension& p = FindExpectedPension(2000000, 4.5, 37);
  EXPECT_EQ(Lines(r.printer_utf8),
            (std::vector<std::string>{kPrintTitle, "", kPrintHeader, ExpectedRow(p, 35),
                                      ExpectedRow(p, 36), ExpectedRow(p, 37)}));
  // A range printout shows the view again from its first page.
  EXPECT_EQ(FirstYearShown(*this, "after"), 1);
}

TEST_F(SV207Schedule, TheWaysOutOfTheSchedule) {
  // The roll key goes back to the results.
  Run("SV207.EXE", OpenSchedule("10000000", "5", "10") + "key ROLLUP\ndump results\n");
  EXPECT_EQ(Row("results", 9), Blanks(18) + "　　　 毎年受領年金額     1,295,045（円）");
  // On the range dialog the slot-4 button is the roll key: back to the view, nothing printed.
  HeadlessResult r = Run("SV207.EXE", OpenSchedule("2000000", "4.5", "37") + "key F7\n" +
                                          Click(420, 360) + "dump view\n");
  EXPECT_EQ(FirstYearShown(*this, "view"), 1);
  EXPECT_EQ(r.printer_utf8, "");
  // ESC typed on a middle page, or clicked on the first, goes to the menu.
  r = Run("SV207.EXE", OpenSchedule("2000000", "4.5", "37") + "key DOWN\nkey ESC\n");
  EXPECT_EQ(r.programs_started, (std::vector<std::string>{"SV207.EXE", "SIRVEL2.EXE"}));
  r = Run("SV207.EXE", OpenSchedule("2000000", "4.5", "37") + Click(420, 360));
  EXPECT_EQ(r.programs_started, (std::vector<std::string>{"SV207.EXE", "SIRVEL2.EXE"}));
}

}  // namespace
}  // namespace sirvel::tests
