#pragma once
// The capital to deposit now so that a fixed amount can be received at the end of every year
// for a number of years, the capital earning interest compounded yearly.
namespace sirvel::sv208 {

// The principal before its whole part is taken: receipt x ((1 + i)^n - 1) / ((1 + i)^n x rate)
// x 100 with i = rate / 100; at rate 0 simply receipt x years. Receipt in yen, rate in
// percent a year, years whole.
double PrincipalBeforeTruncation(double receipt, double rate, double years);

// The total of the receipts over the principal; raises division by zero for a principal of 0.
double ReceiptRatio(double total, double principal);

}  // namespace sirvel::sv208
