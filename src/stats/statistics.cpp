#include "stats/statistics.h"

#include <algorithm>
#include <cmath>

#include "core/kept_aside.h"
#include "core/saturating.h"

namespace ss {

namespace {

// A pass of the sampling routine never counts more than this much play: a page that was hidden
// without telling the game resumes with a clock far ahead.
constexpr double kMaxSecondsPerPass = 2.0 * Statistics::kSampleSeconds;

void Add(double& counter, double amount) {
  // A damaged save can make a sale worth not-a-number; it must not poison the totals.
  if (std::isfinite(amount)) {
    counter = SaturatingAdd(counter, amount);
  }
}

}  // namespace

// --- Counting ---

void Statistics::CountTap() {
  record.taps += 1;
}

void Statistics::CountScrapRun() {
  record.scrapRuns += 1;
}

void Statistics::CountSale(ItemKind kind, double units, double cash) {
  Add(record.unitsSold[Index(kind)], units);
  Add(record.cashEarned[Index(kind)], cash);
}

void Statistics::CountProduction(int recipeIndex, double used, double made) {
  if (recipeIndex < 0 || recipeIndex >= kStatsRecipeCount) {
    return;
  }
  Add(record.unitsUsed[recipeIndex], used);
  Add(record.unitsMade[recipeIndex], made);
}

void Statistics::CountUpgrade() {
  record.upgradesBought += 1;
}

void Statistics::CountPrestige() {
  record.prestiges += 1;
  // The run's last figures go into the series first, so the chart shows the drop.
  Sample();
  AppendPrestigeMark(record,
                     {SecondsPlayed() / 60.0, source != nullptr ? source->Figures().networth : 0});
}

// --- Time and samples ---

void Statistics::AddPlayTime() {
  const float now = services.clock.Now();
  if (!paused_) {
    const double played = static_cast<double>(now) - static_cast<double>(lastClock_);
    if (played > 0) {
      record.secondsPlayed += std::min(played, kMaxSecondsPerPass);
    }
  }
  lastClock_ = now;
}

double Statistics::SecondsPlayed() const {
  double played = record.secondsPlayed;
  if (!paused_) {
    const double running =
        static_cast<double>(services.clock.Now()) - static_cast<double>(lastClock_);
    if (running > 0) {
      played += std::min(running, kMaxSecondsPerPass);
    }
  }
  return played;
}

void Statistics::Sample() {
  if (source == nullptr) {
    return;
  }
  AddPlayTime();
  const StatsFigures figures = source->Figures();
  StatsSample s;
  s.minute = record.secondsPlayed / 60.0;
  s.networth = figures.networth;
  s.cash = figures.cash;
  s.soulCoins = figures.soulCoins;
  // The net worth is recomputed every few seconds; the balance may be ahead of it.
  if (std::isfinite(s.networth)) {
    record.bestNetworth = std::max(record.bestNetworth, s.networth);
  }
  if (std::isfinite(s.cash)) {
    record.bestCash = std::max(record.bestCash, s.cash);
  }
  AppendSample(record, s);

  rates_.push_back({record.secondsPlayed, record.unitsMade});
  // Dropped from the front in one go; the vector keeps its capacity for the next points.
  std::size_t expired = 0;
  while (rates_.size() - expired > 1 &&
         record.secondsPlayed - rates_[expired + 1].seconds >= kRateWindowSeconds) {
    ++expired;
  }
  rates_.erase(rates_.begin(), rates_.begin() + static_cast<std::ptrdiff_t>(expired));
  source->Sampled();
}

double Statistics::MadePerHour(int recipeIndex) const {
  if (recipeIndex < 0 || recipeIndex >= kStatsRecipeCount || rates_.empty()) {
    return 0;
  }
  const double now = SecondsPlayed();
  // The oldest point still inside the window (or the oldest there is).
  const RatePoint* from = &rates_.front();
  for (const RatePoint& p : rates_) {
    if (now - p.seconds <= kRateWindowSeconds) {
      from = &p;
      break;
    }
  }
  const double seconds = now - from->seconds;
  if (seconds < kSampleSeconds) {
    return 0;
  }
  return (record.unitsMade[recipeIndex] - from->made[recipeIndex]) * 3600.0 / seconds;
}

// --- The file ---

void Statistics::Read() {
  DataFiles& files = services.files;
  if (!files.Exists(kPath)) {
    return;
  }
  std::string why;
  const std::optional<uint64_t> size = files.Size(kPath);
  if (size && *size > kStatsFileMaxBytes) {
    why = "the file is larger than " + std::to_string(kStatsFileMaxBytes) + " bytes";
  } else if (std::optional<std::vector<uint8_t>> bytes = files.Read(kPath, kStatsFileMaxBytes)) {
    if (std::optional<StatsRecord> read = DecodeStats(*bytes, &why)) {
      record = std::move(*read);
      return;
    }
  } else {
    why = "the file cannot be opened or is larger than " + std::to_string(kStatsFileMaxBytes) +
          " bytes";
  }
  services.log.Log(std::string(kPath) + " does not read: " + why);
  const std::string aside = FreeAsideName(files, kPath, "damaged", services.localClock.Now());
  if (files.Rename(kPath, aside)) {
    notice_ = "Your statistics could not be read (" + why +
              "), so they start afresh. The old file was kept as " + aside.substr(1) + ".";
  } else {
    writesBlocked_ = true;
    notice_ = "Your statistics could not be read (" + why +
              "). The file could not be moved aside, so this session does not save statistics.";
  }
}

void Statistics::Write() {
  if (writesBlocked_) {
    return;
  }
  AddPlayTime();
  EncodeStats(record, fileBytes_);
  if (!services.files.WriteAtomically(kPath, fileBytes_)) {
    services.log.Log("could not write " + std::string(kPath));
  }
}

// --- Life cycle ---

void Statistics::OnEnable() {
  Read();
  lastClock_ = services.clock.Now();
}

void Statistics::Start() {
  lastClock_ = services.clock.Now();
  // A point a minute over the window, and a few for the samples a Prestige adds.
  rates_.reserve(static_cast<std::size_t>(kRateWindowSeconds / kSampleSeconds) + 8);
  services.routines.Start(this, "Sampling", Sampling());
}

Routine Statistics::Sampling() {
  for (;;) {
    co_await WaitForSeconds{kSampleSeconds};
    Sample();
    Write();
  }
}

void Statistics::OnApplicationFocus(bool hasFocus) {
  if (hasFocus) {
    lastClock_ = services.clock.Now();
    paused_ = false;
  } else {
    AddPlayTime();
    paused_ = true;
    Write();
  }
}

void Statistics::OnDestroy() {
  Write();
}

}  // namespace ss
