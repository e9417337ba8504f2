// SV210 run headless: from the menu through the fields, the confirmation, the results and the
// printout and back; the number fields' keys; external programs from the fields and the
// results; clicks; no mouse driver. The result rows were computed independently (python3: the
// same order of operations in doubles, single-precision constants and stores through
// struct.pack('f'), the pictures through decimal's ROUND_HALF_UP), the dates' days with
// datetime.
#include "tests/calculators/SV210/sv210_run.h"

#include <gtest/gtest.h>

namespace sirvel::tests {
namespace {

using SV210Run = SmallRun;

// Heisei 5, April 1 to Heisei 6, March 31 (364 days); 100 shares bought at 1,234 yen and sold
// at 1,500 yen.
const std::string kTrade = TypeDate("1", "5", "4", "1") + TypeDate("1", "6", "3", "31") +
                           TypeNumbers("1234", "100", "1500");

const std::map<int, std::string> kTradeResults = {
    {4, "         購入年月日 H 5年 4月 1日         購入単価    1,234円"},
    {5, "         売却年月日 H 6年 3月31日         購入株数      100株"},
    {6, "                                          売却単価    1,500円"},
    {7, ""},
    {8, "         株保有日数＝          364（日）"},
    {9, "         株売買差益＝       26,600（円）"},
    {10, "         購入手数料＝        2,500（円）     購入消費税＝           75（円）"},
    {11, "         売却手数料＝        2,500（円）     売却消費税＝           75（円）"},
    {12, "         株取引税　＝          450（円）"},
    {13, "     ｷｬﾋﾞﾀﾙｹﾞｲﾝ課税＝        1,499（円）・・・源泉分離課税"},
    {14, ""},
    {15, "         純利益額　＝       19,501（円）"},
    {16, "         年利益率　＝        15.52（％）・・・年率に換算"},
    {17, ""},
    {18, "         初期投資額＝      125,975（円）"},
};

// Starts in the menu program instead of SV210 itself, so that the list of started programs can
// show both hand-overs: the menu starting SV210, and ESC on the results starting the menu again.
TEST_F(SV210Run, FromTheMenuThroughConfirmationResultsAndPrintoutBack) {
  // The first RET answers the confirmation with yes. F6 only opens the printer prompt; it takes
  // the second RET to print, which is why the prompt has a dump of its own between the two.
  const std::string script = FromMenu(3, 10) + kTrade +
                             "dump confirm\n"
                             "key RET\n"
                             "dump results\n"
                             "key F6\n"
                             "dump prompt\n"
                             "key RET\n"
                             "dump printed\n"
                             "key ESC\n";
  HeadlessResult r = Run("SIRVEL2.EXE", script);
  EXPECT_EQ(Row("confirm", 1).find("  株投資利益率（源泉分離課税）の計算"), 0u);
  // The confirmation sets each price beside its own date and the share count on a line of its own.
  // The results screen pairs them differently, with the share count beside the sale date, so the
  // two layouts need separate expectations.
  EXPECT_EQ(Row("confirm", 16), Blanks(16) + "購入年月日 H 5年 4月 1日  購入単価    1,234円");
  EXPECT_EQ(Row("confirm", 17), Blanks(16) + "売却年月日 H 6年 3月31日  売却単価    1,500円");
  EXPECT_EQ(Row("confirm", 18), Blanks(42) + "購入株数      100株");
  EXPECT_EQ(Row("confirm", 19), Blanks(28) + "これで宜しいですか？");
  EXPECT_EQ(ColourAt("confirm", 16, 17), 6);
  EXPECT_EQ(ColourAt("confirm", 19, 29), kColourPrompt);

  ExpectRows("results", kTradeResults);
  // One cell stands for each group of rows: the repeated input is in colour 7, the costs and days
  // in 3, the profit and the yield in 6, the initial investment in 2.
  EXPECT_EQ(ColourAt("results", 4, 10), 7);
  EXPECT_EQ(ColourAt("results", 8, 20), 3);
  EXPECT_EQ(ColourAt("results", 13, 20), 3);
  EXPECT_EQ(ColourAt("results", 15, 20), 6);
  EXPECT_EQ(ColourAt("results", 16, 20), 6);
  EXPECT_EQ(ColourAt("results", 18, 20), 2);
  EXPECT_NE(r.dumps.at("results").find("再 計 算:RET"), std::string::npos);

  EXPECT_EQ(Row("prompt", 19), Blanks(25) + "プリンターの用意は良いですか");
  EXPECT_NE(r.dumps.at("prompt").find("印刷実行:RET"), std::string::npos);
  // Printing must leave the results as they were, with nothing of the prompt remaining in row 19's
  // neighbours above it.
  ExpectRows("printed", kTradeResults);

  // On paper the five inputs stand one to a line instead of in two columns. From index 8 on, an
  // index here equals the screen row of the same text: the yield is row 16 on the screen and
  // element 16 here.
  const std::vector<std::string> printout = {
      "◆株投資利益率（源泉分離課税）の計算",
      "",
      "購入年月日 H 5年 4月 1日",
      "売却年月日 H 6年 3月31日",
      "購入単価    1,234円",
      "購入株数      100株",
      "売却単価    1,500円",
      "",
      "         株保有日数＝          364（日）",
      "         株売買差益＝       26,600（円）",
      "         購入手数料＝        2,500（円）     購入消費税＝           75（円）",
      "         売却手数料＝        2,500（円）     売却消費税＝           75（円）",
      "         株取引税　＝          450（円）",
      "     ｷｬﾋﾞﾀﾙｹﾞｲﾝ課税＝        1,499（円）・・・源泉分離課税",
      "",
      "         純利益額　＝       19,501（円）",
      "         年利益率　＝        15.52（％）・・・年率に換算",
      "",
      "         初期投資額＝      125,975（円）",
  };
  EXPECT_EQ(PrintedLines(r), printout);
  EXPECT_EQ(r.programs_started,
            (std::vector<std::string>{"SIRVEL2.EXE", "SV210.EXE", "SIRVEL2.EXE"}));
  EXPECT_EQ(r.beeps, 0);
}

// Each case lists only the rows that matter to it. The keys are two dates, each as era (1 Heisei,
// 2 Showa), year, month and day, then purchase price, share count and sale price.
TEST_F(SV210Run, ResultRowsForATableOfTrades) {
  struct Case {
    const char* what;
    std::string keys;
    std::map<int, std::string> rows;
  };
  // The first two cases lie on either side of a 100,000,000 yen sale. At 99,999,900 yen the 0.3 %
  // tax is 299,999.7 and shows as 299,999, so amounts are cut, not rounded. The loss still pays
  // 11,999 yen, because that tax is 1 % of the 1,200,000 yen sale and not of a gain. The purchase
  // at 0 yen still costs 2,500 + 75, so the yield has 2,575 yen to divide by: 485,004 / 2,575 x
  // 365 / 10 = 687,481.38 %.
  const Case cases[] = {
      {"Showa 63, December 31 to Heisei 1, January 1",
       TypeDate("2", "63", "12", "31") + TypeDate("1", "1", "1", "1") +
           TypeNumbers("500000", "100", "999999"),
       {{8, "         株保有日数＝            1（日）"},
        {9, "         株売買差益＝   49,999,900（円）"},
        {11, "         売却手数料＝      384,999（円）     売却消費税＝       11,549（円）"},
        {12, "         株取引税　＝      299,999（円）"},
        {13, "     ｷｬﾋﾞﾀﾙｹﾞｲﾝ課税＝      999,998（円）・・・源泉分離課税"},
        {15, "         純利益額　＝   48,022,680（円）"},
        {16, "         年利益率　＝    34,860.86（％）・・・年率に換算"}}},
      {"the highest brackets, a day",
       TypeDate("1", "7", "6", "1") + TypeDate("1", "7", "6", "2") +
           TypeNumbers("500", "100000", "1000"),
       {{8, "         株保有日数＝            1（日）"},
        {9, "         株売買差益＝   50,000,000（円）"},
        {10, "         購入手数料＝      272,500（円）     購入消費税＝        8,175（円）"},
        {11, "         売却手数料＝      385,000（円）     売却消費税＝       11,550（円）"},
        {12, "         株取引税　＝      300,000（円）"},
        {13, "     ｷｬﾋﾞﾀﾙｹﾞｲﾝ課税＝      999,999（円）・・・源泉分離課税"},
        {15, "         純利益額　＝   48,022,776（円）"},
        {16, "         年利益率　＝    34,860.93（％）・・・年率に換算"},
        {18, "         初期投資額＝   50,280,675（円）"}}},
      {"a loss over 30 days",
       TypeDate("1", "7", "6", "1") + TypeDate("1", "7", "7", "1") +
           TypeNumbers("2000", "1000", "1200"),
       {{8, "         株保有日数＝           30（日）"},
        {9, "         株売買差益＝     -800,000（円）"},
        {10, "         購入手数料＝       20,500（円）     購入消費税＝          615（円）"},
        {11, "         売却手数料＝       13,300（円）     売却消費税＝          399（円）"},
        {12, "         株取引税　＝        3,600（円）"},
        {13, "     ｷｬﾋﾞﾀﾙｹﾞｲﾝ課税＝       11,999（円）・・・源泉分離課税"},
        {15, "         純利益額　＝     -850,413（円）"},
        {16, "         年利益率　＝      -511.93（％）・・・年率に換算"},
        {18, "         初期投資額＝    2,021,115（円）"}}},
      {"bought for nothing, ten days over the end of February 1990",
       TypeDate("1", "2", "2", "25") + TypeDate("1", "2", "3", "7") +
           TypeNumbers("0", "500", "1000"),
       {{8, "         株保有日数＝           10（日）"},
        {11, "         売却手数料＝        5,750（円）     売却消費税＝          172（円）"},
        {15, "         純利益額　＝      485,004（円）"},
        {16, "         年利益率　＝   687,481.38（％）・・・年率に換算"},
        {18, "         初期投資額＝        2,575（円）"}}},
  };
  std::string script;
  // All cases go through one run of the program. The first RET confirms, the second leaves the
  // results for a new input screen, where the next case's keys begin; a value left over from one
  // case would therefore show up in the next.
  for (size_t i = 0; i < std::size(cases); ++i) {
    script += cases[i].keys + "key RET\ndump case" + std::to_string(i) + "\nkey RET\n";
  }
  HeadlessResult r = Run("SV210.EXE", script);
  // The dump names carry the index, so this loop has to number the cases as the script did.
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].what);
    ExpectRows("case" + std::to_string(i), cases[i].rows);
  }
  EXPECT_EQ(r.beeps, 0);
}

// The yield is scaled by 365 over the days held, which has no value for 0 days. The other figures
// do not depend on the days: -1 - 2 x 2,575 - 652 - 2,173 = -7,976.
TEST_F(SV210Run, SoldOnTheDayOfPurchaseShowsAsterisksForTheYield) {
  // 217,392 yen bought and 217,391 yen sold the same day: every figure but the yield.
  const std::string script = TypeDate("1", "5", "4", "1") + TypeDate("1", "5", "4", "1") +
                             TypeNumbers("217392", "1", "217391") +
                             "key RET\ndump results\nkey F6\nkey RET\n";
  HeadlessResult r = Run("SV210.EXE", script);
  const std::map<int, std::string> rows = {
      {8, "         株保有日数＝            0（日）"},
      {9, "         株売買差益＝           -1（円）"},
      {10, "         購入手数料＝        2,500（円）     購入消費税＝           75（円）"},
      {12, "         株取引税　＝          652（円）"},
      {13, "     ｷｬﾋﾞﾀﾙｹﾞｲﾝ課税＝        2,173（円）・・・源泉分離課税"},
      {15, "         純利益額　＝       -7,976（円）"},
      {16, "         年利益率　＝※※※※※※※※※"},
      {18, "         初期投資額＝      219,967（円）"},
  };
  ExpectRows("results", rows);
  const std::vector<std::string> printed = PrintedLines(r);
  // An assertion, because the lines below index into the list and a shorter printout would be read
  // past its end.
  ASSERT_EQ(printed.size(), 19u);
  // The asterisks reach the paper too, and the lines after them still follow in their places.
  EXPECT_EQ(printed[16], "         年利益率　＝※※※※※※※※※");
  EXPECT_EQ(printed[17], "");
  EXPECT_EQ(printed[18], "         初期投資額＝      219,967（円）");
}

// The price is in row 10, the share count in row 12 and the sale price in row 14, so the cursor's
// row tells which field is waiting for input.
TEST_F(SV210Run, TheNumberFieldsKeys) {
  const std::string dates = TypeDate("1", "5", "4", "1") + TypeDate("1", "6", "4", "1");
  // Two passes through the fields in one run, parted by a No at the confirmation. The second pass
  // has to type the dates again as well.
  const std::string script = dates +
                             "key RET\n"  // nothing typed: nothing happens
                             "dump empty_ret\n"
                             "type 98\nkey BS\n"  // the row cleared, the field empty again
                             "dump cleared\n"
                             "type 123456\n"  // the sixth digit takes the price
                             "dump taken\n"
                             "type 0\nkey RET\n"  // no shares: refused
                             "dump no_shares\n"
                             "key RET\n"  // RET alone is then passed over
                             "dump still\n"
                             "key SPACE\ntype 5\nkey RET\n"  // the 0 replaced: 5 shares
                             "type 12\nkey SPACE\n"
                             "dump blanked\n"
                             "key RET\n"  // the blanked 2 is taken all the same: 12
                             "dump confirm\n"
                             "key SPACE\n" +  // No: everything again
                             dates +
                             "type 12\nkey SPACE\ntype 5\nkey RET\n"  // 15
                             "type 00\nkey RET\ntype 7\nkey RET\n"    // 00 refused, then 07
                             "type 999999\n"
                             "dump confirm2\n";
  HeadlessResult r = Run("SV210.EXE", script);
  EXPECT_EQ(At("empty_ret").t.CursorRow(), 10);
  EXPECT_EQ(Row("cleared", 10), "");
  EXPECT_EQ(At("cleared").t.CursorRow(), 10);
  // Digits are full-width, two columns each, and end at column 43: six of them start at column 32,
  // two at 40, a single one at 42.
  EXPECT_EQ(Row("taken", 10), RowOf({{32, "１２３４５６"}}));
  EXPECT_EQ(At("taken").t.CursorRow(), 12);
  EXPECT_EQ(Row("no_shares", 19), Blanks(19) + "株数を入力して下さい。");
  EXPECT_EQ(ColourAt("no_shares", 19, 20), kColourError);
  EXPECT_EQ(Row("still", 19), "");
  // The refused 0 stays in the field while the message goes away, and the cursor does not move on.
  EXPECT_EQ(Row("still", 12), RowOf({{42, "０"}}));
  EXPECT_EQ(At("still").t.CursorRow(), 12);
  // Only the picture loses the 2. The confirmation below shows 12 yen, so what is on the screen
  // here is not what the field holds.
  EXPECT_EQ(Row("blanked", 14), RowOf({{40, "１"}}));
  EXPECT_EQ(Row("confirm", 16), Blanks(16) + "購入年月日 H 5年 4月 1日  購入単価  123,456円");
  EXPECT_EQ(Row("confirm", 17), Blanks(16) + "売却年月日 H 6年 4月 1日  売却単価       12円");
  EXPECT_EQ(Row("confirm", 18), Blanks(42) + "購入株数        5株");
  // In this pass a digit was typed after SPACE: 12, SPACE, 5 gives 15, since the 5 takes the place
  // of the blanked 2 and is not added behind it.
  EXPECT_EQ(Row("confirm2", 16), Blanks(16) + "購入年月日 H 5年 4月 1日  購入単価       15円");
  // The sixth 9 completed the last field, so the confirmation came up without a RET.
  EXPECT_EQ(Row("confirm2", 17), Blanks(16) + "売却年月日 H 6年 4月 1日  売却単価  999,999円");
  EXPECT_EQ(Row("confirm2", 18), Blanks(42) + "購入株数        7株");
  // Counted over the whole script, so a beep gained or lost at any of the steps changes it.
  EXPECT_EQ(r.beeps, 4);
}

// A program run from a field must give back the screen, the cursor and the half-typed input; one
// run from the results must give back the results. Interrupted this way, the script still enters
// the same trade as kTrade.
TEST_F(SV210Run, ExternalProgramsFromTheFieldsAndTheResults) {
  // The commands append to their files, so the number of lines afterwards is the number of times
  // each one ran.
  RegisterProgram(1, "echo one >> RAN1.TXT", "ONE");
  RegisterProgram(3, "echo three >> RAN3.TXT", "THREE");
  const std::string script = TypeDate("1", "5", "4", "1") +
                             "type 1\ntype 6\n"
                             "key F1\n"  // in the sale date's year
                             "dump in_date\n"
                             "key RET\ntype 3\nkey RET\ntype 31\n"
                             "type 1234\nkey RET\n"
                             "type 10\n"
                             "key F3\n"  // in the share count, after 1,234 was taken
                             "dump in_shares\n"
                             "type 0\nkey RET\ntype 1500\nkey RET\n"
                             "key F1\nkey ESC\nkey F10\n"  // nothing at the confirmation
                             "dump confirm\n"
                             "key RET\n"
                             "key F1\n"  // the results come back, not computed again
                             "dump after_results\n"
                             "key F2\n"  // nothing registered: the blank command runs
                             "dump after_blank\n"
                             "key F6\n"
                             "key F1\n"  // nothing at the printer prompt
                             "dump prompt\n"
                             "key SPACE\n"
                             "dump back\n";
  HeadlessResult r = Run("SV210.EXE", script);
  // F1 was pressed four times but ran twice, in the date field and on the results. The presses at
  // the confirmation and at the printer prompt left no line.
  EXPECT_EQ(dir_.Read("RAN1.TXT"), "one\none\n");
  EXPECT_EQ(dir_.Read("RAN3.TXT"), "three\n");
  const std::string purchase = RowOf({{32, "Ｈ"}, {36, "５"}, {44, "４"}, {52, "１"}});
  // The title bar's texts and the purchase date again; the sale date as far as it was typed.
  EXPECT_EQ(Row("in_date", 1).find("  株投資利益率（源泉分離課税）の計算"), 0u);
  EXPECT_NE(Row("in_date", 1).find("2026/12/21"), std::string::npos);
  EXPECT_EQ(Row("in_date", 6), purchase);
  EXPECT_EQ(Row("in_date", 8), RowOf({{32, "Ｈ"}, {36, "６"}}));
  // The cursor is back at the year's digit, and the script's next RET completes the year with the
  // 6 typed before F1.
  EXPECT_EQ(At("in_date").t.CursorCol(), 36);
  // Both dates, the price with its last digit in columns 42 and 43, the digits typed so far.
  EXPECT_EQ(Row("in_shares", 6), purchase);
  EXPECT_EQ(Row("in_shares", 8), RowOf({{32, "Ｈ"}, {36, "６"}, {44, "３"}, {50, "３１"}}));
  // The redrawn price has a full-width space in columns 34 and 35, ahead of the four digits in 36
  // to 43.
  EXPECT_EQ(Row("in_shares", 10), RowOf({{34, "　１２３４"}}));
  EXPECT_EQ(At("in_shares").t.Cell(10, 42).byte, 0x82);  // the lead byte of "４"
  EXPECT_EQ(Row("in_shares", 12), RowOf({{40, "１０"}}));
  EXPECT_EQ(Row("confirm", 19), Blanks(28) + "これで宜しいですか？");
  // The 10 typed before F3 and the 0 typed after it make one number, 100.
  EXPECT_EQ(Row("confirm", 18), Blanks(42) + "購入株数      100株");
  ExpectRows("after_results", kTradeResults);
  EXPECT_EQ(Row("after_results", 1).find("  株投資利益率（源泉分離課税）の計算"), 0u);
  ExpectRows("after_blank", kTradeResults);
  EXPECT_EQ(Row("prompt", 19), Blanks(25) + "プリンターの用意は良いですか");
  ExpectRows("back", kTradeResults);
  // SPACE at the printer prompt declines, so nothing may have been printed although F6 was
  // pressed.
  EXPECT_EQ(r.printer_utf8, "");
  EXPECT_NE(r.dumps.at("back").find("ONE"), std::string::npos);
}

// Enters kTrade's dates again, but with a purchase price of 1,235 yen, the result of correcting a
// digit by mouse.
TEST_F(SV210Run, ClicksActAsTheirKeys) {
  // One position serves three buttons, because the button at that place changes with the screen.
  // The same holds for the click at 200, which corrects a digit in the fields and prints on the
  // results.
  const std::string ok = Click(90, 344);  // 確    定:RET, 再 計 算:RET, 印刷実行:RET
  // A two-digit day such as 31 completes itself, so no click follows it; shorter entries need one.
  const std::string script = "type 15\n" + ok +  // completes the year, as RET does
                             "type 4\n" + ok + "type 1\n" + ok + "type 16\n" + ok + "type 3\n" +
                             ok + "type 31\n" + "type 1234\n" +
                             Click(200, 344) +                    // 一字訂正: the 4 taken back
                             "type 5\n" + ok +                    // 1,235
                             "dump shares\n" + Click(600, 250) +  // on no button: nothing
                             "dump stray\n"
                             "type 100\n" +
                             ok + "type 1500\n" + ok + Click(240, 344) +  // YES
                             "dump results\n" + Click(200, 344) +         // 印    刷:f.6
                             ok +                                         // 印刷実行
                             "dump printed\n" + ok +  // 再 計 算: a new input screen
                             "dump new_input\n";
  HeadlessResult r = Run("SV210.EXE", script);
  EXPECT_EQ(Row("shares", 6), RowOf({{32, "Ｈ"}, {36, "５"}, {44, "４"}, {52, "１"}}));
  EXPECT_EQ(Row("shares", 10), RowOf({{36, "１２３５"}}));
  EXPECT_EQ(At("shares").t.CursorRow(), 12);
  // The row is compared with the dump taken just before the click, so only the click can account
  // for a difference.
  EXPECT_EQ(At("stray").t.RowUtf8(10), At("shares").t.RowUtf8(10));
  EXPECT_EQ(At("stray").t.CursorRow(), 12);
  EXPECT_EQ(Row("results", 4), "         購入年月日 H 5年 4月 1日         購入単価    1,235円");
  EXPECT_EQ(Row("results", 8), "         株保有日数＝          364（日）");
  EXPECT_EQ(PrintedLines(r).size(), 19u);
  EXPECT_EQ(Row("new_input", 4), RowOf({{10, "年号を入れて下さい。平成：１，昭和：２"}}));
  // Nothing of the earlier input or results may remain below the first question.
  for (int row = 5; row <= 18; ++row) EXPECT_EQ(Row("new_input", row), "") << row;
  EXPECT_NE(r.dumps.at("new_input").find("確    定:RET"), std::string::npos);
}

// The run starts in SV210, so reaching the menu shows that the calculator got through its input,
// results and printout without the driver.
TEST_F(SV210Run, WithoutAMouseDriverTheWholeCycleRunsFromTheKeyboard) {
  const std::string script = kTrade + "key RET\ndump results\nkey F6\nkey RET\nkey ESC\n";
  HeadlessResult r = Run("SV210.EXE", script, /*mouse=*/false);
  ExpectRows("results", kTradeResults);
  EXPECT_EQ(PrintedLines(r).size(), 19u);
  // The menu has no error trap: it is the one that stops with error 68.
  EXPECT_EQ(r.programs_started, (std::vector<std::string>{"SV210.EXE", "SIRVEL2.EXE"}));
  // The outcome names the program that stopped, which places the error after SV210 had handed
  // over.
  EXPECT_EQ(r.outcome.program, "SIRVEL2.EXE");
  EXPECT_EQ(r.outcome.error, kErrDeviceUnavailable);
}

}  // namespace
}  // namespace sirvel::tests
