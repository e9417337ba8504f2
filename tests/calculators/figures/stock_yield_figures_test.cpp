// Commissions, taxes and the yield against values computed independently with python3: the
// same order of operations in doubles, the single-precision constants and stores as
// struct.pack('f') gives them, math.trunc for the whole parts.
#include "calculators/figures/stock_yield_figures.h"

#include <gtest/gtest.h>

#include "platform/errors.h"

namespace sirvel::sv210 {
namespace {

TEST(StockYieldFigures, CommissionByBracket) {
  struct Case {
    double amount;
    float raw;
    float commission, tax;
  };
  const Case cases[] = {
      {200000, 2300, 2500, 75},  // raised to the minimum; 3 % of it is 75, not 74
      {217391, 2499.99658203125f, 2500, 75},
      {217392, 2500.008056640625f, 2500, 75},
      // At each bound the lower bracket; just above it the next one, joining without a step.
      {1000000, 11500, 11500, 345},
      {1000001, 11500.0087890625f, 11500, 345},
      // 20,499.9992 kept in single precision is 20,500.
      {2000000, 20500, 20500, 615},
      // 29,499.9988 is kept as 29,499.998, whose whole part is 29,499.
      {3000000, 29499.998046875f, 29499, 884},
      {5000000, 47500, 47500, 1425},
      {5000001, 47500.0078125f, 47500, 1425},
      {7654321, 66080.25f, 66080, 1982},
      {10000000, 82500, 82500, 2475},
      {30000000, 197500, 197500, 5925},
      {45678901, 256295.875f, 256295, 7688},
      {50000000, 272500, 272500, 8175},
      {87654321, 357222.21875f, 357222, 10716},
      {100000000, 385000, 385000, 11550},
      // Above the table the last bracket's rate goes on.
      {123456789, 437777.75f, 437777, 13133},
      {999998000001, 2250155520.0f, 2250155520.0f, 67504664},
      {0, 0, 2500, 75},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.amount << " yen");
    const TradeCommission t = CommissionOf(c.amount);
    EXPECT_EQ(t.raw, c.raw);
    EXPECT_EQ(t.commission, c.commission);
    EXPECT_EQ(t.consumption_tax, c.tax);
  }
}

struct TradeCase {
  double purchase, sale;
  float holding_days;
  float buy_commission, buy_tax, sell_commission, sell_tax;
  double gain;
  float transaction_tax, withholding_tax;
  double net_profit, outlay;
  float yield;
};

StockYieldResults Compute(const TradeCase& c) {
  StockYieldResults r;
  r.holding_days = c.holding_days;
  r.purchase_amount = c.purchase;
  r.sale_amount = c.sale;
  BrokerCommission(r);
  SaleCostsAndTax(r);
  return r;
}

TEST(StockYieldFigures, WholeTradesMatchTheIndependentTable) {
  const TradeCase cases[] = {
      {123400, 150000, 364, 2500, 75, 2500, 75, 26600, 450, 1499, 19501, 125975, 15.5225830078125f},
      // A loss: the sale's commission 13,300, its taxes 3,600 and 11,999.
      {2000000, 1200000, 30, 20500, 615, 13300, 399, -800000, 3600, 11999, -850413, 2021115,
       -511.92987060546875f},
      {1000000, 1234567, 365, 11500, 345, 13611, 408, 234567, 3703, 12345, 192655, 1011845,
       19.03997230529785f},
      {50000000, 100000000, 1, 272500, 8175, 385000, 11550, 50000000, 300000, 999999, 48022776,
       50280675, 34860.93359375f},
      // Shares bought for nothing: the outlay is the commission and its tax.
      {0, 500000, 10, 2500, 75, 5750, 172, 500000, 1500, 4999, 485004, 2575, 687481.375f},
      {3000000, 2000000, 730, 29499, 884, 20500, 615, -1000000, 6000, 19999, -1077497, 3030383,
       -17.778230667114258f},
      // The largest trade the fields allow: the taxes kept in single precision.
      {999998000001, 999998000001, 400, 2250155520.0f, 67504664, 2250155520.0f, 67504664, 0,
       2999994112.0f, 9999979520.0f, -17635294000, 1002315660185, -1.605502724647522f},
  };
  for (const TradeCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.purchase << " -> " << c.sale);
    const StockYieldResults r = Compute(c);
    EXPECT_EQ(r.buy_commission, c.buy_commission);
    EXPECT_EQ(r.buy_consumption_tax, c.buy_tax);
    EXPECT_EQ(r.sell_commission, c.sell_commission);
    EXPECT_EQ(r.sell_consumption_tax, c.sell_tax);
    EXPECT_EQ(r.trade_gain, c.gain);
    EXPECT_EQ(r.transaction_tax, c.transaction_tax);
    EXPECT_EQ(r.withholding_tax, c.withholding_tax);
    EXPECT_EQ(r.net_profit, c.net_profit);
    EXPECT_EQ(r.initial_outlay, c.outlay);
    EXPECT_EQ(r.annual_yield, c.yield);
  }
}

TEST(StockYieldFigures, WithholdingOnRoundSales) {
  // The single-precision 1 % lies below 0.01: a multiple of 100 yen withholds a yen less.
  const struct {
    double sale;
    float tax;
  } cases[] = {{1000000, 9999}, {1200000, 11999}, {1234567, 12345}, {1000001, 10000}, {99, 0}};
  for (const auto& c : cases) {
    StockYieldResults r;
    r.holding_days = 1;
    r.sale_amount = c.sale;
    BrokerCommission(r);
    SaleCostsAndTax(r);
    EXPECT_EQ(r.withholding_tax, c.tax) << c.sale;
  }
}

TEST(StockYieldFigures, AnnualYieldScalesTheProfitToAYear) {
  EXPECT_EQ(AnnualYield(365, 100000, 1000000), 10);
  // (365 / 730) x 100,000 x 100 / 1,000,000; (365 / 7) x 12,345 x 100 / 987,654, kept single.
  EXPECT_EQ(AnnualYield(730, 100000, 1000000), 5);
  EXPECT_EQ(AnnualYield(7, 12345, 987654), 65.17501068115234f);
  EXPECT_EQ(AnnualYield(3, -1000, 2575), -4724.9189453125f);
}

TEST(StockYieldFigures, NoDayHeldFailsOnlyTheYield) {
  StockYieldResults r;
  r.annual_yield = 12.5f;  // from an earlier calculation
  r.holding_days = 0;
  r.purchase_amount = 217392;
  r.sale_amount = 217391;
  BrokerCommission(r);
  try {
    SaleCostsAndTax(r);
    FAIL() << "no error";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.number(), kErrDivisionByZero);
  }
  EXPECT_EQ(r.annual_yield, 12.5f);
  EXPECT_EQ(r.trade_gain, -1);
  EXPECT_EQ(r.transaction_tax, 652);
  EXPECT_EQ(r.withholding_tax, 2173);
  EXPECT_EQ(r.net_profit, -7976);
  EXPECT_EQ(r.initial_outlay, 219967);
}

}  // namespace
}  // namespace sirvel::sv210
