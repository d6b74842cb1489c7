// The rows of the upgrades panel: one refresh procedure for every line, driven by the catalogue.

#include <algorithm>
#include <cstdint>
#include <string>

#include "core/number_format.h"
#include "market/money.h"
#include "state/inventory.h"
#include "state/soul_coin_balance.h"
#include "upgrades/upgrade_catalogue.h"
#include "upgrades/upgrades.h"

namespace ss {

namespace {

void Write(Label* label, std::string text) {
  if (label != nullptr) {
    label->SetText(std::move(text));
  }
}

// Name arrays have five entries; a level outside 0..4 (a damaged save) shows the nearest.
std::string_view Entry(const NameArray& names, int level) {
  return names[static_cast<std::size_t>(std::clamp(level, 0, 4))];
}

// The growing part of the description: the count, percent or seconds the next level reaches.
std::string DescriptionNumber(const Upgrades& u, const UpgradeLineInfo& info, int level) {
  switch (info.kind) {
    case UpgradeKind::Cost:
      return FormatF0(static_cast<double>(u.Line(info.line).reductionPercent));
    case UpgradeKind::Time: {
      // From the level, not from the class-wide time: 3.5f + L × −0.1f, rounded after the
      // product and after the sum (the two agree to two decimals).
      const float product = static_cast<float>(level) * -0.1f;
      const float seconds = 3.5f + product;
      return FormatF2(seconds);
    }
    case UpgradeKind::Multiplier:
      return std::to_string(level + 2);
    default:
      return std::to_string(level + 1);
  }
}

// The stock keeps its suffix ("12.3K / 3493"), like the need labels beside it: the suffix label
// ItemAmountEnding fills belongs to the processing panel, not to this line.
void WriteMaterialStockText(Upgrades& upgrades, const UpgradeLineInfo& info) {
  Inventory* inventory = upgrades.inventory;
  Label* label = upgrades.Row(info.line).smeltCanvasText;
  if (inventory == nullptr || label == nullptr) {
    return;
  }
  const double stock = inventory->stock[info.metalStock];
  inventory->ItemAmountEnding(stock, inventory->stock.endingTexts[Index(info.metalStock)]);
  inventory->ShortItemAmountEnding(label, stock,
                                   " / " + std::to_string(MetalPerBar(upgrades, info.line)));
}

}  // namespace

void Upgrades::SetText(UpgradeLine line) {
  const UpgradeLineInfo& info = LineInfo(line);
  const UpgradeRow& row = Row(line);

  // First steps: prices and values the labels depend on.
  if (info.prices.setPrice != nullptr) {
    (this->*info.prices.setPrice)();
  }
  if (info.kind == UpgradeKind::Prestige) {
    if (money != nullptr) {
      money->SetValues();
    }
    if (soulCoins != nullptr) {
      soulCoins->SetSoulCoinsTotalBonusPercent();
    }
  }
  const int level = Level(line);
  const int top = TopLevel(line);

  // Material rows show stock against metal per bar on the bar-smelting panel before the row.
  if (info.kind == UpgradeKind::Material) {
    WriteMaterialStockText(*this, info);
  }

  Write(row.nameText,
        std::string(info.nameArray != nullptr ? Entry(*info.nameArray, level) : info.name));

  // Cost rows show the current cost on the processing or smelting panel after the name.
  if (info.kind == UpgradeKind::Cost) {
    const Decimal base = Decimal::Parse(info.baseCost).value_or(Decimal{});
    Write(row.canvasText, "- $" + FormatF2(base - Line(info.line).costReduction));
  }

  if (info.descriptions != nullptr) {
    Write(row.descriptionText, std::string(Entry(*info.descriptions, level)));
  } else if (level < top) {
    Write(row.descriptionText, std::string(info.prefix) + DescriptionNumber(*this, info, level) +
                                   std::string(info.suffix));
  } else {
    Write(row.descriptionText, std::string(info.topText));
  }

  // The multiplier lines count to max level + 1 ("0 / 4").
  Write(row.levelText, std::to_string(level) + " / " + std::to_string(top));

  const std::optional<UpgradePrice> price = NextPrice(line);
  if (price) {
    if (inventory != nullptr) {
      if (price->decimal) {
        inventory->UpgradeItemAmountEnding(row.priceText, *price->decimal);
      } else {
        inventory->UpgradeItemAmountEnding(row.priceText, price->value);
      }
    }
    Write(row.buyButtonText, "Buy!");
  } else {
    Write(row.priceText, "");
    Write(row.buyButtonText, "Max");
  }
}

void Upgrades::UpgradesResetText() {
  for (const UpgradeLineInfo& info : UpgradeCatalogue()) {
    SetText(info.line);
  }
}

void Upgrades::UpdateMaterialStockTexts() {
  for (const UpgradeLineInfo& info : UpgradeCatalogue()) {
    if (info.kind == UpgradeKind::Material) {
      WriteMaterialStockText(*this, info);
    }
  }
}

bool Upgrades::CanAfford(UpgradeLine line) const {
  const std::optional<UpgradePrice> price = NextPrice(line);
  return price && money != nullptr && money->balance >= price->value;
}

}  // namespace ss
