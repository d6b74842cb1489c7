// Inventory's market members: the twelve sale panels, their stock labels and sell-many buttons,
// and the set-up of the sell-many buttons. Included inside class Inventory
// (src/state/inventory.h); the operations live beside this file (selling.cpp).

// --- Elements (from the scene) ---
Label* wiresSellText = nullptr;
Label* switchesSellText = nullptr;
Label* chipsSellText = nullptr;
Label* millberrySellText = nullptr;
Label* nuggetsSellText = nullptr;
Label* powderSellText = nullptr;
Label* copperCoinsSellText = nullptr;
Label* silverCoinsSellText = nullptr;
Label* goldCoinsSellText = nullptr;
Label* copperBarsSellText = nullptr;
Label* silverBarsSellText = nullptr;
Label* goldBarsSellText = nullptr;

Canvas* sellWiresCanvas = nullptr;
Canvas* sellSwitchesCanvas = nullptr;
Canvas* sellChipsCanvas = nullptr;
Canvas* sellMillberryCanvas = nullptr;
Canvas* sellNuggetsCanvas = nullptr;
Canvas* sellPowderCanvas = nullptr;
Canvas* sellCopperCoinsCanvas = nullptr;
Canvas* sellSilverCoinsCanvas = nullptr;
Canvas* sellGoldCoinsCanvas = nullptr;
Canvas* sellCopperBarsCanvas = nullptr;
Canvas* sellSilverBarsCanvas = nullptr;
Canvas* sellGoldBarsCanvas = nullptr;

Button* sellMultipleWiresButton = nullptr;
Button* sellMultipleSwitchesButton = nullptr;
Button* sellMultipleChipsButton = nullptr;
Button* sellMultipleMillberryButton = nullptr;
Button* sellMultipleNuggetsButton = nullptr;
Button* sellMultiplePowderButton = nullptr;
Button* sellMultipleCopperCoinsButton = nullptr;
Button* sellMultipleSilverCoinsButton = nullptr;
Button* sellMultipleGoldCoinsButton = nullptr;
Button* sellMultipleCopperBarsButton = nullptr;
Button* sellMultipleSilverBarsButton = nullptr;
Button* sellMultipleGoldBarsButton = nullptr;

// --- Sell-many set-up ---
// Sets the kind's sell-many button up from its stock, then its value label from the amount
// recorded (which is the previous one when the button was just hidden).
void SellMultipleButtonShow(ItemKind kind);
void SellMultipleWiresButtonShow();
void SellMultipleSwitchesButtonShow();
void SellMultipleChipsButtonShow();
void SellMultipleMillberryButtonShow();
void SellMultipleNuggetsButtonShow();
void SellMultiplePowderButtonShow();
void SellMultipleCopperCoinsButtonShow();
void SellMultipleSilverCoinsButtonShow();
void SellMultipleGoldCoinsButtonShow();
void SellMultipleCopperBarsButtonShow();
void SellMultipleSilverBarsButtonShow();
void SellMultipleGoldBarsButtonShow();
