#pragma once

// The parts of the scene, one per subsystem, in the order they are built. Each part has one life
// cycle: Add<Part>Commands registers its commands in the scene's command table, then Build<Part>
// makes its elements, hands them to the components and binds its controls by command name
// (Scene::Bind). Every part's commands are registered before any part is built, so a part may bind
// another part's command. A new subsystem is one folder, one src/scene/build_<part>.cpp and one
// line here.

#include <span>

#include "scene/command_table.h"

namespace ss {

class Scene;
class SceneBuilder;

// X(Part, "title of its controls in docs/controls.md")
#define SS_SCENE_PARTS(X)                                \
  X(MainScreen, "Main screen")                           \
  X(Market, "Sale panels")                               \
  X(Production, "Processing and smelting panels")        \
  X(Upgrades, "Upgrades panel")                          \
  X(Persistence, "Offline earnings, saves and messages") \
  X(Info, "Help and exit")                               \
  X(Prestige, "Prestige")                                \
  X(Bonus, "Bonus offers")                               \
  X(Tutorial, "Tutorial")                                \
  X(Stats, "Statistics")                                 \
  X(Settings, "Settings")

// The bindings the scene makes itself, after every part (the panels' backdrop), are listed under
// this name and title.
inline constexpr const char* kWholeScenePart = "Scene";
inline constexpr const char* kWholeSceneTitle = "Every panel";

struct ScenePart {
  const char* name;
  const char* title;
  void (*addCommands)(CommandTable& table, Scene& scene);
  void (*build)(Scene& scene, SceneBuilder& builder);
};

std::span<const ScenePart> SceneParts();

#define SS_DECLARE_SCENE_PART(Part, title)                     \
  void Add##Part##Commands(CommandTable& table, Scene& scene); \
  void Build##Part(Scene& scene, SceneBuilder& builder);
SS_SCENE_PARTS(SS_DECLARE_SCENE_PART)
#undef SS_DECLARE_SCENE_PART

}  // namespace ss
