#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace ss {

// The twelve items in their fixed order; every per-item family follows it.
enum class ItemKind : int {
  ElectricalWires,
  Switches,
  ComputerChips,
  MillberryCopper,
  SilverNuggets,
  GoldPowder,
  CopperCoins,
  SilverCoins,
  GoldCoins,
  CopperBars,
  SilverBars,
  GoldBars,
};

inline constexpr std::size_t kItemKindCount = 12;

inline constexpr std::array<ItemKind, kItemKindCount> kAllItemKinds = {
    ItemKind::ElectricalWires, ItemKind::Switches,      ItemKind::ComputerChips,
    ItemKind::MillberryCopper, ItemKind::SilverNuggets, ItemKind::GoldPowder,
    ItemKind::CopperCoins,     ItemKind::SilverCoins,   ItemKind::GoldCoins,
    ItemKind::CopperBars,      ItemKind::SilverBars,    ItemKind::GoldBars,
};

constexpr std::size_t Index(ItemKind kind) {
  return static_cast<std::size_t>(kind);
}

// The name the game's texts use for the item.
constexpr std::string_view DisplayName(ItemKind kind) {
  constexpr std::array<std::string_view, kItemKindCount> names = {
      "Electrical Wires", "Switches",    "Computer Chips", "Millberry Copper",
      "Silver Nuggets",   "Gold Powder", "Copper Coins",   "Silver Coins",
      "Gold Coins",       "Copper Bars", "Silver Bars",    "Gold Bars",
  };
  return names[Index(kind)];
}

// Scrap items come from the Scrap Run; the other nine are processed or smelted.
constexpr bool IsScrapItem(ItemKind kind) {
  return Index(kind) < 3;
}

}  // namespace ss
