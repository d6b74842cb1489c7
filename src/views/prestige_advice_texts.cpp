// The prestige advisor's texts on the prestige panel.

#include <cmath>
#include <string>

#include "prestige/soul_coins.h"
#include "state/amount_display.h"
#include "state/inventory.h"
#include "upgrades/upgrades.h"
#include "views/prestige_advice.h"
#include "views/stats_panel.h"

namespace ss {

namespace {

// Workarea's bar recipes, in copper, silver, gold order.
constexpr std::array<int, 3> kBarRecipes = {6, 7, 8};

void AppendAmount(std::string& out, double value) {
  AppendShortAmount(out, value);
}

// Room for the longest advice line, so a line that grows as the game goes on never allocates.
constexpr std::size_t kAdviceTextRoom = 128;

// A missing label is skipped, so the advisor's three texts can be present or absent independently.
void Show(Label* label, const std::string& text) {
  if (label != nullptr) {
    label->ReserveText(kAdviceTextRoom);
    label->SetText(text);
  }
}

}  // namespace

// Works out the figures once, then builds three texts in turn in one buffer. Each is handed to its
// label before the next clear empties the buffer. StatsPanel::Sampled calls this while the
// prestige panel is drawing.
void StatsPanel::UpdatePrestigeAdvice() {
  // Without one of these the labels keep the texts they have.
  if (inventory == nullptr || upgrades == nullptr || soulCoins == nullptr) {
    return;
  }
  const Inventory& inv = *inventory;
  std::array<double, 3> perHour{};
  for (int k = 0; k < 3; ++k) {
    // Slot k must be the same metal here as in the stock passed below, since the advice divides
    // missing bars by this rate.
    perHour[k] = statistics->MadePerHour(kBarRecipes[k]);
  }
  const double total = soulCoins->TotalSoulCoins();
  const PrestigeAdvice advice =
      AdvisePrestige({inv.stock[ItemKind::CopperBars], inv.stock[ItemKind::SilverBars],
                      inv.stock[ItemKind::GoldBars]},
                     total, upgrades->PrestigeUpgradeLevel(), perHour);

  // Built in the panel's buffer: the open panel is refreshed every minute.
  std::string& text = panelText_;
  text.clear();
  // With 5 coins buyable at prestige upgrade level 0 the bonus is 5 * (0 + 10), so the line reads
  // "+50 %".
  if (advice.coinsBuyable >= 1) {
    text += "Your bars buy ";
    AppendAmount(text, advice.coinsBuyable);
    text += advice.coinsBuyable == 1 ? " Soul Coin" : " Soul Coins";
    text += ": +";
    AppendAmount(text, advice.bonusPercent);
    text += " % earnings for good once activated.";
  } else {
    text += "Your bars do not buy a Soul Coin yet.";
  }
  Show(prestigeAdviceCoinsText, text);

  text.clear();
  if (statistics->SecondsPlayed() < Statistics::kSampleSeconds) {
    text += "Bars made an hour show after a minute of play.";
  } else {
    text += "Bars made an hour, last 10 minutes: ";
    AppendAmount(text, perHour[0]);
    text += " copper, ";
    AppendAmount(text, perHour[1]);
    text += " silver, ";
    AppendAmount(text, perHour[2]);
    text += " gold.";
  }
  Show(prestigeAdviceRateText, text);

  text.clear();
  // Tested first: at the top tier secondsToNextTier stays 0, which would otherwise read as bars
  // that already pay.
  if (advice.nextTier == 0) {
    text += "You are at the top price tier.";
  } else {
    text += "Prices rise at ";
    AppendAmount(text, advice.nextTier);
    text += " Soul Coins: ";
    if (advice.secondsToNextTier == 0) {
      // Infinity means a bar still missing has no production; it must be caught before the
      // play-time branch.
      text += "your bars pay for every coin up to there now.";
    } else if (!std::isfinite(advice.secondsToNextTier)) {
      text += "at this rate your bars do not get there.";
    } else if (advice.secondsToNextTier < 60) {
      text += "your bars pay for them in under a minute at this rate.";
    } else {
      text += "your bars pay for them in ";
      // AppendPlayTime takes minutes: 5400 seconds go in as 90.
      AppendPlayTime(text, advice.secondsToNextTier / 60.0);
      text += " at this rate.";
    }
  }
  Show(prestigeAdviceTierText, text);
  text.clear();
}

}  // namespace ss
