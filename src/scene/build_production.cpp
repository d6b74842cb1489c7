#include "scene/commands.h"
#include "scene/scene.h"

namespace ss {

void BuildProductionPanels(Scene& /*scene*/, SceneBuilder& /*builder*/) {}

void AddProductionCommands(CommandTable& /*table*/, Scene& /*scene*/) {}

}  // namespace ss
