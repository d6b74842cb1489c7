#pragma once

// PlayerData: the save record, and the table of its fields that every reader, writer and dump of
// the record walks.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>
#include <variant>

#include "core/date_time.h"
#include "core/decimal.h"
#include "upgrades/upgrade_lines.h"

namespace ss {

// The save record's fields, in file order: the one list the struct, the file's member table, the
// JSON form, the repair and the live mapping are all made from. It is written in four parts, one
// after the other, each giving one part of the struct; a new field goes at the end of a part (the
// last, unless it belongs with a part's fields).
//
// X(Type, name, Source, Arg, Repair):
//   Type, name  the C++ type and the member name, which is also the name in the file.
//   Source      where the running game keeps it, and Arg which one:
//                 Money, Inventory, Upgrades, ScrapRun, SoulCoins, ClubRanks, BonusScrap,
//                 OfflineAllowance: the component's property Arg (Arg() and Arg(value)); Level,
//                 CurrentTime, CostReduction, ReductionPercent: that field of the upgrade line
//                 UpgradeLine::Arg, as the line's catalogue row gives it; None: nowhere (Arg is
//                 Nowhere).
//   Repair      what a sound value is (RecordRepair below).
// A line's fields must name it here: the live mapping checks at compile time that every line has
// its level field, and its current time, cost reduction and percent when its kind has them.
// Cash, net worth, the twelve stocks and the soul coins.
#define SS_PLAYER_DATA_STOCK_FIELDS(X)                              \
  X(double, balance, Money, Balance, Count)                         \
  X(double, networth, Money, Networth, Count)                       \
  X(double, electricalWires, Inventory, ElectricalWires, Count)     \
  X(double, switches, Inventory, Switches, Count)                   \
  X(double, computerChips, Inventory, ComputerChips, Count)         \
  X(double, millberryCopper, Inventory, MillberryCopper, Count)     \
  X(double, silverNuggets, Inventory, SilverNuggets, Count)         \
  X(double, goldPowder, Inventory, GoldPowder, Count)               \
  X(double, copperCoins, Inventory, CopperCoins, Count)             \
  X(double, silverCoins, Inventory, SilverCoins, Count)             \
  X(double, goldCoins, Inventory, GoldCoins, Count)                 \
  X(double, copperBars, Inventory, CopperBars, Count)               \
  X(double, silverBars, Inventory, SilverBars, Count)               \
  X(double, goldBars, Inventory, GoldBars, Count)                   \
  X(double, inactiveSoulCoins, SoulCoins, InactiveSoulCoins, Count) \
  X(double, activeSoulCoins, SoulCoins, ActiveSoulCoins, Count)

// The lines of the Scrap Run, processing and coins.
#define SS_PLAYER_DATA_SCRAP_AND_COIN_LINE_FIELDS(X)                                              \
  X(int32_t, tapUpgradeLevel, Level, Tap, TopLevel)                                               \
  X(int32_t, cooldownUpgradeLevel, Level, Cooldown, TopLevel)                                     \
  X(int32_t, wireUpgradeLevel, Level, Wire, TopLevel)                                             \
  X(int32_t, switchesUpgradeLevel, Level, Switches, TopLevel)                                     \
  X(int32_t, chipsUpgradeLevel, Level, Chips, TopLevel)                                           \
  X(int32_t, wireProcessCostUpgradeLevel, Level, WireProcessCost, TopLevel)                       \
  X(Decimal, wireProcessCostUpgradeCostReduction, CostReduction, WireProcessCost, Kept)           \
  X(int32_t, switchesProcessCostUpgradeLevel, Level, SwitchesProcessCost, TopLevel)               \
  X(Decimal, switchesProcessCostUpgradeCostReduction, CostReduction, SwitchesProcessCost, Kept)   \
  X(int32_t, chipsProcessCostUpgradeLevel, Level, ChipsProcessCost, TopLevel)                     \
  X(Decimal, chipsProcessCostUpgradeCostReduction, CostReduction, ChipsProcessCost, Kept)         \
  X(int32_t, wireProcessTimeUpgradeLevel, Level, WireProcessTime, TopLevel)                       \
  X(float, wireProcessTimeUpgradeCurrentTime, CurrentTime, WireProcessTime, PositiveTime)         \
  X(int32_t, switchesProcessTimeUpgradeLevel, Level, SwitchesProcessTime, TopLevel)               \
  X(float, switchesProcessTimeUpgradeCurrentTime, CurrentTime, SwitchesProcessTime, PositiveTime) \
  X(int32_t, chipsProcessTimeUpgradeLevel, Level, ChipsProcessTime, TopLevel)                     \
  X(float, chipsProcessTimeUpgradeCurrentTime, CurrentTime, ChipsProcessTime, PositiveTime)       \
  X(int32_t, processedSellTimeUpgradeLevel, Level, ProcessedSellTime, TopLevel)                   \
  X(float, processedSellTimeUpgradeCurrentTime, CurrentTime, ProcessedSellTime, PositiveTime)     \
  X(int32_t, millberryUpgradeLevel, Level, Millberry, TopLevel)                                   \
  X(int32_t, nuggetsUpgradeLevel, Level, Nuggets, TopLevel)                                       \
  X(int32_t, powderUpgradeLevel, Level, Powder, TopLevel)                                         \
  X(int32_t, millberryCoinCostUpgradeLevel, Level, MillberryCoinCost, TopLevel)                   \
  X(Decimal, millberryCoinCostUpgradeCostReduction, CostReduction, MillberryCoinCost, Kept)       \
  X(int32_t, nuggetsCoinCostUpgradeLevel, Level, NuggetsCoinCost, TopLevel)                       \
  X(Decimal, nuggetsCoinCostUpgradeCostReduction, CostReduction, NuggetsCoinCost, Kept)           \
  X(int32_t, powderCoinCostUpgradeLevel, Level, PowderCoinCost, TopLevel)                         \
  X(Decimal, powderCoinCostUpgradeCostReduction, CostReduction, PowderCoinCost, Kept)             \
  X(int32_t, millberryCoinSmeltTimeUpgradeLevel, Level, MillberryCoinSmeltTime, TopLevel)         \
  X(float, millberryCoinSmeltTimeUpgradeCurrentTime, CurrentTime, MillberryCoinSmeltTime,         \
    PositiveTime)                                                                                 \
  X(int32_t, nuggetsCoinSmeltTimeUpgradeLevel, Level, NuggetsCoinSmeltTime, TopLevel)             \
  X(float, nuggetsCoinSmeltTimeUpgradeCurrentTime, CurrentTime, NuggetsCoinSmeltTime,             \
    PositiveTime)                                                                                 \
  X(int32_t, powderCoinSmeltTimeUpgradeLevel, Level, PowderCoinSmeltTime, TopLevel)               \
  X(float, powderCoinSmeltTimeUpgradeCurrentTime, CurrentTime, PowderCoinSmeltTime, PositiveTime) \
  X(int32_t, coinsSellTimeUpgradeLevel, Level, CoinsSellTime, TopLevel)                           \
  X(float, coinsSellTimeUpgradeCurrentTime, CurrentTime, CoinsSellTime, PositiveTime)             \
  X(int32_t, copperCoinUpgradeLevel, Level, CopperCoin, TopLevel)                                 \
  X(int32_t, silverCoinUpgradeLevel, Level, SilverCoin, TopLevel)                                 \
  X(int32_t, goldCoinUpgradeLevel, Level, GoldCoin, TopLevel)

// The lines of bars, found scrap and Prestige.
#define SS_PLAYER_DATA_BAR_AND_PRESTIGE_LINE_FIELDS(X)                                            \
  X(int32_t, millberryBarCostUpgradeLevel, Level, MillberryBarCost, TopLevel)                     \
  X(Decimal, millberryBarCostUpgradeCostReduction, CostReduction, MillberryBarCost, Kept)         \
  X(int32_t, nuggetsBarCostUpgradeLevel, Level, NuggetsBarCost, TopLevel)                         \
  X(Decimal, nuggetsBarCostUpgradeCostReduction, CostReduction, NuggetsBarCost, Kept)             \
  X(int32_t, powderBarCostUpgradeLevel, Level, PowderBarCost, TopLevel)                           \
  X(Decimal, powderBarCostUpgradeCostReduction, CostReduction, PowderBarCost, Kept)               \
  X(int32_t, millberryBarSmeltTimeUpgradeLevel, Level, MillberryBarSmeltTime, TopLevel)           \
  X(float, millberryBarSmeltTimeUpgradeCurrentTime, CurrentTime, MillberryBarSmeltTime,           \
    PositiveTime)                                                                                 \
  X(int32_t, nuggetsBarSmeltTimeUpgradeLevel, Level, NuggetsBarSmeltTime, TopLevel)               \
  X(float, nuggetsBarSmeltTimeUpgradeCurrentTime, CurrentTime, NuggetsBarSmeltTime, PositiveTime) \
  X(int32_t, powderBarSmeltTimeUpgradeLevel, Level, PowderBarSmeltTime, TopLevel)                 \
  X(float, powderBarSmeltTimeUpgradeCurrentTime, CurrentTime, PowderBarSmeltTime, PositiveTime)   \
  X(int32_t, barsSellTimeUpgradeLevel, Level, BarsSellTime, TopLevel)                             \
  X(float, barsSellTimeUpgradeCurrentTime, CurrentTime, BarsSellTime, PositiveTime)               \
  X(int32_t, copperBarUpgradeLevel, Level, CopperBar, TopLevel)                                   \
  X(int32_t, silverBarUpgradeLevel, Level, SilverBar, TopLevel)                                   \
  X(int32_t, goldBarUpgradeLevel, Level, GoldBar, TopLevel)                                       \
  X(int32_t, copperBarMaterialUpgradeLevel, Level, CopperBarMaterial, TopLevel)                   \
  X(int32_t, silverBarMaterialUpgradeLevel, Level, SilverBarMaterial, TopLevel)                   \
  X(int32_t, goldBarMaterialUpgradeLevel, Level, GoldBarMaterial, TopLevel)                       \
  X(int32_t, wireFoundUpgradeLevel, Level, WireFound, TopLevel)                                   \
  X(int32_t, switchesFoundUpgradeLevel, Level, SwitchesFound, TopLevel)                           \
  X(int32_t, chipsFoundUpgradeLevel, Level, ChipsFound, TopLevel)                                 \
  X(double, prestigeUpgradePrice, Upgrades, PrestigeUpgradePrice, PositivePrice)                  \
  X(int32_t, prestigeUpgradeLevel, Level, Prestige, TopLevel)

// The save time, the allowance, the last run, the tutorial, the rank, the multiplier and the cost
// lines' percents.
#define SS_PLAYER_DATA_GAME_FIELDS(X)                                                     \
  X(DateTime, saveTime, None, Nowhere, Kept)                                              \
  X(int32_t, offlineMinutes, OfflineAllowance, OfflineMinutes, OfflineMinutes)            \
  X(int32_t, electricalWireValue, ScrapRun, ElectricalWireValue, NonNegative)             \
  X(int32_t, switchesValue, ScrapRun, SwitchesValue, NonNegative)                         \
  X(int32_t, computerChipsValue, ScrapRun, ComputerChipsValue, NonNegative)               \
  X(bool, tutorialCompleted, Inventory, TutorialCompleted, Kept)                          \
  X(int32_t, currentClubRank, ClubRanks, CurrentClubRank, NonNegative)                    \
  X(int32_t, secretUpgradeLevel, BonusScrap, SecretUpgradeLevel, NonNegative)             \
  X(int32_t, secretUpgradeCounter, BonusScrap, SecretUpgradeCounter, NonNegative)         \
  X(int32_t, backupSecretUpgradeLevel, BonusScrap, BackupSecretUpgradeLevel, NonNegative) \
  X(int32_t, wireReductionPercent, ReductionPercent, WireProcessCost, Kept)               \
  X(int32_t, switchesReductionPercent, ReductionPercent, SwitchesProcessCost, Kept)       \
  X(int32_t, chipsReductionPercent, ReductionPercent, ChipsProcessCost, Kept)             \
  X(int32_t, millberryCoinReductionPercent, ReductionPercent, MillberryCoinCost, Kept)    \
  X(int32_t, nuggetsCoinReductionPercent, ReductionPercent, NuggetsCoinCost, Kept)        \
  X(int32_t, powderCoinReductionPercent, ReductionPercent, PowderCoinCost, Kept)          \
  X(int32_t, millberryBarReductionPercent, ReductionPercent, MillberryBarCost, Kept)      \
  X(int32_t, nuggetsBarReductionPercent, ReductionPercent, NuggetsBarCost, Kept)          \
  X(int32_t, powderBarReductionPercent, ReductionPercent, PowderBarCost, Kept)

#define SS_PLAYER_DATA_FIELDS(X)                 \
  SS_PLAYER_DATA_STOCK_FIELDS(X)                 \
  SS_PLAYER_DATA_SCRAP_AND_COIN_LINE_FIELDS(X)   \
  SS_PLAYER_DATA_BAR_AND_PRESTIGE_LINE_FIELDS(X) \
  SS_PLAYER_DATA_GAME_FIELDS(X)

// The saved game as one record of four parts, each a struct of the fields of its part of the list,
// in file order; a field is reached by its name on the record (data.balance). A new record is all
// zero, the flag false and the date-time at zero ticks.
#define SS_PLAYER_DATA_MEMBER(Type, name, Source, Arg, Repair) Type name{};
struct PlayerDataStock {
  SS_PLAYER_DATA_STOCK_FIELDS(SS_PLAYER_DATA_MEMBER)
};
struct PlayerDataScrapAndCoinLines {
  SS_PLAYER_DATA_SCRAP_AND_COIN_LINE_FIELDS(SS_PLAYER_DATA_MEMBER)
};
struct PlayerDataBarAndPrestigeLines {
  SS_PLAYER_DATA_BAR_AND_PRESTIGE_LINE_FIELDS(SS_PLAYER_DATA_MEMBER)
};
struct PlayerDataGame {
  SS_PLAYER_DATA_GAME_FIELDS(SS_PLAYER_DATA_MEMBER)
};
#undef SS_PLAYER_DATA_MEMBER

struct PlayerData : PlayerDataStock,
                    PlayerDataScrapAndCoinLines,
                    PlayerDataBarAndPrestigeLines,
                    PlayerDataGame {};

// Where a field's value lives in the running game (the Source column).
enum class RecordSource : uint8_t {
  Money,
  Inventory,
  Upgrades,
  ScrapRun,
  SoulCoins,
  ClubRanks,
  BonusScrap,
  OfflineAllowance,
  None,
  Level,
  CurrentTime,
  CostReduction,
  ReductionPercent,
};

// What a sound value of a field is (the Repair column).
enum class RecordRepair : uint8_t {
  Kept,            // any value is sound
  Count,           // a finite double, at least 0
  TopLevel,        // an upgrade level from 0 to its line's top level
  PositiveTime,    // a finite float above 0, else the starting current time
  PositivePrice,   // a finite double above 0, else a fresh game's price
  OfflineMinutes,  // 0 to 720
  NonNegative,     // an int32 of at least 0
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

// One field of the record: its name in the file, its type code, where it lives in PlayerData,
// where the running game keeps it (with its upgrade line for the line sources, else
// UpgradeLine::Count) and its repair rule.
struct PlayerDataField {
  std::string_view name;
  PlayerDataFieldType type;
  PlayerDataMember member;
  RecordSource source;
  UpgradeLine line;
  RecordRepair repair;
};

#define SS_PLAYER_DATA_COUNT(Type, name, Source, Arg, Repair) +1
inline constexpr size_t kPlayerDataFieldCount = 0 SS_PLAYER_DATA_FIELDS(SS_PLAYER_DATA_COUNT);
#undef SS_PLAYER_DATA_COUNT

// The fields in file order.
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
