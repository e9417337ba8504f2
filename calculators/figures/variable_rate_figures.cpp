#include "calculators/figures/variable_rate_figures.h"

#include <cstdint>
#include <stdexcept>

#include "platform/text/numbers.h"

namespace sirvel::sv104 {

namespace {

// The whole part, toward zero; a negative fraction gives 0, not a negative zero that a
// picture would show with its sign.
double WholePart(double v) {
  return FpTruncDouble(v) + 0.0;
}

bool FixedCase(const std::array<double, 5>& r) {
  const double r1 = r[0], r2 = r[1], r3 = r[2], r4 = r[3], r5 = r[4];
  return (r2 == 0 && r3 == 0 && r4 == 0 && r5 == 0) ||
         (r2 == r1 && r3 == 0 && r4 == 0 && r5 == 0) ||
         (r2 == r1 && r3 == r2 && r4 == 0 && r5 == 0) ||
         (r2 == r1 && r3 == r2 && r4 == r3 && r5 == 0) ||
         (r2 == r1 && r3 == r2 && r4 == r3 && r5 == r4);
}

ResetCase CaseOf(const VariableRateTerms& t, const VariableRateInput& in) {
  const double m2 = in.starts[1], m3 = in.starts[2], m4 = in.starts[3], m5 = in.starts[4];
  const int q = FpToInt(in.term - 1) / t.block_instalments;
  const double s = t.block_instalments * q + 1;  // the last block's first instalment
  const bool later_in_use = m3 > 0 || m4 > 0 || m5 > 0;
  if (m2 == 0) return ResetCase::kK;
  if (q == 0) {
    if (later_in_use) return ResetCase::kB;
    if (m2 == s) return ResetCase::kA;
    if (m2 > s) return ResetCase::kB;
    return ResetCase::kNone;
  }
  ResetCase c = ResetCase::kNone;
  if (m3 == 0 && m4 == 0 && m5 == 0) {
    if (m2 <= s) c = ResetCase::kA;
  } else if (m4 == 0 && m5 == 0) {
    if (m2 < s && m3 <= s) c = ResetCase::kA;
  } else if (m5 == 0) {
    if (m2 < s && m3 < s && m4 <= s) c = ResetCase::kA;
  } else if (m2 < s && m3 < s && m4 < s && m5 <= s) {
    c = ResetCase::kA;
  }
  if (m2 > s) {
    c = ResetCase::kB;
  } else if (m2 < s && (m3 > s || m4 > s || m5 > s)) {
    c = ResetCase::kC;
  }
  return c;
}

}  // namespace

double OverflowEstimate(const VariableRateTerms& t, double amount, double rate, double n) {
  if (rate == 0) return amount;
  const double d = t.rate_divisor;
  return Finite(amount / ((1 - FpPower(1 + rate / d, -n)) * d) * rate * n);
}

VariableRateResults ComputeVariableRateLoan(const VariableRateTerms& t, const VariableRateInput& in,
                                            ScheduleArrays& s, std::vector<double>& block_payment) {
  const double l = in.amount;
  const double nd = in.term;
  const int n = FpToInt(nd);
  const double d = t.rate_divisor;
  const int block = t.block_instalments;
  if (n < 1 || n > s.capacity() || static_cast<int>(block_payment.size()) <= n) {
    throw std::out_of_range("term beyond the schedule's capacity");
  }
  std::vector<double>& p = s.principal;
  std::vector<double>& ip = s.interest;
  std::vector<double>& y = s.payment;
  std::vector<double>& b = s.balance;
  VariableRateResults res;

  res.fixed_case = FixedCase(in.rates);
  res.full_block_count = n / block;
  res.last_block_instalments = n % block;
  res.block_count = static_cast<int>(WholePart(nd / block + Single(0.99)));

  // The loan at the initial rate throughout, repaid like the equal-instalment calculator.
  const double r1 = in.rates[0];
  const double fp =
      r1 == 0 ? Finite(l / nd) : Finite(l / ((1 - FpPower(r1 / d + 1, -nd)) * d) * r1);
  // At rate 0 the fixed-rate loan charges no interest; fp × n − l would leave a rounding
  // residue of about 1e-10 there, and the interest ratio divided by it.
  double fi = r1 == 0 ? 0 : Finite(fp * nd - l);
  if (fi < 0) fi = 0;
  const double ft = Finite(fi + l);
  const double fpw = WholePart(fp);
  b[0] = l;
  for (int i = 1; i <= n; ++i) {
    p[i] = WholePart(Finite(fpw - b[i - 1] * r1 / d));
    ip[i] = Finite(fpw - p[i]);
    b[i] = Finite(b[i - 1] - p[i]);
  }
  double principal_sum = 0, interest_sum = 0;
  for (int i = 1; i <= n; ++i) {
    principal_sum = Finite(principal_sum + p[i]);
    interest_sum = Finite(interest_sum + ip[i]);
    s.number[i] = i;
  }
  p[1] = Finite(p[1] + Finite(l - principal_sum));
  ip[1] = Finite(ip[1] + Finite(fi - interest_sum));
  for (int i = 1; i <= n; ++i) {
    y[i] = Finite(p[i] + ip[i]);
    b[i] = Finite(b[i - 1] - p[i]);
  }
  res.fixed_total_interest = fi;
  res.fixed_total_repayment = ft;

  if (res.fixed_case) {
    res.term_repayment = ft;
    res.total_repayment = ft;
    res.term_interest = fi;
    res.repayment_to_loan = Finite(ft * 100 / l);
    res.unpaid_balance = 0;
    res.repayment_difference = 0;
    res.interest_difference = 0;
  } else {
    // The rate of each instalment and the instalments left from it.
    std::vector<double> instalment_rate(n + 1);
    std::vector<int16_t> remaining(n + 1);
    double rate = r1;
    for (int m = 1; m <= n; ++m) {
      for (int k = 2; k <= 5; ++k) {
        if (m == in.starts[k - 1]) {
          rate = in.rates[k - 1];
          break;
        }
      }
      instalment_rate[m] = rate;
      remaining[m] = FpToInt(nd - (m - 1));
    }

    // Each block pays one whole-yen payment, computed at its first instalment on the balance
    // then outstanding over the instalments then left.
    b[0] = l;
    int m = 0;
    for (int j = 1; j <= res.block_count && m < n; ++j) {
      const int a = block * j - block + 1;
      const double ra = instalment_rate[a];
      const double left = remaining[a];
      const double balance = b[block * j - block];
      double bp = ra == 0 ? Finite(balance / left)
                          : Finite(ra * balance / ((1 - FpPower(ra / d + 1, -left)) * d));
      bp = WholePart(bp);
      block_payment[j] = bp;
      for (int step = 0; step < block && m < n; ++step) {
        ++m;
        ip[m] = Finite(instalment_rate[m] * b[m - 1] / d);
        p[m] = WholePart(Finite(bp - ip[m]));
        if (p[m] < 0) p[m] = 0;
        ip[m] = Finite(bp - p[m]);
        b[m] = Finite(b[m - 1] - p[m]);
        y[m] = Finite(p[m] + ip[m]);
      }
    }

    double vt = 0;
    for (int j = 1; j <= res.full_block_count; ++j) vt = Finite(vt + block_payment[j] * block);
    vt = Finite(vt + block_payment[res.full_block_count + 1] * res.last_block_instalments);
    double vi = Finite(vt - l);

    if (vi < 0) {
      // Whole-yen payments that add up to less than the amount: the schedule becomes one
      // repayment of the whole amount, without interest.
      for (int i = 1; i <= n; ++i) {
        p[i] = ip[i] = y[i] = b[i] = 0;
        block_payment[i] = 0;
      }
      p[1] = l;
      y[1] = l;
      vt = l;
      vi = 0;
    } else {
      res.reset_case = CaseOf(t, in);
      if (res.reset_case == ResetCase::kA) {
        // The last block's payment was computed at the final rate: what is left after the
        // last instalment is only what cutting to whole yen left over, and instalment 1 pays it.
        const double u0 = b[n];
        p[1] = Finite(p[1] + u0);
        y[1] = Finite(p[1] + ip[1]);
        for (int i = 1; i <= n; ++i) b[i] = Finite(b[i] - u0);
      } else if (res.reset_case == ResetCase::kB) {
        // Every payment was computed at the initial rate: the term repays what the fixed-rate
        // loan repays, and the changed rates show in the unpaid balance.
        const double diff = Finite(vt - ft);
        vt = Finite(vt - diff);
        p[1] = Finite(p[1] - diff);
        y[1] = Finite(p[1] + ip[1]);
        vi = 0;
        for (int i = 1; i <= n; ++i) vi = Finite(vi + ip[i]);
        for (int i = 1; i <= n; ++i) b[i] = Finite(b[i] + diff);
      }
    }

    res.term_repayment = vt;
    res.term_interest = vi;
    res.interest_ratio = fi == 0 ? 100 : Finite(vi * 100 / fi);
    res.interest_difference = Finite(vi - fi);
    res.unpaid_balance = b[n];
    res.total_repayment = Finite(vt + res.unpaid_balance);
    res.repayment_difference = Finite(res.total_repayment - ft);
    res.repayment_ratio = Finite(res.total_repayment * 100 / ft);
    res.repayment_to_loan = Finite(res.total_repayment * 100 / l);
  }
  if (res.repayment_difference == 0) res.repayment_ratio = 100;
  if (res.interest_difference == 0) res.interest_ratio = 100;
  return res;
}

}  // namespace sirvel::sv104
