#pragma once

// Every public command by its name "Component.Operation", so that scripts and tests can run any
// of them. A command may take a button (the element a toggle passes as its argument).

#include <functional>
#include <map>
#include <string>

#include "scene/scene.h"

namespace ss {

using Command = std::function<void(Element* argument)>;
using CommandTable = std::map<std::string, Command, std::less<>>;

CommandTable BuildCommandTable(Scene& scene);

// One per subsystem, each next to that subsystem's part of the scene.
void AddStateCommands(CommandTable& table, Scene& scene);
void AddMarketCommands(CommandTable& table, Scene& scene);
void AddProductionCommands(CommandTable& table, Scene& scene);
void AddUpgradesCommands(CommandTable& table, Scene& scene);
void AddPersistenceCommands(CommandTable& table, Scene& scene);
void AddInfoCommands(CommandTable& table, Scene& scene);

}  // namespace ss

// Registers a command without argument: SS_COMMAND(table, "Inventory", scene.inventory, OnTap).
#define SS_COMMAND(table, componentName, component, Operation) \
  (table)[componentName "." #Operation] = [&c = (component)](Element*) { c.Operation(); }
