/*
 * Expands the part list into one static table, so the returned span stays valid.
 */
#include "scene/scene_parts.h"

namespace ss {

std::span<const ScenePart> SceneParts() {
#define SS_SCENE_PART_ENTRY(Part, title) \
  ScenePart{#Part, title, &Add##Part##Commands, &Build##Part},
  static constexpr ScenePart kParts[] = {SS_SCENE_PARTS(SS_SCENE_PART_ENTRY)};
#undef SS_SCENE_PART_ENTRY
  return kParts;
}

}  // namespace ss
