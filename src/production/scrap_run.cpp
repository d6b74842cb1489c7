#include "production/scrap_run.h"

#include <cstdint>

#include "core/saturating.h"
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

void ScrapRun::Begin() {
  if (cooldownRunning) {
    return;
  }
  cooldownRunning = true;
  cooldown = services.clock.Now() +
             static_cast<float>(Wrap(int64_t{60} - upgrades->CooldownUpgradeLevel()));
}

ScrapRunTick ScrapRun::Tick() {
  const float remaining = cooldown - services.clock.Now();
  if (remaining > 0.0f) {
    return {.remaining = remaining, .ended = std::nullopt};
  }
  if (!cooldownRunning) {
    return {};
  }
  cooldownRunning = false;
  const ScrapYields yields = AddScrap();
  // The next run reads only the clock and the cooldown level, which showing the end leaves alone.
  Begin();
  return {.remaining = std::nullopt, .ended = yields};
}

int ScrapRun::DrawYield(int minDraw, int maxDraw, int extra, int multiplierLevel) {
  const int draw = services.random.Range(minDraw, maxDraw);
  return WrapMul(Wrap(int64_t{draw} + extra), Wrap(int64_t{multiplierLevel} + 1));
}

ScrapYields ScrapRun::DrawYields() {
  const Upgrades& u = *upgrades;
  // One draw each, in the order wires, switches, chips.
  electricalWireValue = DrawYield(5, 8, u.WireUpgradeLevel(), u.WireFoundUpgradeLevel());
  switchesValue = DrawYield(1, 3, u.SwitchesUpgradeLevel(), u.SwitchesFoundUpgradeLevel());
  computerChipsValue = DrawYield(0, 1, u.ChipsUpgradeLevel(), u.ChipsFoundUpgradeLevel());
  return {electricalWireValue, switchesValue, computerChipsValue};
}

ScrapYields ScrapRun::AddScrap() {
  const ScrapYields yields = DrawYields();
  auto add = [this](ItemKind kind, int amount) {
    (*stock)[kind] = SaturatingAdd((*stock)[kind], amount);
  };
  add(ItemKind::ElectricalWires, yields.wires);
  add(ItemKind::Switches, yields.switches);
  add(ItemKind::ComputerChips, yields.chips);
  return yields;
}

float ScrapRun::Tap() {
  const float t = static_cast<float>(Wrap(int64_t{upgrades->TapUpgradeLevel()} + 1));
  cooldown -= t;
  return t;
}

}  // namespace ss
