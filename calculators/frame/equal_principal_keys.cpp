#include "calculators/frame/equal_principal_keys.h"

#include "calculators/frame/key_legend.h"

namespace sirvel::frame {

namespace {

// The cannot-repay code is no code of these calculators' table.
LegendCode InTable(LegendCode code) {
  return code == LegendCode::kSS ? LegendCode::kNone : code;
}

}  // namespace

void DrawEqualPrincipalKeyLegend(Runtime& rt, kit::Graph& graph,
                                 const std::array<Text, config::kExtProgramCount>& labels,
                                 LegendCode code) {
  DrawKeyLegend(rt, graph, labels, InTable(code));
}

Text ReadEqualPrincipalInputKey(LargeKeyReaders& readers, LegendCode code) {
  return readers.ReadInputKey(InTable(code));
}

}  // namespace sirvel::frame
