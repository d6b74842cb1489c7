#include "upgrades/upgrades.h"

#include <cstdint>

#include "core/saturating.h"
#include "market/money.h"
#include "presentation/scrolling_score.h"
#include "stats/statistics.h"
#include "upgrades/upgrade_catalogue.h"

namespace ss {

namespace {

// The cost reduction reached at level n: base × (2n / 100), rounded to two decimals. Done in
// Decimal so that the stored value and its decimal places (saved as text) come out exactly: the
// quotient carries no trailing zeros and the product the places of both factors.
Decimal CostReductionAt(std::string_view baseCost, int n) {
  const Decimal base = Decimal::Parse(baseCost).value_or(Decimal{});
  const Decimal q =
      Decimal::CheckedDiv(Decimal::FromInt(2 * static_cast<int64_t>(n)), Decimal::FromInt(100))
          .value_or(Decimal{});
  return Upgrades::RoundedDecimal(base * q);
}

// level × step + step as a 32-bit integer (wrapping like one), or step itself at level 0 and
// below.
Decimal FormulaPrice(int level, int32_t step) {
  if (level <= 0) {
    return Decimal::FromInt(step);
  }
  const auto product = static_cast<int32_t>(static_cast<int64_t>(level) * step + step);
  return Decimal::FromInt(product);
}

}  // namespace

Decimal ZeroCostReduction() {
  return *Decimal::FromParts(0, 0, 0, false, 2);
}

void Upgrades::ResetCurrentTimes() {
  for (const UpgradeLineInfo& info : UpgradeCatalogue()) {
    if (info.currentTime != nullptr) {
      *info.currentTime = kStartingCurrentTime;
    }
  }
}

void Upgrades::ResetLinesForPrestige() {
  for (const UpgradeLineInfo& info : UpgradeCatalogue()) {
    if (info.kind == UpgradeKind::Prestige) {
      continue;
    }
    lines[Index(info.line)].level = 0;
    if (info.kind == UpgradeKind::Cost) {
      lines[Index(info.line)].costReduction = ZeroCostReduction();
      lines[Index(info.line)].reductionPercent = 2;
    }
  }
  ResetCurrentTimes();
}

Decimal Upgrades::RoundedDecimal(const Decimal& inputDecimal) {
  return inputDecimal.Round(2);
}

void Upgrades::PowderUpgradeSetPrice() {
  powderUpgradePrice = FormulaPrice(PowderUpgradeLevel(), 250000);
}

void Upgrades::GoldBarMaterialUpgradeSetPrice() {
  goldBarMaterialUpgradePrice = FormulaPrice(GoldBarMaterialUpgradeLevel(), 500000);
}

void Upgrades::prestigeUpgradeSetPrice() {
  const int n = PrestigeUpgradeLevel();
  const double factor = n <= 19 ? 2.0 : (n <= 49 ? 1.5 : 1.25);
  // The price stops at the largest amount: an infinite one would read as damaged at the next load.
  prestigeUpgradePrice = SaturatingMultiply(prestigeUpgradePrice, factor);
}

int& Upgrades::Level(UpgradeLine line) {
  return lines[Index(line)].level;
}

int Upgrades::Level(UpgradeLine line) const {
  return lines[Index(line)].level;
}

int Upgrades::TopLevel(UpgradeLine line) const {
  const UpgradeLineInfo& info = LineInfo(line);
  return info.maxLevel + (info.kind == UpgradeKind::Multiplier ? 1 : 0);
}

std::optional<UpgradePrice> Upgrades::NextPrice(UpgradeLine line) const {
  const UpgradeLineInfo& info = LineInfo(line);
  const int level = Level(line);
  if (level >= TopLevel(line)) {
    return std::nullopt;
  }
  // Entry L + 1 is the price of reaching the next level; a level from a damaged save or a max
  // level raised in the scene may point outside the table, which then offers nothing.
  const int entry = level + 1;
  auto inTable = [entry](std::size_t size) {
    return entry >= 0 && static_cast<std::size_t>(entry) < size;
  };
  switch (info.prices.source) {
    case PriceSource::None:
      return std::nullopt;
    case PriceSource::OwnTable: {
      const auto table = LinePrices(line);
      if (!inTable(table.size())) {
        return std::nullopt;
      }
      const Decimal& price = table[static_cast<std::size_t>(entry)];
      return UpgradePrice{price.ToDouble(), price};
    }
    case PriceSource::FloatTable:
      if (!inTable(info.prices.floatTable.size())) {
        return std::nullopt;
      }
      return UpgradePrice{
          static_cast<double>(info.prices.floatTable[static_cast<std::size_t>(entry)]),
          std::nullopt};
    case PriceSource::SinglePrice: {
      const Decimal& price = this->*info.prices.singlePrice;
      return UpgradePrice{price.ToDouble(), price};
    }
    case PriceSource::PrestigePrice:
      return UpgradePrice{prestigeUpgradePrice, std::nullopt};
  }
  return std::nullopt;
}

UpgradePurchase Upgrades::Purchase(UpgradeLine line) {
  using Result = UpgradePurchase::Result;
  const UpgradeLineInfo& info = LineInfo(line);
  const std::optional<UpgradePrice> price = NextPrice(line);
  if (!price) {
    return {.result = Result::AtTopLevel};
  }
  if (money == nullptr) {
    return {.result = Result::NoCashRegister};
  }
  if (!(money->balance >= price->value)) {
    return {.result = Result::NotEnoughCash};
  }
  int& level = Level(line);
  level += 1;
  switch (info.kind) {
    case UpgradeKind::Cost:
      lines[Index(info.line)].reductionPercent += 2;
      lines[Index(info.line)].costReduction = CostReductionAt(info.baseCost, level);
      break;
    case UpgradeKind::Time:
      // One single-precision subtraction per purchase: 30 of them leave 0.50000107.
      *info.currentTime = *info.currentTime - 0.1f;
      break;
    default:
      break;
  }
  // The same price that was compared, taken before the level rose.
  money->balance -= price->value;
  if (info.kind == UpgradeKind::Prestige) {
    prestigeUpgradeSetPrice();
  }
  return {.result = Result::Bought, .level = level, .pricePaid = price->value};
}

void Upgrades::Present(UpgradeLine line, const UpgradePurchase& purchase) {
  switch (purchase.result) {
    case UpgradePurchase::Result::Bought:
      if (statistics != nullptr) {
        statistics->CountUpgrade();
      }
      money->UpdateBalanceText();
      SetText(line);
      break;
    case UpgradePurchase::Result::NotEnoughCash:
      if (scrollingScore != nullptr) {
        scrollingScore->runNoCashAnimation(noCashString, Row(line).buyButton);
      }
      break;
    case UpgradePurchase::Result::AtTopLevel:
    case UpgradePurchase::Result::NoCashRegister:
      break;
  }
}

void Upgrades::Buy(UpgradeLine line) {
  Present(line, Purchase(line));
}

}  // namespace ss
