#pragma once

// PlayerData: the save record, and the table of its 99 fields that every reader, writer and dump
// of the record walks.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>
#include <variant>

#include "core/date_time.h"
#include "core/decimal.h"

namespace ss {

// The saved game as one flat record; fields in file order. A new record is all zero, the flag
// false and the date-time at zero ticks.
struct PlayerData {
  double balance = 0;
  double networth = 0;
  double electricalWires = 0;
  double switches = 0;
  double computerChips = 0;
  double millberryCopper = 0;
  double silverNuggets = 0;
  double goldPowder = 0;
  double copperCoins = 0;
  double silverCoins = 0;
  double goldCoins = 0;
  double copperBars = 0;
  double silverBars = 0;
  double goldBars = 0;
  double inactiveSoulCoins = 0;
  double activeSoulCoins = 0;
  int32_t tapUpgradeLevel = 0;
  int32_t cooldownUpgradeLevel = 0;
  int32_t wireUpgradeLevel = 0;
  int32_t switchesUpgradeLevel = 0;
  int32_t chipsUpgradeLevel = 0;
  int32_t wireProcessCostUpgradeLevel = 0;
  Decimal wireProcessCostUpgradeCostReduction;
  int32_t switchesProcessCostUpgradeLevel = 0;
  Decimal switchesProcessCostUpgradeCostReduction;
  int32_t chipsProcessCostUpgradeLevel = 0;
  Decimal chipsProcessCostUpgradeCostReduction;
  int32_t wireProcessTimeUpgradeLevel = 0;
  float wireProcessTimeUpgradeCurrentTime = 0;
  int32_t switchesProcessTimeUpgradeLevel = 0;
  float switchesProcessTimeUpgradeCurrentTime = 0;
  int32_t chipsProcessTimeUpgradeLevel = 0;
  float chipsProcessTimeUpgradeCurrentTime = 0;
  int32_t processedSellTimeUpgradeLevel = 0;
  float processedSellTimeUpgradeCurrentTime = 0;
  int32_t millberryUpgradeLevel = 0;
  int32_t nuggetsUpgradeLevel = 0;
  int32_t powderUpgradeLevel = 0;
  int32_t millberryCoinCostUpgradeLevel = 0;
  Decimal millberryCoinCostUpgradeCostReduction;
  int32_t nuggetsCoinCostUpgradeLevel = 0;
  Decimal nuggetsCoinCostUpgradeCostReduction;
  int32_t powderCoinCostUpgradeLevel = 0;
  Decimal powderCoinCostUpgradeCostReduction;
  int32_t millberryCoinSmeltTimeUpgradeLevel = 0;
  float millberryCoinSmeltTimeUpgradeCurrentTime = 0;
  int32_t nuggetsCoinSmeltTimeUpgradeLevel = 0;
  float nuggetsCoinSmeltTimeUpgradeCurrentTime = 0;
  int32_t powderCoinSmeltTimeUpgradeLevel = 0;
  float powderCoinSmeltTimeUpgradeCurrentTime = 0;
  int32_t coinsSellTimeUpgradeLevel = 0;
  float coinsSellTimeUpgradeCurrentTime = 0;
  int32_t copperCoinUpgradeLevel = 0;
  int32_t silverCoinUpgradeLevel = 0;
  int32_t goldCoinUpgradeLevel = 0;
  int32_t millberryBarCostUpgradeLevel = 0;
  Decimal millberryBarCostUpgradeCostReduction;
  int32_t nuggetsBarCostUpgradeLevel = 0;
  Decimal nuggetsBarCostUpgradeCostReduction;
  int32_t powderBarCostUpgradeLevel = 0;
  Decimal powderBarCostUpgradeCostReduction;
  int32_t millberryBarSmeltTimeUpgradeLevel = 0;
  float millberryBarSmeltTimeUpgradeCurrentTime = 0;
  int32_t nuggetsBarSmeltTimeUpgradeLevel = 0;
  float nuggetsBarSmeltTimeUpgradeCurrentTime = 0;
  int32_t powderBarSmeltTimeUpgradeLevel = 0;
  float powderBarSmeltTimeUpgradeCurrentTime = 0;
  int32_t barsSellTimeUpgradeLevel = 0;
  float barsSellTimeUpgradeCurrentTime = 0;
  int32_t copperBarUpgradeLevel = 0;
  int32_t silverBarUpgradeLevel = 0;
  int32_t goldBarUpgradeLevel = 0;
  int32_t copperBarMaterialUpgradeLevel = 0;
  int32_t silverBarMaterialUpgradeLevel = 0;
  int32_t goldBarMaterialUpgradeLevel = 0;
  int32_t wireFoundUpgradeLevel = 0;
  int32_t switchesFoundUpgradeLevel = 0;
  int32_t chipsFoundUpgradeLevel = 0;
  double prestigeUpgradePrice = 0;
  int32_t prestigeUpgradeLevel = 0;
  DateTime saveTime;
  int32_t offlineMinutes = 0;
  int32_t electricalWireValue = 0;
  int32_t switchesValue = 0;
  int32_t computerChipsValue = 0;
  bool tutorialCompleted = false;
  int32_t currentClubRank = 0;
  int32_t secretUpgradeLevel = 0;
  int32_t secretUpgradeCounter = 0;
  int32_t backupSecretUpgradeLevel = 0;
  int32_t wireReductionPercent = 0;
  int32_t switchesReductionPercent = 0;
  int32_t chipsReductionPercent = 0;
  int32_t millberryCoinReductionPercent = 0;
  int32_t nuggetsCoinReductionPercent = 0;
  int32_t powderCoinReductionPercent = 0;
  int32_t millberryBarReductionPercent = 0;
  int32_t nuggetsBarReductionPercent = 0;
  int32_t powderBarReductionPercent = 0;
};

// The MS-NRBF primitive type code of each field type.
enum class PlayerDataFieldType : uint8_t {
  kBoolean = 1,
  kDecimal = 5,
  kDouble = 6,
  kInt32 = 8,
  kSingle = 11,
  kDateTime = 13,
};

using PlayerDataMember =
    std::variant<double PlayerData::*, int32_t PlayerData::*, float PlayerData::*,
                 bool PlayerData::*, Decimal PlayerData::*, DateTime PlayerData::*>;

// One field of the record: its name in the file, its type code and where it lives in PlayerData.
struct PlayerDataField {
  std::string_view name;
  PlayerDataFieldType type;
  PlayerDataMember member;
};

inline constexpr size_t kPlayerDataFieldCount = 99;

// The 99 fields in file order.
std::span<const PlayerDataField> PlayerDataFields();
// The field of that exact name, or nullptr.
const PlayerDataField* FindPlayerDataField(std::string_view name);
// Position of the field in PlayerDataFields() (0 for the first), or kPlayerDataFieldCount.
size_t PlayerDataFieldIndex(std::string_view name);

// Calls f with a reference to the field's value in data (double&, int32_t&, float&, bool&,
// Decimal& or DateTime&, const when data is const).
template <typename Data, typename F>
requires std::is_same_v<std::remove_const_t<Data>, PlayerData>
void VisitField(const PlayerDataField& field, Data& data, F&& f) {
  std::visit([&](auto member) { f(data.*member); }, field.member);
}

// True when every field holds the same bits: floating-point values by bit pattern (so NaN equals
// the same NaN), decimals by value and scale, date-times by ticks and kind.
bool IdenticalPlayerData(const PlayerData& a, const PlayerData& b);

}  // namespace ss
