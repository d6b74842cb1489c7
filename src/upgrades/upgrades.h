#pragma once

// Upgrades: the 42 upgrade lines. (Grows into the whole catalogue, purchases and texts.)

#include "core/game_services.h"
#include "core/property.h"

namespace ss {

class Money;
class Inventory;
class ScrollingScore;

class Upgrades {
 public:
  explicit Upgrades(GameServices& services) : services(services) {}

  Money* money = nullptr;
  Inventory* inventory = nullptr;
  ScrollingScore* scrollingScore = nullptr;

  int tapUpgradeLevel = 0;
  int cooldownUpgradeLevel = 0;
  int wireUpgradeLevel = 0;
  int switchesUpgradeLevel = 0;
  int chipsUpgradeLevel = 0;
  int copperBarMaterialUpgradeLevel = 0;
  int silverBarMaterialUpgradeLevel = 0;
  int goldBarMaterialUpgradeLevel = 0;
  int wireFoundUpgradeLevel = 0;
  int switchesFoundUpgradeLevel = 0;
  int chipsFoundUpgradeLevel = 0;
  int prestigeUpgradeLevel = 0;

  SS_PROPERTY(TapUpgradeLevel, tapUpgradeLevel)
  SS_PROPERTY(CooldownUpgradeLevel, cooldownUpgradeLevel)
  SS_PROPERTY(WireUpgradeLevel, wireUpgradeLevel)
  SS_PROPERTY(SwitchesUpgradeLevel, switchesUpgradeLevel)
  SS_PROPERTY(ChipsUpgradeLevel, chipsUpgradeLevel)
  SS_PROPERTY(CopperBarMaterialUpgradeLevel, copperBarMaterialUpgradeLevel)
  SS_PROPERTY(SilverBarMaterialUpgradeLevel, silverBarMaterialUpgradeLevel)
  SS_PROPERTY(GoldBarMaterialUpgradeLevel, goldBarMaterialUpgradeLevel)
  SS_PROPERTY(WireFoundUpgradeLevel, wireFoundUpgradeLevel)
  SS_PROPERTY(SwitchesFoundUpgradeLevel, switchesFoundUpgradeLevel)
  SS_PROPERTY(ChipsFoundUpgradeLevel, chipsFoundUpgradeLevel)
  SS_PROPERTY(PrestigeUpgradeLevel, prestigeUpgradeLevel)

  void Start() {}

  GameServices& services;
};

}  // namespace ss
