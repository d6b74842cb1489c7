#include "scene/commands.h"
#include "scene/scene.h"

namespace ss {

void BuildMarketPanels(Scene& /*scene*/, SceneBuilder& /*builder*/) {}

void AddMarketCommands(CommandTable& /*table*/, Scene& /*scene*/) {}

}  // namespace ss
