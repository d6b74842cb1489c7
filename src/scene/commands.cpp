/*
 * Fills a fresh command table for one scene by passing it through a registration function per
 * area, then hands it back by value. The entries keep references to the scene's components, so the
 * scene must outlive the table.
 */
#include "scene/commands.h"

namespace ss {

CommandTable BuildCommandTable(Scene& scene) {
  CommandTable table;
  AddStateCommands(table, scene);
  AddMarketCommands(table, scene);
  AddProductionCommands(table, scene);
  AddUpgradesCommands(table, scene);
  AddPersistenceCommands(table, scene);
  AddInfoCommands(table, scene);
  return table;
}

// Registration assigns by name, so a repeated name replaces the earlier entry.
void AddStateCommands(CommandTable& table, Scene& scene) {
  Inventory& inv = scene.inventory;
  SS_COMMAND(table, "Inventory", inv, OnTap);
  SS_COMMAND(table, "Inventory", inv, ScrapRun);
  SS_COMMAND(table, "Inventory", inv, UpdateInventoryText);
  SS_COMMAND(table, "Inventory", inv, TestFillInventory);
  SS_COMMAND(table, "Inventory", inv, SetSoulCoinsTotalBonusPercent);
  SS_COMMAND(table, "Inventory", inv, Exit);
  SS_COMMAND(table, "Inventory", inv, UpgradesCanvasShow);
  SS_COMMAND(table, "Inventory", inv, UpgradesCanvasHide);
// Pasting happens before SS_COMMAND turns the operation into text: a stem Foo registers
// "Inventory.FooShow" and "Inventory.FooHide".
#define SS_PANEL_COMMAND_ENTRIES(Stem, field)      \
  SS_COMMAND(table, "Inventory", inv, Stem##Show); \
  SS_COMMAND(table, "Inventory", inv, Stem##Hide);
  SS_INVENTORY_PANELS(SS_PANEL_COMMAND_ENTRIES)
#undef SS_PANEL_COMMAND_ENTRIES
  Money& money = scene.money;
  SS_COMMAND(table, "Money", money, SetValues);
  SS_COMMAND(table, "Money", money, UpdateBalanceText);
  SS_COMMAND(table, "Money", money, SetNetWorth);
}

}  // namespace ss
