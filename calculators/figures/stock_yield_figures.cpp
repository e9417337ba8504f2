#include "calculators/figures/stock_yield_figures.h"

#include <cmath>
#include <limits>

#include "platform/errors.h"
#include "platform/text/numbers.h"

namespace sirvel::sv210 {
namespace {

// A result kept in single precision: the double rounded to the nearest single; one beyond the
// single-precision range is an overflow.
float StoreSingle(double value) {
  if (!(std::fabs(value) <= std::numeric_limits<float>::max())) RaiseError(kErrOverflow);
  return static_cast<float>(value);
}

// Below this a commission is raised to it.
constexpr double kMinimumCommission = 2500;

// The raw commission of the trade amount: the first bracket whose upper bound the amount does
// not pass, each rate a single-precision constant. The table ends at 100,000,000 yen; a larger
// amount is charged at the rate of its last bracket, which joins its neighbour without a step
// like every other bound.
double RawCommission(double x) {
  if (x <= 1000000) return x * Single(0.0115);
  if (x <= 5000000) return x * Single(0.009) + 2500;
  if (x <= 10000000) return x * Single(0.007) + 12500;
  if (x <= 30000000) return x * Single(0.00575) + 25000;
  if (x <= 50000000) return x * Single(0.00375) + 85000;
  return x * Single(0.00225) + 160000;
}

}  // namespace

TradeCommission CommissionOf(double trade_amount) {
  TradeCommission c;
  c.raw = StoreSingle(RawCommission(trade_amount));
  double commission = FpTruncDouble(c.raw);
  if (commission < kMinimumCommission) commission = kMinimumCommission;
  c.commission = StoreSingle(commission);
  // A single-precision commission times the single-precision 3 % is a single-precision
  // product: 2,500 yen of commission carry 75 yen of tax, not 74.
  c.consumption_tax = StoreSingle(FpTruncSingle(c.commission * Single(0.03)));
  return c;
}

void BrokerCommission(StockYieldResults& r) {
  const TradeCommission c = CommissionOf(r.purchase_amount);
  r.raw_buy_commission = c.raw;
  r.buy_commission = c.commission;
  r.buy_consumption_tax = c.consumption_tax;
}

void SaleCostsAndTax(StockYieldResults& r) {
  const TradeCommission c = CommissionOf(r.sale_amount);
  r.raw_sell_commission = c.raw;
  r.sell_commission = c.commission;
  r.trade_gain = r.sale_amount - r.purchase_amount;
  r.sell_consumption_tax = c.consumption_tax;
  // Both taxes in double precision, with the rates as single-precision constants: a sale of a
  // multiple of 100 yen withholds one yen less than one percent of it.
  r.transaction_tax = StoreSingle(FpTruncDouble(r.sale_amount * Single(0.003)));
  r.withholding_tax = StoreSingle(FpTruncDouble(r.sale_amount * Single(0.01)));
  r.net_profit = r.trade_gain - r.buy_commission - r.sell_commission - r.buy_consumption_tax -
                 r.sell_consumption_tax - r.transaction_tax - r.withholding_tax;
  r.initial_outlay = (r.buy_commission + r.purchase_amount) + r.buy_consumption_tax;
  r.annual_yield = AnnualYield(r.holding_days, r.net_profit, r.initial_outlay);
}

float AnnualYield(float holding_days, double net_profit, double initial_outlay) {
  if (holding_days == 0) RaiseError(kErrDivisionByZero);
  return StoreSingle(((365.0 / holding_days) * net_profit * 100) / initial_outlay);
}

}  // namespace sirvel::sv210
