#include <cmath>
#include <cstdint>
#include <string>

#include "market/item_family.h"
#include "market/money.h"
#include "presentation/scrolling_score.h"
#include "state/inventory.h"
#include "upgrades/upgrades.h"

namespace ss {

namespace {

// Levels come from the save file as they are, so a damaged file can hold any 32-bit value. The
// yield and time formulas wrap around like the 32-bit integers they are specified in, instead of
// overflowing (which would be undefined); in normal play the values stay far from the limits.
int Wrap(int64_t value) {
  return static_cast<int>(static_cast<uint32_t>(static_cast<uint64_t>(value)));
}
int WrapMul(int a, int b) {
  return static_cast<int>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}

}  // namespace

void Inventory::ScrapRun() {
  if (cooldownRunning) {
    return;
  }
  cooldownRunning = true;
  cooldown = services.clock.Now() +
             static_cast<float>(Wrap(int64_t{60} - upgrades->CooldownUpgradeLevel()));
}

void Inventory::StartTimer() {
  const float remaining = cooldown - services.clock.Now();
  if (remaining > 0.0f) {
    cooldownText->SetText(std::to_string(static_cast<long long>(std::trunc(remaining))));
    return;
  }
  if (!cooldownRunning) {
    return;
  }
  cooldownRunning = false;
  addScrap();
  cooldownText->SetText("");
  scrollingScore->runAnimation(electricalWireValue, wiresTextTransform);
  scrollingScore->runAnimation(switchesValue, switchesTextTransform);
  scrollingScore->runAnimation(computerChipsValue, chipsTextTransform);
  ScrapRun();
}

int Inventory::DrawYield(int minDraw, int maxDraw, int extra, int multiplierLevel) {
  const int draw = services.random.Range(minDraw, maxDraw);
  return WrapMul(Wrap(int64_t{draw} + extra), Wrap(int64_t{multiplierLevel} + 1));
}

void Inventory::DrawYields() {
  const Upgrades& u = *upgrades;
  electricalWireValue = DrawYield(5, 8, u.WireUpgradeLevel(), u.WireFoundUpgradeLevel());
  switchesValue = DrawYield(1, 3, u.SwitchesUpgradeLevel(), u.SwitchesFoundUpgradeLevel());
  computerChipsValue = DrawYield(0, 1, u.ChipsUpgradeLevel(), u.ChipsFoundUpgradeLevel());
}

void Inventory::addScrap() {
  // One draw each, in the order wires, switches, chips.
  DrawYields();
  electricalWires += electricalWireValue;
  switches += switchesValue;
  computerChips += computerChipsValue;
  UpdateInventoryText();
  money->UpdateBalanceText();
  SetAllNewImageSteps();
  SetAllImages();
  SetNewClubRankInt();
  SetClubRankImage();
}

void Inventory::OnTap() {
  const float t = static_cast<float>(Wrap(int64_t{upgrades->TapUpgradeLevel()} + 1));
  cooldown -= t;
  scrollingScore->runTapAnimation(t, floatTextLocationTransform);
}

void Inventory::ShowAmount(double amount, Label* text, Label* ending) {
  const std::string number = ItemAmountEnding(amount, ending);
  if (text != nullptr) {
    text->SetText(number);
  }
}

void Inventory::UpdateInventoryText() {
  ShowAmount(electricalWires, electricalWiresText, electricalWireEndingText);
  ShowAmount(switches, switchesText, switchesEndingText);
  ShowAmount(computerChips, computerChipsText, chipsEndingText);

  for (const ItemFamily& f : ItemFamilies()) {
    const Canvas* panel = this->*f.sellCanvas;
    if (panel != nullptr && panel->Drawing()) {
      SellItemAmountEnding(this->*f.sellText, this->*f.stock);
    }
  }

  // The production panels' labels are kept current whether or not their panel shows, so a panel
  // never opens on empty or old figures (and its cards do not change size under the finger).
  ShowAmount(millberryCopper, millberryCopperText, millberryEndingText);
  ShortItemAmountEnding(processWiresText, electricalWires, " / 1");
  ShowAmount(silverNuggets, silverNuggetsText, nuggetsEndingText);
  ShortItemAmountEnding(processSwitchesText, switches, " / 1");
  ShowAmount(goldPowder, goldPowderText, powderEndingText);
  ShortItemAmountEnding(processChipsText, computerChips, " / 1");
  ShowAmount(copperCoins, copperCoinText, copperCoinEndingText);
  ShortItemAmountEnding(smeltMillberryCoinText, millberryCopper, " / 3");
  ShowAmount(silverCoins, silverCoinText, silverCoinEndingText);
  ShortItemAmountEnding(smeltNuggetsCoinText, silverNuggets, " / 10");
  ShowAmount(goldCoins, goldCoinText, goldCoinEndingText);
  ShortItemAmountEnding(smeltPowderCoinText, goldPowder, " / 350");
  const Upgrades& u = *upgrades;
  ShowAmount(copperBars, copperBarText, copperBarEndingText);
  ShortItemAmountEnding(
      smeltMillberryBarText, millberryCopper,
      " / " + std::to_string(Wrap(int64_t{30} - u.CopperBarMaterialUpgradeLevel())));
  ShowAmount(silverBars, silverBarText, silverBarEndingText);
  ShortItemAmountEnding(
      smeltNuggetsBarText, silverNuggets,
      " / " + std::to_string(Wrap(int64_t{100} - u.SilverBarMaterialUpgradeLevel())));
  ShowAmount(goldBars, goldBarText, goldBarEndingText);
  ShortItemAmountEnding(
      smeltPowderBarText, goldPowder,
      " / " + std::to_string(Wrap(int64_t{3500} - u.GoldBarMaterialUpgradeLevel())));
  upgrades->UpdateMaterialStockTexts();
}

}  // namespace ss
