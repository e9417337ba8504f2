#pragma once
// What makes one variable-rate calculator what it is: the length of its instalment period,
// the instalments between two recomputations of the payment, the capacity of its schedule,
// and the texts that name its periods. The monthly calculator's are given in SV104/program.cpp;
// the half-yearly one's in half_yearly_variable_rate_terms.cpp.
namespace sirvel::sv104 {

struct VariableRateTerms {
  // The annual rate in percent divided by this is the rate of one instalment period.
  double rate_divisor = 1200;
  // Instalments of one PaymentResetBlock: the payment is recomputed at the first of each.
  int block_instalments = 60;
  // The longest term, and the rows of the ScheduleArrays (indices 0 to capacity).
  int capacity = 360;

  // Texts, UTF-8.
  const char* title = "";                  // title bar
  const char* print_title = "";            // first line of every printout
  const char* term_unit = "";              // input screen and confirmation box, behind the term
  const char* start_caption = "";          // input screen, the start fields of periods 2 to 5
  const char* confirm_start = "";          // confirmation box, before a period's start
  const char* confirm_start_unit = "";     // confirmation box, behind a period's start
  const char* results_term_unit = "";      // results, behind the term
  const char* results_starts = "";         // results, the caption of the start instalments
  const char* results_interest = "";       // results screen, the fixed-rate interest caption
  const char* printed_interest = "";       // the same caption as printed
  const char* first_payment = "";          // results, the caption of the initial payment
  const char* five_year_header = "";       // five-year table, column header
  const char* five_year_until = "";        // five-year table, behind each block's last instalment
  const char* schedule_header = "";        // schedule view, column header
  const char* schedule_print_header = "";  // schedule printout, column header
};

}  // namespace sirvel::sv104
