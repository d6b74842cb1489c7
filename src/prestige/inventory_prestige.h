// Inventory's prestige and progression members: soul coins, club rank and milestone steps.
// Included inside class Inventory (src/state/inventory.h); the operations live beside this file.

// --- State ---
double inactiveSoulCoins = 0;
double activeSoulCoins = 0;
int soulCoinGoldPrice = 0;
int soulCoinSilverPrice = 0;
int soulCoinCopperPrice = 0;
double soulCoinsTotalBonusPercent = 0;
double inactiveSoulCoinsTotalBonusPercent = 0;
double soulCoinBuyMaxAmount = 0;
std::string noMaterialsString = "Not Enough Materials!";
int currentCopperCoinStep = 0, newCopperCoinStep = 0;
int currentSilverCoinStep = 0, newSilverCoinStep = 0;
int currentGoldCoinStep = 0, newGoldCoinStep = 0;
int currentCopperBarStep = 0, newCopperBarStep = 0;
int currentSilverBarStep = 0, newSilverBarStep = 0;
int currentGoldBarStep = 0, newGoldBarStep = 0;
int currentClubRank = 0;
int newClubRank = 0;

// --- Properties ---
SS_PROPERTY(InactiveSoulCoins, inactiveSoulCoins)
SS_PROPERTY(ActiveSoulCoins, activeSoulCoins)
SS_PROPERTY(SoulCoinGoldPrice, soulCoinGoldPrice)
SS_PROPERTY(SoulCoinSilverPrice, soulCoinSilverPrice)
SS_PROPERTY(SoulCoinCopperPrice, soulCoinCopperPrice)
SS_PROPERTY(SoulCoinsTotalBonusPercent, soulCoinsTotalBonusPercent)
SS_PROPERTY(InactiveSoulCoinsTotalBonusPercent, inactiveSoulCoinsTotalBonusPercent)
SS_PROPERTY(SoulCoinBuyMaxAmount, soulCoinBuyMaxAmount)
SS_PROPERTY(CurrentClubRank, currentClubRank)

// --- Elements (from the scene) ---
Canvas* prestigeCanvas = nullptr;
Element* noSoulCoinsWarningPanel = nullptr;
Element* activatePrestigeWarningPanel = nullptr;

// --- Operations ---
// The percent every sale value gains from the active soul coins.
void SetSoulCoinsTotalBonusPercent();
// Refreshes prices, bulk amount, percentages and the prestige panel's labels.
void UpdatePrestigeText();
