// SV103's schedule run headless: the part it schedules (by itself when one part is 0, else the
// user's choice), each part's rows against the independent computation, headers and printed
// titles, and the part choice asked again after a printout stopped at a pause.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/calculators/SV103/sv103_fixture.h"

namespace sirvel::sv103_test {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

// Plays key scripts through Run and checks the screens they dumped by name, which At hands back,
// and the text sent to the printer. A script enters a loan, takes its results with RET and opens
// the schedule with F7; only a loan with two parts then needs RET or SPACE to pick one. Expected
// rows come from FindExpectedPart, looked up by the part's own amount, not the loan's, so a split
// loan is checked part by part.
const char kMonthlyHeader[] = "返済回（月）   返済元金　 　返済利息     返済額計　 借入金残高 ";
const char kBonusHeader[] = "返済回（期）   返済元金　 　返済利息     返済額計 　借入金残高 ";
const char kMonthlyTitle[] = "◆ローン返済（元利均等毎月返済）の計算";
const char kBonusTitle[] = "◆ローン返済（元利均等毎期返済）の計算";

// The screen header as Row() gives it: from column 5, trailing blank cut.
std::string ScreenHeader(const std::string& header) {
  // Cutting one byte is right only because both headers end in an ASCII blank; a full-width blank
  // there takes several bytes in UTF-8 and would be split.
  return "    " + header.substr(0, header.size() - 1);
}

// Rows first to last of `p` on text rows 4 on.
void ExpectRowsShown(const Shot& s, const ExpectedPart& p, int first, int last) {
  // Row `first` lands on text row 4, so rows 235 to 240 are expected on text rows 4 to 9.
  for (int k = first; k <= last; ++k) {
    EXPECT_EQ(s.Row(4 + k - first), "    " + ExpectedRowText(p, k)) << "row " << k;
  }
  // The row below the last must be empty, which catches a page that runs on too far.
  EXPECT_EQ(s.Row(4 + last - first + 1), "");
}

TEST_F(Sv103Run, WithoutABonusPartTheMonthlyPartIsScheduledAtOnce) {
  // Twenty years give 240 monthly rows at 18 to a page. Thirteen full pages end at row 234, so the
  // last page starts at 235 and holds six rows.
  Run(EnterBonusLoan("8000000", "0", "3", "20") + "key RET\nkey F7\ndump first\nkey RIGHT\n" +
      "dump last\n");
  const ExpectedPart& p = FindExpectedPart(8000000, 3, 1200);
  EXPECT_EQ(At("first").Row(3), ScreenHeader(kMonthlyHeader));
  EXPECT_EQ(At("first").Colour(3, 5), 6);
  ExpectRowsShown(At("first"), p, 1, 18);
  ExpectRowsShown(At("last"), p, 235, 240);
}

TEST_F(Sv103Run, WithTheWholeAmountInTheBonusPartThatPartIsScheduledAtOnce) {
  Run(EnterBonusLoan("2000000", "2000000", "3", "20") + "key RET\nkey F7\ndump first\n" +
      "key RIGHT\ndump last\n");
  const ExpectedPart& p = FindExpectedPart(2000000, 3, 200);
  EXPECT_EQ(At("first").Row(3), ScreenHeader(kBonusHeader));
  ExpectRowsShown(At("first"), p, 1, 18);
  ExpectRowsShown(At("last"), p, 37, 40);
}

TEST_F(Sv103Run, WithBothPartsTheUserChoosesAndOnlyRetAndSpaceAnswer) {
  const std::string loan = EnterBonusLoan("10000000", "2000000", "3", "20") + "key RET\n";
  // The keys from ESC to the typed 5, and a click left of both buttons, must leave the question
  // standing. RET then takes the monthly part; after ROLLUP and a second F7, the click at 350
  // takes the bonus part by its button.
  Run(loan + "dump results\nkey F7\ndump choice\nkey ESC\nkey BS\nkey F1\nkey F10\ntype 5\n" +
      Click(100, 344) + "dump ignored\n" + "key RET\ndump monthly\nkey ROLLUP\ndump back\n" +
      "key F7\n" + Click(350, 344) + "dump bonus\n");
  const Shot& c = At("choice");
  EXPECT_THAT(c.Buttons(), ElementsAre("192,336 月別回数:RET", "304,336 期別回数:Spc"));
  EXPECT_EQ(c.Row(12), At("results").Row(12));  // asked over the results
  EXPECT_EQ(At("ignored").Screen(), c.Screen());
  EXPECT_EQ(external_runs_, 0);
  EXPECT_EQ(At("monthly").Row(3), ScreenHeader(kMonthlyHeader));
  // The monthly part is the loan less its bonus part: 10,000,000 - 2,000,000 = 8,000,000.
  ExpectRowsShown(At("monthly"), FindExpectedPart(8000000, 3, 1200), 1, 18);
  // The schedule leaves the results as they were.
  for (int row = 2; row <= 24; ++row) EXPECT_EQ(At("back").Row(row), At("results").Row(row));
  EXPECT_EQ(At("bonus").Row(3), ScreenHeader(kBonusHeader));
  ExpectRowsShown(At("bonus"), FindExpectedPart(2000000, 3, 200), 1, 18);
}

TEST_F(Sv103Run, SixtyYearsGiveSevenHundredAndTwentyMonthlyRows) {
  Run(EnterBonusLoan("30000000", "0", "1.5", "60") + "key RET\nkey F7\nkey RIGHT\ndump last\n" +
      "key UP\ndump before_last\n");
  const ExpectedPart& p = FindExpectedPart(30000000, 1.5, 1200);
  // 720 rows fill exactly 40 pages, so the last page is a full one, and UP goes back one whole
  // page to row 685.
  ExpectRowsShown(At("last"), p, 703, 720);
  ExpectRowsShown(At("before_last"), p, 685, 702);
}

TEST_F(Sv103Run, ARateOfZeroAndABonusPartOfOneYen) {
  Run(EnterBonusLoan("1000000", "1000000", "0", "60") + "key RET\nkey F7\ndump zero\n" +
      "key ROLLUP\nkey RET\n" + EnterBonusLoan("1000000", "1", "15", "60") +
      "key RET\ndump results\nkey F7\nkey SPACE\ndump one_yen\n");
  ExpectRowsShown(At("zero"), FindExpectedPart(1000000, 0, 200), 1, 18);
  // Sixty years make 120 bonus instalments. 1,000,000 / 120 cuts to 8,333, which leaves 40 yen
  // over; row 1 takes them, giving 8,373 and a balance of 991,627.
  EXPECT_EQ(At("zero").Row(4),
            "    第　   1回        8,373            0        8,373      991,627");
  // The instalment of a 1-yen part cuts to 0 yen: row 1 takes the yen and all the interest.
  EXPECT_EQ(At("results").Row(14),
            "  総返済金（賞与分）            9（円）総利息金額（賞与分）            8（円）");
  ExpectRowsShown(At("one_yen"), FindExpectedPart(1, 15, 200), 1, 18);
}

TEST_F(Sv103Run, PrintingABonusPartWithItsTitleAndHeader) {
  const HeadlessResult r = Run(EnterBonusLoan("54321987", "12345678", "7.25", "35") +
                               "key RET\nkey F7\nkey SPACE\nkey F6\nkey RET\ndump pause\n"
                               "key RET\ndump after\n");
  const ExpectedPart& p = FindExpectedPart(12345678, 7.25, 200);
  // 35 years make 70 bonus rows; 40 are printed before the pause, so 30 remain.
  EXPECT_THAT(At("pause").Row(24), testing::HasSubstr(" 30 （行）"));
  std::vector<std::string> expected = {kBonusTitle, "", kBonusHeader};
  for (int k = 1; k <= 40; ++k) expected.push_back(ExpectedRowText(p, k));
  // After the pause the printout goes on with a blank line and the header, but without the title.
  expected.push_back("");
  expected.push_back(kBonusHeader);
  for (int k = 41; k <= 70; ++k) expected.push_back(ExpectedRowText(p, k));
  EXPECT_THAT(Lines(r.printer_utf8), ElementsAreArray(expected));
  EXPECT_EQ(At("after").Row(3), ScreenHeader(kBonusHeader));
}

TEST_F(Sv103Run, PrintingARangeOfTheMonthlyPart) {
  // The second F7 is pressed inside the schedule and asks for a range. Starting at 240 and ending
  // with E prints one row, as 240 is the last.
  const HeadlessResult r =
      Run(EnterBonusLoan("10000000", "2000000", "3", "20") +
          "key RET\nkey F7\nkey RET\nkey F7\ntype 240\nkey RET\ntype E\n" + "key RET\nkey RET\n");
  const ExpectedPart& p = FindExpectedPart(8000000, 3, 1200);
  EXPECT_THAT(Lines(r.printer_utf8),
              ElementsAre(kMonthlyTitle, "", kMonthlyHeader, ExpectedRowText(p, 240)));
}

TEST_F(Sv103Run, SpaceAtAPauseAsksForThePartAgain) {
  // The bonus part is printed first and RET then picks the monthly one, so the header shows that
  // the new answer counts.
  Run(EnterBonusLoan("54321987", "12345678", "7.25", "35") +
      "key RET\nkey F7\nkey SPACE\nkey F6\nkey RET\nkey SPACE\ndump asked\nkey RET\n"
      "dump monthly\n");
  EXPECT_THAT(At("asked").Buttons(), ElementsAre("192,336 月別回数:RET", "304,336 期別回数:Spc"));
  EXPECT_EQ(At("monthly").Row(3), ScreenHeader(kMonthlyHeader));
}

TEST_F(Sv103Run, WithOnePartSpaceAtAPauseShowsThatPartAgainAtOnce) {
  // DOWN moves the view on before printing, so rows 1 to 18 in the last dump show that the
  // schedule starts over.
  Run(EnterBonusLoan("2000000", "2000000", "3", "20") +
      "key RET\nkey F7\nkey DOWN\nkey F6\nkey RET\nkey SPACE\ndump again\n");
  EXPECT_EQ(At("again").Row(3), ScreenHeader(kBonusHeader));
  ExpectRowsShown(At("again"), FindExpectedPart(2000000, 3, 200), 1, 18);
}

}  // namespace
}  // namespace sirvel::sv103_test
