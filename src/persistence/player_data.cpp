#include "persistence/player_data.h"

#include <array>
#include <bit>

namespace ss {
namespace {

constexpr PlayerDataFieldType TypeOf(double PlayerData::*) {
  return PlayerDataFieldType::kDouble;
}
constexpr PlayerDataFieldType TypeOf(int32_t PlayerData::*) {
  return PlayerDataFieldType::kInt32;
}
constexpr PlayerDataFieldType TypeOf(float PlayerData::*) {
  return PlayerDataFieldType::kSingle;
}
constexpr PlayerDataFieldType TypeOf(bool PlayerData::*) {
  return PlayerDataFieldType::kBoolean;
}
constexpr PlayerDataFieldType TypeOf(Decimal PlayerData::*) {
  return PlayerDataFieldType::kDecimal;
}
constexpr PlayerDataFieldType TypeOf(DateTime PlayerData::*) {
  return PlayerDataFieldType::kDateTime;
}

// The type code follows from the member's C++ type, so the two cannot disagree.
template <typename T>
constexpr PlayerDataField Field(std::string_view name, T PlayerData::*member) {
  return PlayerDataField{name, TypeOf(member), member};
}

// The file name of each field is the member's own name, spelled once.
#define SS_PLAYER_DATA_FIELD(member) Field(#member, &PlayerData::member)

constexpr std::array<PlayerDataField, kPlayerDataFieldCount> kFields = {
    SS_PLAYER_DATA_FIELD(balance),
    SS_PLAYER_DATA_FIELD(networth),
    SS_PLAYER_DATA_FIELD(electricalWires),
    SS_PLAYER_DATA_FIELD(switches),
    SS_PLAYER_DATA_FIELD(computerChips),
    SS_PLAYER_DATA_FIELD(millberryCopper),
    SS_PLAYER_DATA_FIELD(silverNuggets),
    SS_PLAYER_DATA_FIELD(goldPowder),
    SS_PLAYER_DATA_FIELD(copperCoins),
    SS_PLAYER_DATA_FIELD(silverCoins),
    SS_PLAYER_DATA_FIELD(goldCoins),
    SS_PLAYER_DATA_FIELD(copperBars),
    SS_PLAYER_DATA_FIELD(silverBars),
    SS_PLAYER_DATA_FIELD(goldBars),
    SS_PLAYER_DATA_FIELD(inactiveSoulCoins),
    SS_PLAYER_DATA_FIELD(activeSoulCoins),
    SS_PLAYER_DATA_FIELD(tapUpgradeLevel),
    SS_PLAYER_DATA_FIELD(cooldownUpgradeLevel),
    SS_PLAYER_DATA_FIELD(wireUpgradeLevel),
    SS_PLAYER_DATA_FIELD(switchesUpgradeLevel),
    SS_PLAYER_DATA_FIELD(chipsUpgradeLevel),
    SS_PLAYER_DATA_FIELD(wireProcessCostUpgradeLevel),
    SS_PLAYER_DATA_FIELD(wireProcessCostUpgradeCostReduction),
    SS_PLAYER_DATA_FIELD(switchesProcessCostUpgradeLevel),
    SS_PLAYER_DATA_FIELD(switchesProcessCostUpgradeCostReduction),
    SS_PLAYER_DATA_FIELD(chipsProcessCostUpgradeLevel),
    SS_PLAYER_DATA_FIELD(chipsProcessCostUpgradeCostReduction),
    SS_PLAYER_DATA_FIELD(wireProcessTimeUpgradeLevel),
    SS_PLAYER_DATA_FIELD(wireProcessTimeUpgradeCurrentTime),
    SS_PLAYER_DATA_FIELD(switchesProcessTimeUpgradeLevel),
    SS_PLAYER_DATA_FIELD(switchesProcessTimeUpgradeCurrentTime),
    SS_PLAYER_DATA_FIELD(chipsProcessTimeUpgradeLevel),
    SS_PLAYER_DATA_FIELD(chipsProcessTimeUpgradeCurrentTime),
    SS_PLAYER_DATA_FIELD(processedSellTimeUpgradeLevel),
    SS_PLAYER_DATA_FIELD(processedSellTimeUpgradeCurrentTime),
    SS_PLAYER_DATA_FIELD(millberryUpgradeLevel),
    SS_PLAYER_DATA_FIELD(nuggetsUpgradeLevel),
    SS_PLAYER_DATA_FIELD(powderUpgradeLevel),
    SS_PLAYER_DATA_FIELD(millberryCoinCostUpgradeLevel),
    SS_PLAYER_DATA_FIELD(millberryCoinCostUpgradeCostReduction),
    SS_PLAYER_DATA_FIELD(nuggetsCoinCostUpgradeLevel),
    SS_PLAYER_DATA_FIELD(nuggetsCoinCostUpgradeCostReduction),
    SS_PLAYER_DATA_FIELD(powderCoinCostUpgradeLevel),
    SS_PLAYER_DATA_FIELD(powderCoinCostUpgradeCostReduction),
    SS_PLAYER_DATA_FIELD(millberryCoinSmeltTimeUpgradeLevel),
    SS_PLAYER_DATA_FIELD(millberryCoinSmeltTimeUpgradeCurrentTime),
    SS_PLAYER_DATA_FIELD(nuggetsCoinSmeltTimeUpgradeLevel),
    SS_PLAYER_DATA_FIELD(nuggetsCoinSmeltTimeUpgradeCurrentTime),
    SS_PLAYER_DATA_FIELD(powderCoinSmeltTimeUpgradeLevel),
    SS_PLAYER_DATA_FIELD(powderCoinSmeltTimeUpgradeCurrentTime),
    SS_PLAYER_DATA_FIELD(coinsSellTimeUpgradeLevel),
    SS_PLAYER_DATA_FIELD(coinsSellTimeUpgradeCurrentTime),
    SS_PLAYER_DATA_FIELD(copperCoinUpgradeLevel),
    SS_PLAYER_DATA_FIELD(silverCoinUpgradeLevel),
    SS_PLAYER_DATA_FIELD(goldCoinUpgradeLevel),
    SS_PLAYER_DATA_FIELD(millberryBarCostUpgradeLevel),
    SS_PLAYER_DATA_FIELD(millberryBarCostUpgradeCostReduction),
    SS_PLAYER_DATA_FIELD(nuggetsBarCostUpgradeLevel),
    SS_PLAYER_DATA_FIELD(nuggetsBarCostUpgradeCostReduction),
    SS_PLAYER_DATA_FIELD(powderBarCostUpgradeLevel),
    SS_PLAYER_DATA_FIELD(powderBarCostUpgradeCostReduction),
    SS_PLAYER_DATA_FIELD(millberryBarSmeltTimeUpgradeLevel),
    SS_PLAYER_DATA_FIELD(millberryBarSmeltTimeUpgradeCurrentTime),
    SS_PLAYER_DATA_FIELD(nuggetsBarSmeltTimeUpgradeLevel),
    SS_PLAYER_DATA_FIELD(nuggetsBarSmeltTimeUpgradeCurrentTime),
    SS_PLAYER_DATA_FIELD(powderBarSmeltTimeUpgradeLevel),
    SS_PLAYER_DATA_FIELD(powderBarSmeltTimeUpgradeCurrentTime),
    SS_PLAYER_DATA_FIELD(barsSellTimeUpgradeLevel),
    SS_PLAYER_DATA_FIELD(barsSellTimeUpgradeCurrentTime),
    SS_PLAYER_DATA_FIELD(copperBarUpgradeLevel),
    SS_PLAYER_DATA_FIELD(silverBarUpgradeLevel),
    SS_PLAYER_DATA_FIELD(goldBarUpgradeLevel),
    SS_PLAYER_DATA_FIELD(copperBarMaterialUpgradeLevel),
    SS_PLAYER_DATA_FIELD(silverBarMaterialUpgradeLevel),
    SS_PLAYER_DATA_FIELD(goldBarMaterialUpgradeLevel),
    SS_PLAYER_DATA_FIELD(wireFoundUpgradeLevel),
    SS_PLAYER_DATA_FIELD(switchesFoundUpgradeLevel),
    SS_PLAYER_DATA_FIELD(chipsFoundUpgradeLevel),
    SS_PLAYER_DATA_FIELD(prestigeUpgradePrice),
    SS_PLAYER_DATA_FIELD(prestigeUpgradeLevel),
    SS_PLAYER_DATA_FIELD(saveTime),
    SS_PLAYER_DATA_FIELD(offlineMinutes),
    SS_PLAYER_DATA_FIELD(electricalWireValue),
    SS_PLAYER_DATA_FIELD(switchesValue),
    SS_PLAYER_DATA_FIELD(computerChipsValue),
    SS_PLAYER_DATA_FIELD(tutorialCompleted),
    SS_PLAYER_DATA_FIELD(currentClubRank),
    SS_PLAYER_DATA_FIELD(secretUpgradeLevel),
    SS_PLAYER_DATA_FIELD(secretUpgradeCounter),
    SS_PLAYER_DATA_FIELD(backupSecretUpgradeLevel),
    SS_PLAYER_DATA_FIELD(wireReductionPercent),
    SS_PLAYER_DATA_FIELD(switchesReductionPercent),
    SS_PLAYER_DATA_FIELD(chipsReductionPercent),
    SS_PLAYER_DATA_FIELD(millberryCoinReductionPercent),
    SS_PLAYER_DATA_FIELD(nuggetsCoinReductionPercent),
    SS_PLAYER_DATA_FIELD(powderCoinReductionPercent),
    SS_PLAYER_DATA_FIELD(millberryBarReductionPercent),
    SS_PLAYER_DATA_FIELD(nuggetsBarReductionPercent),
    SS_PLAYER_DATA_FIELD(powderBarReductionPercent),
};

#undef SS_PLAYER_DATA_FIELD

constexpr size_t CountOf(PlayerDataFieldType type) {
  size_t count = 0;
  for (const PlayerDataField& field : kFields)
    count += field.type == type ? 1 : 0;
  return count;
}

constexpr bool NamesAreUnique() {
  for (size_t i = 0; i < kFields.size(); ++i) {
    for (size_t j = i + 1; j < kFields.size(); ++j) {
      if (kFields[i].name == kFields[j].name)
        return false;
    }
  }
  return true;
}

static_assert(CountOf(PlayerDataFieldType::kDouble) == 17);
static_assert(CountOf(PlayerDataFieldType::kInt32) == 59);
static_assert(CountOf(PlayerDataFieldType::kSingle) == 12);
static_assert(CountOf(PlayerDataFieldType::kDecimal) == 9);
static_assert(CountOf(PlayerDataFieldType::kDateTime) == 1);
static_assert(CountOf(PlayerDataFieldType::kBoolean) == 1);
static_assert(NamesAreUnique());

bool Same(double a, double b) {
  return std::bit_cast<uint64_t>(a) == std::bit_cast<uint64_t>(b);
}
bool Same(float a, float b) {
  return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b);
}
bool Same(int32_t a, int32_t b) {
  return a == b;
}
bool Same(bool a, bool b) {
  return a == b;
}
bool Same(const Decimal& a, const Decimal& b) {
  return a == b && a.Scale() == b.Scale();
}
bool Same(DateTime a, DateTime b) {
  return a.Raw() == b.Raw();
}

}  // namespace

std::span<const PlayerDataField> PlayerDataFields() {
  return kFields;
}

size_t PlayerDataFieldIndex(std::string_view name) {
  for (size_t i = 0; i < kFields.size(); ++i) {
    if (kFields[i].name == name)
      return i;
  }
  return kPlayerDataFieldCount;
}

const PlayerDataField* FindPlayerDataField(std::string_view name) {
  const size_t index = PlayerDataFieldIndex(name);
  return index < kFields.size() ? &kFields[index] : nullptr;
}

bool IdenticalPlayerData(const PlayerData& a, const PlayerData& b) {
  for (const PlayerDataField& field : kFields) {
    bool same = false;
    std::visit([&](auto member) { same = Same(a.*member, b.*member); }, field.member);
    if (!same)
      return false;
  }
  return true;
}

}  // namespace ss
