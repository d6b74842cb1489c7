#pragma once

// The live game state as the save record holds it: the one place that knows which component field
// each record field comes from and goes back to.

#include "persistence/player_data.h"

namespace ss {

class Inventory;
class Money;
class Upgrades;
class ScrapRun;
class SoulCoins;
class ClubRanks;
class BonusScrap;
class OfflineAllowance;

// The components whose fields the save record holds (the scene's).
struct LiveComponents {
  Inventory& inventory;
  Money& money;
  Upgrades& upgrades;
  ScrapRun& scrapRun;
  SoulCoins& soulCoins;
  ClubRanks& clubRanks;
  BonusScrap& bonusScrap;
  OfflineAllowance& offlineAllowance;
};

// Every record field from the running game, in record order (saveTime is left to the caller).
PlayerData CollectPlayerData(const LiveComponents& live);

// Copies a loaded record into the running game in record order, through the accessors: saveTime
// goes nowhere, and secretUpgradeLevel goes through its raise-only property before
// backupSecretUpgradeLevel takes its own saved value. Nothing else is recomputed or refreshed.
void ApplyPlayerData(const PlayerData& data, const LiveComponents& live);

}  // namespace ss
