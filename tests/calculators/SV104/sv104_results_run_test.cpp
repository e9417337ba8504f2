// SV104's results screen run headless: the rows of the worked example and of the other shapes
// of input (one period, five periods, a zero rate between two, one instalment), the results
// bar and its clicks, the printout, an external program (no restart), RET and ESC.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/calculators/SV104/sv104_fixture.h"

namespace sirvel::sv104_test {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;

// The worked example of case "A": 10,000,000 over 120 months at 5 %, 6 % from instalment 61.
const std::string kExampleA = EnterLoan("10000000", "5", "120", {{"6", "61"}}, true) + "key RET\n";

// Its results, figures from the independent computation (testdata/variable_rate_reference.py).
const std::vector<std::string> kExampleRows = {
    "    借 入 金＝   10,000,000（円）   ［固定金利の場合］",
    "    返済期間＝          120（ケ月）        総返済金＝   12,727,862（円）",
    "                                           総利息金＝    2,727,862（円）",
    "      利率（％）＝  5.0000  6.0000",
    "    適用回（月）＝  当 初       61   以後同じ",
    "",
    "    当初の毎月返済金＝       106,065（円）",
    "    期間中の総返済金＝    12,883,500（円）       総返済金＝    12,883,500（円）",
    "    期間中の総利息金＝     2,883,500（円）  総返済金／借入金＝    128.835（％）",
    "",
    "   ・返済未済金     ＝             0（円）",
    "",
    "   ［変動金利／固定金利　対比］",
    "    ・総返済金（差額）＝       155,638（円）  ・（対比）＝    101.223（％）",
    "    ・総利息金（差額）＝       155,638（円）  ・（対比）＝    105.706（％）",
};

// Takes text rows 4 to 18 of a dumped screen, both ends included, so the vector has 15 entries and
// entry i is screen row i + 4. The expected tables follow that layout, with "" for a blank row; a
// table with more or fewer entries fails the comparison.
std::vector<std::string> ResultRows(const Shot& s) {
  std::vector<std::string> rows;
  for (int r = 4; r <= 18; ++r) rows.push_back(s.Row(r));
  return rows;
}

TEST_F(Sv104Run, ResultsOfTheWorkedExample) {
  Play(kExampleA + "dump results\n");
  const Shot& s = At("results");
  // Rows 2 and 3 lie above what ResultRows reads, so stray text there would otherwise go
  // unnoticed.
  EXPECT_EQ(s.Row(2), "");
  EXPECT_EQ(s.Row(3), "");
  EXPECT_THAT(ResultRows(s), ElementsAreArray(kExampleRows));
  // Colour codes as the rows change them.
  EXPECT_EQ(s.Colour(4, 5), 7);
  // Columns count cells, and a full-width character fills two. In row 4 four blanks, ten cells of
  // caption, three blanks, the ten characters of the amount, six cells of （円） and three blanks
  // make 36, so column 38 is the second cell of the bracket ［, where the colour has turned from 7
  // to 3.
  EXPECT_EQ(s.Colour(4, 38), 3);
  EXPECT_EQ(s.Colour(5, 46), 3);
  EXPECT_EQ(s.Colour(6, 44), 3);
  EXPECT_EQ(s.Colour(7, 7), 7);
  EXPECT_EQ(s.Colour(10, 5), 2);
  EXPECT_EQ(s.Colour(11, 5), 2);
  // Row 11 is sampled twice: colour 2 at its left caption and 6 at column 50, where the right-hand
  // caption starts.
  EXPECT_EQ(s.Colour(11, 50), 6);
  EXPECT_EQ(s.Colour(12, 45), 6);
  EXPECT_EQ(s.Colour(14, 4), 5);
  EXPECT_EQ(s.Colour(16, 4), 3);
  EXPECT_EQ(s.Colour(18, 5), 3);
  // An entry is the button's x,y position, its caption and its key. ElementsAre fixes the order as
  // well as the set, so a button drawn in another order fails too.
  EXPECT_THAT(s.Buttons(),
              ElementsAre("48,336 再 計 算:RET", "160,336 印    刷:f.6", "272,336 回数表示:f.7",
                          "384,336 ５年表示:f.8", "496,336 終    了:f10", "48,358 外部１  :f.1",
                          "160,358         :f.2", "272,358         :f.3", "384,358         :f.4",
                          "496,358 メニュー:ESC"));
}

// Other shapes of input: the figures from the independent computation.
TEST_F(Sv104Run, ResultsOfOtherInputs) {
  struct Case {
    const char* name;
    std::string script;
    std::vector<std::string> rows;  // text rows 4 to 18
  };
  // The last two rows set the entered rates against the first rate kept for the whole term, as a
  // difference and as a ratio. With five periods 38,479,740 - 29,781,782 = 8,697,958 and
  // 38,479,740 / 29,781,782 = 129.206 %. When the later rates make the loan cheaper, the
  // difference is negative and the ratio below 100: 5,965,020 - 6,361,893 = -396,873 in the
  // zero-rate case.
  const Case cases[] = {
      {"one period: the fixed-rate case",
       EnterLoan("3500000", "2.35", "97", {}, true),
       {"    借 入 金＝    3,500,000（円）   ［固定金利の場合］",
        "    返済期間＝           97（ケ月）        総返済金＝    3,846,361（円）",
        "                                           総利息金＝      346,361（円）",
        "      利率（％）＝  2.3500", "    適用回（月）＝  当 初    以後同じ", "",
        "    当初の毎月返済金＝        39,653（円）",
        "    期間中の総返済金＝     3,846,361（円）       総返済金＝     3,846,361（円）",
        "    期間中の総利息金＝       346,361（円）  総返済金／借入金＝    109.896（％）", "",
        "   ・返済未済金     ＝             0（円）", "", "   ［変動金利／固定金利　対比］",
        "    ・総返済金（差額）＝             0（円）  ・（対比）＝    100.000（％）",
        "    ・総利息金（差額）＝             0（円）  ・（対比）＝    100.000（％）"}},
      {"later rates that repeat the first: listed, but the fixed-rate figures",
       EnterLoan("3500000", "2.35", "97", {{"2.35", "20"}, {"2.35", "40"}}, true),
       {"    借 入 金＝    3,500,000（円）   ［固定金利の場合］",
        "    返済期間＝           97（ケ月）        総返済金＝    3,846,361（円）",
        "                                           総利息金＝      346,361（円）",
        "      利率（％）＝  2.3500  2.3500  2.3500",
        "    適用回（月）＝  当 初       20      40   以後同じ", "",
        "    当初の毎月返済金＝        39,653（円）",
        "    期間中の総返済金＝     3,846,361（円）       総返済金＝     3,846,361（円）",
        "    期間中の総利息金＝       346,361（円）  総返済金／借入金＝    109.896（％）", "",
        "   ・返済未済金     ＝             0（円）", "", "   ［変動金利／固定金利　対比］",
        "    ・総返済金（差額）＝             0（円）  ・（対比）＝    100.000（％）",
        "    ・総利息金（差額）＝             0（円）  ・（対比）＝    100.000（％）"}},
      {"five periods: no ending",
       EnterLoan("25000000", "1.2", "360",
                 {{"2.4", "61"}, {"3.6", "121"}, {"4.8", "181"}, {"6", "241"}}),
       {"    借 入 金＝   25,000,000（円）   ［固定金利の場合］",
        "    返済期間＝          360（ケ月）        総返済金＝   29,781,782（円）",
        "                                           総利息金＝    4,781,782（円）",
        "      利率（％）＝  1.2000  2.4000  3.6000  4.8000  6.0000",
        "    適用回（月）＝  当 初       61     121     181     241", "",
        "    当初の毎月返済金＝        82,727（円）",
        "    期間中の総返済金＝    38,479,740（円）       総返済金＝    38,479,740（円）",
        "    期間中の総利息金＝    13,479,740（円）  総返済金／借入金＝    153.919（％）", "",
        "   ・返済未済金     ＝             0（円）", "", "   ［変動金利／固定金利　対比］",
        "    ・総返済金（差額）＝     8,697,958（円）  ・（対比）＝    129.206（％）",
        "    ・総利息金（差額）＝     8,697,958（円）  ・（対比）＝    281.898（％）"}},
      {"a zero rate before a later one: counted from the end",
       EnterLoan("5000000", "4", "150", {{"0", "61"}, {"3", "100"}}, true),
       {"    借 入 金＝    5,000,000（円）   ［固定金利の場合］",
        "    返済期間＝          150（ケ月）        総返済金＝    6,361,893（円）",
        "                                           総利息金＝    1,361,893（円）",
        "      利率（％）＝  4.0000  0.0000  3.0000",
        "    適用回（月）＝  当 初       61     100   以後同じ", "",
        "    当初の毎月返済金＝        42,412（円）",
        "    期間中の総返済金＝     5,965,020（円）       総返済金＝     5,965,020（円）",
        "    期間中の総利息金＝       965,020（円）  総返済金／借入金＝    119.300（％）", "",
        "   ・返済未済金     ＝             0（円）", "", "   ［変動金利／固定金利　対比］",
        "    ・総返済金（差額）＝      -396,873（円）  ・（対比）＝     93.762（％）",
        "    ・総利息金（差額）＝      -396,873（円）  ・（対比）＝     70.859（％）"}},
      {"one instalment: its only payment is the initial one",
       EnterLoan("500000", "12", "1"),
       {"    借 入 金＝      500,000（円）   ［固定金利の場合］",
        "    返済期間＝            1（ケ月）        総返済金＝      505,000（円）",
        "                                           総利息金＝        5,000（円）",
        "      利率（％）＝ 12.0000", "    適用回（月）＝  当 初    以後同じ", "",
        "    当初の毎月返済金＝       505,000（円）",
        "    期間中の総返済金＝       505,000（円）       総返済金＝       505,000（円）",
        "    期間中の総利息金＝         5,000（円）  総返済金／借入金＝    101.000（％）", "",
        "   ・返済未済金     ＝             0（円）", "", "   ［変動金利／固定金利　対比］",
        "    ・総返済金（差額）＝             0（円）  ・（対比）＝    100.000（％）",
        "    ・総利息金（差額）＝             0（円）  ・（対比）＝    100.000（％）"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case dumps under the name "results", so the shots of the case before are dropped
    // first; otherwise At could return an earlier screen.
    shots_.clear();
    // EnterLoan leaves the loan waiting for acceptance; this RET accepts it and brings up the
    // results.
    Play(c.script + "key RET\ndump results\n");
    EXPECT_THAT(ResultRows(At("results")), ElementsAreArray(c.rows));
  }
}

// A longer loan first leaves instalment 2 in the schedule; a one-instalment loan after it
// still shows its own payment.
TEST_F(Sv104Run, OneInstalmentAfterALongerLoanShowsItsOwnPayment) {
  // Both loans go through a single Play, because the state left by the first is the point: the
  // second RET after kExampleA leaves its results for a new input within the same run.
  Play(kExampleA + "key RET\n" + EnterLoan("500000", "12", "1") +
       "key RET\ndump results\nkey F8\n"
       "dump five\n");
  // 12 % a year is 1 % a month, so 500,000 yen owed for one month bears 5,000 of interest and the
  // payment is 505,000. A value kept from the longer loan would differ here.
  EXPECT_EQ(At("results").Row(10), "    当初の毎月返済金＝       505,000（円）");
  // The five-year view splits the same payment into 500,000 of principal and 5,000 of interest and
  // leaves a balance of 0.
  EXPECT_EQ(At("five").Row(6),
            "      1回（月）まで      505,000         500,000           5,000"
            "             0");
}

TEST_F(Sv104Run, PrintsTheResultsPage) {
  // SPACE leaves the first prompt without printing. At the second one F1 and "a" must leave the
  // prompt standing: if either returned to the results, the RET after them would start a new input
  // and the rows of "printed" would be gone.
  const HeadlessResult r = Play(kExampleA +
                                "key F6\ndump prompt\nkey SPACE\ndump back\n"
                                "key F6\nkey F1\ntype a\nkey RET\ndump printed\n");
  const Shot& p = At("prompt");
  EXPECT_EQ(p.Row(19), Repeat(" ", 25) + "プリンターの用意は良いですか");
  EXPECT_EQ(p.Colour(19, 26), kColourPrompt);
  EXPECT_EQ(p.Buttons(), calculator_run::kPrinterPromptButtons);
  EXPECT_EQ(p.g.Dot(9, 100), 11);
  // The prompt is written on row 19, just below the result rows, and giving it up must leave those
  // rows as they were.
  EXPECT_THAT(ResultRows(At("back")), ElementsAreArray(kExampleRows));
  EXPECT_EQ(external_runs_, 0);  // f.1 at the printer prompt does nothing
  EXPECT_THAT(ResultRows(At("printed")), ElementsAreArray(kExampleRows));
  // The page is built from the screen rows with three differences: a title and an empty line in
  // front, an empty line before the rates, and a shorter gap in the row of starts. That makes 2 +
  // 15 + 1 = 18 lines. Both runs of the loop index are zero-based, so i == 3 is the row of rates
  // and i == 4 the row of starts.
  std::vector<std::string> expected = {"◆ローン返済・金利変動型（元利均等毎月返済）の計算", ""};
  for (size_t i = 0; i < kExampleRows.size(); ++i) {
    if (i == 3) expected.push_back("");  // the page has an empty line before the rates
    // With later periods listed the printout ends the starts with one blank less.
    expected.push_back(i == 4 ? "    適用回（月）＝  当 初       61  以後同じ" : kExampleRows[i]);
  }
  EXPECT_THAT(Lines(r.printer_utf8), ElementsAreArray(expected));
}

TEST_F(Sv104Run, PrintedStartsWithOneOrFivePeriodsKeepTheirEnding) {
  // Two loans are printed in one run. After each F6 the next RET prints; the further RET after the
  // first printout leaves the results for the second loan's input.
  const HeadlessResult r =
      Play(EnterLoan("3500000", "2.35", "97", {}, true) + "key RET\nkey F6\nkey RET\nkey RET\n" +
           EnterLoan("25000000", "1.2", "360",
                     {{"2.4", "61"}, {"3.6", "121"}, {"4.8", "181"}, {"6", "241"}}) +
           "key RET\nkey F6\nkey RET\n");
  const std::vector<std::string> lines = Lines(r.printer_utf8);
  // Both pages arrive in one printer text at 18 lines each, so the second page starts at index 18.
  // The assertion stops the test here, before the indexing below could run past the end.
  ASSERT_EQ(lines.size(), 2u * 18);
  // Index 7 is the row of starts: title, empty line, three rows, the added empty line and the
  // rates come before it. One period keeps the screen's four blanks before the ending; five
  // periods have no ending.
  EXPECT_EQ(lines[7], "    適用回（月）＝  当 初    以後同じ");
  EXPECT_EQ(lines[18 + 7], "    適用回（月）＝  当 初       61     121     181     241");
}

TEST_F(Sv104Run, ExternalProgramRedrawsTheResultsWithoutARestart) {
  config_after_external_ = ConfigWithProgram("EXTPROG", "外部１");
  // Three characters replace three, so the length of the configuration and the offsets behind this
  // place stay the same.
  config_after_external_.replace(256 + 4, 3, " 12");  // colours changed meanwhile
  // F1 starts the registered program. F3 belongs to a slot without one, so it gives a message and
  // must not raise external_runs_ above 1.
  Play(kExampleA + "dump before\nkey F1\ndump after\nkey F3\ndump empty_slot\n");
  EXPECT_EQ(external_runs_, 1);
  const Shot& s = At("after");
  // The title has 24 full-width characters, hence 48 cells from column 2.
  EXPECT_EQ(s.At(1, 2, 48), "ローン返済・金利変動型（元利均等毎月返済）の計算");
  EXPECT_EQ(s.g.Palette(1), At("before").g.Palette(1));  // the configuration is not read again
  EXPECT_THAT(ResultRows(s), ElementsAreArray(kExampleRows));
  EXPECT_EQ(s.Buttons(), At("before").Buttons());
  EXPECT_EQ(At("empty_slot").Row(19), Repeat(" ", 27) + "外部プログラムが未登録");
  EXPECT_THAT(ResultRows(At("empty_slot")), ElementsAreArray(kExampleRows));
}

TEST_F(Sv104Run, ReturnStartsANewInputAndEscapeGoesToTheMenu) {
  const HeadlessResult r = Play(kExampleA + "key RET\ndump input\n" +
                                EnterLoan("1000000", "5", "6") + "key RET\nkey ESC\ndump menu\n");
  const Shot& s = At("input");
  EXPECT_TRUE(s.CursorShownAt(5, 50));
  // These rows held the results, so text left over from them would show up here.
  for (int row = 5; row <= 18; ++row) EXPECT_EQ(s.Row(row), "") << row;
  EXPECT_EQ(s.g.Dot(50, 200), 11);  // the same-rate button inactive again
  // SV104.EXE is listed once although two loans were entered: RET goes back to the input inside
  // the running program, and ESC alone starts another one, the menu.
  EXPECT_THAT(r.programs_started, ElementsAre("SV104.EXE", "SIRVEL2.EXE"));
}

TEST_F(Sv104Run, TheResultsBarsButtonsAreKeys) {
  // The clicks fall a few dots inside the buttons at 384,336 (f.8), 160,336 (f.6), 272,336 (f.7)
  // and 496,358 (ESC). ROLLUP or SPACE returns to the results in between, since the next click
  // needs their bar on the screen.
  const HeadlessResult r = Play(kExampleA + Click(400, 340) + "dump five\nkey ROLLUP\n" +
                                Click(200, 344) + "dump prompt\nkey SPACE\n" + Click(300, 344) +
                                "dump schedule\nkey ROLLUP\n" + Click(500, 362) + "dump menu\n");
  EXPECT_THAT(At("five").Row(5), HasSubstr("返  済   時  期"));
  EXPECT_EQ(At("prompt").Row(19), Repeat(" ", 25) + "プリンターの用意は良いですか");
  EXPECT_THAT(At("schedule").Row(3), HasSubstr("返済回（月）"));
  EXPECT_THAT(r.programs_started, ElementsAre("SV104.EXE", "SIRVEL2.EXE"));
}

TEST_F(Sv104Run, F10EndsTheProgramFromTheResults) {
  // The point 540,344 lies on the button at 496,336, which stands for f10.
  const HeadlessResult r = Play(kExampleA + Click(540, 344));
  EXPECT_EQ(r.outcome.kind, RunOutcome::Kind::kEnded);
  // Ending differs from ESC in that no menu program follows.
  EXPECT_THAT(r.programs_started, ElementsAre("SV104.EXE"));
}

}  // namespace
}  // namespace sirvel::sv104_test
