#pragma once

// Statistics: counts what the player does (time played, Scrap Runs, taps, sales and cash per kind,
// production per recipe, upgrades, Prestiges, best net worth and cash) and samples net worth, cash
// and soul coins every minute of play. They live in a file of their own beside the saves, written
// atomically every minute, on focus loss and on close; a file that does not read is kept aside and
// the statistics start afresh. Nothing here can stop the game or a save.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/game_services.h"
#include "core/item_kind.h"
#include "core/routine_scheduler.h"
#include "stats/stats_record.h"

namespace ss {

// The figures a sample takes from the game above the statistics.
struct StatsFigures {
  double networth = 0;
  double cash = 0;
  double soulCoins = 0;  // inactive and active
};

// Where the statistics read those figures, and whom they tell that a sample was taken (the views
// that show them refresh); the scene wires one.
class StatsSource {
 public:
  virtual StatsFigures Figures() const = 0;
  virtual void Sampled() = 0;

 protected:
  ~StatsSource() = default;
};

class Statistics {
 public:
  explicit Statistics(GameServices& services) : services(services) {}

  static constexpr std::string_view kPath = "/scrapStats.dat";
  static constexpr float kSampleSeconds = 60.0f;
  // The window of the production rates the prestige advisor reads.
  static constexpr double kRateWindowSeconds = 600.0;

  // --- References (from the scene) ---
  StatsSource* source = nullptr;  // without one, no sample is taken

  // --- State ---
  StatsRecord record;

  // --- Counting (called by the components where the things happen) ---
  void CountTap();
  void CountScrapRun();
  void CountSale(ItemKind kind, double units, double cash);
  // recipeIndex in Workarea's recipe order; made: units of its first product.
  void CountProduction(int recipeIndex, double used, double made);
  void CountUpgrade();
  // Before the run is wiped: marks the net worth given up on the chart.
  void CountPrestige();

  // Time played so far, including the part of the current minute.
  double SecondsPlayed() const;
  // Units of the first product made per hour by each recipe over the last ten minutes of play
  // (less when less was played), or 0 with under a minute of play measured.
  double MadePerHour(int recipeIndex) const;
  // Takes a sample now (also the best net worth and cash); the routine runs it every minute.
  void Sample();
  // Writes the file; a failure is logged and the next minute tries again.
  void Write();
  // Why the last file that did not read was set aside, for the statistics panel ("" if none).
  const std::string& Notice() const { return notice_; }

  // --- Life cycle (from the scene) ---
  void OnEnable();  // reads the file
  void Start();     // starts the sampling routine
  void OnApplicationFocus(bool hasFocus);
  void OnDestroy();
  Routine Sampling();

  GameServices& services;

 private:
  void Read();
  void AddPlayTime();

  std::string notice_;
  // A damaged file that could not be moved aside is never written over.
  bool writesBlocked_ = false;
  bool paused_ = false;
  float lastClock_ = 0.0f;
  // The cumulative production of each recipe at each of the last minutes of play.
  struct RatePoint {
    double seconds;
    std::array<double, kStatsRecipeCount> made;
  };
  std::vector<RatePoint> rates_;
  // The bytes of the last file written, kept with their capacity for the next minute.
  std::vector<uint8_t> fileBytes_;
};

}  // namespace ss
