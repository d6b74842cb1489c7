// The prestige advisor's texts on the prestige panel.

#include <cmath>
#include <string>

#include "state/amount_display.h"
#include "state/inventory.h"
#include "stats/prestige_advice.h"
#include "stats/statistics.h"
#include "stats/stats_chart.h"
#include "upgrades/upgrades.h"

namespace ss {

namespace {

// Workarea's bar recipes, in copper, silver, gold order.
constexpr std::array<int, 3> kBarRecipes = {6, 7, 8};

// Joins number and short suffix without a space, so 4,500,000 gives "4.5M". The table is built
// once, on the first call, and does not follow changes to Inventory's own tables.
std::string Amount(double value) {
  static const std::array<std::string, kEndingCount> endings = MakeEndingTable(kShortEndings);
  const AmountText t = ItemAmountText(value, endings);
  return t.number + t.suffix;
}

}  // namespace

// Gathers bars, coins, upgrade level and hourly rates, has AdvisePrestige compute the advice, then
// words it for up to three labels. Each label may be null on its own.
void Statistics::UpdatePrestigeAdvice() {
  if (inventory == nullptr || inventory->upgrades == nullptr) {
    return;
  }
  const Inventory& inv = *inventory;
  std::array<double, 3> perHour{};
  for (int k = 0; k < 3; ++k) {
    // Slot k holds the rate of copper, silver or gold for k = 0, 1, 2, the order the rate text
    // below relies on.
    perHour[k] = MadePerHour(kBarRecipes[k]);
  }
  const double total = inv.inactiveSoulCoins + inv.activeSoulCoins;
  const PrestigeAdvice advice =
      AdvisePrestige({inv.copperBars, inv.silverBars, inv.goldBars}, total,
                     inventory->upgrades->prestigeUpgradeLevel, perHour);

  if (prestigeAdviceCoinsText != nullptr) {
    // Below one coin there is no bonus to quote; exactly 1 takes the singular.
    prestigeAdviceCoinsText->SetText(
        advice.coinsBuyable >= 1
            ? "Your bars buy " + Amount(advice.coinsBuyable) +
                  (advice.coinsBuyable == 1 ? " Soul Coin" : " Soul Coins") + ": +" +
                  Amount(advice.bonusPercent) + " % earnings for good once activated."
            : "Your bars do not buy a Soul Coin yet.");
  }
  if (prestigeAdviceRateText != nullptr) {
    prestigeAdviceRateText->SetText(
        SecondsPlayed() < kSampleSeconds
            ? "Bars made an hour show after a minute of play."
            : "Bars made an hour, last 10 minutes: " + Amount(perHour[0]) + " copper, " +
                  Amount(perHour[1]) + " silver, " + Amount(perHour[2]) + " gold.");
  }
  if (prestigeAdviceTierText != nullptr) {
    std::string text;
    // A next tier of 0 means there is none above.
    if (advice.nextTier == 0) {
      text = "You are at the top price tier.";
    } else {
      text = "Prices rise at " + Amount(advice.nextTier) + " Soul Coins: ";
      // The order of these tests matters: 0 would also pass the under-a-minute test, and an
      // infinite or NaN time has to be caught before it reaches PlayTimeText.
      if (advice.secondsToNextTier == 0) {
        text += "your bars pay for every coin up to there now.";
      } else if (!std::isfinite(advice.secondsToNextTier)) {
        text += "at this rate your bars do not get there.";
      } else if (advice.secondsToNextTier < 60) {
        text += "your bars pay for them in under a minute at this rate.";
      } else {
        // PlayTimeText is given minutes, so 5,400 seconds are passed as 90.
        text += "your bars pay for them in " + PlayTimeText(advice.secondsToNextTier / 60.0) +
                " at this rate.";
      }
    }
    prestigeAdviceTierText->SetText(std::move(text));
  }
}

}  // namespace ss
