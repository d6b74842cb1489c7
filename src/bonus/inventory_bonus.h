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
Canvas* bonusScrapCanvas = nullptr;
Canvas* secretUpgradeCanvas = nullptr;
