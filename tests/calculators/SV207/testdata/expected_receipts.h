/*
 * Parses the expected figures from a text file and looks up one pension by its three inputs. Line
 * order carries the structure: a header line opens a pension, and each other line adds a year to
 * the latest one.
 */
#pragma once
// The pensions of testdata/receipt_schedules.txt, computed independently of the suite's code by
// make_receipt_schedules.py.
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace sirvel::tests {

struct ExpectedYear {
  double before, receipt, after;
};
struct ExpectedPension {
  double capital, rate;
  int years;
  double annuity, annual, total, ratio, residual, estimate;
  std::vector<ExpectedYear> rows;  // rows[k - 1] is year k
};

// A file that can't be opened gives an empty list, so the failure surfaces as the lookup's
// logic_error.
inline std::vector<ExpectedPension> LoadExpected() {
  std::ifstream in(std::string(SIRVEL_SOURCE_DIR) +
                   "/tests/calculators/SV207/testdata/receipt_schedules.txt");
  std::vector<ExpectedPension> pensions;
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream s(line);
    if (line.rfind("pension ", 0) == 0) {
      std::string tag;
      ExpectedPension p;
      s >> tag >> p.capital >> p.rate >> p.years >> p.annuity >> p.annual >> p.total >> p.ratio >>
          p.residual >> p.estimate;
      pensions.push_back(p);
    } else {
      int k;
      ExpectedYear y;
      s >> k >> y.before >> y.receipt >> y.after;
      // back() needs an element, so a header must precede the first year row.
      pensions.back().rows.push_back(y);
    }
  }
  return pensions;
}

// The pension of `capital` at `rate` for `years` in the file.
inline const ExpectedPension& FindExpectedPension(double capital, double rate, int years) {
  // Loaded on the first call and kept, so returned references stay valid.
  static const std::vector<ExpectedPension> pensions = LoadExpected();
  for (const ExpectedPension& p : pensions) {
    // Doubles are compared exactly: pass the rate as the file writes it, since 0.05 won't match 5.
    if (p.capital == capital && p.rate == rate && p.years == years) return p;
  }
  throw std::logic_error("no such pension in receipt_schedules.txt");
}

}  // namespace sirvel::tests
