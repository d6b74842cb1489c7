#pragma once

// Every public command by its name "Component.Operation", so that controls, scripts and tests can
// run any of them. A command may take a button (the element a toggle passes as its argument).

#include <functional>
#include <map>
#include <string>
#include <type_traits>
#include <utility>

#include "core/view_bindings.h"

namespace ss {

// A command and the place that registered it: the source file and the function. Many names are
// made by token pasting and stand in no source as written, so docs/controls.md gives the place.
struct Command {
  Command() = default;
  // The place defaults to wherever the command is made (the compiler fills it in at the caller).
  template <class Run>
  requires(std::is_invocable_v<Run&, Element*> && !std::is_same_v<std::decay_t<Run>, Command>)
      Command(Run run, const char* file = __builtin_FILE(),
              const char* function = __builtin_FUNCTION())
      : run(std::move(run)), file(file), function(function) {}

  void operator()(Element* argument) const { run(argument); }

  std::function<void(Element* argument)> run;
  const char* file = "";
  const char* function = "";
};

using CommandTable = std::map<std::string, Command, std::less<>>;

// The commands are registered through these functions, out of line and with the operation as a
// member pointer, rather than each with a lambda of its own: there are hundreds of them, and a
// lambda apiece would mean as many copies of the registration and of std::function's machinery.
// The place recorded is the caller's.
template <class Object, class Component, class Result>
[[gnu::noinline]] void AddCommand(CommandTable& table, const char* name, Object& object,
                                  Result (Component::*operation)(),
                                  const char* file = __builtin_FILE(),
                                  const char* function = __builtin_FUNCTION()) {
  table[name] = Command([&component = static_cast<Component&>(object),
                         operation](Element*) { (component.*operation)(); },
                        file, function);
}

template <class Object, class Component, class Result>
[[gnu::noinline]] void AddToggleCommand(CommandTable& table, const char* name, Object& object,
                                        Result (Component::*operation)(Element*),
                                        const char* file = __builtin_FILE(),
                                        const char* function = __builtin_FUNCTION()) {
  table[name] = Command([&component = static_cast<Component&>(object),
                         operation](Element* button) { (component.*operation)(button); },
                        file, function);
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
