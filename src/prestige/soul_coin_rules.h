#pragma once

// The rules of buying soul coins, free of any element: the price tier of a total and the bulk
// amount a stock of bars pays for.

namespace ss {

struct SoulCoinPrices {
  int copper;
  int silver;
  int gold;
};

// The bar prices of one coin when `total` coins (inactive and active) are owned: 10/5/1 below
// 100, 20/10/3 below 1000, 300/200/10 from 1000 on (also for a total that is not a number).
SoulCoinPrices SoulCoinPricesFor(double total);

// The smallest of the three bars-per-price quotients; not a number when any quotient is not one.
double BarsPayFor(double copperBars, double silverBars, double goldBars, SoulCoinPrices prices);

// The bulk amount from the bars' quotient: at most up to the next tier (100 or 1000 coins), rounded
// down; 0 when that is not a positive number, so a damaged stock never buys coins backwards.
double BulkAmount(double barsPayFor, double total);

}  // namespace ss
