// SV105: loans at a variable rate repaid in equal half-yearly instalments: up to five rate
// periods over at most 200 instalments, the payment recomputed every 10 instalments, the
// comparison with the fixed-rate loan, the five-year table and the per-instalment schedule.
// It is the variable-rate calculator of calculators/variable_rate, as SV104 is, whose second
// module serves it unchanged.
#include <memory>

#include "calculators/SV105/half_yearly_variable_rate_program.h"

namespace sirvel {

std::unique_ptr<Program> MakeSV105(Runtime& rt) {
  return std::make_unique<sv105::HalfYearlyVariableRateProgram>(rt);
}

}  // namespace sirvel
