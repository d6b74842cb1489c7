// The prestige panel and its two warnings. Until the prestige subsystem builds its own, plain
// panels with a way to close them.

#include "scene/part_helpers.h"
#include "scene/scene_parts.h"

namespace ss {

void BuildPrestige(Scene& scene, SceneBuilder& builder) {
  Inventory& inv = scene.inventory;
  inv.prestigeCanvas = &ClosablePanel(scene, builder, "prestigeCanvas", "panel", "Prestige",
                                      "Inventory.PrestigeCanvasHide");
  inv.noSoulCoinsWarningPanel =
      &WarningPanel(scene, builder, "noSoulCoinsWarningPanel", "You have no Soul Coins yet.",
                    "Inventory.NoSoulCoinsWarningPanelHide");
  inv.activatePrestigeWarningPanel =
      &WarningPanel(scene, builder, "activatePrestigeWarningPanel",
                    "Prestige starts your run over.", "Inventory.ActivatePrestigeWarningPanelHide");
}

void AddPrestigeCommands(CommandTable& /*table*/, Scene& /*scene*/) {}

}  // namespace ss
