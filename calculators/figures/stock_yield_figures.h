#pragma once
// What a stock trade costs and earns: the broker's commission by the bracket of the trade
// amount and its consumption tax on both trades, the transaction tax and the capital-gains tax
// withheld at source on the sale, the net profit, the money first laid out, and the net profit
// as a yearly percentage of that outlay.
//
// Several results are kept in single precision, as they always have been, and their rounding
// shows in whole yen: a raw commission of 20,499.9992 is kept as 20,500.
namespace sirvel::sv210 {

struct StockYieldResults {
  float holding_days = 0;
  double purchase_amount = 0;  // unit price x share count, whole yen
  double sale_amount = 0;
  float raw_buy_commission = 0;  // the bracket's formula before the whole part is taken
  float raw_sell_commission = 0;
  float buy_commission = 0;  // whole yen, at least 2,500
  float sell_commission = 0;
  float buy_consumption_tax = 0;
  float sell_consumption_tax = 0;
  double trade_gain = 0;  // negative for a loss
  float transaction_tax = 0;
  float withholding_tax = 0;
  double net_profit = 0;
  double initial_outlay = 0;
  float annual_yield = 0;  // percent a year
};

// The commission of one trade and its consumption tax.
struct TradeCommission {
  float raw = 0;
  float commission = 0;
  float consumption_tax = 0;
};
TradeCommission CommissionOf(double trade_amount);

// The net profit as a percentage of the outlay a year: ((365 / days) x profit x 100) / outlay,
// in this order. Raises error 11 for shares held no day at all.
float AnnualYield(float holding_days, double net_profit, double initial_outlay);

// The purchase's commission and its tax, from the purchase amount.
void BrokerCommission(StockYieldResults& r);

// The sale's commission and tax, the gain, the two taxes on the sale, the net profit, the
// outlay and, last, the annual yield. Shares held no day at all leave nothing to divide by:
// error 11 is raised at that last step, the yield keeps its earlier value and every other
// result stands computed.
void SaleCostsAndTax(StockYieldResults& r);

}  // namespace sirvel::sv210
