// SV104: loans at a variable rate repaid in equal monthly instalments: up to five rate periods,
// the payment recomputed every 60 instalments, the comparison with the fixed-rate loan, the
// five-year table and the per-instalment schedule. The program itself, with its second module
// SV104B, is the variable-rate calculator of calculators/variable_rate, which SV105 shares.
#include <memory>

#include "calculators/variable_rate/variable_rate_program.h"

namespace sirvel {

namespace {

const sv104::VariableRateTerms& MonthlyTerms() {
  static const sv104::VariableRateTerms terms = [] {
    sv104::VariableRateTerms t;
    t.rate_divisor = 1200;
    t.block_instalments = 60;
    t.capacity = 360;
    t.title = "ローン返済・金利変動型（元利均等毎月返済）の計算";
    t.print_title = "◆ローン返済・金利変動型（元利均等毎月返済）の計算";
    t.term_unit = "（カ月）";
    t.start_caption = "適用開始回（月）";
    t.confirm_start = "・・適用開始回（月）数 は";
    t.confirm_start_unit = "回（月）から";
    t.results_term_unit = "（ケ月）";
    t.results_starts = "    適用回（月）＝  当 初 ";
    t.results_interest = "                                           総利息金＝";
    t.printed_interest = "                                           総利息金＝";
    t.first_payment = "    当初の毎月返済金＝";
    t.five_year_header =
        "    返  済   時  期 　毎月返済額　 返済元金 累計　利  息  累  計　借入金 残 額";
    t.five_year_until = "回（月）まで";
    t.schedule_header = "返済回（月）   返済元金　 　返済利息     返済額計　 借入金残高 ";
    t.schedule_print_header = "返済回（月） 返済元金　   　返済利息    返済額計　　借入金残高 ";
    return t;
  }();
  return terms;
}

}  // namespace

std::unique_ptr<Program> MakeSV104(Runtime& rt) {
  return std::make_unique<sv104::VariableRateProgram>(rt, MonthlyTerms());
}

}  // namespace sirvel
