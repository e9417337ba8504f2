// SV102's schedule run headless: the half-yearly rows against an independent computation, the
// pages by years, periods of 500 years and more whose rows the table holds in full while a
// print range still ends at row 999, the schedule that whole yen cannot repay, and the printed
// title and header.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/calculators/SV102/sv102_fixture.h"

namespace sirvel::sv102_test {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsSupersetOf;

const char kScreenHeader[] = "    返済回（期）   返済元金　 　返済利息     返済額計　 借入金残高";
const char kPrintTitle[] = "◆ローン返済（元利均等毎期返済）の計算";
const char kPrintHeader[] = "返済回（期） 返済元金　   　返済利息    返済額計　　借入金残高 ";

// The paging buttons of a bar: the second row's labels.
std::vector<std::string> PagingButtons(const Shot& s) {
  std::vector<std::string> out;
  for (const std::string& b : s.Buttons()) {
    if (b.find(",374 ") != std::string::npos) out.push_back(b.substr(b.find(' ') + 1));
  }
  return out;
}

// Rows first to last of `l` on text rows 4 on.
void ExpectRowsShown(const Shot& s, const tests::ExpectedLoan& l, int first, int last) {
  for (int k = first; k <= last; ++k) {
    EXPECT_EQ(s.Row(4 + k - first), "    " + ExpectedRowText(l, k)) << "row " << k;
  }
  EXPECT_EQ(s.Row(4 + last - first + 1), "");
}

TEST_F(Sv102Run, TenYearsAreTwentyHalfYearlyRowsOnTwoPages) {
  Run(EnterLoan("10000000", "5", "10") + "key RET\nkey F7\ndump first\nkey DOWN\ndump second\n");
  const tests::ExpectedLoan& l = ExpectedHalfYearly(10000000, 5, 20);
  EXPECT_EQ(At("first").Row(3), kScreenHeader);
  EXPECT_EQ(At("first").Row(4),
            "    第　   1回      391,492      249,985      641,477    9,608,508");
  ExpectRowsShown(At("first"), l, 1, 18);
  EXPECT_THAT(PagingButtons(At("first")), ElementsAre("次ページ: ↓"));
  ExpectRowsShown(At("second"), l, 19, 20);
  EXPECT_EQ(At("second").Row(5),
            "    第　  20回      625,824       15,647      641,471            0");
}

TEST_F(Sv102Run, AtRateZeroRowOneTakesTheRemainder) {
  Run(EnterLoan("1000000", "0", "3") + "key RET\nkey F7\ndump page\n");
  const Shot& s = At("page");
  EXPECT_EQ(s.Row(4), "    第　   1回      166,670            0      166,670      833,330");
  EXPECT_EQ(s.Row(5), "    第　   2回      166,666            0      166,666      666,664");
  EXPECT_EQ(s.Row(9), "    第　   6回      166,666            0      166,666            0");
  ExpectRowsShown(s, ExpectedHalfYearly(1000000, 0, 6), 1, 6);
}

TEST_F(Sv102Run, PagesAndBarsFollowTheHalfYearlyCount) {
  Run(EnterLoan("3000000", "2.75", "9") + "key RET\nkey F7\ndump nine_years\n" +
      "key ROLLUP\nkey RET\n" + EnterLoan("3000000", "2.75", "19") +
      "key RET\nkey F7\ndump nineteen_years\nkey RIGHT\ndump last\n");
  // 18 rows: one page, without partial printing or paging.
  EXPECT_EQ(At("nine_years").Row(21).substr(0, 4 + 13), "    第　  18回");
  EXPECT_EQ(At("nine_years").Row(22), "");
  EXPECT_EQ(At("nine_years").Buttons(), calculator_run::kOnePageViewButtons);
  const tests::ExpectedLoan& l = ExpectedHalfYearly(3000000, 2.75, 38);
  ExpectRowsShown(At("nineteen_years"), l, 1, 18);
  EXPECT_THAT(PagingButtons(At("nineteen_years")), ElementsAre("最 終 頁 :→", "次ページ: ↓"));
  ExpectRowsShown(At("last"), l, 37, 38);
}

TEST_F(Sv102Run, FiveHundredYearsHoldAThousandRowsButARangeEndsAtRow999) {
  std::string pauses;
  for (int i = 0; i < 24; ++i) pauses += "key RET\n";
  const HeadlessResult r =
      Run(EnterLoan("20000000", "1", "500") + "key RET\nkey F7\nkey RIGHT\ndump last\n" +
          "key F7\ntype 1000\ndump start_refused\ntype 998\nkey RET\ntype 1000\n" +
          "dump end_refused\nkey ROLLUP\nkey F6\nkey RET\n" + pauses + "dump printed\n");
  const tests::ExpectedLoan& l = ExpectedHalfYearly(20000000, 1, 1000);
  ExpectRowsShown(At("last"), l, 991, 1000);
  EXPECT_EQ(At("last").Row(13).substr(At("last").Row(13).size() - 2), " 0");
  const std::string refused = Repeat(" ", 14) + "指定範囲が相違しています。";
  EXPECT_EQ(At("start_refused").Row(20), refused);
  EXPECT_EQ(At("end_refused").Row(20), refused);

  // Print all: every one of the 1000 rows, the header again after each of the 24 pauses.
  std::vector<std::string> expected = {kPrintTitle, "", kPrintHeader, ExpectedRowText(l, 1)};
  int count = 0, pause = 1;
  for (int k = 2; k <= 1000; ++k) {
    expected.push_back(ExpectedRowText(l, k));
    ++count;
    if (count == 39 || (count > 40 && count == 40 * pause)) {
      ++pause;
      expected.push_back("");
      expected.push_back(kPrintHeader);
    }
  }
  EXPECT_THAT(Lines(r.printer_utf8), ElementsAreArray(expected));
  EXPECT_THAT(At("printed").Buttons(), IsSupersetOf({"48,352 全部印刷:f.6"}));
}

TEST_F(Sv102Run, TheLongestPeriodShowsAll1998Rows) {
  Run(EnterLoan("1000000000", "0.5", "999") + "key RET\nkey F7\nkey RIGHT\ndump last\nkey UP\n" +
      "dump before_last\n");
  const tests::ExpectedLoan& l = ExpectedHalfYearly(1000000000, 0.5, 1998);
  ExpectRowsShown(At("last"), l, 1981, 1998);
  ExpectRowsShown(At("before_last"), l, 1963, 1980);
}

TEST_F(Sv102Run, AScheduleThatWholeYenCannotRepayShowsTheRefusal) {
  // 500 years at 3 %: the instalment exceeds a half-year's interest by a tenth of a yen, which
  // the whole-yen instalment loses, so no row of the schedule would repay anything.
  Run(EnterLoan("20000000", "3", "500") + "key RET\ndump results\nkey F7\ndump f7\n");
  EXPECT_EQ(At("results").Row(16), Repeat(" ", 8) + "毎回の返済金額    300,000（円）");
  EXPECT_EQ(At("f7").Row(6), "     返済回数＝          %1000（回）");
  EXPECT_EQ(At("f7").Row(9), Repeat(" ", 13) + "元金の返済が不可能です。");
  EXPECT_EQ(At("f7").Buttons(), calculator_run::kCannotRepayButtons);
}

TEST_F(Sv102Run, BackFromTheScheduleTheResultsShowTheWholeYenInstalment) {
  const HeadlessResult r =
      Run(EnterLoan("50000000", "1.2", "35") +
          "key RET\ndump before\nkey F7\nkey ROLLUP\ndump back\n" + "key F6\nkey RET\n");
  EXPECT_EQ(At("before").Row(16), Repeat(" ", 8) + "毎回の返済金額    876,865（円）");
  EXPECT_EQ(At("back").Row(16), Repeat(" ", 8) + "毎回の返済金額    876,864（円）");
  EXPECT_EQ(At("back").Row(9), At("before").Row(9));
  EXPECT_EQ(Lines(r.printer_utf8).back(), "         毎回の返済金額      876,864（円）");
}

}  // namespace
}  // namespace sirvel::sv102_test
