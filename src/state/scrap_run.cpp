#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

#include "market/item_family.h"
#include "market/money.h"
#include "presentation/scrolling_score.h"
#include "state/inventory.h"
#include "stats/settings.h"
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
    if (statistics->settings != nullptr) {
      statistics->settings->OnScrapRunEnded();
    }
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

}  // namespace ss
