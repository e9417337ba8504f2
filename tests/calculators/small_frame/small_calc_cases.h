#pragma once
// Table-driven checks of a small calculator's results screen: inputs typed into the fields,
// and rows the results screen must show (written out from the layout by hand, the figures
// computed independently with python3).
#include <map>
#include <string>
#include <vector>

#include "tests/calculators/small_frame/small_run.h"

namespace sirvel::tests {

struct ResultCase {
  std::vector<std::string> inputs;  // the fields' texts, in their order
  std::map<int, std::string> rows;  // result rows by number
};

// Types amount, rate and period (the one-amount calculators).
inline std::string TypeAmountRatePeriod(const std::vector<std::string>& in) {
  return Field(in[0], 10) + Field(in[1], 6) + Field(in[2], 3);
}

// Types two amounts and a rate (the target or the principal, then the instalment or the
// receipt).
inline std::string TypeTwoAmountsAndRate(const std::vector<std::string>& in) {
  return Field(in[0], 10) + Field(in[1], 10) + Field(in[2], 6);
}

// Runs every case in one session, each confirmed with RET and left with RET (a new
// calculation), and checks the rows of each results screen.
inline void CheckResultCases(
    SmallRun& run, const std::string& program, const std::vector<ResultCase>& cases,
    std::string (*type)(const std::vector<std::string>&) = &TypeAmountRatePeriod) {
  std::string script;
  for (size_t i = 0; i < cases.size(); ++i) {
    script += type(cases[i].inputs) + "key RET\ndump case" + std::to_string(i) + "\nkey RET\n";
  }
  HeadlessResult r = run.Run(program, script);
  for (size_t i = 0; i < cases.size(); ++i) {
    const std::string dump = "case" + std::to_string(i);
    const std::string& screen = r.dumps.at(dump);
    for (const auto& [row, text] : cases[i].rows) {
      char tag[8];
      std::snprintf(tag, sizeof tag, "\n%02d|", row);
      const size_t at = screen.find(tag);
      ASSERT_NE(at, std::string::npos);
      std::string shown = screen.substr(at + 4, screen.find('\n', at + 4) - at - 4);
      shown.erase(shown.find_last_not_of(' ') + 1);
      EXPECT_EQ(shown, text) << dump << " row " << row;
    }
  }
}

}  // namespace sirvel::tests
