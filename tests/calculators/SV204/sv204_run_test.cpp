// SV204 run headless: from the menu through the instalment-above-target refusal, the
// confirmation, the results and the printout and back; the two-amount fields; the rows written
// out from the layout by hand, the figures computed independently (python3, the same order of
// operations in doubles, the single-precision 0.9 as struct.pack('f') gives it).
#include <gtest/gtest.h>

#include "tests/calculators/small_frame/small_calc_cases.h"
#include "tests/calculators/small_frame/small_run.h"

namespace sirvel::tests {
namespace {

using SV204Run = SmallRun;

TEST_F(SV204Run, FromTheMenuThroughRefusalConfirmationResultsAndPrintoutBack) {
  const std::string script = FromMenu(3, 4) +
                             "dump input\n"
                             "type 500000\nkey RET\n"
                             "type 600000\nkey RET\n"  // the instalment above the target
                             "dump refused\n"
                             "type 0\nkey RET\n"  // a second amount of 0
                             "dump zero\n"
                             "type 500000\nkey RET\n"  // equal amounts pass
                             "type 5\nkey RET\n"
                             "dump confirm\n"
                             "key RET\n"
                             "dump results\n"
                             "key F6\nkey RET\n"
                             "key ESC\n";
  HeadlessResult r = Run("SIRVEL2.EXE", script);
  const std::string input = r.dumps.at("input");
  for (const char* caption : {"(160,80) fg=3 bg=11 目 標 金額", "(160,112) fg=3 bg=11 積 立 金額",
                              "(160,144) fg=3 bg=11 年　利　率"}) {
    EXPECT_NE(input.find(caption), std::string::npos) << caption;
  }
  // The message from column 43; the target stays, the second amount starts again empty.
  EXPECT_EQ(Row("refused", 19), Blanks(42) + "積立金が目標額より大きいです。");
  EXPECT_EQ(Row("refused", 6), Blanks(39) + "５０００００");
  EXPECT_EQ(Row("refused", 8), "");
  EXPECT_EQ(Row("zero", 19), Blanks(19) + "金額を入力して下さい。");
  EXPECT_EQ(Row("zero", 6), Blanks(39) + "５０００００");

  EXPECT_EQ(Row("confirm", 14), Blanks(23) + "目標金額＝      500,000（円）");
  EXPECT_EQ(Row("confirm", 15), Blanks(23) + "積立金額＝      500,000（円）");
  EXPECT_EQ(Row("confirm", 16), Blanks(23) + "年 利 率＝        5.000（％）");
  EXPECT_EQ(Row("results", 1).find("  定期（単利）の目標額達成期間の計算"), 0u);
  const std::vector<std::string> screen = {
      "",
      "     目標金額＝      500,000（円）",
      "     積立金額＝      500,000（円）",
      "     年 利 率＝       5.0000（％）",
      "",
      "",
      "",
      "       目標達成期間（積立月数）             1（カ月）",
      "                                 ・・・ 0 年と 1 カ月",
      "",
      "       積立期間の利息（単利）計        2,075（円）",
      "",
      "           目標金額／元金　対比       1.0042（倍）",
  };
  ExpectRows("results", 2, screen);
  EXPECT_EQ(ColourAt("results", 9, 10), 6);
  EXPECT_EQ(ColourAt("results", 12, 10), 3);

  EXPECT_EQ(PrintedLines(r), ScreenPrintout("◆定期（単利）の目標額達成期間の計算", screen));
  ExpectMenuRoundTrip(r, "SV204.EXE");
}

TEST_F(SV204Run, ResultRowsForATableOfInputs) {
  CheckResultCases(
      *this, "SV204.EXE",
      {
          {{"1000000", "82264", "2.4"},
           {{9, "       目標達成期間（積立月数）            12（カ月）"},
            {10, "                                 ・・・ 1 年と 0 カ月"},
            {12, "       積立期間の利息（単利）計       12,834（円）"},
            {14, "           目標金額／元金　対比       1.0130（倍）"}}},
          {{"1000000", "80000", "2.4"},
           {{9, "       目標達成期間（積立月数）            13（カ月）"},
            {12, "       積立期間の利息（単利）計       13,807（円）"},
            {14, "           目標金額／元金　対比       1.0140（倍）"}}},
          // 10.1 months: the single-precision 0.9 keeps 10 (a plain 0.9 would make it 11).
          {{"1010000", "100000", "0"},
           {{9, "       目標達成期間（積立月数）            10（カ月）"},
            {10, "                                 ・・・ 0 年と 10 カ月"},
            {12, "       積立期間の利息（単利）計            0（円）"}}},
          {{"1010001", "100000", "0"},
           {{9, "       目標達成期間（積立月数）            11（カ月）"}}},
          {{"1000000", "30000", "6"},
           {{9, "       目標達成期間（積立月数）            31（カ月）"},
            {10, "                                 ・・・ 2 年と 7 カ月"},
            {12, "       積立期間の利息（単利）計       74,075（円）"},
            {14, "           目標金額／元金　対比       1.0800（倍）"}}},
          // A multiple wider than its picture keeps every digit.
          {{"9999999999", "1", "200"},
           {{9, "       目標達成期間（積立月数）       346,404（カ月）"},
            {10, "                                 ・・・ 28867 年と 0 カ月"},
            {12, "       積立期間の利息（単利）計9,999,653,596（円）"},
            {14, "           目標金額／元金　対比     %28868.0269（倍）"}}},
      },
      &TypeTwoAmountsAndRate);
}

TEST_F(SV204Run, ExternalProgramsFromTheSecondAmountAndTheRateResumeThem) {
  const std::string script =
      "type 98765\nkey RET\n"
      "type 5678\n"
      "key F3\n"  // four digits of the second amount, then a blank command
      "dump second_resumed\n"
      "type 9\nkey RET\n"
      "type 1.\n"
      "key F1\n"
      "dump rate_resumed\n"
      "type 5\nkey RET\n"
      "dump confirm\n";
  Run("SV204.EXE", script);
  EXPECT_EQ(Row("second_resumed", 6), Blanks(39) + "　９８７６５");
  EXPECT_EQ(Row("second_resumed", 8), Blanks(43) + "５６７８");
  EXPECT_EQ(Row("rate_resumed", 6), Blanks(39) + "　９８７６５");
  EXPECT_EQ(Row("rate_resumed", 8), Blanks(39) + "　５６７８９");
  EXPECT_EQ(Row("rate_resumed", 10), Blanks(47) + "１．");
  EXPECT_EQ(Row("confirm", 14), Blanks(23) + "目標金額＝       98,765（円）");
  EXPECT_EQ(Row("confirm", 15), Blanks(23) + "積立金額＝       56,789（円）");
  EXPECT_EQ(Row("confirm", 16), Blanks(23) + "年 利 率＝        1.500（％）");
}

}  // namespace
}  // namespace sirvel::tests
