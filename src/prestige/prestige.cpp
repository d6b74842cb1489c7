#include "prestige/prestige.h"

#include "core/palette.h"
#include "market/money.h"
#include "prestige/milestones.h"
#include "prestige/soul_coins.h"
#include "production/progress_bars.h"
#include "production/workarea.h"
#include "state/inventory.h"
#include "stats/settings.h"
#include "stats/statistics.h"
#include "upgrades/upgrades.h"

namespace ss {

namespace {

void SetColor(Label* label, Color color) {
  if (label != nullptr) {
    label->SetColor(color);
  }
}

}  // namespace

PrestigeAsk Prestige::Ask() const {
  const SoulCoins& coins = parts_.soulCoins;
  if (coins.inactiveSoulCoins < 1) {
    return PrestigeAsk::NoCoins;
  }
  if (settings != nullptr && !settings->record.confirmPrestige) {
    return PrestigeAsk::ActivateNow;
  }
  // A first Prestige with few coins gives little.
  return coins.inactiveSoulCoins < 50 && coins.activeSoulCoins < 1 ? PrestigeAsk::ConfirmAdvised
                                                                   : PrestigeAsk::Confirm;
}

PrestigeOutcome Prestige::Reset() {
  // The cash, and with it everything still running on the old run: switched-on automation is
  // switched off here, so no routine works on the emptied stock and no toggle stays tinted.
  parts_.money.ResetRun();
  parts_.workarea.ResetRun();
  parts_.progressBars.ResetRun();
  parts_.upgrades.ResetLinesForPrestige();
  for (ItemKind kind : kAllItemKinds) {
    parts_.stock.Stock(kind) = 0;
  }
  const double coins = parts_.soulCoins.inactiveSoulCoins;
  parts_.soulCoins.Activate();
  return {.coinsActivated = coins, .activeSoulCoins = parts_.soulCoins.activeSoulCoins};
}

void Prestige::Present(PrestigeAsk ask) {
  if (ask == PrestigeAsk::NoCoins) {
    SetActiveIfPresent(noSoulCoinsWarningPanel, true);
    return;
  }
  SetActiveIfPresent(activatePrestigeWarningPanel, true);
  const bool advise = ask == PrestigeAsk::ConfirmAdvised;
  if (activateInfoText != nullptr) {
    activateInfoText->SetText(
        advise ? "It is recommended to get at least \n 50 Inactive Soul Coins \n before "
                 "activating Prestige!"
               : "Activating Prestige will reset your progress! \n You'll lose everything and "
                 "receive:");
  }
  // The advice colours the confirmation red.
  const PaletteColors& colors = Colors();
  const Color confirm = advise ? colors.warning : colors.confirm;
  SetColor(earningsText, confirm);
  SetColor(parts_.soulCoins.activeSoulCoinsPercentText2, confirm);
  SetColor(okText, confirm);
  SetColor(noText, advise ? colors.confirm : colors.warning);
}

void Prestige::Present(const PrestigeOutcome& /*outcome*/) {
  parts_.upgrades.UpgradesResetText();
  parts_.stock.UpdateInventoryText();
  parts_.soulCoins.UpdatePrestigeText();
  parts_.money.SetValues();
  parts_.milestones.SetAllNewImageSteps();
  parts_.milestones.SetAllImages();
}

void Prestige::PreActivatePrestige() {
  const PrestigeAsk ask = Ask();
  // With the confirmation switched off in the settings, the warning's place runs Prestige at once.
  if (ask == PrestigeAsk::ActivateNow) {
    ActivatePrestige();
    return;
  }
  Present(ask);
}

void Prestige::ActivatePrestige() {
  if (takeSnapshot) {
    takeSnapshot();
  }
  // Counted before the reset: the statistics sample the run's last cash, net worth and coins.
  if (statistics != nullptr) {
    statistics->CountPrestige();
  }
  Present(Reset());
}

}  // namespace ss
