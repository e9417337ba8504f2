// SV111's schedule run headless: the rows with the first instalment carrying the principal
// residue, paging to the last of 999 rows, printing everything with its pauses, a range, and
// the results left as they were.
#include "tests/calculators/SV111/loan_run.h"

namespace sirvel {
std::unique_ptr<Program> MakeSV111(Runtime& rt);
}  // namespace sirvel

namespace sirvel::loan_run {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

const char kScreenHeader[] = "返済回（月）   返済元金　 　返済利息     返済額計　 借入金残高";
const char kPrintHeader[] = "返済回（月） 返済元金　   　返済利息    返済額計　　借入金残高 ";
const char kPrintTitle[] = "◆ローン返済（元金均等毎月返済）の計算";

class Sv111Schedule : public LoanRun {
 protected:
  Sv111Schedule() : LoanRun("SV111.EXE", &MakeSV111) {}
};

TEST_F(Sv111Schedule, TheFirstRowCarriesTheResidueAndTheResultsStayAsTheyWere) {
  // Amount 1,000 at 5.4 % over 7 months: payment(1) is 147 but the first principal is 148.
  Play(EnterLoan("1000", "5.4", "7") + "key RET\nkey F7\ndump view\nkey ROLLUP\ndump results\n");
  const Shot& s = At("view");
  EXPECT_EQ(s.Row(3), "    " + std::string(kScreenHeader));
  EXPECT_EQ(s.Colour(3, 5), 6);
  EXPECT_EQ(s.Row(4), "    " + RowText("   1回", {"148", "0", "148", "852"}));
  EXPECT_EQ(s.Row(5), "    " + RowText("   2回", {"142", "4", "146", "710"}));
  EXPECT_EQ(s.Row(6), "    " + RowText("   3回", {"142", "4", "146", "568"}));
  EXPECT_EQ(s.Row(7), "    " + RowText("   4回", {"142", "3", "145", "426"}));
  EXPECT_EQ(s.Row(10), "    " + RowText("   7回", {"142", "1", "143", "0"}));
  EXPECT_EQ(s.Row(11), "");
  EXPECT_EQ(s.Colour(4, 5), 7);
  EXPECT_EQ(s.Buttons(), calculator_run::kOnePageViewButtons);
  // The schedule adds up to 1,016; the results keep their 1,015.
  EXPECT_EQ(At("results").Row(9), Repeat(" ", 21) + "総　返　済　金      1,015（円）");
  EXPECT_EQ(At("results").Row(11), Repeat(" ", 21) + "総　利息　金額         15（円）");
}

TEST_F(Sv111Schedule, PagesDownToRow19AndToTheLastOf999Rows) {
  Play(EnterLoan("2000000", "4", "19") + "key RET\nkey F7\ndump first\nkey DOWN\ndump second\n" +
       "key ROLLUP\nkey RET\n" + EnterLoan("50000000", "1.5", "999") +
       "key RET\nkey F7\ndump long_first\nkey RIGHT\ndump long_last\n");
  EXPECT_EQ(At("first").Row(4),
            "    " + RowText("   1回", {"105,266", "6,663", "111,929", "1,894,734"}));
  EXPECT_EQ(At("first").Row(21),
            "    " + RowText("  18回", {"105,263", "701", "105,964", "105,263"}));
  EXPECT_THAT(At("first").Buttons(),
              ElementsAre("48,352 全部印刷:f.6", "160,352 部分印刷:f.7", "272,352 前 画 面:RUP",
                          "384,352 メニュー:ESC", "496,352 終    了:f10", "496,374 次ページ: ↓"));
  EXPECT_EQ(At("second").Row(4), "    " + RowText("  19回", {"105,263", "351", "105,614", "0"}));
  EXPECT_EQ(At("second").Row(5), "");
  EXPECT_THAT(At("second").Buttons(), testing::Contains("384,374 前ページ: ↑"));
  // 999 rows: 55 full pages and 9 rows on the last.
  EXPECT_EQ(At("long_first").Row(4),
            "    " + RowText("   1回", {"50,100", "62,450", "112,550", "49,949,900"}));
  EXPECT_EQ(At("long_last").Row(4),
            "    " + RowText(" 991回", {"50,050", "563", "50,613", "400,400"}));
  EXPECT_EQ(At("long_last").Row(12), "    " + RowText(" 999回", {"50,050", "62", "50,112", "0"}));
  EXPECT_EQ(At("long_last").Row(13), "");
}

TEST_F(Sv111Schedule, PrintsEveryRowWithAPauseAfter39RowsBeyondTheFirst) {
  // 41 months: 40 rows after row 1, so the pause follows row 40 with one row left; RET prints
  // an empty line and the header again before row 41.
  const HeadlessResult r = Play(EnterLoan("1000000", "3", "41") +
                                "key RET\nkey F7\nkey F6\ndump prompt\nkey RET\ndump pause\n"
                                "key RET\ndump done\n");
  EXPECT_EQ(At("prompt").Row(24), Repeat(" ", 25) + "プリンターの用意は良いですか");
  EXPECT_EQ(At("prompt").Buttons(), calculator_run::kViewPrinterPromptButtons);
  EXPECT_EQ(At("pause").Row(24), "    継続して印刷して良いですか？  残りの行数（回数）は 1 （行）");
  EXPECT_EQ(At("pause").Colour(24, 5), kColourPrintPause);
  const std::vector<std::string> lines = Lines(r.printer_utf8);
  ASSERT_EQ(lines.size(), 3u + 41u + 2u);
  EXPECT_EQ(lines[0], kPrintTitle);
  EXPECT_EQ(lines[1], "");
  EXPECT_EQ(lines[2], kPrintHeader);
  EXPECT_EQ(lines[3], RowText("   1回", {"24,400", "2,490", "26,890", "975,600"}));
  EXPECT_EQ(lines[42], RowText("  40回", {"24,390", "122", "24,512", "24,390"}));
  EXPECT_EQ(lines[43], "");
  EXPECT_EQ(lines[44], kPrintHeader);
  EXPECT_EQ(lines[45], RowText("  41回", {"24,390", "61", "24,451", "0"}));
  // Back on the view's first page.
  EXPECT_EQ(At("done").Row(4),
            "    " + RowText("   1回", {"24,400", "2,490", "26,890", "975,600"}));
}

TEST_F(Sv111Schedule, SpaceAtAPauseStopsAndShowsTheFirstPage) {
  const HeadlessResult r = Play(EnterLoan("1000000", "3", "41") +
                                "key RET\nkey F7\nkey DOWN\nkey F6\nkey RET\nkey SPACE\n"
                                "dump stopped\n");
  EXPECT_EQ(Lines(r.printer_utf8).size(), 3u + 40u);
  EXPECT_THAT(At("stopped").Row(4), HasSubstr("   1回"));
  EXPECT_EQ(At("stopped").Row(24), "");
}

TEST_F(Sv111Schedule, PrintsARangeOfRows) {
  const HeadlessResult r =
      Play(EnterLoan("2000000", "4", "19") +
           "key RET\nkey F7\nkey F7\ntype 18\nkey RET\ntype 19\nkey RET\ndump confirm\n"
           "key RET\nkey RET\n");
  EXPECT_THAT(At("confirm").Row(19), HasSubstr("これで良いですか"));
  EXPECT_THAT(Lines(r.printer_utf8),
              ElementsAre(kPrintTitle, "", kPrintHeader,
                          RowText("  18回", {"105,263", "701", "105,964", "105,263"}),
                          RowText("  19回", {"105,263", "351", "105,614", "0"})));
}

}  // namespace
}  // namespace sirvel::loan_run
