#include "scene/commands.h"
#include "scene/scene.h"

namespace ss {

void BuildUpgradesPanel(Scene& /*scene*/, SceneBuilder& /*builder*/) {}

void AddUpgradesCommands(CommandTable& /*table*/, Scene& /*scene*/) {}

}  // namespace ss
