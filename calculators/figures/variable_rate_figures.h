#pragma once
// The figures of a variable-rate loan repaid in equal instalments: the same loan at the
// initial rate throughout, the variable-rate schedule whose payment is recomputed at the first
// instalment of every block, and the values that compare the two.
#include <array>
#include <vector>

#include "calculators/figures/schedule_arrays.h"
#include "calculators/figures/variable_rate_terms.h"

namespace sirvel::sv104 {

// What the input leaves for the calculation. A period not entered holds rate 0 and start 0.
struct VariableRateInput {
  double amount = 0;               // L, whole yen
  double term = 0;                 // N instalments
  std::array<double, 5> rates{};   // R1 to R5, percent a year
  std::array<double, 5> starts{};  // starts[k - 1] is Mk, the first instalment of period k
                                   // (k = 2 to 5); starts[0] stays 0
};

// How the last block's payment relates to the changes of rate (ResetCaseCode): "A" every
// change takes effect at or before the last block's first instalment, "B" every change after
// it, "C" the first before and a later one after, "K" no change; kNone for the rest.
enum class ResetCase { kNone, kK, kA, kB, kC };

// VariableRateResults and the counts that the five-year table reads.
struct VariableRateResults {
  double fixed_total_interest = 0;   // FI
  double fixed_total_repayment = 0;  // FT
  double term_repayment = 0;         // VT
  double term_interest = 0;          // VI
  double unpaid_balance = 0;         // U
  double total_repayment = 0;        // VT + U
  double repayment_to_loan = 0;      // pL, percent
  double repayment_difference = 0;   // dT
  double repayment_ratio = 0;        // pT, percent
  double interest_difference = 0;    // dI
  double interest_ratio = 0;         // pI, percent
  bool fixed_case = false;           // FixedCaseFlag "A"
  ResetCase reset_case = ResetCase::kNone;
  int block_count = 0;             // NB
  int full_block_count = 0;        // NQ
  int last_block_instalments = 0;  // NR
};

// The estimated total that the input refuses above ResultLimit: n payments of the annuity at
// the annual rate r, or the amount itself at rate 0.
double OverflowEstimate(const VariableRateTerms& terms, double amount, double rate, double n);

// Computes the loan: fills rows 1 to N of `schedule` (and B(0)) and entries 1 to NB of
// `block_payment` (BlockPayment, as long as the schedule's rows) in the variable-rate case.
VariableRateResults ComputeVariableRateLoan(const VariableRateTerms& terms,
                                            const VariableRateInput& in, ScheduleArrays& schedule,
                                            std::vector<double>& block_payment);

}  // namespace sirvel::sv104
