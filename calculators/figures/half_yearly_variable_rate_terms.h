#pragma once
// What makes SV105 the half-yearly variable-rate calculator: rates divided by 200, the payment
// recomputed every 10 instalments (five years), at most 200 instalments, and the half-yearly
// texts.
#include "calculators/figures/variable_rate_terms.h"

namespace sirvel::sv105 {

const sv104::VariableRateTerms& HalfYearlyTerms();

}  // namespace sirvel::sv105
