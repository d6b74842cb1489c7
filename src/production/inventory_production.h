// Inventory's production members: the processing and smelting panels and their stock-against-need
// labels. Included inside class Inventory (src/state/inventory.h); the labels are written by the
// stock refresh (src/state/stock_labels.cpp).

// --- Elements (from the scene) ---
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
