// SV210's trade dates run headless: the era choice, the digits and their corrections, every
// refusal of a part with its message, and the sale date against the purchase date. Rows are
// written out by their columns: the era at 32, the year's cells at 34 and 36, the month's at
// 42 and 44, the day's at 50 and 52.
#include <gtest/gtest.h>

#include "tests/calculators/SV210/sv210_run.h"

namespace sirvel::tests {
namespace {

using SV210Dates = SmallRun;

const char kEraPrompt[] = "年号を入れて下さい。平成：１，昭和：２";

// A date row: the era letter and the cells that hold a digit.
std::string DateRow(const std::string& era, const std::string& year_left,
                    const std::string& year_right, const std::string& month_left = "",
                    const std::string& month_right = "", const std::string& day_left = "",
                    const std::string& day_right = "") {
  std::vector<std::pair<int, std::string>> items = {{32, era}};
  const std::pair<int, std::string> cells[] = {{34, year_left},  {36, year_right},
                                               {42, month_left}, {44, month_right},
                                               {50, day_left},   {52, day_right}};
  for (const auto& c : cells) {
    if (!c.second.empty()) items.push_back(c);
  }
  return RowOf(items);
}

TEST_F(SV210Dates, OneDigitPartsCompletedWithReturn) {
  // 1, 5, RET, 4, RET, 1, RET: Heisei 5, April 1.
  const std::string script =
      "dump start\n"
      "type 1\ndump era\n"
      "type 5\nkey RET\ntype 4\nkey RET\ntype 1\ndump day\nkey RET\n"
      "dump sale\n";
  Run("SV210.EXE", script);
  EXPECT_EQ(Row("start", 4), RowOf({{10, kEraPrompt}}));
  EXPECT_EQ(ColourAt("start", 4, 10), 6);
  EXPECT_TRUE(At("start").t.CursorShown());
  EXPECT_EQ(At("start").t.CursorRow(), 6);
  EXPECT_EQ(At("start").t.CursorCol(), 32);
  // The era chosen: the prompt goes, the cursor waits on the year's right cell.
  EXPECT_EQ(Row("era", 4), "");
  EXPECT_EQ(Row("era", 6), DateRow("Ｈ", "", ""));
  EXPECT_EQ(ColourAt("era", 6, 32), 6);
  EXPECT_EQ(At("era").t.CursorCol(), 36);
  EXPECT_EQ(Row("day", 6), DateRow("Ｈ", "", "５", "", "４", "", "１"));
  EXPECT_EQ(ColourAt("day", 6, 36), 7);
  EXPECT_EQ(At("day").t.CursorCol(), 52);
  // Taken: the sale date begins on row 8 with the era prompt again.
  EXPECT_EQ(Row("sale", 6), DateRow("Ｈ", "", "５", "", "４", "", "１"));
  EXPECT_EQ(Row("sale", 4), RowOf({{10, kEraPrompt}}));
  EXPECT_EQ(At("sale").t.CursorRow(), 8);
  EXPECT_EQ(At("sale").t.CursorCol(), 32);
}

TEST_F(SV210Dates, EachRefusedPartWithItsMessage) {
  struct Case {
    const char* what;
    std::string keys;
    int column;
    std::string message;
    std::string row6;  // the date after the refused part is cleared
  };
  const Case cases[] = {
      {"year 0", "type 1\ntype 0\n", 40, "年数を入れて下さい。", DateRow("Ｈ", "", "")},
      {"month 0", "type 15\nkey RET\ntype 0\n", 40, "月数が誤りです。", DateRow("Ｈ", "", "５")},
      {"month 13", "type 15\nkey RET\ntype 13\n", 40, "月数が誤りです。", DateRow("Ｈ", "", "５")},
      {"April 31", "type 15\nkey RET\ntype 4\nkey RET\ntype 31\n", 40, "４月は小の月です。",
       DateRow("Ｈ", "", "５", "", "４")},
      {"November 31", "type 15\nkey RET\ntype 11\ntype 31\n", 40, "１１月は小の月です。",
       DateRow("Ｈ", "", "５", "１", "１")},
      {"January 0", "type 15\nkey RET\ntype 1\nkey RET\ntype 0\nkey RET\n", 40,
       "１月は大の月です。", DateRow("Ｈ", "", "５", "", "１")},
      {"December 32", "type 15\nkey RET\ntype 12\ntype 32\n", 40, "１２月は大の月です。",
       DateRow("Ｈ", "", "５", "１", "２")},
      // Heisei 5 is 1993, no leap year; Heisei 4 is 1992, one.
      {"29 February 1993", "type 15\nkey RET\ntype 2\nkey RET\ntype 29\n", 30,
       "この年の２月は２８日までです。", DateRow("Ｈ", "", "５", "", "２")},
      {"30 February 1992", "type 14\nkey RET\ntype 2\nkey RET\ntype 30\n", 30,
       "この年の２月は２９日までです。", DateRow("Ｈ", "", "４", "", "２")},
      {"0 February", "type 14\nkey RET\ntype 2\nkey RET\ntype 00\n", 40, "日数がありません。",
       DateRow("Ｈ", "", "４", "", "２")},
      // Showa 99 is 2024, a leap year: the era's real end is not checked.
      {"30 February Showa 99", "type 299\ntype 2\nkey RET\ntype 30\n", 30,
       "この年の２月は２９日までです。", DateRow("Ｓ", "９", "９", "", "２")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HeadlessResult r = Run("SV210.EXE", c.keys + "dump refused\n");
    EXPECT_EQ(Row("refused", 19), RowOf({{c.column, c.message}}));
    EXPECT_EQ(ColourAt("refused", 19, c.column), kColourError);
    EXPECT_EQ(Row("refused", 6), c.row6);
    EXPECT_EQ(r.beeps, 2);
  }
}

TEST_F(SV210Dates, RefusedPartsAreTypedAgainAndTheMessageGoesAtTheNextKey) {
  const std::string script =
      "type 1\ntype 0\n"  // year 0: refused
      "type 4\nkey RET\n"
      "type 13\n"  // month 13: refused, the month empty again
      "dump month_again\n"
      "type 2\nkey RET\n"
      "type 30\n"  // refused: 1992's February has 29 days
      "type 29\n"  // accepted
      "dump taken\n";
  HeadlessResult r = Run("SV210.EXE", script);
  EXPECT_EQ(Row("month_again", 19), RowOf({{40, "月数が誤りです。"}}));
  EXPECT_EQ(Row("month_again", 6), DateRow("Ｈ", "", "４"));
  EXPECT_EQ(At("month_again").t.CursorCol(), 44);
  EXPECT_EQ(Row("taken", 19), "");
  EXPECT_EQ(Row("taken", 6), DateRow("Ｈ", "", "４", "", "２", "２", "９"));
  EXPECT_EQ(At("taken").t.CursorRow(), 8);
  EXPECT_EQ(r.beeps, 6);
}

TEST_F(SV210Dates, TheSaleDateAgainstThePurchaseDate) {
  const std::string script = TypeDate("1", "4", "2", "29") +  // 29 February 1992
                             "type 1\ntype 3\nkey RET\n"      // Heisei 3: an earlier year
                             "dump year\n"
                             "type 4\nkey RET\n"
                             "type 1\nkey RET\n"  // January of the same year
                             "dump month\n"
                             "type 2\nkey RET\n"
                             "type 28\n"  // the day before
                             "dump day\n"
                             "type 29\n"  // the same day is accepted
                             "dump taken\n";
  HeadlessResult r = Run("SV210.EXE", script);
  const std::string purchase = DateRow("Ｈ", "", "４", "", "２", "２", "９");
  EXPECT_EQ(Row("year", 19), RowOf({{40, "購入年より小さいです。"}}));
  EXPECT_EQ(Row("year", 8), DateRow("Ｈ", "", ""));
  EXPECT_EQ(Row("year", 6), purchase);
  EXPECT_EQ(Row("month", 19), RowOf({{40, "購入年月より小さいです。"}}));
  EXPECT_EQ(Row("month", 8), DateRow("Ｈ", "", "４"));
  EXPECT_EQ(Row("day", 19), RowOf({{40, "購入年月日より小さいです。"}}));
  EXPECT_EQ(Row("day", 8), DateRow("Ｈ", "", "４", "", "２"));
  EXPECT_EQ(Row("taken", 8), purchase);
  // On to the purchase unit price.
  EXPECT_EQ(At("taken").t.CursorRow(), 10);
  EXPECT_EQ(At("taken").t.CursorCol(), 42);
  EXPECT_EQ(r.beeps, 6);
}

TEST_F(SV210Dates, AMonthChangedAfterTheDayIsComparedToo) {
  // Purchase 10 February 1993. The sale's month 2 passes, a day digit is typed, then the
  // cursor goes back (←) and the month is corrected to 1 (Space, 1): RET goes on to the day
  // past the place where the month is compared, and the month is refused all the same.
  const std::string script = TypeDate("1", "5", "2", "10") +
                             "type 15\nkey RET\ntype 2\nkey RET\ntype 1\n"
                             "key LEFT\nkey SPACE\ntype 1\nkey RET\n"
                             "dump refused\n"
                             "type 3\nkey RET\ntype 5\n"  // March 15 is taken
                             "dump taken\n";
  HeadlessResult r = Run("SV210.EXE", script);
  EXPECT_EQ(Row("refused", 19), RowOf({{40, "購入年月より小さいです。"}}));
  EXPECT_EQ(Row("refused", 8), DateRow("Ｈ", "", "５", "", "", "", "１"));
  EXPECT_EQ(Row("taken", 8), DateRow("Ｈ", "", "５", "", "３", "１", "５"));
  EXPECT_EQ(At("taken").t.CursorRow(), 10);
  EXPECT_EQ(r.beeps, 2);
}

TEST_F(SV210Dates, CorrectionsWithSpaceBackspaceAndTheArrows) {
  struct Case {
    const char* what;
    std::string keys;
    std::string row6;
  };
  const Case cases[] = {
      // Back over the month to the year (←), its second digit taken back (Space) and
      // replaced: Heisei 15.
      {"Space in a two-digit year", "type 112\nkey LEFT\nkey SPACE\ntype 54\nkey RET\ntype 1\n",
       DateRow("Ｈ", "１", "５", "", "４", "", "１")},
      {"Space in a one-digit year",
       "type 15\nkey SPACE\ntype 7\nkey RET\ntype 4\nkey RET\n"
       "type 1\n",
       DateRow("Ｈ", "", "７", "", "４", "", "１")},
      {"BS in the day", "type 15\nkey RET\ntype 4\nkey RET\ntype 3\nkey BS\ntype 1\n",
       DateRow("Ｈ", "", "５", "", "４", "", "１")},
      {"BS in the month", "type 15\nkey RET\ntype 1\nkey BS\ntype 4\nkey RET\ntype 1\n",
       DateRow("Ｈ", "", "５", "", "４", "", "１")},
      // ← from the year back to the era: another era key changes it, the year stays.
      {"another era", "type 15\nkey LEFT\ntype 2\nkey RET\ntype 4\nkey RET\ntype 1\n",
       DateRow("Ｓ", "", "５", "", "４", "", "１")},
      // → completes a part like RET.
      {"the right arrow", "type 15\nkey RIGHT\ntype 4\nkey RIGHT\ntype 1\n",
       DateRow("Ｈ", "", "５", "", "４", "", "１")},
      // Before the era only 1 and 2 count; a day may start with 0.
      {"digits before the era", "type 39015\nkey RET\ntype 4\nkey RET\ntype 0\n",
       DateRow("Ｈ", "", "５", "", "４", "", "０")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Run("SV210.EXE", c.keys + "dump shown\n");
    EXPECT_EQ(Row("shown", 6), c.row6);
  }
}

TEST_F(SV210Dates, WhatTheCorrectionKeysLeaveOnTheScreen) {
  const std::string script =
      "type 112\nkey LEFT\nkey SPACE\n"
      "dump year_taken_back\n"  // the 2 blanked; the 1 stays in the left cell until redrawn
      "key SPACE\n"             // nothing more: the year was last drawn with two digits
      "dump second_space\n"
      "type 5\nkey LEFT\nkey LEFT\n"
      "dump era_again\n"
      "type 2\nkey RET\ntype 4\nkey RET\ntype 3\nkey BS\n"
      "dump day_cleared\n";
  Run("SV210.EXE", script);
  EXPECT_EQ(Row("year_taken_back", 6), RowOf({{32, "Ｈ"}, {34, "１"}}));
  EXPECT_EQ(Row("second_space", 6), RowOf({{32, "Ｈ"}, {34, "１"}}));
  // Back to the era: the prompt again, the cursor on the era's cell.
  EXPECT_EQ(Row("era_again", 4), RowOf({{10, kEraPrompt}}));
  EXPECT_EQ(Row("era_again", 6), DateRow("Ｈ", "１", "５"));
  EXPECT_EQ(At("era_again").t.CursorCol(), 32);
  EXPECT_EQ(Row("day_cleared", 6), DateRow("Ｓ", "１", "５", "", "４"));
  EXPECT_EQ(At("day_cleared").t.CursorCol(), 52);
}

TEST_F(SV210Dates, EscapeGoesToTheMenuAndF10EndsTheProgram) {
  HeadlessResult menu = Run("SV210.EXE", "type 15\nkey ESC\n");
  EXPECT_EQ(menu.programs_started, (std::vector<std::string>{"SV210.EXE", "SIRVEL2.EXE"}));
  HeadlessResult end = Run("SV210.EXE", TypeDate("1", "5", "4", "1") + "type 1\nkey F10\n");
  EXPECT_EQ(end.programs_started, (std::vector<std::string>{"SV210.EXE"}));
  EXPECT_EQ(end.outcome.kind, RunOutcome::Kind::kEnded);
}

}  // namespace
}  // namespace sirvel::tests
