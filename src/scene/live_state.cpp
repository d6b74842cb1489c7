/*
 * Copies the running game into a new save record, reading the inventory, money and upgrades
 * through const references, so collecting changes nothing in the scene. The record is returned by
 * value and does not follow later play.
 */
#include "scene/live_state.h"

namespace ss {

PlayerData CollectPlayerData(const Scene& scene) {
  const Inventory& inv = scene.inventory;
  const Money& money = scene.money;
  const Upgrades& up = scene.upgrades;
  // A field not assigned below keeps what the record's own construction gave it, so a new record
  // field needs its line here too.
  PlayerData d;
  d.balance = money.Balance();
  d.networth = money.Networth();
  d.electricalWires = inv.ElectricalWires();
  d.switches = inv.Switches();
  d.computerChips = inv.ComputerChips();
  d.millberryCopper = inv.MillberryCopper();
  d.silverNuggets = inv.SilverNuggets();
  d.goldPowder = inv.GoldPowder();
  d.copperCoins = inv.CopperCoins();
  d.silverCoins = inv.SilverCoins();
  d.goldCoins = inv.GoldCoins();
  d.copperBars = inv.CopperBars();
  d.silverBars = inv.SilverBars();
  d.goldBars = inv.GoldBars();
  d.inactiveSoulCoins = inv.InactiveSoulCoins();
  d.activeSoulCoins = inv.ActiveSoulCoins();
  d.tapUpgradeLevel = up.TapUpgradeLevel();
  d.cooldownUpgradeLevel = up.CooldownUpgradeLevel();
  d.wireUpgradeLevel = up.WireUpgradeLevel();
  d.switchesUpgradeLevel = up.SwitchesUpgradeLevel();
  d.chipsUpgradeLevel = up.ChipsUpgradeLevel();
  d.copperBarMaterialUpgradeLevel = up.CopperBarMaterialUpgradeLevel();
  d.silverBarMaterialUpgradeLevel = up.SilverBarMaterialUpgradeLevel();
  d.goldBarMaterialUpgradeLevel = up.GoldBarMaterialUpgradeLevel();
  d.wireFoundUpgradeLevel = up.WireFoundUpgradeLevel();
  d.switchesFoundUpgradeLevel = up.SwitchesFoundUpgradeLevel();
  d.chipsFoundUpgradeLevel = up.ChipsFoundUpgradeLevel();
  d.prestigeUpgradeLevel = up.PrestigeUpgradeLevel();
  // Back to the inventory: the offline minutes and the three item values are held there, not in
  // the upgrades or the money.
  d.offlineMinutes = inv.OfflineMinutes();
  d.electricalWireValue = inv.ElectricalWireValue();
  d.switchesValue = inv.SwitchesValue();
  d.computerChipsValue = inv.ComputerChipsValue();
  d.tutorialCompleted = inv.TutorialCompleted();
  d.currentClubRank = inv.CurrentClubRank();
  // Although named as upgrades, the secret level, its counter and its backup are read from the
  // inventory. Level and backup are copied separately, with no check that they agree.
  d.secretUpgradeLevel = inv.SecretUpgradeLevel();
  d.secretUpgradeCounter = inv.SecretUpgradeCounter();
  d.backupSecretUpgradeLevel = inv.BackupSecretUpgradeLevel();
  return d;
}

}  // namespace ss
