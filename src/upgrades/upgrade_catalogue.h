#pragma once

// The catalogue: one description per upgrade line, in catalogue order. The purchase and the row
// refresh of every line read only this description and the fields it points at.

#include <array>
#include <span>
#include <string_view>

#include "core/decimal.h"
#include "core/view_bindings.h"
#include "upgrades/price_schedules.h"
#include "upgrades/upgrade_lines.h"

namespace ss {

class Upgrades;
class Inventory;

// What a level does decides the side effect of a purchase and the shape of the row's texts.
enum class UpgradeKind : uint8_t {
  Tap,         // names and descriptions from arrays indexed by the level
  Plain,       // extra yields, Scrap Run length: "prefix (L + 1) suffix"
  Cost,        // cost reduction and percent; a cost label on a production panel
  Time,        // class-wide current time; "prefix (3.5 − 0.1 L) suffix"
  Material,    // metal per bar; a stock label on the bar-smelting panel
  Multiplier,  // top level = max level + 1; names from an array; "prefix (L + 2) suffix"
  Prestige,    // growing double price; the refresh recomputes the sale values first
};

enum class PriceSource : uint8_t {
  OwnTable,       // own Decimal table, entry L + 1
  FloatTable,     // shared float table, entry L + 1, widened to double
  SinglePrice,    // a stored Decimal price recomputed by the line's formula
  PrestigePrice,  // the stored double prestige price
};

using NameArray = std::array<std::string_view, 5>;

struct UpgradeLineInfo {
  UpgradeLine line;
  // Element names start with it: "<stem>UpgradeLevelText", "<stem>CanvasText", ...
  std::string_view stem;
  UpgradeKind kind;
  int Upgrades::*level;
  int Upgrades::*maxLevel;

  PriceSource priceSource;
  OwnPriceTable ownTable;             // OwnTable
  std::span<const float> floatTable;  // FloatTable
  Decimal Upgrades::*singlePrice;     // SinglePrice
  void (Upgrades::*setPrice)();       // SinglePrice: recomputes the price, first step of a refresh

  std::string_view name;          // when nameArray is null
  const NameArray* nameArray;     // tap and multiplier lines
  const NameArray* descriptions;  // tap line: the description at every level
  // Description below the top level: prefix + number + suffix; topText at the top level.
  std::string_view prefix;
  std::string_view suffix;
  std::string_view topText;

  // Cost lines.
  std::string_view baseCost;  // the base cost as a decimal ("0.5", "1.00", "280.0")
  Decimal Upgrades::*costReduction;
  int Upgrades::*reductionPercent;
  // Time lines: the class-wide current time.
  float* currentTime;
  // Material lines: the metal stock, its ending label and the metal per bar at level 0.
  double Inventory::*stock;
  Label* Inventory::*endingText;
  int metalPerBar;
};

// All 42 descriptions, indexed by Index(UpgradeLine).
// Metal a bar takes now: the material line's metal per bar less its level, wrapping like the
// 32-bit value it is (a damaged save can hold any level).
int MetalPerBar(const Upgrades& upgrades, UpgradeLine materialLine);

std::span<const UpgradeLineInfo, kUpgradeLineCount> UpgradeCatalogue();
inline const UpgradeLineInfo& LineInfo(UpgradeLine line) {
  return UpgradeCatalogue()[Index(line)];
}

}  // namespace ss
