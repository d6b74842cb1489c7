// Inventory's bonus members: the bonus offer and the secret coin multiplier.
// Included inside class Inventory (src/state/inventory.h); the operations live beside this file.

// --- State ---
float bonusScrapCooldown = 0;
int bonusItemInt = 0;
double bonusItemValue = 10;
int secretUpgradeCounter = 0;
int secretUpgradeLevel = 1;
int backupSecretUpgradeLevel = 1;

// --- Properties ---
SS_PROPERTY(BonusItemInt, bonusItemInt)
SS_PROPERTY(BonusItemValue, bonusItemValue)
SS_PROPERTY(SecretUpgradeCounter, secretUpgradeCounter)
SS_PROPERTY(BackupSecretUpgradeLevel, backupSecretUpgradeLevel)
int SecretUpgradeLevel() const {
  return secretUpgradeLevel;
}
// Never lowers the level; a level of 0 first heals itself from the backup.
void SecretUpgradeLevel(int value);

// --- Elements (from the scene) ---
Button* bonusScrapButton = nullptr;
Button* secretUpgradeButton = nullptr;
Label* bonusItemsText = nullptr;
Label* coinMultiplierText = nullptr;
Canvas* bonusScrapCanvas = nullptr;
Canvas* secretUpgradeCanvas = nullptr;
// The watch control of the bonus panel: offered only with an offer that can be credited.
Button* bonusScrapWatchButton = nullptr;
// The pictures of the bonus panel, one per offer code (the coins of copper and silver are never
// offered, but hide with the others).
Image* wiresImage = nullptr;
Image* switchesImage = nullptr;
Image* chipsImage = nullptr;
Image* millberryImage = nullptr;
Image* nuggetsImage = nullptr;
Image* powderImage = nullptr;
Image* copperCoinImage = nullptr;
Image* silverCoinImage = nullptr;
Image* goldCoinImage = nullptr;
Image* copperBarImage = nullptr;
Image* silverBarImage = nullptr;
Image* goldBarImage = nullptr;
Image* inactiveSoulCoinImage = nullptr;
Element* cashText = nullptr;

// --- Operations (src/bonus/bonus_scrap.cpp) ---
// The bonus panel, which also shows the picture of the offer.
void BonusScrapCanvasShow();
void BonusScrapCanvasHide();
// Every frame: once the net worth is above 100 and the wait is over, brings up the secret button
// while ten bundles are claimed, otherwise the bonus button (never for a net worth that is not a
// finite number: no offer can be sized from it).
void BonusScrapTimer();
// Draws a new offer from the net worth, hides the bonus button, restarts the wait and shows the
// amount in bonusItemsText.
void BonusScrapButton();
// Credits the offer (the factor of codes 11 to 14 by the net worth now), refreshes the stock,
// prestige and cash texts and counts the claim. An offer that is not a finite amount of 0 or more
// credits nothing and is not counted.
void GetBonusItems();
// Hides the secret button; at ten claims raises the multiplier by one (healing a level of 0 from
// its backup first); restarts the wait; shows "x<level>" from level 2.
void SecretUpgradeButton();
// The amount the current offer credits at the net worth of this moment.
double BonusOfferAmount() const;
