#include "persistence/record_repair.h"

#include <cmath>
#include <cstdint>
#include <string_view>
#include <type_traits>

#include "core/float_digits.h"
#include "core/saturating.h"
#include "upgrades/upgrade_catalogue.h"
#include "upgrades/upgrades.h"

namespace ss {

namespace {

// The offline allowance never leaves 0 to 720 minutes.
constexpr int32_t kMaxOfflineMinutes = 720;

std::string Shown(double value) {
  if (std::isnan(value)) {
    return "NaN";
  }
  if (std::isinf(value)) {
    return value > 0 ? "Infinity" : "-Infinity";
  }
  return SeventeenDigitText(value);
}

class Repairer {
 public:
  // Counts: a stock, the balance, the net worth, soul coins. Not a number or below zero: 0.
  // Infinity: the largest amount there is, since an infinity is what an amount past it became in
  // an older game (a played game must not come back as $0).
  void Count(double& value, std::string_view name) {
    if (value > kLargestAmount) {
      Note(name, Shown(value), Shown(kLargestAmount));
      value = kLargestAmount;
    } else if (!(value >= 0)) {
      Note(name, Shown(value), "0");
      value = 0;
    }
  }

  void Clamp(int32_t& value, std::string_view name, int32_t low, int32_t high) {
    if (value < low || value > high) {
      const int32_t fixed = value < low ? low : high;
      Note(name, std::to_string(value), std::to_string(fixed));
      value = fixed;
    }
  }

  void Positive(double& value, std::string_view name, double fresh) {
    if (!std::isfinite(value) || value <= 0) {
      Note(name, Shown(value), Shown(fresh));
      value = fresh;
    }
  }

  void Positive(float& value, std::string_view name, float fresh) {
    if (!std::isfinite(value) || value <= 0) {
      Note(name, Shown(value), Shown(fresh));
      value = fresh;
    }
  }

  std::vector<std::string> Take() { return std::move(notes_); }

 private:
  void Note(std::string_view name, const std::string& was, const std::string& now) {
    notes_.push_back(std::string(name) + ": " + was + " becomes " + now);
  }

  std::vector<std::string> notes_;
};

}  // namespace

RecordLimits RecordLimitsOf(const Upgrades& upgrades) {
  RecordLimits limits;
  for (const UpgradeLineInfo& info : UpgradeCatalogue()) {
    limits.topLevel[Index(info.line)] = upgrades.TopLevel(info.line);
  }
  // A fresh set of lines knows the starting price; the live one has grown with every purchase.
  limits.prestigeUpgradePrice = Upgrades(upgrades.services).prestigeUpgradePrice;
  return limits;
}

std::vector<std::string> RepairPlayerData(PlayerData& data, const RecordLimits& limits) {
  Repairer r;
  // Record order, so the list reads like the file. Each rule reads its field as the one type the
  // field table allows it (checked at compile time there).
  for (const PlayerDataField& field : PlayerDataFields()) {
    VisitField(field, data, [&](auto& value) {
      using T = std::remove_reference_t<decltype(value)>;
      if constexpr (std::is_same_v<T, double>) {
        if (field.repair == RecordRepair::Count) {
          r.Count(value, field.name);
        } else if (field.repair == RecordRepair::PositivePrice) {
          r.Positive(value, field.name, limits.prestigeUpgradePrice);
        }
      } else if constexpr (std::is_same_v<T, float>) {
        if (field.repair == RecordRepair::PositiveTime) {
          r.Positive(value, field.name, Upgrades::kStartingCurrentTime);
        }
      } else if constexpr (std::is_same_v<T, int32_t>) {
        if (field.repair == RecordRepair::TopLevel) {
          r.Clamp(value, field.name, 0, limits.topLevel[Index(field.line)]);
        } else if (field.repair == RecordRepair::OfflineMinutes) {
          r.Clamp(value, field.name, 0, kMaxOfflineMinutes);
        } else if (field.repair == RecordRepair::NonNegative) {
          // The last run's amounts are paid per minute away; a negative one would take stock.
          r.Clamp(value, field.name, 0, INT32_MAX);
        }
      }
    });
  }
  return r.Take();
}

bool IsEmptyGame(const PlayerData& data) {
  // No cash, stock or soul coins: every counted double but the net worth is 0.
  for (const PlayerDataField& field : PlayerDataFields()) {
    bool played = false;
    VisitField(field, data, [&](const auto& value) {
      using T = std::remove_cvref_t<decltype(value)>;
      if constexpr (std::is_same_v<T, double>) {
        played = field.repair == RecordRepair::Count && field.name != "networth" && value != 0;
      } else if constexpr (std::is_same_v<T, int32_t>) {
        played = field.source == RecordSource::Level && value != 0;
      }
    });
    if (played) {
      return false;
    }
  }
  // The coin multiplier starts at level 1; above it, or with claims counted, the game was played.
  return !(data.secretUpgradeLevel > 1 || data.backupSecretUpgradeLevel > 1 ||
           data.secretUpgradeCounter != 0);
}

}  // namespace ss
