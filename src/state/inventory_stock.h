// Inventory's stock members: the twelve item stocks, their labels on the main screen and the
// production panels, and the amount display that writes them. Included inside class Inventory
// (src/state/inventory.h); the operations live beside this file.

// --- State ---
double electricalWires = 0;
double switches = 0;
double computerChips = 0;
double millberryCopper = 0;
double silverNuggets = 0;
double goldPowder = 0;
double copperCoins = 0;
double silverCoins = 0;
double goldCoins = 0;
double copperBars = 0;
double silverBars = 0;
double goldBars = 0;
std::array<std::string, kEndingCount> EndingTextArray = MakeEndingTable(kLongEndings);
std::array<std::string, kEndingCount> ShortEndingTextArray = MakeEndingTable(kShortEndings);

// --- Properties ---
SS_PROPERTY(ElectricalWires, electricalWires)
SS_PROPERTY(Switches, switches)
SS_PROPERTY(ComputerChips, computerChips)
SS_PROPERTY(MillberryCopper, millberryCopper)
SS_PROPERTY(SilverNuggets, silverNuggets)
SS_PROPERTY(GoldPowder, goldPowder)
SS_PROPERTY(CopperCoins, copperCoins)
SS_PROPERTY(SilverCoins, silverCoins)
SS_PROPERTY(GoldCoins, goldCoins)
SS_PROPERTY(CopperBars, copperBars)
SS_PROPERTY(SilverBars, silverBars)
SS_PROPERTY(GoldBars, goldBars)

// The stock of one kind, for code that walks the twelve items.
double& Stock(ItemKind kind);
double Stock(ItemKind kind) const;

// --- Elements (from the scene): stock label and suffix label per kind ---
Label* electricalWiresText = nullptr;
Label* electricalWireEndingText = nullptr;
Label* switchesText = nullptr;
Label* switchesEndingText = nullptr;
Label* computerChipsText = nullptr;
Label* chipsEndingText = nullptr;
Label* millberryCopperText = nullptr;
Label* millberryEndingText = nullptr;
Label* silverNuggetsText = nullptr;
Label* nuggetsEndingText = nullptr;
Label* goldPowderText = nullptr;
Label* powderEndingText = nullptr;
Label* copperCoinText = nullptr;
Label* copperCoinEndingText = nullptr;
Label* silverCoinText = nullptr;
Label* silverCoinEndingText = nullptr;
Label* goldCoinText = nullptr;
Label* goldCoinEndingText = nullptr;
Label* copperBarText = nullptr;
Label* copperBarEndingText = nullptr;
Label* silverBarText = nullptr;
Label* silverBarEndingText = nullptr;
Label* goldBarText = nullptr;
Label* goldBarEndingText = nullptr;

// --- Stock labels (stock_labels.cpp) ---
// Refreshes the scrap stocks, the stock of every sale panel that shows, and the stocks and needs
// of the production panels that show; run after every stock change.
void UpdateInventoryText();
// Fills the stock for testing.
void TestFillInventory();

// --- Amount display (amount_endings.cpp): writes the text of a label ---
std::string ItemAmountEnding(double inputAmount, Label* endingText);
void ShortItemAmountEnding(Label* shownAmount, double inputAmount, std::string_view amountNeeded);
void LongItemAmountEnding(std::string_view myText, Label* shownAmount, double inputAmount);
void MultiValueItemAmountEnding(std::string_view myText, Label* shownAmount, double inputAmount);
void PrestigeProcentItemAmountEnding(std::string_view myText, Label* shownAmount,
                                     double inputAmount, std::string_view myText2);
void PrestigeItemAmountEnding(Label* shownAmount, double inputAmount);
void UpgradeItemAmountEnding(Label* shownAmount, const Decimal& inputAmount);
void UpgradeItemAmountEnding(Label* shownAmount, double inputAmount);
void SellItemAmountEnding(Label* shownAmount, double inputAmount);
