// SV104's per-instalment schedule run headless (the second module's schedule procedure): its
// pages against the independent computation, the way back to the results and to the menu,
// printing every row or a range, the pauses, and the first page shown after every printout.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/calculators/SV104/sv104_fixture.h"
#include "tests/calculators/SV104/testdata/expected_variable_rate.h"

namespace sirvel::sv104_test {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;

// The screen header has a left margin of four blanks; the printed one has none, is spaced
// differently and ends in a blank. The comparisons are exact, so one cannot stand in for the
// other.
const char kScreenHeader[] = "    返済回（月）   返済元金　 　返済利息     返済額計　 借入金残高";
const char kPrintTitle[] = "◆ローン返済・金利変動型（元利均等毎月返済）の計算";
const char kPrintHeader[] = "返済回（月） 返済元金　   　返済利息    返済額計　　借入金残高 ";

// Looks a case up by its exact name and throws when there is none, so a mistyped name fails the
// test by itself. The reference points into the table, which therefore has to outlive the call.
const ExpectedVariableRate& Expected(const std::string& name) {
  for (const ExpectedVariableRate& e : ExpectedVariableRates()) {
    if (e.name == name) return e;
  }
  throw std::logic_error("no such case");
}

// Row k as the view and the printout show it.
std::string RowText(const ExpectedVariableRate& e, int k) {
  // Instalments count from 1 and the table from 0. There is no range check: k must lie between 1
  // and the number of rows.
  const auto& [principal, interest, payment, balance] = e.rows[k - 1];
  return calculator_run::ScheduleRowText(k, principal, interest, payment, balance);
}

// Collects the schedule rows of a page, at most the 18 of text rows 4 to 21, and stops at the
// first row without the instalment marker, so a short last page gives a shorter vector. Dropping
// the four blanks of the margin makes the rows equal to RowText, which the printout uses without a
// margin.
std::vector<std::string> PageRows(const Shot& s) {
  std::vector<std::string> rows;
  for (int r = 4; r <= 21 && s.Row(r).find("第　") != std::string::npos; ++r) {
    rows.push_back(s.Row(r).substr(4));
  }
  return rows;
}

// Both ends are included: 109 to 120 gives 12 rows.
std::vector<std::string> ExpectedRows(const ExpectedVariableRate& e, int first, int last) {
  std::vector<std::string> rows;
  for (int k = first; k <= last; ++k) rows.push_back(RowText(e, k));
  return rows;
}

// The instalment number shown on a page's first row (text row 4), or 0.
int FirstRowShown(const Shot& s) {
  const std::string row = s.Row(4);
  const size_t at = row.find("第　");
  // No instalment has the number 0, so a page without rows fails a comparison with 1 instead of
  // throwing in stoi.
  if (at == std::string::npos) return 0;
  // The number is right-aligned in the four characters after the marker, and stoi skips the
  // leading blanks: "   1" gives 1. The marker's length is taken in bytes, as find and substr
  // count.
  return std::stoi(row.substr(at + std::string("第　").size(), 4));
}

// Picks the buttons whose y is 374 and cuts off the position. The position contains no blank, so
// the first blank ends it and the blanks inside a caption such as "最 終 頁 :→" stay.
std::vector<std::string> PagingButtons(const Shot& s) {
  std::vector<std::string> out;
  for (const std::string& b : s.Buttons()) {
    if (b.find(",374 ") != std::string::npos) out.push_back(b.substr(b.find(' ') + 1));
  }
  return out;
}

// The two loans differ only in where 6 % starts: 61 opens the second half of the 120 instalments,
// 100 falls inside it. Their inputs have to match the reference cases of the same letter.
const std::string kExampleA = EnterLoan("10000000", "5", "120", {{"6", "61"}}, true) + "key RET\n";
const std::string kExampleB = EnterLoan("10000000", "5", "120", {{"6", "100"}}, true) + "key RET\n";

TEST_F(Sv104Run, SchedulePagesShowTheRowsAsComputedIndependently) {
  // With 18 rows a page, 120 instalments fill six pages and put 12 rows on a seventh. The keys
  // visit pages 1, 2, 7, 6 and 1 again; ROLLUP goes back to the results, and the second F7 is
  // there so that ESC is pressed in the schedule itself.
  const HeadlessResult r = Play(kExampleB +
                                "key F7\ndump first\nkey DOWN\ndump second\n"
                                "key RIGHT\ndump last\nkey UP\ndump before_last\n"
                                "key LEFT\ndump back_to_first\nkey ROLLUP\n"
                                "dump results\nkey F7\nkey ESC\n");
  const ExpectedVariableRate& e = Expected("case B, change inside the last block");
  const Shot& first = At("first");
  EXPECT_EQ(first.Row(3), kScreenHeader);
  EXPECT_EQ(first.Colour(3, 5), 6);
  EXPECT_EQ(first.Colour(4, 5), 7);
  EXPECT_THAT(PageRows(first), ElementsAreArray(ExpectedRows(e, 1, 18)));
  // Row 1 carries the difference taken from it in case B, a fraction of a yen.
  EXPECT_EQ(first.Row(4), "    第　   1回       64,400       41,667      106,067    9,935,600");
  // Only the moves possible from a page have a button: the first page has none for going back, the
  // last none for going on.
  EXPECT_THAT(PagingButtons(first), ElementsAre("最 終 頁 :→", "次ページ: ↓"));
  EXPECT_THAT(PageRows(At("second")), ElementsAreArray(ExpectedRows(e, 19, 36)));
  EXPECT_THAT(PagingButtons(At("second")),
              ElementsAre("先 頭 頁 :←", "最 終 頁 :→", "前ページ: ↑", "次ページ: ↓"));
  EXPECT_THAT(PageRows(At("last")), ElementsAreArray(ExpectedRows(e, 109, 120)));
  EXPECT_THAT(PagingButtons(At("last")), ElementsAre("先 頭 頁 :←", "前ページ: ↑"));
  EXPECT_THAT(PageRows(At("before_last")), ElementsAreArray(ExpectedRows(e, 91, 108)));
  EXPECT_THAT(PageRows(At("back_to_first")), ElementsAreArray(ExpectedRows(e, 1, 18)));
  // The results give 106,065 as the initial payment while row 1 of this schedule shows 106,067, so
  // the two figures must not be expected to agree.
  EXPECT_EQ(At("results").Row(10), "    当初の毎月返済金＝       106,065（円）");
  EXPECT_THAT(r.programs_started, ElementsAre("SV104.EXE", "SIRVEL2.EXE"));
}

TEST_F(Sv104Run, ScheduleOfOnePageAndOfTwentyFullPages) {
  // Two limits of the paging: 6 rows on a single page, and 360 rows, which are exactly 20 pages of
  // 18. The last page must then be the full one from 343 to 360, with no empty page behind it.
  Play(EnterLoan("1000000", "5", "6") + "key RET\nkey F7\ndump one_page\nkey ROLLUP\nkey RET\n" +
       EnterLoan("25000000", "1.2", "360",
                 {{"2.4", "61"}, {"3.6", "121"}, {"4.8", "181"}, {"6", "241"}}) +
       "key RET\nkey F7\nkey RIGHT\ndump last\n");
  const Shot& one = At("one_page");
  EXPECT_EQ(PageRows(one).size(), 6u);
  EXPECT_EQ(one.Buttons(), calculator_run::kOnePageViewButtons);
  EXPECT_THAT(PageRows(At("last")),
              ElementsAreArray(ExpectedRows(Expected("five periods"), 343, 360)));
}

TEST_F(Sv104Run, PrintingEveryRowPausesAndShowsTheFirstPageAfterwards) {
  // Printing starts from the third page, so that finding the first page afterwards shows a real
  // move.
  const HeadlessResult r = Play(kExampleA +
                                "key F7\nkey DOWN\nkey DOWN\nkey F6\ndump prompt\n"
                                "key RET\ndump pause1\nkey RET\ndump pause2\n"
                                "type a\ndump after\n");
  const ExpectedVariableRate& e = Expected("case A, change at the last block");
  EXPECT_EQ(At("prompt").Row(24), Repeat(" ", 25) + "プリンターの用意は良いですか");
  EXPECT_EQ(At("prompt").Buttons(), calculator_run::kViewPrinterPromptButtons);
  // The first pause after row 40 (39 rows after row 1), 80 rows left; the second after row 81.
  EXPECT_EQ(At("pause1").Row(24),
            "    継続して印刷して良いですか？  残りの行数（回数）は 80 （行）");
  EXPECT_EQ(At("pause1").Colour(24, 5), kColourPrintPause);
  EXPECT_EQ(At("pause2").Row(24),
            "    継続して印刷して良いですか？  残りの行数（回数）は 39 （行）");
  // Another key at a pause goes on at once; after the printout the first page stands.
  EXPECT_THAT(PageRows(At("after")), ElementsAreArray(ExpectedRows(e, 1, 18)));
  std::vector<std::string> expected = {kPrintTitle, "", kPrintHeader};
  // The pause after row 81 adds nothing to the paper, because "a" and not RET ended it: row 82
  // follows row 81 directly. Compare the range test, where RET ends both pauses and the header
  // comes twice.
  for (int k = 1; k <= 120; ++k) {
    expected.push_back(RowText(e, k));
    if (k == 40) {  // RET at the first pause: an empty line and the header again
      expected.push_back("");
      expected.push_back(kPrintHeader);
    }
  }
  EXPECT_THAT(Lines(r.printer_utf8), ElementsAreArray(expected));
}

TEST_F(Sv104Run, SpaceAtAPauseStopsPrintingAndShowsTheFirstPage) {
  const HeadlessResult r =
      Play(kExampleA + "key F7\nkey DOWN\nkey F6\nkey RET\nkey SPACE\ndump stopped\n");
  EXPECT_THAT(PageRows(At("stopped")),
              ElementsAreArray(ExpectedRows(Expected("case A, change at the last block"), 1, 18)));
  // Title, empty line and header, then the 40 rows before the pause. SPACE adds no line of its
  // own.
  EXPECT_EQ(Lines(r.printer_utf8).size(), 3u + 40);
}

TEST_F(Sv104Run, APrinterPromptLeftWithAnotherKeyShowsTheFirstPage) {
  const HeadlessResult r = Play(kExampleA + "key F7\nkey DOWN\nkey F6\ntype x\ndump after\n");
  // Page 2 was on the screen when F6 was pressed, yet the view comes back at instalment 1. The
  // results screen's prompt behaves differently: there such a key leaves the prompt standing.
  EXPECT_EQ(FirstRowShown(At("after")), 1);
  EXPECT_TRUE(r.printer_utf8.empty());
}

TEST_F(Sv104Run, PrintingARangeThenEveryRow) {
  // F7 opens the schedule from the results but the range dialog from within the schedule. Each
  // range needs two more RETs, for its confirmation and for the printer prompt. E as the end goes
  // to the confirmation without a RET and stands for the last row, 120. The final F6 takes one RET
  // for the prompt and two for the pauses.
  const HeadlessResult r =
      Play(kExampleA +
           "key F7\nkey DOWN\nkey F7\ndump dialog\ntype 5\nkey RET\ntype 10\n"
           "key RET\ndump confirm\nkey RET\nkey RET\ndump after_range\n"
           "key F7\ntype 1\nkey RET\ntype 1\nkey RET\nkey RET\nkey RET\n"
           "key F7\ntype 100\nkey RET\ntype E\ndump e_confirm\nkey RET\nkey RET\n"
           "key F6\nkey RET\nkey RET\nkey RET\n");
  const ExpectedVariableRate& e = Expected("case A, change at the last block");
  EXPECT_EQ(At("dialog").Row(6), Repeat(" ", 19) + "印刷範囲を指定して下さい。（最終行数＝Ｅ）");
  EXPECT_EQ(At("confirm").Row(15), Repeat(" ", 25) + "印刷開始行＝ 5 行");
  EXPECT_EQ(At("confirm").Row(17), Repeat(" ", 25) + "印刷終了行＝ 10 行");
  EXPECT_EQ(FirstRowShown(At("after_range")), 1);
  EXPECT_EQ(At("e_confirm").Row(17), Repeat(" ", 25) + "印刷終了行＝Ｅ（ 120 行）");
  // The printouts follow one another without a separating line, each with its own title and
  // header. The ranges have 6, 1 and 21 rows, too few to reach a pause.
  std::vector<std::string> expected = {kPrintTitle, "", kPrintHeader};
  for (int k = 5; k <= 10; ++k) expected.push_back(RowText(e, k));
  expected.insert(expected.end(), {kPrintTitle, "", kPrintHeader, RowText(e, 1)});
  expected.insert(expected.end(), {kPrintTitle, "", kPrintHeader});
  for (int k = 100; k <= 120; ++k) expected.push_back(RowText(e, k));
  // f.6 after the ranges prints every row, whatever range came before.
  expected.insert(expected.end(), {kPrintTitle, "", kPrintHeader});
  for (int k = 1; k <= 120; ++k) {
    expected.push_back(RowText(e, k));
    if (k == 40 || k == 81) {
      expected.push_back("");
      expected.push_back(kPrintHeader);
    }
  }
  EXPECT_THAT(Lines(r.printer_utf8), ElementsAreArray(expected));
}

TEST_F(Sv104Run, ARangeBeyondTheTermIsRefused) {
  // Three refusals in one dialog: a start of 0, an end of 400 beyond the 120 rows, and an end of
  // 99 before the start. The start of 100 has been accepted by then and stays in force while the
  // end is asked for again.
  const HeadlessResult r = Play(kExampleA +
                                "key F7\nkey F7\ntype 0\nkey RET\ndump zero\n"
                                "type 100\nkey RET\ntype 400\nkey RET\ndump beyond\n"
                                "type 99\nkey RET\ndump before_start\nkey ROLLUP\n"
                                "dump view\n");
  const std::string refused = Repeat(" ", 14) + "指定範囲が相違しています。";
  EXPECT_EQ(At("zero").Row(20), refused);
  EXPECT_EQ(At("zero").Colour(20, 15), kColourError);
  EXPECT_EQ(At("beyond").Row(20), refused);
  EXPECT_EQ(At("before_start").Row(20), refused);
  EXPECT_EQ(FirstRowShown(At("view")), 1);
  EXPECT_TRUE(r.printer_utf8.empty());
}

TEST_F(Sv104Run, EscapeAtTheSchedulePromptAndPauseGoesToTheMenu) {
  const HeadlessResult a = Play(kExampleA + "key F7\nkey F6\nkey ESC\n");
  EXPECT_THAT(a.programs_started, ElementsAre("SV104.EXE", "SIRVEL2.EXE"));
  EXPECT_TRUE(a.printer_utf8.empty());
  const HeadlessResult b = Play(kExampleA + "key F7\nkey F6\nkey RET\nkey ESC\n");
  EXPECT_THAT(b.programs_started, ElementsAre("SV104.EXE", "SIRVEL2.EXE"));
  // Leaving at the pause keeps what is already printed: 3 heading lines and 40 rows.
  EXPECT_EQ(Lines(b.printer_utf8).size(), 3u + 40);
}

}  // namespace
}  // namespace sirvel::sv104_test
