// Inventory's prestige and progression members: soul coins, club rank and milestone steps.
// Included inside class Inventory (src/state/inventory.h); the operations live beside this file.

// The twelve club badges, rank 1 to 12: X(command stem, field).
#define SS_CLUB_BADGES(X)                       \
  X(MillionClubImage, millionClubImage)         \
  X(BillionClubImage, billionClubImage)         \
  X(TrillionClubImage, trillionClubImage)       \
  X(QuadrillionClubImage, quadrillionClubImage) \
  X(QuintillionClubImage, quintillionClubImage) \
  X(SextillionClubImage, sextillionClubImage)   \
  X(SeptillionClubImage, septillionClubImage)   \
  X(OctillionClubImage, octillionClubImage)     \
  X(NonillionClubImage, nonillionClubImage)     \
  X(DecillionClubImage, decillionClubImage)     \
  X(UndecillionClubImage, undecillionClubImage) \
  X(WinnerClubImage, winnerClubImage)

// The six milestone families, in update order: X(Stem, stem), where the stock is `stem`s, the
// steps `currentStemStep` / `newStemStep` and the pictures `stemStep1Image` … `stemStep4Image`.
#define SS_MILESTONES(X)    \
  X(CopperCoin, copperCoin) \
  X(SilverCoin, silverCoin) \
  X(GoldCoin, goldCoin)     \
  X(CopperBar, copperBar)   \
  X(SilverBar, silverBar)   \
  X(GoldBar, goldBar)

// --- References (from the scene): the run state Prestige resets ---
Workarea* workarea = nullptr;
// Prestige is counted, when there are statistics; the settings say whether it asks first.
Statistics* statistics = nullptr;
Settings* settings = nullptr;
ProgressBars* progressBars = nullptr;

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
Label* activeSoulCoinsAmountText = nullptr;
Label* activeSoulCoinsEndingText = nullptr;
Label* inactiveSoulCoinsAmountText = nullptr;
Label* inactiveSoulCoinsEndingText = nullptr;
Label* activeSoulCoinsPercentText = nullptr;
Label* activeSoulCoinsPercentText2 = nullptr;
Label* soulCoinDescriptionText = nullptr;
Label* copperBarPriceText = nullptr;
Label* silverBarPriceText = nullptr;
Label* goldBarPriceText = nullptr;
Label* copperBarMaxPriceText = nullptr;
Label* silverBarMaxPriceText = nullptr;
Label* goldBarMaxPriceText = nullptr;
Button* soulCoinBuyButton = nullptr;
Button* buyMaxButton = nullptr;
Label* activateInfoText = nullptr;
Label* earningsText = nullptr;
Label* okText = nullptr;
Label* noText = nullptr;

// --- Soul coins (soul_coins.cpp, prestige_texts.cpp) ---
// The percent every sale value gains from the active soul coins.
void SetSoulCoinsTotalBonusPercent();
// The percent the player would have with every inactive coin activated as well.
void SetInactiveSoulCoinsTotalBonusPercent();
// The three bar prices of one coin, by the tier of the total, and their labels.
void SoulCoinSetPrice();
// How many coins the bars pay for at the stored prices: the smallest of the three quotients.
double GetSoulCoinBuyMaxAmount();
// The bulk amount: the bars' quotient, never crossing into the next tier, whole, and 0 when the
// stock gives no positive number; then the bulk button follows it.
void SoulCoinSetBuyMaxAmount();
// `buyMaxButton` is active exactly while the bulk amount is above 0.
void HideShowMaxButton();
// The bulk price labels: the bulk amount times each unit price, rounded down.
void SoulCoinSetMaxPrice();
// Refreshes prices, bulk amount, percentages and the prestige panel's labels.
void UpdatePrestigeText();
// One coin for the unit prices, or the refusal floating from `soulCoinBuyButton`.
void BuySoulCoin();
// The bulk amount of coins for the bulk prices; an amount of 0 buys nothing.
void BuyMaxSoulCoins();

// --- Prestige (prestige.cpp) ---
// Shows the no-coins warning, or the activation warning with its advice and colours.
void PreActivatePrestige();
// Ends the run: cash, stock, automation and ordinary upgrades reset, inactive coins activated.
void ActivatePrestige();

// --- Club ranks (club_ranks.cpp) ---
// The rank the cash balance qualifies for (a balance that is not a number: none).
void SetNewClubRankInt();
// Moves the badge up to the new rank; a lower or equal rank changes nothing.
void SetClubRankImage();
// Shows the badge of the saved rank.
void StartSetClubRankImage();
#define SS_DECLARE_CLUB_BADGE(Stem, field) \
  Image* field = nullptr;                  \
  void Stem##Show();                       \
  void Stem##Hide();
SS_CLUB_BADGES(SS_DECLARE_CLUB_BADGE)
#undef SS_DECLARE_CLUB_BADGE

// --- Milestone pictures (milestones.cpp) ---
// The new step of every family from its stock, then every family's pictures.
void SetAllNewImageSteps();
void SetAllImages();
void UpdateAllFillsteps();
void HideAllImages();
#define SS_DECLARE_MILESTONE(Stem, stem) \
  Image* stem##Step1Image = nullptr;     \
  Image* stem##Step2Image = nullptr;     \
  Image* stem##Step3Image = nullptr;     \
  Image* stem##Step4Image = nullptr;     \
  void Stem##Step1ImageShow();           \
  void Stem##Step1ImageHide();           \
  void Stem##Step2ImageShow();           \
  void Stem##Step2ImageHide();           \
  void Stem##Step3ImageShow();           \
  void Stem##Step3ImageHide();           \
  void Stem##Step4ImageShow();           \
  void Stem##Step4ImageHide();           \
  void SetNew##Stem##Step();             \
  void Set##Stem##Image();               \
  void HideAll##Stem##Images();
SS_MILESTONES(SS_DECLARE_MILESTONE)
#undef SS_DECLARE_MILESTONE
