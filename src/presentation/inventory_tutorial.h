// Inventory's tutorial members. Included inside class Inventory (src/state/inventory.h); the
// operations live beside this file.

// --- State ---
bool tutorialCompleted = false;
int step3Counter = 0;
int remainingClicks = 3;

// --- Properties ---
SS_PROPERTY(TutorialCompleted, tutorialCompleted)

// --- Elements (from the scene) ---
Element* tutorialCanvas = nullptr;
