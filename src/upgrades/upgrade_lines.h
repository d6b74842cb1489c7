#pragma once

// The 42 upgrade lines in catalogue order. Every per-line family (rows, commands, texts, save
// fields) follows this order.

#include <cstddef>
#include <cstdint>

namespace ss {

// X(Stem, BuyStem): Stem names the line's text refresh `StemUpgradeSetText` and level accessor
// `StemUpgradeLevel`; BuyStem names its purchase `BuyBuyStemUpgrade` (the cooldown line's
// purchase is spelled `BuyCoolDownUpgrade`).
#define SS_UPGRADE_LINES(X)                         \
  X(Tap, Tap)                                       \
  X(Cooldown, CoolDown)                             \
  X(Wire, Wire)                                     \
  X(Switches, Switches)                             \
  X(Chips, Chips)                                   \
  X(WireProcessCost, WireProcessCost)               \
  X(SwitchesProcessCost, SwitchesProcessCost)       \
  X(ChipsProcessCost, ChipsProcessCost)             \
  X(WireProcessTime, WireProcessTime)               \
  X(SwitchesProcessTime, SwitchesProcessTime)       \
  X(ChipsProcessTime, ChipsProcessTime)             \
  X(ProcessedSellTime, ProcessedSellTime)           \
  X(Millberry, Millberry)                           \
  X(Nuggets, Nuggets)                               \
  X(Powder, Powder)                                 \
  X(MillberryCoinCost, MillberryCoinCost)           \
  X(NuggetsCoinCost, NuggetsCoinCost)               \
  X(PowderCoinCost, PowderCoinCost)                 \
  X(MillberryCoinSmeltTime, MillberryCoinSmeltTime) \
  X(NuggetsCoinSmeltTime, NuggetsCoinSmeltTime)     \
  X(PowderCoinSmeltTime, PowderCoinSmeltTime)       \
  X(CoinsSellTime, CoinsSellTime)                   \
  X(CopperCoin, CopperCoin)                         \
  X(SilverCoin, SilverCoin)                         \
  X(GoldCoin, GoldCoin)                             \
  X(MillberryBarCost, MillberryBarCost)             \
  X(NuggetsBarCost, NuggetsBarCost)                 \
  X(PowderBarCost, PowderBarCost)                   \
  X(MillberryBarSmeltTime, MillberryBarSmeltTime)   \
  X(NuggetsBarSmeltTime, NuggetsBarSmeltTime)       \
  X(PowderBarSmeltTime, PowderBarSmeltTime)         \
  X(BarsSellTime, BarsSellTime)                     \
  X(CopperBar, CopperBar)                           \
  X(SilverBar, SilverBar)                           \
  X(GoldBar, GoldBar)                               \
  X(CopperBarMaterial, CopperBarMaterial)           \
  X(SilverBarMaterial, SilverBarMaterial)           \
  X(GoldBarMaterial, GoldBarMaterial)               \
  X(WireFound, WireFound)                           \
  X(SwitchesFound, SwitchesFound)                   \
  X(ChipsFound, ChipsFound)                         \
  X(Prestige, Prestige)

enum class UpgradeLine : uint8_t {
#define SS_UPGRADE_ENUM(Stem, BuyStem) Stem,
  SS_UPGRADE_LINES(SS_UPGRADE_ENUM)
#undef SS_UPGRADE_ENUM
};

inline constexpr std::size_t kUpgradeLineCount = 42;

constexpr std::size_t Index(UpgradeLine line) {
  return static_cast<std::size_t>(line);
}

}  // namespace ss
