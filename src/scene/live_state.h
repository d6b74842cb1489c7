#pragma once

// The live game state as the save record holds it: one place that knows which component field
// each record field comes from.

#include "persistence/player_data.h"
#include "scene/scene.h"

namespace ss {

// Every record field from the running game (saveTime is left to the caller).
PlayerData CollectPlayerData(const Scene& scene);

}  // namespace ss
