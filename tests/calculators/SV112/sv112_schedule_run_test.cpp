// SV112's schedule run headless: whole schedules printed and their first pages shown against
// testdata/half_yearly_rows.txt (computed independently by make_half_yearly_rows.py), paging
// to the last of 200 rows, the pauses of the printout, a range, and ESC clearing the text rows
// on every page before the menu starts.
#include <fstream>

#include "tests/calculators/SV111/loan_run.h"

namespace sirvel {
std::unique_ptr<Program> MakeSV112(Runtime& rt);
}  // namespace sirvel

namespace sirvel::loan_run {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;

const char kHeader[] = "返済回（期） 返済元金　   　返済利息    返済額計　　借入金残高 ";
const char kPrintTitle[] = "◆ローン返済（元金均等毎期返済）の計算";

struct ExpectedSchedule {
  std::string amount, rate, years;
  std::vector<std::string> rows;  // rows[k - 1] is instalment k as shown
};

std::vector<ExpectedSchedule> LoadSchedules() {
  std::ifstream in(std::string(SIRVEL_SOURCE_DIR) +
                   "/tests/calculators/SV112/testdata/half_yearly_rows.txt");
  std::vector<ExpectedSchedule> loans;
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind("loan ", 0) == 0) {
      std::istringstream s(line.substr(5));
      ExpectedSchedule l;
      s >> l.amount >> l.rate >> l.years;
      loans.push_back(l);
    } else {
      loans.back().rows.push_back(line);
    }
  }
  return loans;
}

const ExpectedSchedule& Find(const std::vector<ExpectedSchedule>& loans,
                             const std::string& amount) {
  for (const ExpectedSchedule& l : loans) {
    if (l.amount == amount) return l;
  }
  throw std::runtime_error("no schedule for " + amount);
}

class Sv112Schedule : public LoanRun {
 protected:
  Sv112Schedule() : LoanRun("SV112.EXE", &MakeSV112) {}
  const std::vector<ExpectedSchedule> loans_ = LoadSchedules();
};

// The printout pauses when 39, 80, 120, ... rows after the first have been printed; RET goes
// on with an empty line and the header again.
TEST_F(Sv112Schedule, EveryScheduleIsPrintedAndShownAsComputedIndependently) {
  ASSERT_EQ(loans_.size(), 10u);
  for (const ExpectedSchedule& l : loans_) {
    SCOPED_TRACE(l.amount + " yen at " + l.rate + " % over " + l.years + " years");
    const int n = 2 * std::stoi(l.years);
    ASSERT_EQ(l.rows.size(), static_cast<size_t>(n));
    std::vector<std::string> expected = {kPrintTitle, "", kHeader, l.rows[0]};
    std::string pauses;
    int pause_at = 39;
    for (int k = 2; k <= n; ++k) {
      expected.push_back(l.rows[k - 1]);
      if (k - 1 == pause_at) {
        expected.push_back("");
        expected.push_back(kHeader);
        pauses += "key RET\n";
        pause_at = pause_at == 39 ? 80 : pause_at + 40;
      }
    }
    const HeadlessResult r =
        Play(EnterLoan(l.amount, l.rate, l.years) +
             "key RET\nkey F7\ndump first\nkey F6\nkey RET\n" + pauses + "dump after\n");
    EXPECT_THAT(Lines(r.printer_utf8), ElementsAreArray(expected));
    const Shot& s = At("first");
    EXPECT_EQ(s.Row(3), "    " + std::string(kHeader).substr(0, std::string(kHeader).size() - 1));
    EXPECT_EQ(s.Colour(3, 5), 6);
    for (int k = 1; k <= std::min(n, 18); ++k) {
      EXPECT_EQ(s.Row(3 + k), "    " + l.rows[k - 1]) << "row " << k;
    }
    EXPECT_EQ(s.Colour(4, 5), 7);
    if (n < 18) {
      EXPECT_EQ(s.Row(4 + n), "");
    }
    // A one-page schedule is drawn anew after printing all; a longer one comes back to the
    // page on which f.6 was pressed.
    EXPECT_EQ(At("after").Row(4), s.Row(4));
    EXPECT_EQ(At("after").Row(24), "");
  }
}

TEST_F(Sv112Schedule, PagesOfTheLongestScheduleAndTheWayBackToTheResults) {
  const ExpectedSchedule& l = Find(loans_, "9999999999");
  Play(EnterLoan(l.amount, l.rate, l.years) +
       "key RET\nkey F7\ndump first\nkey RIGHT\ndump last\nkey UP\ndump before_last\n"
       "key LEFT\ndump first_again\nkey DOWN\ndump second\nkey ROLLUP\ndump results\n");
  // 200 rows: 11 full pages and 2 rows on the last.
  EXPECT_THAT(At("first").Buttons(),
              ElementsAre("48,352 全部印刷:f.6", "160,352 部分印刷:f.7", "272,352 前 画 面:RUP",
                          "384,352 メニュー:ESC", "496,352 終    了:f10", "272,374 最 終 頁 :→",
                          "496,374 次ページ: ↓"));
  EXPECT_EQ(At("last").Row(4), "    " + l.rows[198]);
  EXPECT_EQ(At("last").Row(5), "    " + l.rows[199]);
  EXPECT_EQ(At("last").Row(6), "");
  EXPECT_THAT(At("last").Buttons(),
              testing::IsSupersetOf({"160,374 先 頭 頁 :←", "384,374 前ページ: ↑"}));
  EXPECT_EQ(At("before_last").Row(4), "    " + l.rows[180]);
  EXPECT_EQ(At("before_last").Row(21), "    " + l.rows[197]);
  EXPECT_EQ(At("first_again").Row(4), "    " + l.rows[0]);
  EXPECT_EQ(At("second").Row(4), "    " + l.rows[18]);
  EXPECT_EQ(At("second").Row(21), "    " + l.rows[35]);
  EXPECT_EQ(At("results").Row(10), Repeat(" ", 21) + "総　返　済　金%9,999,999,999（円）");
  EXPECT_EQ(At("results").Row(6), "     返済回数＝          200（回）");
}

TEST_F(Sv112Schedule, SpaceAtAPauseComputesTheScheduleAgainFromItsFirstPage) {
  const ExpectedSchedule& l = Find(loans_, "5000000");
  const HeadlessResult r = Play(EnterLoan(l.amount, l.rate, l.years) +
                                "key RET\nkey F7\nkey DOWN\nkey F6\nkey RET\ndump pause\n"
                                "key SPACE\ndump stopped\n");
  EXPECT_EQ(At("pause").Row(24),
            "    継続して印刷して良いですか？  残りの行数（回数）は 10 （行）");
  EXPECT_EQ(At("pause").Colour(24, 5), kColourPrintPause);
  EXPECT_EQ(Lines(r.printer_utf8).size(), 3u + 40u);
  EXPECT_EQ(At("stopped").Row(4), "    " + l.rows[0]);
  EXPECT_EQ(At("stopped").Row(24), "");
}

TEST_F(Sv112Schedule, PrintsARangeOfInstalments) {
  const ExpectedSchedule& l = Find(loans_, "123456789");
  const HeadlessResult r =
      Play(EnterLoan(l.amount, l.rate, l.years) +
           "key RET\nkey F7\nkey F7\ntype 31\nkey RET\ndump refused\ntype 29\nkey RET\n"
           "type e\ndump confirm\nkey RET\ndump prompt\nkey RET\ndump view\n");
  EXPECT_EQ(At("refused").Row(20), Repeat(" ", 14) + "指定範囲が相違しています。");
  EXPECT_EQ(At("confirm").Row(15), Repeat(" ", 25) + "印刷開始行＝ 29 行");
  EXPECT_EQ(At("confirm").Row(17), Repeat(" ", 25) + "印刷終了行＝Ｅ（ 30 行）");
  EXPECT_THAT(Lines(r.printer_utf8), ElementsAre(kPrintTitle, "", kHeader, l.rows[28], l.rows[29]));
  EXPECT_EQ(At("view").Row(4), "    " + l.rows[0]);
}

// ESC clears the text rows, on every kind of page, and leaves the graphics as they are: the
// stand-in for the menu shows what the calculator left on the screen.
TEST_F(Sv112Schedule, EscapeClearsTheTextRowsOnEveryPage) {
  registry_.Add("SIRVEL2.EXE",
                [](Runtime& rt) { return std::make_unique<StandIn>(rt, [](Runtime&) {}); });
  const std::string one_page = EnterLoan("1000000", "3", "3") + "key RET\nkey F7\n";
  const std::string long_loan = EnterLoan("9999999999", "0", "100") + "key RET\nkey F7\n";
  for (const std::string& pages :
       {one_page, long_loan, long_loan + "key DOWN\n", long_loan + "key RIGHT\n"}) {
    const HeadlessResult r = Play(pages + "key ESC\n");
    EXPECT_THAT(r.programs_started, ElementsAre("SV112.EXE", "SIRVEL2.EXE"));
    const Shot& s = At("end");
    for (int row = 2; row <= 25; ++row) EXPECT_EQ(s.Row(row), "") << row;
    EXPECT_EQ(s.At(1, 3, 36), "ローン返済（元金均等毎期返済）の計算");
    EXPECT_EQ(s.g.Dot(300, 200), 9);  // the schedule's panel
  }
}

}  // namespace
}  // namespace sirvel::loan_run
