#pragma once

// The rules of the bonus offer, apart from the elements that show it: which code is drawn for a
// net worth, the base value of the offer, and the amount an offer credits.

#include <array>
#include <cstdint>

#include "core/item_kind.h"
#include "core/platform.h"

namespace ss {

// What an offer code credits: a stock of Inventory, the cash balance or the inactive soul coins.
enum class BonusTarget : uint8_t { Stock, Cash, SoulCoins };

struct BonusCode {
  int code;
  BonusTarget target;
  ItemKind kind;  // the stock credited when target is Stock
  // The factor, numerator / denominator, so that "a fifth" is a division and not a rounded 0.2.
  double numerator;
  double denominator;
  // Codes 11 to 14: the factor is 1 while the net worth is 1e11 or more.
  bool wholeFromTopNetWorth;
};

// The twelve codes in code order; codes 8 and 9 do not exist.
inline constexpr std::array<BonusCode, 12> kBonusCodes{{
    {1, BonusTarget::Stock, ItemKind::ElectricalWires, 1, 1, false},
    {2, BonusTarget::Stock, ItemKind::Switches, 1, 2, false},
    {3, BonusTarget::Stock, ItemKind::ComputerChips, 1, 5, false},
    {4, BonusTarget::Stock, ItemKind::MillberryCopper, 4, 1, false},
    {5, BonusTarget::Stock, ItemKind::SilverNuggets, 1, 1, false},
    {6, BonusTarget::Stock, ItemKind::GoldPowder, 1, 4, false},
    {7, BonusTarget::Cash, ItemKind::ElectricalWires, 4, 1, false},
    {10, BonusTarget::Stock, ItemKind::GoldCoins, 1, 300, false},
    {11, BonusTarget::Stock, ItemKind::CopperBars, 1, 15, true},
    {12, BonusTarget::Stock, ItemKind::SilverBars, 1, 200, true},
    {13, BonusTarget::Stock, ItemKind::GoldBars, 1, 3000, true},
    {14, BonusTarget::SoulCoins, ItemKind::ElectricalWires, 1, 250000, true},
}};

const BonusCode* FindBonusCode(int code);

// The code that credits the stock of `kind`, or 0 when no offer credits it.
constexpr int CodeCrediting(ItemKind kind) {
  for (const BonusCode& c : kBonusCodes) {
    if (c.target == BonusTarget::Stock && c.kind == kind) {
      return c.code;
    }
  }
  return 0;
}

// The code that credits the inactive soul coins.
inline constexpr int kSoulCoinBonusCode = [] {
  for (const BonusCode& c : kBonusCodes) {
    if (c.target == BonusTarget::SoulCoins) {
      return c.code;
    }
  }
  return 0;
}();

// Draws a code for the net worth: 1..7 below 1e6; 3, 6, 10 or 13 from 1e6 to 1e9 (both included);
// 12, 11, 13 or 14 (twice as likely) above. Takes one draw from `random`.
int DrawBonusCode(double networth, RandomSource& random);

// The base value of an offer of `code` at this net worth, by band; below 1e11 rounded to single
// precision, from 1e11 on by code. A net worth that is not a finite number sizes no offer: the
// result is then not a number.
double BonusBaseValue(double networth, int code, double totalSoulCoins);

// Base value times the code's factor, rounded down; the factor of codes 11 to 14 follows the net
// worth given. Not a number for an unknown code, or when that net worth is not a finite number.
double BonusAmount(int code, double baseValue, double networth);

// Only a finite amount of 0 or more can be credited.
bool IsCreditable(double amount);

}  // namespace ss
