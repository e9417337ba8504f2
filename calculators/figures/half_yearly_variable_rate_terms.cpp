/*
 * Supplies the half-yearly constants and captions as one shared, read-only set of variable-rate
 * terms.
 */
#include "calculators/figures/half_yearly_variable_rate_terms.h"

namespace sirvel::sv105 {

const sv104::VariableRateTerms& HalfYearlyTerms() {
  // Built on the first call and kept until the program ends, so callers may hold the reference.
  static const sv104::VariableRateTerms terms = [] {
    sv104::VariableRateTerms t;
    t.rate_divisor = 200;
    t.block_instalments = 10;
    t.capacity = 200;
    t.title = "ローン返済・金利変動型（元利均等毎期返済）の計算";
    t.print_title = "◆ローン返済・金利変動型（元利均等毎期返済）の計算";
    t.term_unit = "（期）";
    t.start_caption = "適用開始回（期）";
    t.confirm_start = "・・適用開始回（期）数 は";
    t.confirm_start_unit = "回（期）から";
    t.results_term_unit = "（期）";
    t.results_starts = "    適用回（期）＝  当 初 ";
    // On paper the caption stands two columns further right than on the screen.
    t.results_interest = "                                         総利息金＝";
    t.printed_interest = "                                           総利息金＝";
    t.first_payment = "    当初の毎期返済金＝";
    // The blanks set the column positions and mix half-width with full-width spaces, so replacing
    // one kind with the other shifts the captions.
    t.five_year_header =
        "    返  済   時  期 　毎期返済額　 返済元金 累計　利  息  累  計　借入金 残 額";
    t.five_year_until = "回（期）まで";
    t.schedule_header = "返済回（期）   返済元金　 　返済利息     返済額計　 借入金残高 ";
    // Differs from the screen header in its blanks alone.
    t.schedule_print_header = "返済回（期） 返済元金　   　返済利息    返済額計　　借入金残高 ";
    return t;
  }();
  return terms;
}

}  // namespace sirvel::sv105
