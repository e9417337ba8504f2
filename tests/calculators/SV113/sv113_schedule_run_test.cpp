// SV113's schedules run headless: the part choice (asked only when both parts are above 0),
// each part's rows printed and shown against testdata/part_rows.txt (computed independently by
// make_part_rows.py) with the part's header and title, paging to the last of 720 rows, Space at
// a pause going back to the part choice, and the results left as they were.
#include <fstream>

#include "tests/calculators/SV113/sv113_fixture.h"

namespace sirvel::loan_run {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;

const char kMonthlyHeader[] = "返済回（月）   返済元金　 　返済利息     返済額計　 借入金残高 ";
const char kBonusHeader[] = "返済回（期）   返済元金　 　返済利息     返済額計 　借入金残高 ";
const char kMonthlyTitle[] = "◆ローン返済（元金均等毎月返済）の計算";
const char kBonusTitle[] = "◆ローン返済（元金均等毎期返済）の計算";

struct ExpectedSchedule {
  std::string amount, bonus, rate, years, part;  // part "M" monthly, "B" bonus
  std::vector<std::string> rows;                 // rows[k - 1] is instalment k as shown
};

std::vector<ExpectedSchedule> LoadSchedules() {
  std::ifstream in(std::string(SIRVEL_SOURCE_DIR) +
                   "/tests/calculators/SV113/testdata/part_rows.txt");
  std::vector<ExpectedSchedule> schedules;
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind("loan ", 0) == 0) {
      std::istringstream s(line.substr(5));
      ExpectedSchedule e;
      s >> e.amount >> e.bonus >> e.rate >> e.years >> e.part;
      schedules.push_back(e);
    } else {
      schedules.back().rows.push_back(line);
    }
  }
  return schedules;
}

std::string Trimmed(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

class Sv113Schedule : public Sv113Run {
 protected:
  const std::vector<ExpectedSchedule> schedules_ = LoadSchedules();

  const ExpectedSchedule& Find(const std::string& amount, const std::string& part) const {
    for (const ExpectedSchedule& e : schedules_) {
      if (e.amount == amount && e.part == part) return e;
    }
    throw std::runtime_error("no schedule for " + amount);
  }
};

// The printout pauses when 39, 80, 120, ... rows after the first have been printed; RET goes
// on with an empty line and the part's header again.
TEST_F(Sv113Schedule, EachPartIsPrintedAndShownAsComputedIndependently) {
  ASSERT_EQ(schedules_.size(), 10u);
  for (const ExpectedSchedule& e : schedules_) {
    SCOPED_TRACE(e.amount + " yen, bonus part " + e.bonus + ", " + e.rate + " % over " + e.years +
                 " years, part " + e.part);
    const bool monthly = e.part == "M";
    const int n = std::stoi(e.years) * (monthly ? 12 : 2);
    ASSERT_EQ(e.rows.size(), static_cast<size_t>(n));
    const char* header = monthly ? kMonthlyHeader : kBonusHeader;
    std::vector<std::string> expected = {monthly ? kMonthlyTitle : kBonusTitle, "", header,
                                         e.rows[0]};
    std::string pauses;
    int pause_at = 39;
    for (int k = 2; k <= n; ++k) {
      expected.push_back(e.rows[k - 1]);
      if (k - 1 == pause_at) {
        expected.push_back("");
        expected.push_back(header);
        pauses += "key RET\n";
        pause_at = pause_at == 39 ? 80 : pause_at + 40;
      }
    }
    // Both parts above 0: the part choice is answered with RET (monthly) or Space (bonus).
    const bool asked = e.bonus != "0" && e.bonus != e.amount;
    const std::string choice = asked ? (monthly ? "key RET\n" : "key SPACE\n") : "";
    const HeadlessResult r =
        Play(EnterBonusLoan(e.amount, e.bonus, e.rate, e.years) + "key RET\nkey F7\n" + choice +
             "dump first\nkey F6\nkey RET\n" + pauses + "dump after\n");
    EXPECT_THAT(Lines(r.printer_utf8), ElementsAreArray(expected));
    const Shot& s = At("first");
    EXPECT_EQ(s.Row(3), "    " + Trimmed(header));
    EXPECT_EQ(s.Colour(3, 5), 6);
    for (int k = 1; k <= std::min(n, 18); ++k) {
      EXPECT_EQ(s.Row(3 + k), "    " + e.rows[k - 1]) << "row " << k;
    }
    EXPECT_EQ(s.Colour(4, 5), 7);
    EXPECT_EQ(At("after").Row(4), s.Row(4));
  }
}

TEST_F(Sv113Schedule, ThePartChoiceIsAskedOnlyWhenBothPartsAreAboveZero) {
  Play(EnterBonusLoan("10000003", "4000001", "6", "10") +
       "key RET\nkey F7\ndump choice\nkey ESC\nkey F1\nkey F10\ntype 5\nkey BS\n"
       "dump still\n" +
       Click(350, 344) + "dump bonus\nkey ROLLUP\ndump results\n" + "key F7\n" + Click(240, 344) +
       "dump monthly\n");
  const Shot& c = At("choice");
  EXPECT_THAT(c.Buttons(), ElementsAre("192,336 月別回数:RET", "304,336 期別回数:Spc"));
  EXPECT_EQ(c.Row(3), "");  // no schedule yet, no prompt
  EXPECT_EQ(At("still").Screen(), c.Screen());
  EXPECT_EQ(external_runs_, 0);
  EXPECT_EQ(At("bonus").Row(3), "    " + Trimmed(kBonusHeader));
  EXPECT_EQ(At("bonus").Row(4), "    " + Find("10000003", "B").rows[0]);
  EXPECT_THAT(At("results").Row(12), HasSubstr("13,075,000"));
  EXPECT_THAT(At("results").Row(15), HasSubstr("7,815,000"));
  EXPECT_EQ(At("monthly").Row(3), "    " + Trimmed(kMonthlyHeader));
  EXPECT_EQ(At("monthly").Row(4), "    " + Find("10000003", "M").rows[0]);

  // The yes/no questions keep their YES and NO.
  Play(EnterBonusLoan("10000003", "4000001", "6", "10") + "dump box\n");
  EXPECT_THAT(At("box").Buttons(),
              ElementsAre("192,336 Ｙ Ｅ Ｓ:RET", "304,336 　", "312,336  ＮＯ  :Spc"));
}

TEST_F(Sv113Schedule, PagesOfTheLongestScheduleAndBackToTheSameResults) {
  const ExpectedSchedule& e = Find("1000000", "M");
  Play(EnterBonusLoan(e.amount, e.bonus, e.rate, e.years) +
       "key RET\ndump results\nkey F7\nkey RIGHT\ndump last\nkey UP\ndump before_last\n"
       "key ROLLUP\ndump back\n");
  // 720 rows: 40 full pages, the last of them shown by →.
  EXPECT_EQ(At("last").Row(4), "    " + e.rows[702]);
  EXPECT_EQ(At("last").Row(21), "    " + e.rows[719]);
  EXPECT_EQ(At("before_last").Row(4), "    " + e.rows[684]);
  for (int row = 2; row <= 18; ++row) {
    EXPECT_EQ(At("back").Row(row), At("results").Row(row)) << row;
  }
}

TEST_F(Sv113Schedule, SpaceAtAPauseGoesBackToThePartChoice) {
  const ExpectedSchedule& e = Find("30000000", "M");
  const HeadlessResult r = Play(EnterBonusLoan(e.amount, e.bonus, e.rate, e.years) +
                                "key RET\nkey F7\nkey RET\nkey F6\nkey RET\ndump pause\n"
                                "key SPACE\ndump choice\nkey SPACE\ndump bonus\n");
  EXPECT_EQ(At("pause").Row(24),
            "    継続して印刷して良いですか？  残りの行数（回数）は 380 （行）");
  EXPECT_EQ(Lines(r.printer_utf8).size(), 3u + 40u);
  EXPECT_THAT(At("choice").Buttons(), ElementsAre("192,336 月別回数:RET", "304,336 期別回数:Spc"));
  EXPECT_EQ(At("bonus").Row(3), "    " + Trimmed(kBonusHeader));
  EXPECT_EQ(At("bonus").Row(4), "    " + Find("30000000", "B").rows[0]);

  // With one part of 0 the stopped printout goes straight back to that part's first page.
  const ExpectedSchedule& only = Find("1000000", "M");
  Play(EnterBonusLoan(only.amount, only.bonus, only.rate, only.years) +
       "key RET\nkey F7\nkey RIGHT\nkey F6\nkey RET\nkey SPACE\ndump stopped\n");
  EXPECT_EQ(At("stopped").Row(4), "    " + only.rows[0]);
  EXPECT_EQ(At("stopped").Row(24), "");
}

TEST_F(Sv113Schedule, PrintsARangeOfTheBonusPart) {
  const ExpectedSchedule& e = Find("10000003", "B");
  const HeadlessResult r =
      Play(EnterBonusLoan(e.amount, e.bonus, e.rate, e.years) +
           "key RET\nkey F7\nkey SPACE\nkey F7\ntype 19\nkey RET\ntype 21\nkey RET\n"
           "dump refused\ntype e\nkey RET\nkey RET\n");
  EXPECT_EQ(At("refused").Row(20), Repeat(" ", 14) + "指定範囲が相違しています。");
  EXPECT_THAT(Lines(r.printer_utf8),
              ElementsAre(kBonusTitle, "", kBonusHeader, e.rows[18], e.rows[19]));
}

}  // namespace
}  // namespace sirvel::loan_run
