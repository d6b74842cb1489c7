#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

#include "market/item_family.h"
#include "market/money.h"
#include "presentation/scrolling_score.h"
#include "state/inventory.h"
#include "stats/statistics.h"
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
  if (statistics != nullptr) {
    statistics->CountScrapRun();
  }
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
  if (statistics != nullptr) {
    statistics->CountTap();
  }
  scrollingScore->runTapAnimation(t, floatTextLocationTransform);
}

void Inventory::ShowAmount(std::size_t slot, double amount, Label* text, Label* ending) {
  if (shownAmounts_.Current(slot, amount, text, ending)) {
    return;
  }
  const std::string number = ItemAmountEnding(amount, ending);
  if (text != nullptr) {
    text->SetText(number);
  }
  shownAmounts_.Record(slot, amount, text, ending);
}

void Inventory::ShowNeed(std::size_t slot, Label* label, double amount, int need) {
  if (shownAmounts_.Current(slot, amount, label, nullptr, need)) {
    return;
  }
  // " / " and the need as plain digits.
  char needText[16] = " / ";
  const std::to_chars_result r = std::to_chars(needText + 3, needText + sizeof needText, need);
  ShortItemAmountEnding(label, amount, std::string_view(needText, r.ptr));
  shownAmounts_.Record(slot, amount, label, nullptr, need);
}

void Inventory::ShowSellAmount(std::size_t slot, Label* label, double amount) {
  if (shownAmounts_.Current(slot, amount, label, nullptr)) {
    return;
  }
  SellItemAmountEnding(label, amount);
  shownAmounts_.Record(slot, amount, label, nullptr);
}

// Each label has its own memo slot: the three stocks, the twelve sell panels, then the processing,
// coin and bar panels with six labels each.
void Inventory::UpdateInventoryText() {
  constexpr std::size_t kSellSlots = 3;
  constexpr std::size_t kProcessingSlots = kSellSlots + kItemKindCount;
  constexpr std::size_t kCoinSlots = kProcessingSlots + 6;
  constexpr std::size_t kBarSlots = kCoinSlots + 6;
  static_assert(kBarSlots + 6 == ShownAmounts::kSlots);

  ShowAmount(0, electricalWires, electricalWiresText, electricalWireEndingText);
  ShowAmount(1, switches, switchesText, switchesEndingText);
  ShowAmount(2, computerChips, computerChipsText, chipsEndingText);

  std::size_t sellSlot = kSellSlots;
  for (const ItemFamily& f : ItemFamilies()) {
    const Canvas* panel = this->*f.sellCanvas;
    if (panel != nullptr && panel->Drawing()) {
      ShowSellAmount(sellSlot, this->*f.sellText, this->*f.stock);
    }
    ++sellSlot;
  }

  // The production panels' labels are kept current whether or not their panel shows, so a panel
  // never opens on empty or old figures (and its cards do not change size under the finger).
  const std::size_t p = kProcessingSlots;
  ShowAmount(p, millberryCopper, millberryCopperText, millberryEndingText);
  ShowNeed(p + 1, processWiresText, electricalWires, 1);
  ShowAmount(p + 2, silverNuggets, silverNuggetsText, nuggetsEndingText);
  ShowNeed(p + 3, processSwitchesText, switches, 1);
  ShowAmount(p + 4, goldPowder, goldPowderText, powderEndingText);
  ShowNeed(p + 5, processChipsText, computerChips, 1);
  const std::size_t c = kCoinSlots;
  ShowAmount(c, copperCoins, copperCoinText, copperCoinEndingText);
  ShowNeed(c + 1, smeltMillberryCoinText, millberryCopper, 3);
  ShowAmount(c + 2, silverCoins, silverCoinText, silverCoinEndingText);
  ShowNeed(c + 3, smeltNuggetsCoinText, silverNuggets, 10);
  ShowAmount(c + 4, goldCoins, goldCoinText, goldCoinEndingText);
  ShowNeed(c + 5, smeltPowderCoinText, goldPowder, 350);
  const Upgrades& u = *upgrades;
  const std::size_t b = kBarSlots;
  ShowAmount(b, copperBars, copperBarText, copperBarEndingText);
  ShowNeed(b + 1, smeltMillberryBarText, millberryCopper,
           Wrap(int64_t{30} - u.CopperBarMaterialUpgradeLevel()));
  ShowAmount(b + 2, silverBars, silverBarText, silverBarEndingText);
  ShowNeed(b + 3, smeltNuggetsBarText, silverNuggets,
           Wrap(int64_t{100} - u.SilverBarMaterialUpgradeLevel()));
  ShowAmount(b + 4, goldBars, goldBarText, goldBarEndingText);
  ShowNeed(b + 5, smeltPowderBarText, goldPowder,
           Wrap(int64_t{3500} - u.GoldBarMaterialUpgradeLevel()));
  upgrades->UpdateMaterialStockTexts();
}

}  // namespace ss
