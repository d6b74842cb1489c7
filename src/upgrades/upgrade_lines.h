#pragma once

// The upgrade lines in catalogue order. The catalogue (upgrade_catalogue.h) holds one complete row
// per line, in this order; a line here without its row there stops the build.

#include <cstddef>
#include <cstdint>

namespace ss {

enum class UpgradeLine : uint8_t {
  Tap,
  Cooldown,
  Wire,
  Switches,
  Chips,
  WireProcessCost,
  SwitchesProcessCost,
  ChipsProcessCost,
  WireProcessTime,
  SwitchesProcessTime,
  ChipsProcessTime,
  ProcessedSellTime,
  Millberry,
  Nuggets,
  Powder,
  MillberryCoinCost,
  NuggetsCoinCost,
  PowderCoinCost,
  MillberryCoinSmeltTime,
  NuggetsCoinSmeltTime,
  PowderCoinSmeltTime,
  CoinsSellTime,
  CopperCoin,
  SilverCoin,
  GoldCoin,
  MillberryBarCost,
  NuggetsBarCost,
  PowderBarCost,
  MillberryBarSmeltTime,
  NuggetsBarSmeltTime,
  PowderBarSmeltTime,
  BarsSellTime,
  CopperBar,
  SilverBar,
  GoldBar,
  CopperBarMaterial,
  SilverBarMaterial,
  GoldBarMaterial,
  WireFound,
  SwitchesFound,
  ChipsFound,
  Prestige,
  // Not a line: the count. A new line goes above it.
  Count
};

inline constexpr std::size_t kUpgradeLineCount = static_cast<std::size_t>(UpgradeLine::Count);

constexpr std::size_t Index(UpgradeLine line) {
  return static_cast<std::size_t>(line);
}

}  // namespace ss
