// SV201 run headless from the menu: input, refusals, confirmation, results, printout,
// external programs and the return to the menu; the expected rows are written out from the
// screen layout by hand (python3 for the pictures), not taken from the program.
#include <gtest/gtest.h>

#include "tests/calculators/small_frame/small_calc_cases.h"
#include "tests/calculators/small_frame/small_run.h"

namespace sirvel::tests {
namespace {

// Enters principal, rate and period, each ended with RET unless it fills its cells.
std::string Enter(const std::string& p, const std::string& r, const std::string& n) {
  return TypeAmountRatePeriod({p, r, n});
}

const char* const kResultRows[] = {
    "",
    "",
    "     元  　金＝    1,000,000（円）",
    "     年 利 率＝       5.0000（％）",
    "     預け期間＝           10（年）",
    "",
    "              単利計算利息       500,000（円）・・元金対比  0.5000（倍）",
    "          １年複利計算利息       628,894（円）・・元金対比  0.6289（倍）",
    "          半年複利計算利息       638,616（円）・・元金対比  0.6386（倍）",
    "        １カ月複利計算利息       647,009（円）・・元金対比  0.6470（倍）",
    "",
    "          単利計算元利合計     1,500,000（円）・・元金対比  1.5000（倍）",
    "      １年複利計算元利合計     1,628,894（円）・・元金対比  1.6289（倍）",
    "      半年複利計算元利合計     1,638,616（円）・・元金対比  1.6386（倍）",
    "    １カ月複利計算元利合計     1,647,009（円）・・元金対比  1.6470（倍）",
    "",
    "      ※参　考※  期日指定定期預金の複利運用は、１年複利計算",
    "                  ワイドものの複利運用は、      半年複利計算",
    "                  中期国債ファンドの複利運用は、１カ月複利計算",
};

class SV201Run : public SmallRun {
 protected:
  void ExpectResults(const std::string& dump) {
    SCOPED_TRACE(dump);
    for (int row = 2; row <= 19; ++row) EXPECT_EQ(Row(dump, row), kResultRows[row - 1]) << row;
    EXPECT_EQ(ColourAt(dump, 3, 6), 7);    // the echo in the colour of normal text
    EXPECT_EQ(ColourAt(dump, 7, 20), 3);   // interests
    EXPECT_EQ(ColourAt(dump, 12, 20), 6);  // totals
    EXPECT_EQ(ColourAt(dump, 17, 20), 2);  // the note
  }
};

TEST_F(SV201Run, FromTheMenuThroughRefusalsConfirmationResultsAndPrintoutBack) {
  const std::string script = FromMenu(3, 1) +
                             "dump input\n"
                             "key RET\n"  // RET on the empty amount is a wrong key
                             "dump wrong_key\n"
                             "type 0\nkey RET\n"
                             "dump zero_amount\n" +
                             Enter("100", "200", "12") +  // about 437 billion yen
                             "dump overflow\n" + Enter("1000000", "5", "10") +
                             "dump confirm\n"
                             "key SPACE\n"
                             "dump said_no\n" +
                             Enter("1000000", "5", "10") +
                             "key RET\n"
                             "dump results\n"
                             "key F6\n"
                             "dump prompt\n"
                             "key SPACE\n"
                             "dump results_again\n"
                             "key F6\n"
                             "key RET\n"
                             "dump printed\n"
                             "key ESC\n"
                             "dump menu\n";
  HeadlessResult r = Run("SIRVEL2.EXE", script);

  EXPECT_EQ(Row("input", 1).find("  利息（単利、複利）の計算"), 0u);
  EXPECT_EQ(Row("wrong_key", 19), Blanks(39) + "数字を入れて下さい。");
  EXPECT_EQ(ColourAt("wrong_key", 19, 40), kColourError);
  EXPECT_EQ(Row("zero_amount", 19), Blanks(19) + "金額を入力して下さい。");
  EXPECT_EQ(Row("zero_amount", 6), "");

  // The estimate passes the limit: refused before the confirmation, the fields empty again.
  EXPECT_EQ(Row("overflow", 19), Blanks(39) + "計算結果が オーバーフローです。");
  EXPECT_EQ(ColourAt("overflow", 19, 40), kColourError);
  for (int row : {6, 8, 10, 14}) EXPECT_EQ(Row("overflow", row), "") << row;

  EXPECT_EQ(Row("confirm", 14), Blanks(23) + "元  　金＝    1,000,000（円）");
  EXPECT_EQ(Row("confirm", 15), Blanks(23) + "年 利 率＝        5.000（％）");
  EXPECT_EQ(Row("confirm", 16), Blanks(23) + "預け期間＝           10（年）");
  EXPECT_EQ(Row("confirm", 17), "");
  EXPECT_EQ(Row("confirm", 19), Blanks(28) + "これで宜しいですか？");
  EXPECT_EQ(ColourAt("confirm", 19, 29), kColourPrompt);
  // No: the box sinks into the panel, the prompt goes, and the fields start empty.
  for (int row : {6, 14, 15, 16, 19}) EXPECT_EQ(Row("said_no", row), "") << row;
  EXPECT_EQ(At("said_no").g.Dot(300, 240), 11);

  ExpectResults("results");
  EXPECT_EQ(Row("prompt", 19), Blanks(25) + "プリンターの用意は良いですか");
  ExpectResults("results_again");
  ExpectResults("printed");
  EXPECT_EQ(Row("printed", 22), "");

  const std::vector<std::string> expected_printout = {
      "◆ 利息（単利、複利）の計算 ",
      "",
      "     元  　金＝    1,000,000（円）",
      "     年 利 率＝       5.0000（％）",
      "     預け期間＝           10（年）",
      "",
      "",
      "              単利計算利息       500,000（円）・・元金対比  0.5000（倍）",
      "          １年複利計算利息       628,894（円）・・元金対比  0.6289（倍）",
      "          半年複利計算利息       638,616（円）・・元金対比  0.6386（倍）",
      "        １カ月複利計算利息       647,009（円）・・元金対比  0.6470（倍）",
      "",
      "          単利計算元利合計     1,500,000（円）・・元金対比  1.5000（倍）",
      "      １年複利計算元利合計     1,628,894（円）・・元金対比  1.6289（倍）",
      "      半年複利計算元利合計     1,638,616（円）・・元金対比  1.6386（倍）",
      "    １カ月複利計算元利合計     1,647,009（円）・・元金対比  1.6470（倍）",
      "",
      "      ※参　考※  期日指定定期預金の複利運用は、１年複利計算",
      "                  ワイドものの複利運用は、      半年複利計算",
      "                  中期国債ファンドの複利運用は、１カ月複利計算",
  };
  EXPECT_EQ(PrintedLines(r), expected_printout);

  ExpectMenuRoundTrip(r, "SV201.EXE");
  EXPECT_NE(r.dumps.at("menu").find("program SIRVEL2.EXE"), std::string::npos);
}

// Figures of further inputs as the results screen shows them, against values computed
// independently (python3: the same order of operations in doubles).
TEST_F(SV201Run, ResultRowsForATableOfInputs) {
  struct Case {
    const char *p, *r, *n;
    const char* row7;   // simple interest
    const char* row10;  // monthly compounded
    const char* row13;  // yearly-compounded total
  } cases[] = {
      {"250000", "2.5", "3",
       "              単利計算利息        18,750（円）・・元金対比  0.0750（倍）",
       "        １カ月複利計算利息        19,450（円）・・元金対比  0.0778（倍）",
       "      １年複利計算元利合計       269,222（円）・・元金対比  1.0769（倍）"},
      // Rate 0: no interest, every total the principal.
      {"5000000", "0", "20",
       "              単利計算利息             0（円）・・元金対比  0.0000（倍）",
       "        １カ月複利計算利息             0（円）・・元金対比  0.0000（倍）",
       "      １年複利計算元利合計     5,000,000（円）・・元金対比  1.0000（倍）"},
      // The largest principal: the totals take eleven digits.
      {"9999999999", ".001", "1",
       "              単利計算利息        99,999（円）・・元金対比  0.0000（倍）",
       "        １カ月複利計算利息       100,000（円）・・元金対比  0.0000（倍）",
       "      １年複利計算元利合計10,000,099,998（円）・・元金対比  1.0000（倍）"},
      // 1.015 is a hair below itself in binary: the yearly interest is 149,999.
      {"10000000", "1.5", "1",
       "              単利計算利息       150,000（円）・・元金対比  0.0150（倍）",
       "        １カ月複利計算利息       151,035（円）・・元金対比  0.0151（倍）",
       "      １年複利計算元利合計    10,149,999（円）・・元金対比  1.0150（倍）"},
  };
  std::string script = FromMenu(3, 1);
  for (int i = 0; i < 4; ++i) {
    script += Enter(cases[i].p, cases[i].r, cases[i].n) + "key RET\ndump case" + std::to_string(i) +
              "\nkey RET\n";
  }
  Run("SIRVEL2.EXE", script);
  for (int i = 0; i < 4; ++i) {
    const std::string dump = "case" + std::to_string(i);
    SCOPED_TRACE(dump);
    EXPECT_EQ(Row(dump, 7), cases[i].row7);
    EXPECT_EQ(Row(dump, 10), cases[i].row10);
    EXPECT_EQ(Row(dump, 13), cases[i].row13);
  }
}

TEST_F(SV201Run, AnOverflowOfTheNumberRangeIsTrappedAndRefusedOnce) {
  // At 200 % over 999 years the monthly power leaves the number range: error 6 is recorded
  // instead of stopping the program, and the calculation is refused.
  const std::string script =
      Enter("1", "200", "999") + "dump refused\n" + Enter("250000", "2.5", "3") + "dump accepted\n";
  HeadlessResult r = Run("SV201.EXE", script);
  EXPECT_EQ(Row("refused", 19), Blanks(39) + "計算結果が オーバーフローです。");
  EXPECT_EQ(Row("accepted", 19), Blanks(28) + "これで宜しいですか？");
  EXPECT_EQ(Row("accepted", 14), Blanks(23) + "元  　金＝      250,000（円）");
  EXPECT_NE(r.outcome.kind, RunOutcome::Kind::kError);
}

TEST_F(SV201Run, ExternalProgramsFromResultsPrinterPromptAndField) {
  RegisterProgram(1, "echo one >> RAN1.TXT", "ONE");
  const std::string script = Enter("1000000", "5", "10") +
                             "key RET\n"
                             "key F1\n"  // from the results: they come back, computed again
                             "dump after_results\n"
                             "key F6\n"
                             "key F1\n"  // from the printer prompt: the prompt comes back
                             "dump after_prompt\n"
                             "key RET\n"
                             "dump printed\n"
                             "key F3\n"  // nothing registered: the blank command runs
                             "dump after_blank\n"
                             "key RET\n"
                             "type 1000000\nkey RET\ntype 5\nkey RET\n"
                             "type 3\n"
                             "key F1\n"  // from the period field after one digit
                             "dump after_field\n"
                             "type 0\nkey RET\n"
                             "dump confirm\n";
  HeadlessResult r = Run("SV201.EXE", script);
  EXPECT_EQ(dir_.Read("RAN1.TXT"), "one\none\none\n");
  ExpectResults("after_results");
  EXPECT_EQ(Row("after_prompt", 19), Blanks(25) + "プリンターの用意は良いですか");
  EXPECT_NE(r.dumps.at("after_prompt").find("印刷実行:RET"), std::string::npos);
  ExpectResults("printed");
  EXPECT_EQ(PrintedLines(r).size(), 20u);
  ExpectResults("after_blank");
  // The field comes back: amount and rate from their values, the period's digit in its cell.
  EXPECT_EQ(Row("after_field", 6), Blanks(35) + "　１００００００");
  EXPECT_EQ(Row("after_field", 8), Blanks(47) + "　５");
  EXPECT_EQ(Row("after_field", 10), Blanks(49) + "３");
  EXPECT_EQ(Row("confirm", 16), Blanks(23) + "預け期間＝           30（年）");
}

TEST_F(SV201Run, WithoutAMouseDriverTheWholeCycleRunsFromTheKeyboard) {
  const std::string script = Enter("1000000", "5", "10") +
                             "key RET\n"
                             "dump results\n"
                             "key F6\n"
                             "key RET\n"
                             "key ESC\n";
  HeadlessResult r = Run("SV201.EXE", script, /*mouse=*/false);
  ExpectResults("results");
  EXPECT_EQ(PrintedLines(r).size(), 20u);
  // The menu has no error trap: it is the one that stops with error 68.
  EXPECT_EQ(r.programs_started, (std::vector<std::string>{"SV201.EXE", "SIRVEL2.EXE"}));
  EXPECT_EQ(r.outcome.kind, RunOutcome::Kind::kError);
  EXPECT_EQ(r.outcome.program, "SIRVEL2.EXE");
  EXPECT_EQ(r.outcome.error, kErrDeviceUnavailable);

  // The large-frame calculators have no error trap: they stop at their first mouse call.
  HeadlessResult large = Run("SV101.EXE", script, /*mouse=*/false);
  EXPECT_EQ(large.outcome.kind, RunOutcome::Kind::kError);
  EXPECT_EQ(large.outcome.program, "SV101.EXE");
  EXPECT_EQ(large.outcome.error, kErrDeviceUnavailable);
}

TEST_F(SV201Run, ClicksOnTheButtonsActAsTheirKeys) {
  const std::string script = Click(90, 344) +  // 確定 before the first digit: a wrong key
                             "dump click_ok_empty\n"
                             "type 1000000\n" +
                             Click(90, 344) +  // after digits it finishes the field
                             "type 5\nkey RET\ntype 10\nkey RET\n"
                             "dump confirm\n" +
                             Click(350, 344) +  // NO
                             "dump said_no\n"
                             "type 1000000\nkey RET\ntype 5\nkey RET\ntype 10\nkey RET\n"
                             "press 295 344\n"  // between YES and NO, held and slid onto NO
                             "move 350 344\n"
                             "release 350 344\n"
                             "dump slid_no\n"
                             "type 1000000\nkey RET\ntype 5\nkey RET\ntype 10\nkey RET\n" +
                             Click(240, 344) +  // YES
                             "dump results\n" +
                             Click(300, 344) +  // where the input bar has BS: on no button
                             "dump stray\n" + Click(200, 344) +  // 印刷
                             "dump prompt\n" + Click(90, 366) +  // the second row is no button here
                             "dump prompt_stray\n" + Click(200, 344) +  // 印刷中止
                             "dump back\n" + Click(540, 344);           // 終了 ends the program
  HeadlessResult r = Run("SV201.EXE", script);
  EXPECT_EQ(Row("click_ok_empty", 19), Blanks(39) + "数字を入れて下さい。");
  EXPECT_EQ(Row("confirm", 14), Blanks(23) + "元  　金＝    1,000,000（円）");
  EXPECT_EQ(Row("said_no", 14), "");
  EXPECT_EQ(Row("slid_no", 14), "");
  ExpectResults("results");
  ExpectResults("stray");
  EXPECT_EQ(Row("prompt", 19), Blanks(25) + "プリンターの用意は良いですか");
  EXPECT_EQ(Row("prompt_stray", 19), Blanks(25) + "プリンターの用意は良いですか");
  ExpectResults("back");
  EXPECT_TRUE(r.printer_utf8.empty());
  EXPECT_EQ(r.outcome.kind, RunOutcome::Kind::kEnded);
  EXPECT_EQ(r.programs_started, std::vector<std::string>{"SV201.EXE"});
}

}  // namespace
}  // namespace sirvel::tests
