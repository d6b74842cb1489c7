// Inventory's upgrades members: the upgrades panel and its scroll bar. Included inside class
// Inventory (src/state/inventory.h); the operations live beside this file (upgrades_panel.cpp).

// --- Elements (from the scene) ---
Canvas* upgradesCanvas = nullptr;
ScrollBar* upgradeScrollbar = nullptr;

// The upgrades panel; showing it also resets its list and refreshes every row.
void UpgradesCanvasShow();
void UpgradesCanvasHide();
