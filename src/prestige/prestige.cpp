// Asking for and running Prestige: the run is wiped and the bought soul coins become active.

#include "core/palette.h"
#include "market/item_family.h"
#include "market/money.h"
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

void Inventory::PreActivatePrestige() {
  if (inactiveSoulCoins < 1) {
    SetActiveIfPresent(noSoulCoinsWarningPanel, true);
    return;
  }
  // With the confirmation switched off in the settings, the warning's place runs Prestige at once.
  if (settings != nullptr && !settings->record.confirmPrestige) {
    ActivatePrestige();
    return;
  }
  SetActiveIfPresent(activatePrestigeWarningPanel, true);
  // A first Prestige with few coins gives little: the advice colours the confirmation red.
  const bool advise = inactiveSoulCoins < 50 && activeSoulCoins < 1;
  if (activateInfoText != nullptr) {
    activateInfoText->SetText(
        advise ? "It is recommended to get at least \n 50 Inactive Soul Coins \n before "
                 "activating Prestige!"
               : "Activating Prestige will reset your progress! \n You'll lose everything and "
                 "receive:");
  }
  const PaletteColors& colors = Colors();
  const Color confirm = advise ? colors.warning : colors.confirm;
  SetColor(earningsText, confirm);
  SetColor(activeSoulCoinsPercentText2, confirm);
  SetColor(okText, confirm);
  SetColor(noText, advise ? colors.confirm : colors.warning);
}

void Inventory::ActivatePrestige() {
  if (statistics != nullptr) {
    statistics->CountPrestige();
  }
  // The cash, and with it everything still running on the old run: switched-on automation is
  // switched off here, so no routine works on the emptied stock and no toggle stays tinted.
  money->ResetRun();
  if (workarea != nullptr) {
    workarea->ResetRun();
  }
  if (progressBars != nullptr) {
    progressBars->ResetRun();
  }
  upgrades->ResetLinesForPrestige();
  for (const ItemFamily& f : ItemFamilies()) {
    this->*f.stock = 0;
  }
  activeSoulCoins += inactiveSoulCoins;
  inactiveSoulCoins = 0;

  upgrades->UpgradesResetText();
  UpdateInventoryText();
  UpdatePrestigeText();
  money->SetValues();
  SetAllNewImageSteps();
  SetAllImages();
}

}  // namespace ss
