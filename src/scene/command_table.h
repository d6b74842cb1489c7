#pragma once

// Every public command by its name "Component.Operation", so that controls, scripts and tests can
// run any of them. A command may take a button (the element a toggle passes as its argument).

#include <functional>
#include <map>
#include <string>
#include <type_traits>

#include "core/view_bindings.h"

namespace ss {

using Command = std::function<void(Element* argument)>;
using CommandTable = std::map<std::string, Command, std::less<>>;

// The commands are registered through these functions, out of line and with the operation as a
// member pointer, rather than each with a lambda of its own: there are hundreds of them, and a
// lambda apiece would mean as many copies of the registration and of std::function's machinery.
template <class Object, class Component, class Result>
[[gnu::noinline]] void AddCommand(CommandTable& table, const char* name, Object& object,
                                  Result (Component::*operation)()) {
  table[name] = [&component = static_cast<Component&>(object), operation](Element*) {
    (component.*operation)();
  };
}

template <class Object, class Component, class Result>
[[gnu::noinline]] void AddToggleCommand(CommandTable& table, const char* name, Object& object,
                                        Result (Component::*operation)(Element*)) {
  table[name] = [&component = static_cast<Component&>(object), operation](Element* button) {
    (component.*operation)(button);
  };
}

}  // namespace ss

// Registers a command without argument: SS_COMMAND(table, "Inventory", scene.inventory, OnTap).
#define SS_COMMAND(table, componentName, component, Operation)         \
  ::ss::AddCommand((table), componentName "." #Operation, (component), \
                   &std::remove_cvref_t<decltype(component)>::Operation)

// Registers a command that takes the pressed button (the automatic-mode toggles).
#define SS_TOGGLE_COMMAND(table, componentName, component, Operation)        \
  ::ss::AddToggleCommand((table), componentName "." #Operation, (component), \
                         &std::remove_cvref_t<decltype(component)>::Operation)
