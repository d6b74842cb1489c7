/*
 * Expands the catalogue's own price schedules into per-level tables, and works out the metal a bar
 * still needs at the current level.
 */
#include "upgrades/upgrade_catalogue.h"

#include <vector>

namespace ss {

std::span<const Decimal> LinePrices(UpgradeLine line) {
  // Built on first use from the rows' schedules and never changed afterwards.
  static const std::array<std::vector<Decimal>, kUpgradeLineCount> tables = [] {
    std::array<std::vector<Decimal>, kUpgradeLineCount> built;
    for (const UpgradeLineInfo& info : kUpgradeCatalogue) {
      if (info.prices.source == PriceSource::OwnTable) {
        built[Index(info.line)] = BuildPriceTable(info.prices.schedule);
      }
    }
    return built;
  }();
  return tables[Index(line)];
}

int MetalPerBar(const Upgrades& upgrades, UpgradeLine materialLine) {
  // Subtracted in 64 bits and then cut to 32, so an extreme level wraps instead of overflowing: 30
  // − (−2147483648) becomes −2147483618.
  const int64_t perBar = int64_t{LineInfo(materialLine).metalPerBar} - upgrades.Level(materialLine);
  return static_cast<int>(static_cast<uint32_t>(static_cast<uint64_t>(perBar)));
}

}  // namespace ss
