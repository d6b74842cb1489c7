#pragma once

// The processing and smelting panels and the stock-against-need label of each recipe's card
// (from the scene); the recipe table names its card's panel and label by these members.

#include "core/view_bindings.h"

namespace ss {

struct ProductionCards {
  Canvas* processingCanvas = nullptr;
  Canvas* smeltingCoinsCanvas = nullptr;
  Canvas* smeltingBarsCanvas = nullptr;
  Label* processWiresText = nullptr;
  Label* processSwitchesText = nullptr;
  Label* processChipsText = nullptr;
  Label* smeltMillberryCoinText = nullptr;
  Label* smeltNuggetsCoinText = nullptr;
  Label* smeltPowderCoinText = nullptr;
  Label* smeltMillberryBarText = nullptr;
  Label* smeltNuggetsBarText = nullptr;
  Label* smeltPowderBarText = nullptr;
};

}  // namespace ss
