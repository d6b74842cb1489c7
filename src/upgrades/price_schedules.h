/*
 * Holds upgrade prices as compile-time data in two forms. The PriceSegment arrays are compact
 * rules that BuildPriceTable expands at run time into Decimals, while the small shared tables are
 * worked out in full by the compiler as floats. Within each schedule the segments start at level
 * 1, rise and leave no gap; a skipped level would keep a default Decimal as its price. The last
 * level of a schedule has to agree with the top level of the catalogue row that names it.
 */
#pragma once

// Upgrade price schedules. A line's own price table is written as the schedule rules it follows
// (a first price, then doubling, tripling or a fixed rise per level) and generated once; entry k
// is the price of reaching level k, entry 0 repeats entry 1 and is never read. A line's row in the
// catalogue names its schedule or one of the shared float tables below.

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "core/decimal.h"

namespace ss {

// A step acts from the second level of a segment on, as the first level takes `start` unchanged.
// Single does nothing between levels, so a Single segment over several levels would repeat one
// price.
enum class PriceStep : uint8_t { Single, Doubling, Tripling, Adding };

// Levels first..last: `start` at `first`, then each level doubles, triples or adds `delta`.
// `printedLast` is the price the schedule names for `last` (the generator does not read it).
struct PriceSegment {
  // Both ends are included: 2 to 8 covers seven levels, so a doubling segment doubles six times.
  int first;
  int last;
  PriceStep step;
  // Converted to Decimal before any step is applied, so only the first price of a segment has to
  // fit in 64 bits, not the later ones.
  int64_t start;
  // Read for Adding only; the schedules below give 0 for the other steps.
  int64_t delta;
  std::string_view printedLast;
};

// Generates a table from schedule rules (entry 0 = entry 1): last segment's `last` + 1 entries.
std::vector<Decimal> BuildPriceTable(std::span<const PriceSegment> segments);
// Digits with optional "," grouping ("32,000,000,000,000,000,000") as a Decimal of scale 0.
Decimal ParsePrintedPrice(std::string_view printed);

// The own schedules of the lines that have one, written as the price list reads: levels, first
// price, rule, named last price.
inline constexpr PriceSegment kCooldownPrices[] = {
    {1, 1, PriceStep::Single, 100, 0, "100"},
    {2, 10, PriceStep::Doubling, 500, 0, "128,000"},
    {11, 13, PriceStep::Doubling, 500'000, 0, "2,000,000"},
    {14, 20, PriceStep::Adding, 3'000'000, 1'000'000, "9,000,000"},
    {21, 30, PriceStep::Adding, 25'000'000, 25'000'000, "250,000,000"},
    {31, 40, PriceStep::Adding, 1'000'000'000, 1'000'000'000, "10,000,000,000"},
    {41, 50, PriceStep::Adding, 100'000'000'000, 100'000'000'000, "1,000,000,000,000"},
};
// 300 doubled six times gives 19,200 at level 8. Level 9 then starts afresh at 30,000: a segment's
// start is never derived from the segment before it.
inline constexpr PriceSegment kWirePrices[] = {
    {1, 1, PriceStep::Single, 100, 0, "100"},
    {2, 8, PriceStep::Doubling, 300, 0, "19,200"},
    {9, 16, PriceStep::Adding, 30'000, 10'000, "100,000"},
    {17, 17, PriceStep::Single, 150'000, 0, "150,000"},
    {18, 26, PriceStep::Doubling, 200'000, 0, "51,200,000"},
    {27, 36, PriceStep::Doubling, 100'000'000, 0, "51,200,000,000"},
    {37, 46, PriceStep::Doubling, 100'000'000'000, 0, "51,200,000,000,000"},
    {47, 50, PriceStep::Doubling, 100'000'000'000'000, 0, "800,000,000,000,000"},
};
// Levels 8 to 11 add 10,000 three times to 30,000, which gives 60,000; levels 12 to 15 double
// 120,000 three times to 960,000.
inline constexpr PriceSegment kSwitchesPrices[] = {
    {1, 1, PriceStep::Single, 200, 0, "200"},
    {2, 7, PriceStep::Doubling, 600, 0, "19,200"},
    {8, 11, PriceStep::Adding, 30'000, 10'000, "60,000"},
    {12, 15, PriceStep::Doubling, 120'000, 0, "960,000"},
    {16, 24, PriceStep::Doubling, 2'000'000, 0, "512,000,000"},
    {25, 34, PriceStep::Doubling, 1'000'000'000, 0, "512,000,000,000"},
    {35, 44, PriceStep::Doubling, 1'000'000'000'000, 0, "512,000,000,000,000"},
    {45, 50, PriceStep::Doubling, 1'000'000'000'000'000, 0, "32,000,000,000,000,000"},
};
// The single levels bridge doubling runs that do not meet: 288,000 at level 8, then 500,000 and
// 1,000,000, and the next run starts at 4,000,000 on level 11.
inline constexpr PriceSegment kChipsPrices[] = {
    {1, 1, PriceStep::Single, 1'500, 0, "1,500"},
    {2, 8, PriceStep::Doubling, 4'500, 0, "288,000"},
    {9, 9, PriceStep::Single, 500'000, 0, "500,000"},
    {10, 10, PriceStep::Single, 1'000'000, 0, "1,000,000"},
    {11, 18, PriceStep::Doubling, 4'000'000, 0, "512,000,000"},
    {19, 19, PriceStep::Single, 1'000'000'000, 0, "1,000,000,000"},
    {20, 20, PriceStep::Single, 2'000'000'000, 0, "2,000,000,000"},
    {21, 27, PriceStep::Doubling, 8'000'000'000, 0, "512,000,000,000"},
    {28, 37, PriceStep::Doubling, 1'000'000'000'000, 0, "512,000,000,000,000"},
    {38, 47, PriceStep::Doubling, 1'000'000'000'000'000, 0, "512,000,000,000,000,000"},
    {48, 50, PriceStep::Doubling, 1'000'000'000'000'000'000, 0, "4,000,000,000,000,000,000"},
};
// From 30,000 on this is the wire schedule one level earlier, so the last run has room for one
// more doubling: four in all, from 100,000,000,000,000 to 1,600,000,000,000,000.
inline constexpr PriceSegment kMillberryPrices[] = {
    {1, 1, PriceStep::Single, 200, 0, "200"},
    {2, 7, PriceStep::Doubling, 600, 0, "19,200"},
    {8, 15, PriceStep::Adding, 30'000, 10'000, "100,000"},
    {16, 16, PriceStep::Single, 150'000, 0, "150,000"},
    {17, 25, PriceStep::Doubling, 200'000, 0, "51,200,000"},
    {26, 35, PriceStep::Doubling, 100'000'000, 0, "51,200,000,000"},
    {36, 45, PriceStep::Doubling, 100'000'000'000, 0, "51,200,000,000,000"},
    {46, 50, PriceStep::Doubling, 100'000'000'000'000, 0, "1,600,000,000,000,000"},
};
// From 30,000 on this is the switches schedule one level earlier; its last run doubles six times
// and ends 64 times above its start.
inline constexpr PriceSegment kNuggetsPrices[] = {
    {1, 1, PriceStep::Single, 400, 0, "400"},
    {2, 6, PriceStep::Doubling, 1'200, 0, "19,200"},
    {7, 10, PriceStep::Adding, 30'000, 10'000, "60,000"},
    {11, 14, PriceStep::Doubling, 120'000, 0, "960,000"},
    {15, 23, PriceStep::Doubling, 2'000'000, 0, "512,000,000"},
    {24, 33, PriceStep::Doubling, 1'000'000'000, 0, "512,000,000,000"},
    {34, 43, PriceStep::Doubling, 1'000'000'000'000, 0, "512,000,000,000,000"},
    {44, 50, PriceStep::Doubling, 1'000'000'000'000'000, 0, "64,000,000,000,000,000"},
};
// From 30,000 on this is the wire schedule two levels earlier, with five doublings in the last
// run.
inline constexpr PriceSegment kCopperCoinPrices[] = {
    {1, 1, PriceStep::Single, 400, 0, "400"},
    {2, 6, PriceStep::Doubling, 1'200, 0, "19,200"},
    {7, 14, PriceStep::Adding, 30'000, 10'000, "100,000"},
    {15, 15, PriceStep::Single, 150'000, 0, "150,000"},
    {16, 24, PriceStep::Doubling, 200'000, 0, "51,200,000"},
    {25, 34, PriceStep::Doubling, 100'000'000, 0, "51,200,000,000"},
    {35, 44, PriceStep::Doubling, 100'000'000'000, 0, "51,200,000,000,000"},
    {45, 50, PriceStep::Doubling, 100'000'000'000'000, 0, "3,200,000,000,000,000"},
};
// From 30,000 on this is the switches schedule two levels earlier, with seven doublings in the
// last run.
inline constexpr PriceSegment kSilverCoinPrices[] = {
    {1, 1, PriceStep::Single, 800, 0, "800"},
    {2, 5, PriceStep::Doubling, 2'400, 0, "19,200"},
    {6, 9, PriceStep::Adding, 30'000, 10'000, "60,000"},
    {10, 13, PriceStep::Doubling, 120'000, 0, "960,000"},
    {14, 22, PriceStep::Doubling, 2'000'000, 0, "512,000,000"},
    {23, 32, PriceStep::Doubling, 1'000'000'000, 0, "512,000,000,000"},
    {33, 42, PriceStep::Doubling, 1'000'000'000'000, 0, "512,000,000,000,000"},
    {43, 50, PriceStep::Doubling, 1'000'000'000'000'000, 0, "128,000,000,000,000,000"},
};
// The last run starts at 10^18 and doubles four times to 16 × 10^18, which no signed 64-bit
// integer can hold; the doubling is done in Decimal.
inline constexpr PriceSegment kGoldCoinPrices[] = {
    {1, 1, PriceStep::Single, 6'000, 0, "6,000"},
    {2, 7, PriceStep::Doubling, 18'000, 0, "576,000"},
    {8, 8, PriceStep::Single, 1'000'000, 0, "1,000,000"},
    {9, 16, PriceStep::Doubling, 4'000'000, 0, "512,000,000"},
    {17, 17, PriceStep::Single, 1'000'000'000, 0, "1,000,000,000"},
    {18, 18, PriceStep::Single, 2'000'000'000, 0, "2,000,000,000"},
    {19, 25, PriceStep::Doubling, 8'000'000'000, 0, "512,000,000,000"},
    {26, 35, PriceStep::Doubling, 1'000'000'000'000, 0, "512,000,000,000,000"},
    {36, 45, PriceStep::Doubling, 1'000'000'000'000'000, 0, "512,000,000,000,000,000"},
    {46, 50, PriceStep::Doubling, 1'000'000'000'000'000'000, 0, "16,000,000,000,000,000,000"},
};
// From 30,000 on this is the wire schedule three levels earlier, with six doublings in the last
// run.
inline constexpr PriceSegment kCopperBarPrices[] = {
    {1, 1, PriceStep::Single, 800, 0, "800"},
    {2, 5, PriceStep::Doubling, 2'400, 0, "19,200"},
    {6, 13, PriceStep::Adding, 30'000, 10'000, "100,000"},
    {14, 14, PriceStep::Single, 150'000, 0, "150,000"},
    {15, 23, PriceStep::Doubling, 200'000, 0, "51,200,000"},
    {24, 33, PriceStep::Doubling, 100'000'000, 0, "51,200,000,000"},
    {34, 43, PriceStep::Doubling, 100'000'000'000, 0, "51,200,000,000,000"},
    {44, 50, PriceStep::Doubling, 100'000'000'000'000, 0, "6,400,000,000,000,000"},
};
// From 30,000 on this is the switches schedule three levels earlier, with eight doublings in the
// last run.
inline constexpr PriceSegment kSilverBarPrices[] = {
    {1, 1, PriceStep::Single, 1'600, 0, "1,600"},
    {2, 4, PriceStep::Doubling, 4'800, 0, "19,200"},
    {5, 8, PriceStep::Adding, 30'000, 10'000, "60,000"},
    {9, 12, PriceStep::Doubling, 120'000, 0, "960,000"},
    {13, 21, PriceStep::Doubling, 2'000'000, 0, "512,000,000"},
    {22, 31, PriceStep::Doubling, 1'000'000'000, 0, "512,000,000,000"},
    {32, 41, PriceStep::Doubling, 1'000'000'000'000, 0, "512,000,000,000,000"},
    {42, 50, PriceStep::Doubling, 1'000'000'000'000'000, 0, "256,000,000,000,000,000"},
};
// From 1,000,000 on this is the gold coin schedule one level earlier. Its end, 32 × 10^18, is the
// highest price in these schedules.
inline constexpr PriceSegment kGoldBarPrices[] = {
    {1, 1, PriceStep::Single, 12'000, 0, "12,000"},
    {2, 6, PriceStep::Doubling, 36'000, 0, "576,000"},
    {7, 7, PriceStep::Single, 1'000'000, 0, "1,000,000"},
    {8, 15, PriceStep::Doubling, 4'000'000, 0, "512,000,000"},
    {16, 16, PriceStep::Single, 1'000'000'000, 0, "1,000,000,000"},
    {17, 17, PriceStep::Single, 2'000'000'000, 0, "2,000,000,000"},
    {18, 24, PriceStep::Doubling, 8'000'000'000, 0, "512,000,000,000"},
    {25, 34, PriceStep::Doubling, 1'000'000'000'000, 0, "512,000,000,000,000"},
    {35, 44, PriceStep::Doubling, 1'000'000'000'000'000, 0, "512,000,000,000,000,000"},
    {45, 50, PriceStep::Doubling, 1'000'000'000'000'000'000, 0, "32,000,000,000,000,000,000"},
};
// Ends at level 29, the maxLevel of its row. 10,000 tripled five times gives 2,430,000 at level 6.
inline constexpr PriceSegment kCopperBarMaterialPrices[] = {
    {1, 6, PriceStep::Tripling, 10'000, 0, "2,430,000"},
    {7, 17, PriceStep::Doubling, 5'000'000, 0, "5,120,000,000"},
    {18, 27, PriceStep::Doubling, 10'000'000'000, 0, "5,120,000,000,000"},
    {28, 28, PriceStep::Single, 10'000'000'000'000, 0, "10,000,000,000,000"},
    {29, 29, PriceStep::Single, 20'000'000'000'000, 0, "20,000,000,000,000"},
};
// Where start and delta are equal, the price is a plain multiple: level 20 is the fourteenth level
// from 7 and costs 14 × 5,000,000 = 70,000,000.
inline constexpr PriceSegment kSilverBarMaterialPrices[] = {
    {1, 5, PriceStep::Tripling, 20'000, 0, "1,620,000"},
    {6, 6, PriceStep::Single, 3'000'000, 0, "3,000,000"},
    {7, 20, PriceStep::Adding, 5'000'000, 5'000'000, "70,000,000"},
    {21, 30, PriceStep::Doubling, 100'000'000, 0, "51,200,000,000"},
    {31, 40, PriceStep::Doubling, 100'000'000'000, 0, "51,200,000,000,000"},
    {41, 50, PriceStep::Doubling, 100'000'000'000'000, 0, "51,200,000,000,000,000"},
    {51, 99, PriceStep::Adding, 100'000'000'000'000'000, 100'000'000'000'000'000,
     "4,900,000,000,000,000,000"},
};
// Four levels for a row whose maxLevel is 3, because a multiplier line's top level is one higher:
// 100,000, 300,000, 900,000 and 2,700,000.
inline constexpr PriceSegment kWireFoundPrices[] = {
    {1, 4, PriceStep::Tripling, 100'000, 0, "2,700,000"}};
inline constexpr PriceSegment kSwitchesFoundPrices[] = {
    {1, 4, PriceStep::Tripling, 200'000, 0, "5,400,000"}};
// 1,500,000 tripled three times gives 40,500,000 at level 4.
inline constexpr PriceSegment kChipsFoundPrices[] = {
    {1, 4, PriceStep::Tripling, 1'500'000, 0, "40,500,000"}};

// Shared float tables, entry k for level k and entry 0 = entry 1.
template <std::size_t N, typename F>
constexpr std::array<float, N> FloatPriceTable(F entry) {
  std::array<float, N> table{};
  // Starts at 1, so `entry` is never asked for level 0.
  for (std::size_t k = 1; k < N; ++k) {
    table[k] = entry(static_cast<int>(k));
  }
  // Needs N to be at least 2, as entry 1 must exist to be copied.
  table[0] = table[1];
  return table;
}

// Tap: 100 × 3^(k − 1): 100, 100, 300, 900, 2700.
inline constexpr std::array<float, 5> kTapPrices = FloatPriceTable<5>([](int k) {
  float price = 100.0f;
  // Runs k − 1 times: not at all for level 1, three times for level 4. The products are small
  // whole numbers, which a float holds exactly.
  for (int i = 1; i < k; ++i) {
    price *= 3.0f;
  }
  return price;
});
// Cost lines: 10, 10, 15, … 200 from level 39 on (51 entries).
inline constexpr std::array<float, 51> kCostLinePrices =
    FloatPriceTable<51>([](int k) { return k <= 39 ? static_cast<float>(5 * k + 5) : 200.0f; });
// Time lines: 10, 10, 20, … 300 (31 entries).
inline constexpr std::array<float, 31> kTimeLinePrices =
    FloatPriceTable<31>([](int k) { return static_cast<float>(10 * k); });

}  // namespace ss
