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
#include "core/view_bindings.h"
#include "stats/stats_chart.h"
#include "stats/stats_record.h"

namespace ss {

class Money;
class Inventory;
class Snapshots;
class Settings;

class Statistics {
 public:
  explicit Statistics(GameServices& services) : services(services) {}

  static constexpr std::string_view kPath = "/scrapStats.dat";
  static constexpr float kSampleSeconds = 60.0f;
  // The window of the production rates the prestige advisor reads.
  static constexpr double kRateWindowSeconds = 600.0;

  // --- References (from the scene) ---
  Money* money = nullptr;
  Inventory* inventory = nullptr;
  Snapshots* snapshots = nullptr;  // one is taken before each Prestige
  Settings* settings = nullptr;    // kept beside the statistics

  // --- State ---
  StatsRecord record;

  // --- Counting (called by the components where the things happen) ---
  void CountTap();
  void CountScrapRun();
  void CountSale(ItemKind kind, double units, double cash);
  // recipeIndex in Workarea's recipe order; made: units of its first product.
  void CountProduction(int recipeIndex, double used, double made);
  void CountUpgrade();
  // Before the run is wiped: marks the net worth given up on the chart, and snapshots the game.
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

  // --- Elements of the statistics panel (from the scene) ---
  Canvas* statsCanvas = nullptr;
  // The net-worth chart: its data are attributes (stats_chart.h) the page draws from.
  Element* netWorthChart = nullptr;
  Label* statsNoticeText = nullptr;
  Label* timePlayedText = nullptr;
  Label* scrapRunsText = nullptr;
  Label* tapsText = nullptr;
  Label* upgradesBoughtText = nullptr;
  Label* prestigesText = nullptr;
  Label* bestNetworthText = nullptr;
  Label* bestCashText = nullptr;
  std::array<Label*, kItemKindCount> soldTexts{};         // "1,234 sold, $5.6K"
  std::array<Label*, kStatsRecipeCount> producedTexts{};  // "1,234 used, 567 made"

  // The prestige advisor on the prestige panel.
  Label* prestigeAdviceCoinsText = nullptr;  // what the bars buy and the bonus that adds
  Label* prestigeAdviceRateText = nullptr;   // bars made an hour over the last ten minutes
  Label* prestigeAdviceTierText = nullptr;   // time to the next price tier at that rate

  // --- The panel (stats_panel.cpp) ---
  // Shows the panel with fresh figures; while it shows, every sample refreshes it.
  void StatsCanvasShow();
  void StatsCanvasHide();
  void UpdateStatsText();
  // The advisor's three texts, from the stock, the soul-coin rules and the production rates.
  void UpdatePrestigeAdvice();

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
  // The panels' texts and the chart are built here, with their buffers kept (stats_panel.cpp,
  // prestige_advice_texts.cpp).
  std::string panelText_;
  NetWorthChart chart_;
};

}  // namespace ss
