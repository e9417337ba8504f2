#pragma once
// The loans of testdata/half_yearly_loans.txt, computed independently of the suite's code by
// make_half_yearly_loans.py.
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace sirvel::sv105::tests {

struct ExpectedInstalment {
  double principal, interest, payment, balance;
};

struct ExpectedLoan {
  std::string name;
  double amount = 0;
  int term = 0;
  double rates[5] = {};
  double starts[4] = {};  // M2 to M5
  double ft = 0, fi = 0, vt = 0, vi = 0, u = 0, total = 0, dt = 0, pt = 0, di = 0, pi = 0, pl = 0;
  bool fixed = false;
  std::string reset_case;  // K, A, B, C, - (none) or S (replaced by one repayment)
  int nb = 0, nq = 0, nr = 0;
  std::vector<double> blocks;            // blocks[j - 1] is BlockPayment(j)
  std::vector<ExpectedInstalment> rows;  // rows[i - 1] is instalment i
};

inline std::vector<ExpectedLoan> LoadExpectedLoans() {
  std::ifstream in(std::string(SIRVEL_SOURCE_DIR) +
                   "/tests/calculators/SV105/testdata/half_yearly_loans.txt");
  std::vector<ExpectedLoan> loans;
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream s(line);
    std::string word;
    s >> word;
    if (word == "loan") {
      ExpectedLoan l;
      s >> l.name >> l.amount >> l.term;
      for (double& r : l.rates) s >> r;
      for (double& m : l.starts) s >> m;
      loans.push_back(l);
    } else if (word == "totals") {
      ExpectedLoan& l = loans.back();
      int fixed = 0;
      s >> l.ft >> l.fi >> l.vt >> l.vi >> l.u >> l.total >> l.dt >> l.pt >> l.di >> l.pi >> l.pl >>
          fixed >> l.reset_case >> l.nb >> l.nq >> l.nr;
      l.fixed = fixed != 0;
    } else if (word == "blocks") {
      double b;
      while (s >> b) loans.back().blocks.push_back(b);
    } else {
      ExpectedInstalment r;
      s >> r.principal >> r.interest >> r.payment >> r.balance;
      loans.back().rows.push_back(r);
    }
  }
  return loans;
}

}  // namespace sirvel::sv105::tests
