#pragma once

// The statistics panel (the counts as texts and the net-worth chart as element data) and the
// prestige advisor on the prestige panel: views of the whole game over the statistics. They are
// also where the statistics read the figures they sample, and are told that a sample was taken.

#include <array>
#include <string>

#include "core/item_kind.h"
#include "core/view_bindings.h"
#include "stats/statistics.h"
#include "stats/stats_chart.h"

namespace ss {

class Inventory;
class Money;
class Upgrades;
class SoulCoins;

class StatsPanel final : public StatsSource {
 public:
  // --- References (from the scene) ---
  Statistics* statistics = nullptr;
  Money* money = nullptr;
  Inventory* inventory = nullptr;  // the bars
  Upgrades* upgrades = nullptr;
  const SoulCoins* soulCoins = nullptr;

  // --- Elements (from the scene) ---
  Canvas* statsCanvas = nullptr;
  // The prestige panel: while it shows, each sample refreshes the advisor on it.
  const Canvas* prestigeCanvas = nullptr;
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

  // Shows the panel with fresh figures; while it shows, every sample refreshes it.
  void StatsCanvasShow();
  void StatsCanvasHide();
  void UpdateStatsText();
  // The advisor's three texts, from the stock, the soul-coin rules and the production rates.
  void UpdatePrestigeAdvice();

  // --- What the statistics sample ---
  StatsFigures Figures() const override;
  void Sampled() override;

 private:
  // The texts and the chart are built here, with their buffers kept.
  std::string panelText_;
  NetWorthChart chart_;
};

}  // namespace ss
