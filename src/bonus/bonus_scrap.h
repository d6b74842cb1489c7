#pragma once

// BonusScrap: the bonus offer on the main screen and the secret coin multiplier. Once the net
// worth is above 100 and a wait is over, the bonus button offers a bundle sized from the net
// worth, credited for a watched video; every tenth claim brings up the secret button instead,
// which raises the coin multiplier by one.

#include <array>

#include "bonus/bonus_offer.h"
#include "core/game_services.h"
#include "core/item_kind.h"
#include "core/property.h"
#include "core/view_bindings.h"

namespace ss {

class Inventory;
class Money;
class SoulCoins;

// What claiming the offer did: the amount credited, or nothing (an amount that cannot be
// credited, which only a damaged save leads to).
struct BonusClaim {
  bool credited = false;
  double amount = 0;
};

// The bonus panel's pictures: each kind's (its element and icon from its item row), then the
// inactive soul coins'. A picture shows for its offer code; one of code 0 (a kind no offer
// credits) shows for none and is hidden with the others.
struct BonusPicture {
  int code;
  const char* element;
  const char* icon;
};
inline constexpr std::array<BonusPicture, kItemKindCount + 1> kBonusPictures = [] {
  std::array<BonusPicture, kItemKindCount + 1> pictures{};
  for (const ItemRow& row : kItemRows) {
    pictures[Index(row.kind)] = {CodeCrediting(row.kind), row.bonusPicture, row.icon};
  }
  pictures[kItemKindCount] = {kSoulCoinBonusCode, "inactiveSoulCoinImage", "icon-soul"};
  return pictures;
}();
// Code 7 (cash) shows the cash text.
inline constexpr int kCashBonusCode = 7;

class BonusScrap {
 public:
  struct Parts {
    Inventory& stock;  // the item stock, its labels and amount texts
    Money& money;
    SoulCoins& soulCoins;
  };
  BonusScrap(GameServices& services, const Parts& parts) : services_(services), parts_(parts) {}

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
  int SecretUpgradeLevel() const { return secretUpgradeLevel; }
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
  // One per row of kBonusPictures, and the cash text code 7 shows.
  std::array<Element*, kBonusPictures.size()> pictures{};
  Element* cashText = nullptr;

  // --- Rules ---
  // Credits the offer (the factor of codes 11 to 14 by the net worth now) and counts the claim,
  // up to ten.
  BonusClaim Claim();
  // The amount the current offer credits at the net worth of this moment.
  double BonusOfferAmount() const;

  // --- Commands ---
  // The first offer drawn and the multiplier's wait started (a counter saved at ten claims or
  // more becomes the multiplier's rise here).
  void Start();
  // Every frame: once the net worth is above 100 and the wait is over, brings up the secret button
  // while ten bundles or more are claimed, otherwise the bonus button (never for a net worth that
  // is not a finite number: no offer can be sized from it).
  void BonusScrapTimer();
  // Draws a new offer from the net worth, hides the bonus button, restarts the wait and shows the
  // amount in bonusItemsText.
  void BonusScrapButton();
  // Claim, then the stock, prestige and cash texts; an offer that is not a finite amount of 0 or
  // more credits nothing and is not counted.
  void GetBonusItems();
  // Hides the secret button; at ten claims or more raises the multiplier by one (healing a level of
  // 0 from its backup first); restarts the wait; shows "x<level>" from level 2.
  void SecretUpgradeButton();
  // The bonus panel, with the offer's picture and the watch control when it can be credited.
  void BonusScrapCanvasShow();
  void BonusScrapCanvasHide();

 private:
  GameServices& services_;
  Parts parts_;
};

}  // namespace ss
