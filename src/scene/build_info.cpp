#include "scene/commands.h"
#include "scene/scene.h"

namespace ss {

void BuildInfoPanels(Scene& /*scene*/, SceneBuilder& /*builder*/) {}

void AddInfoCommands(CommandTable& /*table*/, Scene& /*scene*/) {}

}  // namespace ss
