// SV101's repayment schedule run headless: its pages and their button bars, the way back to
// the results, printing every row or a range with the dialog's refusals, and the pauses.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/calculators/SV101/sv101_fixture.h"
#include "tests/calculators/frame/testdata/expected_schedules.h"

namespace sirvel::sv101_test {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;

const char kScreenHeader[] = "    返済回（月）   返済元金　 　返済利息     返済額計　 借入金残高";
const char kPrintTitle[] = "◆ローン返済（元利均等毎月返済）の計算";
const char kPrintHeader[] = "返済回（月） 返済元金　   　返済利息    返済額計　　借入金残高 ";

// The instalment number shown on a page's first row (text row 4), or 0.
int FirstRowShown(const Shot& s) {
  const std::string row = s.Row(4);
  const size_t at = row.find("第　");
  if (at == std::string::npos) return 0;
  return std::stoi(row.substr(at + std::string("第　").size(), 4));
}
int LastRowShown(const Shot& s) {
  int last = 0;
  for (int r = 4; r <= 21; ++r) {
    if (s.Row(r).find("第　") != std::string::npos) last = FirstRowShown(s) + r - 4;
  }
  return last;
}

// The paging buttons of a bar: the second row's labels.
std::vector<std::string> PagingButtons(const Shot& s) {
  std::vector<std::string> out;
  for (const std::string& b : s.Buttons()) {
    if (b.find(",374 ") != std::string::npos) out.push_back(b.substr(b.find(' ') + 1));
  }
  return out;
}

const std::vector<std::string> kFirstRowOfPages = {"48,352 全部印刷:f.6", "160,352 部分印刷:f.7",
                                                   "272,352 前 画 面:RUP", "384,352 メニュー:ESC",
                                                   "496,352 終    了:f10"};

class Sv101Schedule : public Sv101Run {};

TEST_F(Sv101Schedule, OnePageShowsEveryRowAsComputedIndependently) {
  Play(EnterLoan("1000000", "12", "12") + "key RET\nkey F7\ndump page\nkey F7\nkey DOWN\n" +
       Click(200, 360) + "dump still\n");
  const tests::ExpectedLoan& l = tests::FindExpectedSchedule(1000000, 12, 12);
  const Shot& s = At("page");
  EXPECT_EQ(s.Row(3), kScreenHeader);
  EXPECT_EQ(s.Colour(3, 5), 6);
  for (int k = 1; k <= 12; ++k) EXPECT_EQ(s.Row(3 + k), "    " + ExpectedRowText(l, k)) << k;
  EXPECT_EQ(s.Colour(4, 5), 7);
  EXPECT_EQ(s.Row(4), "    第　   1回       78,863        9,994       88,857      921,137");
  EXPECT_EQ(s.Row(15), "    第　  12回       87,968          880       88,848            0");
  EXPECT_EQ(s.Buttons(), calculator_run::kOnePageViewButtons);
  EXPECT_EQ(At("still").dump, s.dump);  // f.7 and the arrows do nothing on a single page
}

TEST_F(Sv101Schedule, TwoPagesOfNineteenRows) {
  Play(EnterLoan("2000000", "4", "19") + "key RET\nkey F7\ndump first\nkey UP\nkey DOWN\n" +
       "dump second\nkey UP\ndump again\n");
  const tests::ExpectedLoan& l = tests::FindExpectedSchedule(2000000, 4, 19);
  EXPECT_THAT(At("first").Buttons(), testing::IsSupersetOf(kFirstRowOfPages));
  EXPECT_THAT(PagingButtons(At("first")), ElementsAre("次ページ: ↓"));
  for (int k = 1; k <= 18; ++k) EXPECT_EQ(At("first").Row(3 + k), "    " + ExpectedRowText(l, k));
  EXPECT_EQ(At("second").Row(3), kScreenHeader);
  EXPECT_EQ(At("second").Row(4), "    " + ExpectedRowText(l, 19));
  EXPECT_EQ(At("second").Row(5), "");
  EXPECT_THAT(PagingButtons(At("second")), ElementsAre("前ページ: ↑"));
  EXPECT_EQ(At("again").Row(4), At("first").Row(4));
  EXPECT_EQ(At("again").Row(21), At("first").Row(21));
}

// Paging through longer schedules with the keys and with clicks on the paging buttons.
TEST_F(Sv101Schedule, PagesAndTheirButtonBars) {
  const std::string kDown = Click(540, 380), kUp = Click(420, 380), kRight = Click(300, 380),
                    kLeft = Click(200, 380);
  struct Step {
    std::string keys;
    int first, last;
    std::vector<std::string> paging;
  };
  const std::vector<std::string> kFirstOfMany = {"最 終 頁 :→", "次ページ: ↓"};
  const std::vector<std::string> kMiddle = {"先 頭 頁 :←", "最 終 頁 :→", "前ページ: ↑",
                                            "次ページ: ↓"};
  const std::vector<std::string> kMiddleOfThree = {"前ページ: ↑", "次ページ: ↓"};
  const std::vector<std::string> kLast = {"先 頭 頁 :←", "前ページ: ↑"};
  struct Case {
    const char* period;
    std::vector<Step> steps;
  } cases[] = {
      {"37",
       {{"", 1, 18, kFirstOfMany},
        {"key DOWN\n", 19, 36, kMiddleOfThree},
        {"key DOWN\n", 37, 37, kLast},
        {"key UP\n", 19, 36, kMiddleOfThree},
        {"key UP\n", 1, 18, kFirstOfMany},
        {"key RIGHT\n", 37, 37, kLast},
        {"key LEFT\n", 1, 18, kFirstOfMany}}},
      {"54",
       {{"key DOWN\n", 19, 36, kMiddleOfThree},
        {"key DOWN\n", 37, 54, kLast},
        {"key UP\n", 19, 36, kMiddleOfThree},
        {"key LEFT\n", 19, 36, kMiddleOfThree},  // no ← on a middle page of three
        {"key UP\n", 1, 18, kFirstOfMany},
        {"key RIGHT\n", 37, 54, kLast}}},
      {"72",
       {{"key DOWN\n", 19, 36, kMiddle},
        {"key DOWN\n", 37, 54, kMiddle},
        {"key DOWN\n", 55, 72, kLast},
        {"key UP\n", 37, 54, kMiddle},
        {"key UP\n", 19, 36, kMiddle},
        {"key UP\n", 1, 18, kFirstOfMany}}},
      {"420",  // 23 full pages and 6 rows, paged with clicks
       {{kDown, 19, 36, kMiddle},
        {kDown, 37, 54, kMiddle},
        {kUp, 19, 36, kMiddle},
        {kRight, 415, 420, kLast},
        {kUp, 397, 414, kMiddle},
        {kDown, 415, 420, kLast},
        {kLeft, 1, 18, kFirstOfMany},
        {kRight + kLeft + kDown + kLeft, 1, 18, kFirstOfMany}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.period);
    shots_.clear();
    std::string script = EnterLoan("30000000", "2.5", c.period) + "key RET\nkey F7\n";
    for (size_t i = 0; i < c.steps.size(); ++i) {
      script += c.steps[i].keys + "dump step" + std::to_string(i) + "\n";
    }
    Play(script);
    for (size_t i = 0; i < c.steps.size(); ++i) {
      SCOPED_TRACE(i);
      const Shot& s = At("step" + std::to_string(i));
      EXPECT_EQ(s.Row(3), kScreenHeader);
      EXPECT_EQ(FirstRowShown(s), c.steps[i].first);
      EXPECT_EQ(LastRowShown(s), c.steps[i].last);
      EXPECT_EQ(s.Row(4 + c.steps[i].last - c.steps[i].first + 1), "");
      EXPECT_THAT(s.Buttons(), testing::IsSupersetOf(kFirstRowOfPages));
      EXPECT_THAT(PagingButtons(s), ElementsAreArray(c.steps[i].paging));
    }
  }
}

TEST_F(Sv101Schedule, BackToTheResultsShowsTheWholeYenInstalment) {
  const HeadlessResult r = Play(
      EnterLoan("1000000", "12", "12") + "key RET\nkey F7\nkey ROLLUP\ndump back\n" +
      "key F6\nkey RET\nkey RET\n" + EnterLoan("1000000", "12", "12") + "key RET\n" + "dump new\n");
  EXPECT_EQ(At("back").Row(16), "        毎月の返済金額     88,848（円）");
  EXPECT_EQ(At("back").Row(9), "                     総　返　済　金  1,066,185（円）");
  EXPECT_EQ(Lines(r.printer_utf8).back(), "        毎月の返済金額     88,848（円）");
  EXPECT_EQ(At("new").Row(16), "        毎月の返済金額     88,849（円）");
}

TEST_F(Sv101Schedule, PrintsEveryRowWithPausesAndComesBackToThePage) {
  // 120 rows: pauses after rows 40 and 81, none at the end. RET at the first pause prints the
  // header again; another key at the second goes on without it.
  const HeadlessResult r = Play(EnterLoan("1000000", "3", "120") +
                                "key RET\nkey F7\nkey DOWN\nkey DOWN\nkey F6\ndump prompt\n"
                                "key RET\ndump pause1\nkey RET\ndump pause2\nkey LEFT\n"
                                "dump after\nkey DOWN\ndump next\n");
  const Shot& p = At("prompt");
  EXPECT_EQ(p.Row(24), Repeat(" ", 25) + "プリンターの用意は良いですか");
  EXPECT_EQ(p.Colour(24, 26), kColourPrompt);
  EXPECT_EQ(p.Buttons(), calculator_run::kViewPrinterPromptButtons);
  const std::string pause = "    継続して印刷して良いですか？  残りの行数（回数）は";
  EXPECT_EQ(At("pause1").Row(24), pause + " 80 （行）");
  EXPECT_EQ(At("pause1").Colour(24, 5), kColourPrintPause);
  EXPECT_EQ(At("pause1").beeps, 1);
  EXPECT_EQ(At("pause2").Row(24), pause + " 39 （行）");
  // Back on the page where f.6 was pressed (the third of seven), ready for the next key.
  EXPECT_EQ(FirstRowShown(At("after")), 37);
  EXPECT_EQ(At("after").Row(24), "");
  EXPECT_EQ(FirstRowShown(At("next")), 55);

  const std::vector<std::string> lines = Lines(r.printer_utf8);
  ASSERT_EQ(lines.size(), 3u + 120u + 2u);
  EXPECT_EQ(lines[0], kPrintTitle);
  EXPECT_EQ(lines[1], "");
  EXPECT_EQ(lines[2], kPrintHeader);
  auto row_number = [](const std::string& line) {
    return std::stoi(line.substr(std::string("第　").size(), 4));
  };
  for (int k = 1; k <= 40; ++k) EXPECT_EQ(row_number(lines[2 + k]), k);
  EXPECT_EQ(lines[43], "");
  EXPECT_EQ(lines[44], kPrintHeader);
  for (int k = 41; k <= 120; ++k) EXPECT_EQ(row_number(lines[4 + k]), k);
}

TEST_F(Sv101Schedule, PrintedRowsAreTheComputedOnes) {
  // The prompt's buttons stand one text row lower than the results' (a click at y 344 hits
  // nothing there); 印刷実行 is clicked.
  const HeadlessResult r = Play(EnterLoan("1000000", "12", "12") + "key RET\nkey F7\nkey F6\n" +
                                Click(90, 344) + Click(90, 360) + "dump after\n");
  const tests::ExpectedLoan& l = tests::FindExpectedSchedule(1000000, 12, 12);
  std::vector<std::string> expected = {kPrintTitle, "", kPrintHeader};
  for (int k = 1; k <= 12; ++k) expected.push_back(ExpectedRowText(l, k));
  EXPECT_THAT(Lines(r.printer_utf8), ElementsAreArray(expected));
  // A single page is drawn anew.
  EXPECT_EQ(At("after").Row(4), "    " + ExpectedRowText(l, 1));
  EXPECT_THAT(At("after").Buttons(), testing::Contains("48,352 全部印刷:f.6"));
}

TEST_F(Sv101Schedule, StoppingAtAPauseOrThePromptShowsTheFirstPageAgain) {
  HeadlessResult r = Play(EnterLoan("1000000", "3", "120") +
                          "key RET\nkey F7\nkey DOWN\nkey F6\nkey RET\nkey SPACE\ndump stopped\n");
  EXPECT_EQ(FirstRowShown(At("stopped")), 1);
  EXPECT_EQ(Lines(r.printer_utf8).size(), 3u + 40u);
  r = Play(EnterLoan("1000000", "3", "120") +
           "key RET\nkey F7\nkey DOWN\nkey F6\nkey SPACE\ndump not_printed\n");
  EXPECT_EQ(FirstRowShown(At("not_printed")), 1);
  EXPECT_EQ(r.printer_utf8, "");
  r = Play(EnterLoan("1000000", "3", "120") + "key RET\nkey F7\nkey F6\nkey RET\nkey ESC\n");
  EXPECT_THAT(r.programs_started, ElementsAre("SV101.EXE", "SIRVEL2.EXE"));
}

TEST_F(Sv101Schedule, PrintsARangeChosenInTheDialog) {
  const HeadlessResult r =
      Play(EnterLoan("2000000", "4", "19") + "key RET\nkey F7\nkey F7\ndump dialog\n" +
           "type 5\nkey RET\ndump last_step\ntype 5\nkey RET\ndump confirm\nkey RET\n" +
           "dump prompt\nkey RET\ndump after\n");
  const Shot& d = At("dialog");
  EXPECT_EQ(d.Row(6), Repeat(" ", 19) + "印刷範囲を指定して下さい。（最終行数＝Ｅ）");
  EXPECT_EQ(d.Colour(6, 20), 6);
  EXPECT_EQ(d.Colour(6, 46), 2);
  EXPECT_EQ(d.Row(8), Repeat(" ", 19) + "印刷開始行（返済回数）は？");
  EXPECT_TRUE(d.CursorShownAt(8, 58));
  EXPECT_THAT(d.Buttons(),
              ElementsAre("48,352 確    定:RET", "160,352 一字訂正:Spc", "272,352 訂    正:BS.",
                          "384,352 前 画 面:RUP", "496,352 終    了:f10"));
  EXPECT_EQ(At("last_step").Row(10), Repeat(" ", 19) + "印刷終了行（返済回数）は？");
  EXPECT_EQ(At("last_step").At(8, 58, 2), "５");
  EXPECT_TRUE(At("last_step").CursorShownAt(10, 58));
  const Shot& c = At("confirm");
  EXPECT_EQ(c.Row(15), Repeat(" ", 25) + "印刷開始行＝ 5 行");
  EXPECT_EQ(c.Row(17), Repeat(" ", 25) + "印刷終了行＝ 5 行");
  EXPECT_EQ(c.Row(19), Repeat(" ", 19) + "これで良いですか　YES:RET Key , No:SPACE Key");
  EXPECT_THAT(c.Buttons(),
              ElementsAre("192,352 Ｙ Ｅ Ｓ:RET", "304,352 　", "312,352  ＮＯ  :Spc"));
  EXPECT_EQ(At("prompt").Row(24), Repeat(" ", 25) + "プリンターの用意は良いですか");
  const tests::ExpectedLoan& l = tests::FindExpectedSchedule(2000000, 4, 19);
  EXPECT_THAT(Lines(r.printer_utf8),
              ElementsAre(kPrintTitle, "", kPrintHeader, ExpectedRowText(l, 5)));
  EXPECT_EQ(FirstRowShown(At("after")), 1);
}

TEST_F(Sv101Schedule, RangeFromOneToEndPrintsLikePrintAll) {
  HeadlessResult range = Play(EnterLoan("2000000", "4", "19") +
                              "key RET\nkey F7\nkey F7\ntype 1\nkey RET\ntype E\ndump e\n"
                              "key RET\nkey RET\nkey F6\nkey RET\n");
  EXPECT_EQ(At("e").At(10, 58, 2), "Ｅ");
  EXPECT_EQ(At("e").Row(17), Repeat(" ", 25) + "印刷終了行＝Ｅ（ 19 行）");
  const std::vector<std::string> lines = Lines(range.printer_utf8);
  ASSERT_EQ(lines.size(), 2u * 22u);
  // The range first, then f.6 after it prints every row again.
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 22),
            std::vector<std::string>(lines.begin() + 22, lines.end()));
}

TEST_F(Sv101Schedule, TheDialogRefusesWrongRowsAndKeys) {
  const std::string wrong_range = Repeat(" ", 14) + "指定範囲が相違しています。";
  Play(EnterLoan("2000000", "4", "19") +
       "key RET\nkey F7\nkey F7\n"
       "type 0\nkey RET\ndump zero\n"
       "type 1\ndump digit_clears\n"
       "key BS\ntype 20\nkey RET\ndump above_n\n"
       "type E\ndump e_first\n"
       "key ESC\ndump esc\n"
       "key RET\ndump ret_on_empty\n"
       "type 6\nkey RET\ntype 5\nkey RET\ndump below_first\n"
       "type 7\nkey SPACE\ntype 8\nkey RET\ndump corrected\n"
       "key SPACE\ndump no\n"
       "key ROLLUP\ndump view\n");
  EXPECT_EQ(At("zero").Row(20), wrong_range);
  EXPECT_EQ(At("zero").Colour(20, 15), kColourError);
  EXPECT_EQ(At("zero").Row(8), Repeat(" ", 19) + "印刷開始行（返済回数）は？");
  EXPECT_TRUE(At("zero").CursorShownAt(8, 58));
  EXPECT_EQ(At("digit_clears").Row(20), "");
  EXPECT_EQ(At("above_n").Row(20), wrong_range);
  // The range message stays until a digit is typed; this one is written over its end.
  for (const char* dump : {"e_first", "esc", "ret_on_empty"}) {
    EXPECT_EQ(At(dump).At(20, 40, 20), "数字を入れて下さい。") << dump;
    EXPECT_EQ(At(dump).Colour(20, 40), kColourError) << dump;
  }
  EXPECT_EQ(At("below_first").Row(20), wrong_range);
  EXPECT_EQ(At("below_first").Row(10), Repeat(" ", 19) + "印刷終了行（返済回数）は？");
  EXPECT_TRUE(At("below_first").CursorShownAt(10, 58));
  EXPECT_EQ(At("corrected").Row(15), Repeat(" ", 25) + "印刷開始行＝ 6 行");
  EXPECT_EQ(At("corrected").Row(17), Repeat(" ", 25) + "印刷終了行＝ 8 行");
  EXPECT_EQ(At("no").Row(8), Repeat(" ", 19) + "印刷開始行（返済回数）は？");
  EXPECT_EQ(At("no").Row(15), "");
  EXPECT_EQ(FirstRowShown(At("view")), 1);
  EXPECT_EQ(At("view").Row(3), kScreenHeader);
}

TEST_F(Sv101Schedule, EscapeAndF10FromTheSchedule) {
  HeadlessResult r =
      Play(EnterLoan("1000000", "12", "40") + "key RET\nkey F7\nkey DOWN\nkey ESC\n");
  EXPECT_THAT(r.programs_started, ElementsAre("SV101.EXE", "SIRVEL2.EXE"));
  r = Play(EnterLoan("1000000", "12", "40") + "key RET\nkey F7\n" + Click(540, 360));
  EXPECT_EQ(r.outcome.kind, RunOutcome::Kind::kEnded);
  r = Play(EnterLoan("1000000", "12", "40") + "key RET\nkey F7\nkey F7\nkey F10\n");
  EXPECT_EQ(r.outcome.kind, RunOutcome::Kind::kEnded);
}

}  // namespace
}  // namespace sirvel::sv101_test
