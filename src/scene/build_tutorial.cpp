// The tutorial overlay. Until the tutorial is built, an empty callout that stays out of the way.

#include "scene/scene.h"
#include "scene/scene_parts.h"

namespace ss {

void BuildTutorial(Scene& scene, SceneBuilder& builder) {
  Inventory& inv = scene.inventory;
  inv.tutorialCanvas = &builder.Group("tutorialCanvas", nullptr, "tutorial");
  builder.Text("tutorialCanvasText", inv.tutorialCanvas, "tutorial-text");
  inv.tutorialCanvas->SetActive(false);
}

void AddTutorialCommands(CommandTable& /*table*/, Scene& /*scene*/) {}

}  // namespace ss
