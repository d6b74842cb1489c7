#pragma once

// Every public command by its name "Component.Operation", so that controls, scripts and tests can
// run any of them. A command may take a button (the element a toggle passes as its argument).

#include <functional>
#include <map>
#include <string>

#include "core/view_bindings.h"

namespace ss {

using Command = std::function<void(Element* argument)>;
using CommandTable = std::map<std::string, Command, std::less<>>;

}  // namespace ss

// Registers a command without argument: SS_COMMAND(table, "Inventory", scene.inventory, OnTap).
#define SS_COMMAND(table, componentName, component, Operation) \
  (table)[componentName "." #Operation] = [&c = (component)](Element*) { c.Operation(); }

// Registers a command that takes the pressed button (the automatic-mode toggles).
#define SS_TOGGLE_COMMAND(table, componentName, component, Operation) \
  (table)[componentName "." #Operation] = [&c = (component)](Element* b) { c.Operation(b); }
