#pragma once

// The player's statistics as plain data: the counts, a bounded time series of net worth, cash and
// soul coins, and the moments of each Prestige. Kept in a file of its own beside the saves; the
// save record never holds any of it.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/item_kind.h"

namespace ss {

inline constexpr int kStatsRecipeCount = 9;

// One sample of the series, taken every minute of play.
struct StatsSample {
  double minute = 0;  // minutes of play when it was taken
  double networth = 0;
  double cash = 0;
  double soulCoins = 0;  // inactive plus active
  friend bool operator==(const StatsSample&, const StatsSample&) = default;
};

// A Prestige: when it happened and the net worth it gave up.
struct PrestigeMark {
  double minute = 0;
  double networth = 0;
  friend bool operator==(const PrestigeMark&, const PrestigeMark&) = default;
};

struct StatsRecord {
  double secondsPlayed = 0;
  double scrapRuns = 0;
  double taps = 0;
  double upgradesBought = 0;
  double prestiges = 0;
  double bestNetworth = 0;
  double bestCash = 0;
  std::array<double, kItemKindCount> unitsSold{};
  std::array<double, kItemKindCount> cashEarned{};
  // Per recipe, in Workarea's order: units taken, and units of its first product made.
  std::array<double, kStatsRecipeCount> unitsUsed{};
  std::array<double, kStatsRecipeCount> unitsMade{};
  std::vector<StatsSample> series;
  std::vector<PrestigeMark> prestigeMarks;
  friend bool operator==(const StatsRecord&, const StatsRecord&) = default;
};

// The series holds at most this many samples: a full series thins its older half to every second
// sample, so recent play keeps one sample a minute and older play grows sparser.
inline constexpr std::size_t kSeriesCapacity = 512;
// The most recent Prestiges kept for the chart.
inline constexpr std::size_t kPrestigeMarkCapacity = 64;
// No statistics file the game writes comes near this; a larger one is not read.
inline constexpr std::size_t kStatsFileMaxBytes = 64 * 1024;
// The largest file EncodeStats writes: the header, the counts, a full series, every mark and the
// four 32-bit words (the kind count, two lengths and the checksum).
inline constexpr std::size_t kStatsEncodedMaxBytes =
    8 + (7 + 2 * kItemKindCount + 2 * kStatsRecipeCount) * 8 + kSeriesCapacity * 4 * 8 +
    kPrestigeMarkCapacity * 2 * 8 + 4 * 4;
static_assert(kStatsEncodedMaxBytes <= kStatsFileMaxBytes);

// Appends a sample, thinning the series when it is full.
void AppendSample(StatsRecord& record, const StatsSample& sample);
// Appends a mark, dropping the oldest beyond the capacity.
void AppendPrestigeMark(StatsRecord& record, const PrestigeMark& mark);

std::vector<uint8_t> EncodeStats(const StatsRecord& record);
// The same bytes into `bytes`, replacing what it held but keeping its capacity.
void EncodeStats(const StatsRecord& record, std::vector<uint8_t>& bytes);
// Reads a file written by EncodeStats, also one written when the game had fewer item kinds (the
// kinds added since count 0). A file that counts more kinds than this game knows (a newer game
// wrote it) is refused with the reason in `error`, as is anything else (wrong header, wrong
// length, a count above its capacity, a value that is not a finite number, a series out of order
// or before minute 0, a checksum that does not match).
std::optional<StatsRecord> DecodeStats(std::span<const uint8_t> bytes, std::string* error);

}  // namespace ss
