#include "scene/commands.h"
#include "scene/scene.h"

namespace ss {

void BuildPersistencePanels(Scene& /*scene*/, SceneBuilder& /*builder*/) {}

void AddPersistenceCommands(CommandTable& /*table*/, Scene& /*scene*/) {}

}  // namespace ss
