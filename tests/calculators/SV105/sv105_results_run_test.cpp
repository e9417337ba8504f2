// SV105 run headless: the results screen and its printout, the five-year table and its
// printout, external programs from the results, and the way back to the menu. The figures
// shown are those of testdata/half_yearly_loans.txt (the independent computation).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/calculators/SV105/sv105_fixture.h"

namespace sirvel::sv105_test {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

// The printed title carries a leading ◆ that the title bar on the screen lacks, so the two need
// separate expected strings.
const char kPrintTitle[] = "◆ローン返済・金利変動型（元利均等毎期返済）の計算";

// 10,000,000 yen over 25 half-years at 5 %, 6 % from instalment 5 and 7 % from 22: the last
// block starts at 21, so the changes lie on both sides of it ("C", no adjustment).
std::string CaseC() {
  // In the first pair the second number is the term (25 instalments); in the later pairs it is the
  // instalment from which that rate applies. With fewer than five rates, "type =" ends the list.
  // The RET that follows accepts the loan, so a script built on this one starts on the results
  // screen.
  return EnterLoan("10000000", {{"5", "25"}, {"6", "5"}, {"7", "22"}}) + "type =\nkey RET\n";
}

// Rows 4 to 18 of its results screen.
const std::vector<std::string> kCaseCRows = {
    "    借 入 金＝   10,000,000（円）   ［固定金利の場合］",
    "    返済期間＝           25（期）        総返済金＝   13,568,980（円）",
    "                                         総利息金＝    3,568,980（円）",
    "      利率（％）＝  5.0000  6.0000  7.0000",
    "    適用回（期）＝  当 初        5      22   以後同じ",
    "",
    "    当初の毎期返済金＝       542,759（円）",
    "    期間中の総返済金＝    14,195,630（円）       総返済金＝    14,225,161（円）",
    "    期間中の総利息金＝     4,195,630（円）  総返済金／借入金＝    142.252（％）",
    "",
    "   ・返済未済金     ＝        29,531（円）",
    "",
    "   ［変動金利／固定金利　対比］",
    "    ・総返済金（差額）＝       656,181（円）  ・（対比）＝    104.836（％）",
    "    ・総利息金（差額）＝       626,650（円）  ・（対比）＝    117.558（％）",
};

// Both ends are included and rows are numbered as on the screen, so Rows(s, 4, 18) gives 15
// strings and element i is screen row 4 + i. The comparisons with kCaseCRows depend on that
// offset.
std::vector<std::string> Rows(const Shot& s, int first, int last) {
  std::vector<std::string> rows;
  for (int row = first; row <= last; ++row) rows.push_back(s.Row(row));
  return rows;
}

// The expected amounts tie together: 10 × 542,759 + 10 × 584,535 + 5 × 584,538 = 14,195,630 paid
// within the term. The unpaid 29,531 brings the total to 14,225,161, which is 656,181 above the
// fixed loan's 13,568,980. The interest difference is taken before that remainder: 4,195,630 -
// 3,568,980 = 626,650.
TEST_F(Sv105Run, ResultsShowTheVariableLoanBesideTheFixedOne) {
  Play(CaseC() + "dump results\n");
  const Shot& s = At("results");
  EXPECT_EQ(s.Row(2), "");
  EXPECT_EQ(s.Row(3), "");
  EXPECT_EQ(Rows(s, 4, 18), kCaseCRows);
  // Row 4 is checked twice because it holds two colours: the loan itself on the left and the
  // fixed-rate comparison from column 37 on. Row 11 is split in the same way, its right-hand total
  // starting at column 50.
  EXPECT_EQ(s.Colour(4, 5), 7);
  EXPECT_EQ(s.Colour(4, 40), 3);
  EXPECT_EQ(s.Colour(6, 45), 3);
  EXPECT_EQ(s.Colour(10, 5), 2);
  EXPECT_EQ(s.Colour(11, 50), 6);
  EXPECT_EQ(s.Colour(14, 5), 5);
  EXPECT_EQ(s.Colour(17, 5), 3);
  EXPECT_THAT(s.Buttons(),
              ElementsAre("48,336 再 計 算:RET", "160,336 印    刷:f.6", "272,336 回数表示:f.7",
                          "384,336 ５年表示:f.8", "496,336 終    了:f10", "48,358 外部１  :f.1",
                          "160,358         :f.2", "272,358         :f.3", "384,358         :f.4",
                          "496,358 メニュー:ESC"));
}

// The list ends at the last rate that is not zero. A zero with a later rate behind it keeps its
// place, and a list that uses all five rates has no closing "以後同じ" and needs no "type =" in its
// script.
TEST_F(Sv105Run, RatesAndStartsListedUpToTheLastRateInUse) {
  struct Case {
    const char* name;
    std::string script;
    const char* rates;
    const char* starts;
  } const cases[] = {
      // A later rate of 0 followed by nothing: the fixed-rate case, the first rate alone.
      {"later rate zero", EnterLoan("1000000", {{"5", "20"}, {"0", "10"}}) + "type =\n",
       "      利率（％）＝  5.0000", "    適用回（期）＝  当 初    以後同じ"},
      {"five periods",
       EnterLoan("1000000", {{"5", "200"}, {"6", "10"}, {"7", "20"}, {"8", "30"}, {"9", "40"}}),
       "      利率（％）＝  5.0000  6.0000  7.0000  8.0000  9.0000",
       "    適用回（期）＝  当 初       10      20      30      40"},
      // A zero rate before a listed one is listed.
      {"zero before a rate",
       EnterLoan("1000000", {{"5", "40"}, {"0", "10"}, {"6", "20"}}) + "type =\n",
       "      利率（％）＝  5.0000  0.0000  6.0000",
       "    適用回（期）＝  当 初       10      20   以後同じ"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case dumps under the same name, so the shots of the previous case are dropped before
    // the next run.
    shots_.clear();
    Play(c.script + "key RET\ndump results\n");
    EXPECT_EQ(At("results").Row(7), c.rates);
    EXPECT_EQ(At("results").Row(8), c.starts);
  }
}

// Rate changes that keep the same rate must give the same totals as the fixed loan. The total is
// the rounded 1282942.57, that is 1,282,943, and not 20 × 64,147 = 1,282,940, so nothing may be
// left over as unpaid and both comparisons come to 100 %.
TEST_F(Sv105Run, FixedCaseComparesEvenAndKeepsTheLevelPayment) {
  // Rates 5, 5 from 8 and 5 from 12 change nothing. python3: the level payment
  // INT(1000000 / ((1 - 1.025 ** -20) * 200) * 5) = 64147, FT = 1282942.57.
  Play(EnterLoan("1000000", {{"5", "20"}, {"5", "8"}, {"5", "12"}}) + "type =\nkey RET\n" +
       "dump results\nkey F8\ndump five\n");
  const Shot& s = At("results");
  EXPECT_EQ(s.Row(5), "    返済期間＝           20（期）        総返済金＝    1,282,943（円）");
  EXPECT_EQ(s.Row(7), "      利率（％）＝  5.0000  5.0000  5.0000");
  EXPECT_EQ(s.Row(8), "    適用回（期）＝  当 初        8      12   以後同じ");
  EXPECT_EQ(s.Row(10), "    当初の毎期返済金＝        64,147（円）");
  EXPECT_EQ(s.Row(11),
            "    期間中の総返済金＝     1,282,943（円）       総返済金＝     1,282,943（円）");
  EXPECT_EQ(s.Row(12),
            "    期間中の総利息金＝       282,943（円）  総返済金／借入金＝    128.294（％）");
  EXPECT_EQ(s.Row(14), "   ・返済未済金     ＝             0（円）");
  EXPECT_EQ(s.Row(17),
            "    ・総返済金（差額）＝             0（円）  ・（対比）＝    100.000（％）");
  EXPECT_EQ(s.Row(18),
            "    ・総利息金（差額）＝             0（円）  ・（対比）＝    100.000（％）");
  // The balance is the loan less the principal repaid so far: 1,000,000 - 438,588 = 561,412. In
  // the last row the principal reaches the whole loan and the balance is exactly 0.
  EXPECT_EQ(At("five").Row(6),
            "     10回（期）まで       64,147         438,588         202,885       561,412");
  EXPECT_EQ(At("five").Row(7),
            "     20回（期）まで       64,147       1,000,000         282,943             0");
}

// The printout is not a copy of the screen. The fixed loan's interest line stands further right,
// an empty line follows it, and the list of starts has one blank less before "以後同じ". The other
// lines are shared with the screen.
TEST_F(Sv105Run, ResultsPrintoutUsesThePrintedWording) {
  const HeadlessResult r = Play(CaseC() + "key F6\ndump prompt\nkey RET\ndump printed\n");
  const Shot& p = At("prompt");
  EXPECT_EQ(p.Row(19), Repeat(" ", 25) + "プリンターの用意は良いですか");
  EXPECT_EQ(p.Colour(19, 26), 19);
  EXPECT_EQ(p.Buttons(), calculator_run::kPrinterPromptButtons);
  std::vector<std::string> expected = {
      kPrintTitle,
      "",
      kCaseCRows[0],
      kCaseCRows[1],
      "                                           総利息金＝    3,568,980（円）",
      "",
      kCaseCRows[3],
      "    適用回（期）＝  当 初        5      22  以後同じ",
  };
  // Indices 0, 1 and 3 were placed by hand above, and 2 and 4 have their own printed wording; from
  // index 5 (screen row 9) on, the page repeats the screen line for line.
  for (size_t i = 5; i < kCaseCRows.size(); ++i) expected.push_back(kCaseCRows[i]);
  EXPECT_THAT(Lines(r.printer_utf8), ElementsAreArray(expected));
  // Back on the results.
  EXPECT_EQ(Rows(At("printed"), 4, 18), kCaseCRows);
}

// With a single rate the printed line equals the one on the screen; the blank dropped after a list
// of several starts is not dropped here.
TEST_F(Sv105Run, PrintedStartsOfOnePeriodKeepThreeBlanks) {
  const HeadlessResult r =
      Play(EnterLoan("1000000", {{"5", "20"}}) + "type =\nkey RET\nkey F6\nkey RET\n");
  const std::vector<std::string> lines = Lines(r.printer_utf8);
  ASSERT_GT(lines.size(), 7u);
  // Index 7 counts the title, an empty line, the three loan lines, another empty line and the
  // rates before the starts.
  EXPECT_EQ(lines[7], "    適用回（期）＝  当 初    以後同じ");
}

// Leaving the prompt by space must send nothing to the printer and bring the results back
// unchanged.
TEST_F(Sv105Run, PrinterPromptSpaceGoesBackAndEscapeToTheMenu) {
  HeadlessResult r = Play(CaseC() + "key F6\nkey SPACE\ndump back\n");
  EXPECT_EQ(Rows(At("back"), 4, 18), kCaseCRows);
  EXPECT_EQ(r.printer_utf8, "");
  shots_.clear();
  r = Play(CaseC() + "key F6\nkey ESC\n");
  EXPECT_THAT(r.programs_started, ElementsAre("SV105.EXE", "SIRVEL2.EXE"));
}

// Ten half-yearly instalments make five years, hence one row per ten. The payment shown is that of
// the block, while principal and interest are running sums: in the first row 3,021,852 + 2,405,738
// = 5,427,590, ten payments of 542,759. A change of rate inside a block leaves its payment alone,
// as in the 7-instalment loan, which changes at instalment 3 and still shows 463,535.
TEST_F(Sv105Run, FiveYearTableHasOneRowPerTenInstalments) {
  struct Case {
    const char* name;
    std::string script;
    std::vector<std::string> rows;  // rows 6 on
  } const cases[] = {
      {"25 instalments",
       CaseC(),
       {"     10回（期）まで      542,759       3,021,852       2,405,738     6,978,148",
        "     20回（期）まで      584,535       7,322,986       3,949,954     2,677,014",
        "     25回（期）まで      584,538       9,970,469       4,225,161        29,531"}},
      // One short block: its last instalment is N MOD 10, its balance B(7).
      {"7 instalments",
       EnterLoan("3000000", {{"4", "7"}, {"8", "3"}}) + "type =\nkey RET\n",
       {"      7回（期）まで      463,535       2,852,442         392,309       147,558"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    shots_.clear();
    Play(c.script + "key F8\ndump five\n");
    const Shot& s = At("five");
    EXPECT_EQ(s.Row(5),
              "    返  済   時  期 　毎期返済額　 返済元金 累計　利  息  累  計　借入金 残 額");
    EXPECT_EQ(s.Colour(5, 5), 6);
    // The table starts on row 6, so three rows end on row 8; the row after them must be empty,
    // which catches a surplus block.
    EXPECT_EQ(Rows(s, 6, 5 + static_cast<int>(c.rows.size())), c.rows);
    EXPECT_EQ(s.Colour(6, 5), 7);
    EXPECT_EQ(s.Row(6 + static_cast<int>(c.rows.size())), "");
    EXPECT_EQ(s.Buttons(), calculator_run::kOnePageViewButtons);
  }
}

// Block k stands on row 4 + k once the table has moved up, so instalment 50 is on row 9 and 200 on
// row 24. The changes at 41, 81, 121 and 161 each open a block, so the new payment shows in the
// row of that very block.
TEST_F(Sv105Run, FiveYearTableOfTwoHundredInstalments) {
  // Twenty rows: printing the last one on the bottom row moves the table up by one row, so
  // the header stands on row 4 and the rows on 5 to 24.
  Play(EnterLoan("50000000",
                 {{"2.5", "200"}, {"3.5", "41"}, {"4.5", "81"}, {"5.5", "121"}, {"6.5", "161"}}) +
       "key RET\nkey F8\ndump five\n");
  const Shot& s = At("five");
  EXPECT_EQ(s.Row(4),
            "    返  済   時  期 　毎期返済額　 返済元金 累計　利  息  累  計　借入金 残 額");
  EXPECT_EQ(s.Row(5),
            "     10回（期）まで      681,843         601,502       6,216,941    49,398,498");
  EXPECT_EQ(s.Row(9),
            "     50回（期）まで      878,513       3,519,297      32,539,566    46,480,703");
  EXPECT_EQ(s.Row(23),
            "    190回（期）まで    1,320,998      38,874,023     154,395,820    11,125,977");
  EXPECT_EQ(s.Row(24),
            "    200回（期）まで    1,321,000      50,000,000     156,479,843             0");
  EXPECT_EQ(s.Row(25), "");
}

// Printing from the table returns to the table, not to the results; the roll key is then needed to
// reach them.
TEST_F(Sv105Run, FiveYearTablePrintsItsRowsAndComesBack) {
  const HeadlessResult r = Play(
      CaseC() + "key F8\nkey F6\ndump prompt\nkey RET\ndump again\nkey ROLLUP\ndump results\n");
  EXPECT_EQ(At("prompt").Row(19), Repeat(" ", 25) + "プリンターの用意は良いですか");
  EXPECT_EQ(At("prompt").Buttons(), calculator_run::kViewPrinterPromptButtons);
  EXPECT_THAT(
      Lines(r.printer_utf8),
      ElementsAre(
          kPrintTitle, "",
          "    返  済   時  期 　毎期返済額　 返済元金 累計　利  息  累  計　借入金 残 額",
          "     10回（期）まで      542,759       3,021,852       2,405,738     6,978,148",
          "     20回（期）まで      584,535       7,322,986       3,949,954     2,677,014",
          "     25回（期）まで      584,538       9,970,469       4,225,161        29,531"));
  EXPECT_EQ(At("again").Row(8),
            "     25回（期）まで      584,538       9,970,469       4,225,161        29,531");
  EXPECT_EQ(Rows(At("results"), 4, 18), kCaseCRows);
}

TEST_F(Sv105Run, FiveYearPrinterPromptKeys) {
  // Space: the results; another key: the table again without printing; ESC: the menu.
  HeadlessResult r = Play(CaseC() + "key F8\nkey F6\nkey SPACE\ndump space\n" +
                          "key F8\nkey F6\ntype x\ndump other\n");
  // The script goes on with F8 from here, so the results must also accept keys again, not just be
  // drawn.
  EXPECT_EQ(Rows(At("space"), 4, 18), kCaseCRows);
  // substr counts bytes: five blanks, two digits and the three UTF-8 bytes of 回 make ten.
  EXPECT_EQ(At("other").Row(6).substr(0, 10), "     10回");
  EXPECT_EQ(r.printer_utf8, "");
  shots_.clear();
  r = Play(CaseC() + "key F8\nkey F6\nkey ESC\n");
  EXPECT_THAT(r.programs_started, ElementsAre("SV105.EXE", "SIRVEL2.EXE"));
}

TEST_F(Sv105Run, ExternalProgramFromTheResultsComesBackWithoutARestart) {
  // Slot 2 has no program: its message stands. Slot 1 runs and the results come back as
  // they were, the title bar drawn again.
  Play(CaseC() + "key F2\ndump empty\nkey F1\ndump back\n");
  // The message goes to row 19, below the results, which is why rows 4 to 18 can be compared
  // unchanged while it stands.
  EXPECT_EQ(At("empty").Row(19), Repeat(" ", 27) + "外部プログラムが未登録");
  EXPECT_EQ(At("empty").beeps, 2);
  EXPECT_EQ(Rows(At("empty"), 4, 18), kCaseCRows);
  // Both F2 and F1 were pressed; the count of one shows that the empty slot started nothing.
  EXPECT_EQ(external_runs_, 1);
  EXPECT_EQ(Rows(At("back"), 4, 18), kCaseCRows);
  EXPECT_EQ(At("back").At(1, 2, 48), "ローン返済・金利変動型（元利均等毎期返済）の計算");
  // The message left by the empty slot must be gone after the return from slot 1.
  EXPECT_EQ(At("back").Row(19), "");
}

// The second loan is typed straight after RET, so the cursor must be back in the first field and
// the old rates cleared. Case C left 29,531 unpaid; the fixed loan after it must show 0.
TEST_F(Sv105Run, ReturnStartsANewInputAndEscapeGoesToTheMenu) {
  HeadlessResult r = Play(CaseC() + "key RET\ndump input\n" + EnterLoan("1000000", {{"5", "20"}}) +
                          "type =\nkey RET\ndump fixed\n");
  EXPECT_TRUE(At("input").CursorShownAt(5, 50));
  EXPECT_EQ(At("input").Row(7), "");
  // The flag of the fixed-rate case is the new loan's own.
  EXPECT_EQ(At("fixed").Row(14), "   ・返済未済金     ＝             0（円）");
  shots_.clear();
  r = Play(CaseC() + "key ESC\n");
  EXPECT_THAT(r.programs_started, ElementsAre("SV105.EXE", "SIRVEL2.EXE"));
}

}  // namespace
}  // namespace sirvel::sv105_test
