#pragma once

// Upgrade price schedules. A line's own price table is written as the schedule rules it follows
// (a first price, then doubling, tripling or a fixed rise per level) and generated once; entry k
// is the price of reaching level k, entry 0 repeats entry 1 and is never read.

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "core/decimal.h"

namespace ss {

enum class PriceStep : uint8_t { Single, Doubling, Tripling, Adding };

// Levels first..last: `start` at `first`, then each level doubles, triples or adds `delta`.
// `printedLast` is the price the schedule names for `last` (the generator does not read it).
struct PriceSegment {
  int first;
  int last;
  PriceStep step;
  int64_t start;
  int64_t delta;
  std::string_view printedLast;
};

// The fifteen lines with an own Decimal table, in catalogue order.
enum class OwnPriceTable : uint8_t {
  Cooldown,
  Wire,
  Switches,
  Chips,
  Millberry,
  Nuggets,
  CopperCoin,
  SilverCoin,
  GoldCoin,
  CopperBar,
  SilverBar,
  GoldBar,
  CopperBarMaterial,
  SilverBarMaterial,
  WireFound,
  SwitchesFound,
  ChipsFound,
};
inline constexpr std::size_t kOwnPriceTableCount = 17;

// The schedule rules of one own table, in level order.
std::span<const PriceSegment> PriceSchedule(OwnPriceTable table);
// The generated table: last segment's `last` + 1 entries.
std::span<const Decimal> OwnPrices(OwnPriceTable table);
// Generates a table from schedule rules (entry 0 = entry 1).
std::vector<Decimal> BuildPriceTable(std::span<const PriceSegment> segments);
// Digits with optional "," grouping ("32,000,000,000,000,000,000") as a Decimal of scale 0.
Decimal ParsePrintedPrice(std::string_view printed);

// Shared float tables: tap (5 entries: 100, 100, 300, 900, 2700), cost lines (51: 10, 10, 15, …
// 200 from level 39 on) and time lines (31: 10, 10, 20, … 300).
std::span<const float> TapPrices();
std::span<const float> CostPrices();
std::span<const float> TimePrices();

}  // namespace ss
