#include "persistence/record_repair.h"

#include <cmath>
#include <cstdint>
#include <string_view>

#include "core/float_digits.h"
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
  explicit Repairer(PlayerData& data) : data_(data) {}

  // Counts: a stock, the balance, the net worth, soul coins. Not finite or below zero: 0.
  void Count(double PlayerData::*field, std::string_view name) {
    double& value = data_.*field;
    if (!std::isfinite(value) || value < 0) {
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

  void Clamp(int32_t PlayerData::*field, std::string_view name, int32_t low, int32_t high) {
    Clamp(data_.*field, name, low, high);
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

  PlayerData& data_;
  std::vector<std::string> notes_;
};

// The record field of a line's level and of its current time: "<stem>UpgradeLevel",
// "<stem>UpgradeCurrentTime".
const PlayerDataField& FieldOf(const UpgradeLineInfo& info, std::string_view suffix) {
  const PlayerDataField* field = FindPlayerDataField(std::string(info.stem) + std::string(suffix));
  // Every line's fields are in the record (tested); a miss would be a catalogue error.
  return field != nullptr ? *field : PlayerDataFields().front();
}

template <typename T>
T& Member(PlayerData& data, const PlayerDataField& field) {
  return data.*std::get<T PlayerData::*>(field.member);
}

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
  Repairer r(data);
  // Record order, so the list reads like the file.
  r.Count(&PlayerData::balance, "balance");
  r.Count(&PlayerData::networth, "networth");
  r.Count(&PlayerData::electricalWires, "electricalWires");
  r.Count(&PlayerData::switches, "switches");
  r.Count(&PlayerData::computerChips, "computerChips");
  r.Count(&PlayerData::millberryCopper, "millberryCopper");
  r.Count(&PlayerData::silverNuggets, "silverNuggets");
  r.Count(&PlayerData::goldPowder, "goldPowder");
  r.Count(&PlayerData::copperCoins, "copperCoins");
  r.Count(&PlayerData::silverCoins, "silverCoins");
  r.Count(&PlayerData::goldCoins, "goldCoins");
  r.Count(&PlayerData::copperBars, "copperBars");
  r.Count(&PlayerData::silverBars, "silverBars");
  r.Count(&PlayerData::goldBars, "goldBars");
  r.Count(&PlayerData::inactiveSoulCoins, "inactiveSoulCoins");
  r.Count(&PlayerData::activeSoulCoins, "activeSoulCoins");
  for (const UpgradeLineInfo& info : UpgradeCatalogue()) {
    const PlayerDataField& level = FieldOf(info, "UpgradeLevel");
    r.Clamp(Member<int32_t>(data, level), level.name, 0, limits.topLevel[Index(info.line)]);
    if (info.currentTime != nullptr) {
      const PlayerDataField& time = FieldOf(info, "UpgradeCurrentTime");
      r.Positive(Member<float>(data, time), time.name, Upgrades::kStartingCurrentTime);
    }
  }
  r.Positive(data.prestigeUpgradePrice, "prestigeUpgradePrice", limits.prestigeUpgradePrice);
  r.Clamp(&PlayerData::offlineMinutes, "offlineMinutes", 0, kMaxOfflineMinutes);
  // The last run's amounts are paid per minute away; a negative one would take stock away.
  constexpr int32_t kMaxInt = INT32_MAX;
  r.Clamp(&PlayerData::electricalWireValue, "electricalWireValue", 0, kMaxInt);
  r.Clamp(&PlayerData::switchesValue, "switchesValue", 0, kMaxInt);
  r.Clamp(&PlayerData::computerChipsValue, "computerChipsValue", 0, kMaxInt);
  r.Clamp(&PlayerData::currentClubRank, "currentClubRank", 0, kMaxInt);
  r.Clamp(&PlayerData::secretUpgradeLevel, "secretUpgradeLevel", 0, kMaxInt);
  r.Clamp(&PlayerData::secretUpgradeCounter, "secretUpgradeCounter", 0, kMaxInt);
  r.Clamp(&PlayerData::backupSecretUpgradeLevel, "backupSecretUpgradeLevel", 0, kMaxInt);
  return r.Take();
}

bool IsEmptyGame(const PlayerData& data) {
  const double counts[] = {data.balance,       data.electricalWires,   data.switches,
                           data.computerChips, data.millberryCopper,   data.silverNuggets,
                           data.goldPowder,    data.copperCoins,       data.silverCoins,
                           data.goldCoins,     data.copperBars,        data.silverBars,
                           data.goldBars,      data.inactiveSoulCoins, data.activeSoulCoins};
  for (double c : counts) {
    if (c != 0) {
      return false;
    }
  }
  // The coin multiplier starts at level 1; above it, or with claims counted, the game was played.
  if (data.secretUpgradeLevel > 1 || data.backupSecretUpgradeLevel > 1 ||
      data.secretUpgradeCounter != 0) {
    return false;
  }
  PlayerData copy = data;
  for (const UpgradeLineInfo& info : UpgradeCatalogue()) {
    if (Member<int32_t>(copy, FieldOf(info, "UpgradeLevel")) != 0) {
      return false;
    }
  }
  return true;
}

}  // namespace ss
