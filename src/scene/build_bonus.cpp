// The bonus offer and secret multiplier panels. Until the bonus subsystem builds its own, plain
// panels with a way to close them.

#include "scene/part_helpers.h"
#include "scene/scene_parts.h"

namespace ss {

void BuildBonus(Scene& scene, SceneBuilder& builder) {
  Inventory& inv = scene.inventory;
  inv.bonusScrapCanvas = &ClosablePanel(scene, builder, "bonusScrapCanvas", "panel", "Bonus Scrap",
                                        "Inventory.BonusScrapCanvasHide");
  inv.secretUpgradeCanvas = &ClosablePanel(scene, builder, "secretUpgradeCanvas", "panel",
                                           "Secret Upgrade", "Inventory.SecretUpgradeCanvasHide");
}

void AddBonusCommands(CommandTable& /*table*/, Scene& /*scene*/) {}

}  // namespace ss
