// SV123 run headless: start-up from the menu, the four fields, the overflow estimate, the
// confirmation, the totals of both parts, the printout, the external programs without a label
// test and the way back to the menu.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/calculators/SV123/sv123_fixture.h"

namespace sirvel::sv123_test {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

const char kTitle[] = "ローン返済（アドオンボーナス併用返済）の計算";

TEST_F(Sv123Run, StartsFromTheMenuAndGoesBackWithEscape) {
  const HeadlessResult r = Play("dump input\ntype 5\nkey RET\nkey ESC\n", "SV123.EXE");
  EXPECT_THAT(r.programs_started, ElementsAre("SV123.EXE", "SIRVEL2.EXE"));
  const Shot& s = At("input");
  EXPECT_EQ(s.At(1, 3, 44), kTitle);
  EXPECT_EQ(s.Colour(1, 3), 6);
  EXPECT_TRUE(s.CursorShownAt(6, 50));
  EXPECT_THAT(s.dump, testing::HasSubstr("(144,128) fg=3 bg=11 内賞与返済金"));
}

TEST_F(Sv123Run, ConfirmationShowsTheFourValues) {
  Run(EnterLoan("10000000", "2000000", "5", "10") + "dump confirm\n");
  const Shot& s = At("confirm");
  EXPECT_EQ(s.Row(15), Repeat(" ", 17) + "借入金額＝   10,000,000（円）");
  EXPECT_EQ(s.Row(16), Repeat(" ", 15) + "賞与返済分＝    2,000,000（円）");
  EXPECT_EQ(s.Row(17), Repeat(" ", 17) + "年 利 率＝    5.000（％）   返済期間＝  10（年）");
  EXPECT_EQ(s.Row(19), Repeat(" ", 28) + "これで宜しいですか？");
  EXPECT_EQ(s.g.Dot(300, 274), 8);
  EXPECT_EQ(s.g.Dot(300, 275), 7);
  EXPECT_EQ(s.g.Dot(99, 250), 6);
  EXPECT_EQ(s.g.Dot(527, 250), 7);
}

// The Part's example, computed apart: Pm = 8,000,000, Im = INT(8,000,000 x 5 x 120 / 1200) =
// 4,000,000, Ib = INT(2,000,000 x 5 x 20 / 200) = 1,000,000, T = 15,000,000, Q = 150.
const std::vector<std::string> kExampleLines = {
    "          借入金額＝   10,000,000（円）",
    "        賞与返済分＝    2,000,000（円）",
    "        毎月返済分＝    8,000,000（円）",
    "",
    "          年 利 率＝        5.000（％）",
    "          返済期間＝           10（年）",
    "",
    "",
    "  総　返　済　金       15,000,000（円） 総 利 息 金 額         5,000,000（円）",
    "",
    "  総返済金（賞与分）    3,000,000（円）総利息金額（賞与分）    1,000,000（円）",
    "  総返済金（月払分）   12,000,000（円）総利息金額（月払分）    4,000,000（円）",
    "",
    "",
    "        総返済金／借入金  150.000（％）",
};

TEST_F(Sv123Run, ResultsShowBothPartsAndTheirSum) {
  Run(EnterLoan("10000000", "2000000", "5", "10") + "key RET\ndump results\n");
  const Shot& s = At("results");
  EXPECT_EQ(s.Row(2), "");
  EXPECT_EQ(s.Row(3), "");
  for (int row = 4; row <= 18; ++row) EXPECT_EQ(s.Row(row), kExampleLines[row - 4]) << row;
  EXPECT_EQ(s.Colour(4, 11), 3);
  EXPECT_EQ(s.Colour(5, 9), 7);
  EXPECT_EQ(s.Colour(12, 3), 6);
  EXPECT_EQ(s.Colour(14, 3), 7);
  EXPECT_EQ(s.Colour(18, 9), 6);
}

struct PartsCase {
  const char* name;
  std::string script;
  const char* row12;
  const char* row14;
  const char* row15;
  const char* row18;
};

TEST_F(Sv123Run, ResultsOfTheEdgeLoans) {
  const PartsCase cases[] = {
      {"no bonus part", EnterLoan("10000000", "0", "5", "10"),
       "  総　返　済　金       15,000,000（円） 総 利 息 金 額         5,000,000（円）",
       "  総返済金（賞与分）            0（円）総利息金額（賞与分）            0（円）",
       "  総返済金（月払分）   15,000,000（円）総利息金額（月払分）    5,000,000（円）",
       "        総返済金／借入金  150.000（％）"},
      {"all in the bonus part", EnterLoan("10000000", "10000000", "5", "10"),
       "  総　返　済　金       15,000,000（円） 総 利 息 金 額         5,000,000（円）",
       "  総返済金（賞与分）   15,000,000（円）総利息金額（賞与分）    5,000,000（円）",
       "  総返済金（月払分）            0（円）総利息金額（月払分）            0（円）",
       "        総返済金／借入金  150.000（％）"},
      {"rate 0", EnterLoan("10000000", "2000000", "0", "10"),
       "  総　返　済　金       10,000,000（円） 総 利 息 金 額                 0（円）",
       "  総返済金（賞与分）    2,000,000（円）総利息金額（賞与分）            0（円）",
       "  総返済金（月払分）    8,000,000（円）総利息金額（月払分）            0（円）",
       "        総返済金／借入金  100.000（％）"},
      // Q = 4,049,379 x 100 / 1,234,567 = 327.99993...
      {"60 years", EnterLoan("1234567", "234567", "3.8", "60"),
       "  総　返　済　金        4,049,379（円） 総 利 息 金 額         2,814,812（円）",
       "  総返済金（賞与分）      769,379（円）総利息金額（賞与分）      534,812（円）",
       "  総返済金（月払分）    3,280,000（円）総利息金額（月払分）    2,280,000（円）",
       "        総返済金／借入金  328.000（％）"},
      // The estimate equals the limit: accepted.
      {"at the limit", EnterLoan("9999999999", "0", "0", "1"),
       "  総　返　済　金    9,999,999,999（円） 総 利 息 金 額                 0（円）",
       "  総返済金（賞与分）            0（円）総利息金額（賞与分）            0（円）",
       "  総返済金（月払分）9,999,999,999（円）総利息金額（月払分）            0（円）",
       "        総返済金／借入金  100.000（％）"},
  };
  for (const PartsCase& c : cases) {
    SCOPED_TRACE(c.name);
    shots_.clear();
    Run(c.script + "key RET\ndump results\n");
    const Shot& s = At("results");
    EXPECT_EQ(s.Row(12), c.row12);
    EXPECT_EQ(s.Row(14), c.row14);
    EXPECT_EQ(s.Row(15), c.row15);
    EXPECT_EQ(s.Row(18), c.row18);
  }
}

TEST_F(Sv123Run, AnEstimateAboveTheLimitIsRefused) {
  // E = 9,999,999,999 x 0.001 x 1 x 12 / 1200 + 9,999,999,999 = 10,000,099,998.99...
  Run(EnterLoan("9999999999", "0", ".001", "1") + "dump refused\n");
  const Shot& s = At("refused");
  EXPECT_EQ(s.beeps, 2);
  EXPECT_EQ(s.Row(19), Repeat(" ", 39) + "計算結果が オーバーフローです。");
  EXPECT_EQ(s.Colour(19, 40), kColourError);
  EXPECT_TRUE(s.CursorShownAt(6, 50));
}

TEST_F(Sv123Run, PrintsTheResultsLineForLine) {
  const HeadlessResult r = Run(EnterLoan("10000000", "2000000", "5", "10") +
                               "key RET\nkey F6\ndump prompt\nkey RET\ndump after\n");
  EXPECT_EQ(At("prompt").Row(19), Repeat(" ", 25) + "プリンターの用意は良いですか");
  std::vector<std::string> expected = {"◆ローン返済（アドオンボーナス併用返済）の計算", ""};
  expected.insert(expected.end(), kExampleLines.begin(), kExampleLines.end());
  EXPECT_THAT(Lines(r.printer_utf8), ElementsAreArray(expected));
  EXPECT_EQ(At("after").Row(12), kExampleLines[8]);
}

TEST_F(Sv123Run, ExternalProgramsRunWithoutALabelTest) {
  // Slot 2 has no label: no message, its blank command runs and the field resumes with the
  // amount shown and the bonus digits typed so far.
  Run("type 10000000\nkey RET\ntype 20\nkey F2\ndump bonus_resumed\ntype 00000\nkey RET\n"
      "type 5\nkey RET\ntype 10\nkey RET\nkey RET\ndump results\n"
      "key F1\ndump back\nkey F6\nkey F2\ndump prompt\nkey SPACE\ndump results_again\n");
  const Shot& b = At("bonus_resumed");
  EXPECT_EQ(b.Row(19), "");
  EXPECT_EQ(b.At(6, 34, 18), "　１０００００００");
  EXPECT_EQ(b.At(9, 48, 4), "２０");
  // The digits typed after the restart go on from the two typed before.
  EXPECT_EQ(At("results").Row(5), kExampleLines[1]);
  EXPECT_EQ(external_runs_, 1);
  // From the results: back to the same results; from the printer prompt: back to the prompt.
  for (const char* name : {"back", "results_again"}) {
    SCOPED_TRACE(name);
    for (int row = 4; row <= 18; ++row) EXPECT_EQ(At(name).Row(row), kExampleLines[row - 4]);
  }
  EXPECT_EQ(At("prompt").Row(19), Repeat(" ", 25) + "プリンターの用意は良いですか");
}

}  // namespace
}  // namespace sirvel::sv123_test
