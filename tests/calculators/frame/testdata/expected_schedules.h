#pragma once
// The schedules of testdata/annuity_schedules.txt, computed independently of the suite's code
// by make_annuity_schedules.py.
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace sirvel::tests {

struct ExpectedRow {
  double principal, interest, balance;
};

struct ExpectedLoan {
  double amount, rate;
  int periods;
  double payment, unrounded_interest_total, first_row_interest, first_row_payment;
  std::vector<ExpectedRow> rows;  // rows[k - 1] is row k (row 1 with its corrected principal)
};

// The schedules of `file` (its path in the source tree), written by a make_*_schedules.py.
inline std::vector<ExpectedLoan> LoadExpectedSchedules(
    const std::string& file = "tests/calculators/frame/testdata/annuity_schedules.txt") {
  std::ifstream in(std::string(SIRVEL_SOURCE_DIR) + "/" + file);
  std::vector<ExpectedLoan> loans;
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream s(line);
    if (line.rfind("loan ", 0) == 0) {
      std::string word;
      ExpectedLoan l;
      s >> word >> l.amount >> l.rate >> l.periods >> l.payment >> l.unrounded_interest_total >>
          l.first_row_interest >> l.first_row_payment;
      loans.push_back(l);
    } else {
      int k;
      ExpectedRow r;
      s >> k >> r.principal >> r.interest >> r.balance;
      loans.back().rows.push_back(r);
    }
  }
  return loans;
}

// The loan of `loans` with these terms.
inline const ExpectedLoan& FindLoan(const std::vector<ExpectedLoan>& loans, double amount,
                                    double rate, int periods) {
  for (const ExpectedLoan& l : loans) {
    if (l.amount == amount && l.rate == rate && l.periods == periods) return l;
  }
  throw std::runtime_error("no such loan in the test data");
}

inline const ExpectedLoan& FindExpectedSchedule(double amount, double rate, int periods) {
  static const std::vector<ExpectedLoan> loans = LoadExpectedSchedules();
  return FindLoan(loans, amount, rate, periods);
}

}  // namespace sirvel::tests
