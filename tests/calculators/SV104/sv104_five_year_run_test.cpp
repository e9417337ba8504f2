// SV104's five-year table run headless: its lines for the worked example and for other terms
// (figures from the independent computation), its printout and its printer prompt.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/calculators/SV104/sv104_fixture.h"

namespace sirvel::sv104_test {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

// Enters loans by script, opens the five-year table with F8 from the results and compares its
// lines with fixed figures. The later tests leave the arithmetic alone and follow the keys, the
// printer prompt and the printout, taking the table on screen as the measure for what is printed.
// Loans are built by EnterLoan, whose last argument must be true only when another rate period
// could still be entered; otherwise the input ends by itself.
const char kHeader[] =
    "    返  済   時  期 　毎月返済額　 返済元金 累計　利  息  累  計　借入金 残 額";

// Reads from text row 6 to the first empty row, so text further down, such as the prompt on row
// 19, is left out when the table is short.
std::vector<std::string> TableLines(const Shot& s) {
  std::vector<std::string> lines;
  for (int r = 6; r <= 24 && !s.Row(r).empty(); ++r) lines.push_back(s.Row(r));
  return lines;
}

TEST_F(Sv104Run, FiveYearTableLinesAsComputedIndependently) {
  struct Case {
    const char* name;
    std::string script;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"the worked example of case A",
       EnterLoan("10000000", "5", "120", {{"6", "61"}}, true),
       {"     60回（月）まで      106,065       4,379,550       1,984,450     5,620,450",
        "    120回（月）まで      108,660      10,000,000       2,883,600             0"}},
      {"61 instalments: a second block of one",
       EnterLoan("6100000", "5", "61", {{"7", "61"}}),
       {"     60回（月）まで      113,453       5,986,979         820,202       113,021",
        "     61回（月）まで      113,681       6,100,000         820,862             0"}},
      {"below 60: one line labelled with the term",
       EnterLoan("1000000", "0", "7", {}, true),
       {"      7回（月）まで      142,857       1,000,000               0             0"}},
      {"fixed rate: the level payment on every line",
       EnterLoan("3500000", "2.35", "97", {}, true),
       {"     60回（月）まで       39,653       2,086,089         293,111     1,413,911",
        "     97回（月）まで       39,653       3,500,000         346,361             0"}},
      {"payments short of the amount: one repayment",
       EnterLoan("1000000", "0", "120", {{"0.001", "61"}}, true),
       {"     60回（月）まで            0       1,000,000               0             0",
        "    120回（月）まで            0       1,000,000               0             0"}},
      {"six blocks",
       EnterLoan("25000000", "1.2", "360",
                 {{"2.4", "61"}, {"3.6", "121"}, {"4.8", "181"}, {"6", "241"}}),
       {"     60回（月）まで       82,727       3,567,834       1,395,850    21,432,166",
        "    120回（月）まで       95,072       6,892,423       3,775,581    18,107,577",
        "    180回（月）まで      105,949      10,280,696       6,744,248    14,719,304",
        "    240回（月）まで      114,872      14,069,263       9,848,001    10,930,737",
        "    300回（月）まで      121,354      18,722,889      12,475,615     6,277,111",
        "    360回（月）まで      121,355      25,000,000      13,479,804             0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case dumps under the name "table", so the shots of the case before are dropped first.
    shots_.clear();
    Play(c.script + "key RET\nkey F8\ndump table\n");
    const Shot& s = At("table");
    EXPECT_EQ(s.Row(4), "");
    EXPECT_EQ(s.Row(5), kHeader);
    EXPECT_EQ(s.Colour(5, 5), 6);
    EXPECT_EQ(s.Colour(6, 5), 7);
    EXPECT_THAT(TableLines(s), ElementsAreArray(c.lines));
  }
}

TEST_F(Sv104Run, FiveYearTableKeysAndItsPrintout) {
  const std::string example = EnterLoan("10000000", "5", "120", {{"6", "61"}}, true) + "key RET\n";
  // DOWN, F7 and RET must change nothing in the table. The prompt is then answered in three ways:
  // a letter, SPACE, which goes back to the results, and RET, which prints. The closing ESC leaves
  // the table for the menu.
  const HeadlessResult r = Play(example +
                                "key F8\ndump table\nkey DOWN\nkey F7\nkey RET\ndump still\n"
                                "key F6\ndump prompt\ntype a\ndump other_key\nkey F6\nkey SPACE\n"
                                "dump results\nkey F8\nkey F6\nkey RET\ndump printed\nkey ROLLUP\n"
                                "dump back\nkey F8\nkey ESC\n");
  EXPECT_EQ(At("table").Buttons(), calculator_run::kOnePageViewButtons);
  EXPECT_EQ(TableLines(At("still")), TableLines(At("table")));
  const Shot& p = At("prompt");
  EXPECT_EQ(p.Row(19), Repeat(" ", 25) + "プリンターの用意は良いですか");
  EXPECT_EQ(p.Buttons(), calculator_run::kViewPrinterPromptButtons);
  EXPECT_EQ(p.g.Dot(9, 330), 11);
  EXPECT_EQ(TableLines(At("other_key")), TableLines(At("table")));
  // The first instalment in the results is the payment on the table's first line.
  EXPECT_EQ(At("results").Row(10), "    当初の毎月返済金＝       106,065（円）");
  EXPECT_EQ(TableLines(At("printed")), TableLines(At("table")));
  EXPECT_EQ(At("back").Row(10), "    当初の毎月返済金＝       106,065（円）");
  std::vector<std::string> expected = {"◆ローン返済・金利変動型（元利均等毎月返済）の計算", "",
                                       kHeader};
  // Printed lines keep the four leading blanks of the screen. The table is expected just once, so
  // the answers "a" and SPACE must have printed nothing.
  for (const std::string& line : TableLines(At("table"))) expected.push_back(line);
  EXPECT_THAT(Lines(r.printer_utf8), ElementsAreArray(expected));
  EXPECT_THAT(r.programs_started, ElementsAre("SV104.EXE", "SIRVEL2.EXE"));
}

TEST_F(Sv104Run, EscapeAtTheFiveYearPrinterPromptGoesToTheMenu) {
  // With a term of 6 no later start is possible, so the input ends without "=". The click on the
  // prompt's bar stands for Escape and must print nothing.
  const HeadlessResult r =
      Play(EnterLoan("1000000", "5", "6") + "key RET\nkey F8\nkey F6\n" + Click(400, 360));
  EXPECT_THAT(r.programs_started, ElementsAre("SV104.EXE", "SIRVEL2.EXE"));
  EXPECT_TRUE(r.printer_utf8.empty());
}

// The prompt's bar stands 16 dots lower: a click on the upper row's place is a click on nothing.
TEST_F(Sv104Run, TheFiveYearPrinterPromptTakesClicksOnItsLowerBar) {
  // Both clicks share the same x and differ only in height, 344 against 360, so only the bar's
  // position decides whether the prompt is answered.
  const HeadlessResult r =
      Play(EnterLoan("1000000", "5", "6") + "key RET\nkey F8\nkey F6\n" + Click(60, 344) +
           "dump upper\n" + Click(60, 360) + "dump printed\n");
  EXPECT_EQ(At("upper").Row(19), Repeat(" ", 25) + "プリンターの用意は良いですか");
  EXPECT_TRUE(At("printed").Row(19).empty());
  // Title, blank line, header and a single table line, because a term of 6 stays below one block
  // of 60.
  EXPECT_EQ(Lines(r.printer_utf8).size(), 4u);
}

}  // namespace
}  // namespace sirvel::sv104_test
