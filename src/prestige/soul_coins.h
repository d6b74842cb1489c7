#pragma once

// SoulCoins: the inactive coins bought with bars and the active ones a Prestige made, their price
// tier, the bulk amount, the bonus they give every sale value, and the prestige panel's labels.
// Buying returns what happened; Present turns that into the panel's labels or the refusal.

#include <string>

#include "core/property.h"
#include "core/saturating.h"
#include "core/view_bindings.h"
#include "prestige/soul_coin_rules.h"
#include "state/soul_coin_balance.h"

namespace ss {

class Inventory;
class Upgrades;
class ScrollingScore;

// What a purchase did: the coins bought and the bars paid, or nothing for want of bars.
struct SoulCoinPurchase {
  double coins = 0;
  double copperPaid = 0;
  double silverPaid = 0;
  double goldPaid = 0;
  bool refused = false;  // a single coin the bars do not pay for
};

class SoulCoins final : public SoulCoinBalance {
 public:
  // `stock`: the item stock (the three bar stocks) and its amount texts.
  SoulCoins(Inventory& stock, const Upgrades& upgrades, ScrollingScore& score)
      : stock_(stock), upgrades_(upgrades), score_(score) {}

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

  // --- Properties ---
  double InactiveSoulCoins() const override { return inactiveSoulCoins; }
  void InactiveSoulCoins(double value) { inactiveSoulCoins = value; }
  double ActiveSoulCoins() const override { return activeSoulCoins; }
  void ActiveSoulCoins(double value) override { activeSoulCoins = value; }
  double TotalSoulCoins() const override {
    return SaturatingAdd(inactiveSoulCoins, activeSoulCoins);
  }
  SS_PROPERTY(SoulCoinGoldPrice, soulCoinGoldPrice)
  SS_PROPERTY(SoulCoinSilverPrice, soulCoinSilverPrice)
  SS_PROPERTY(SoulCoinCopperPrice, soulCoinCopperPrice)
  double SoulCoinsTotalBonusPercent() const override { return soulCoinsTotalBonusPercent; }
  void SoulCoinsTotalBonusPercent(double value) { soulCoinsTotalBonusPercent = value; }
  SS_PROPERTY(InactiveSoulCoinsTotalBonusPercent, inactiveSoulCoinsTotalBonusPercent)
  SS_PROPERTY(SoulCoinBuyMaxAmount, soulCoinBuyMaxAmount)

  // --- Elements (from the scene) ---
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

  // --- Rules ---
  // The stored prices from the tier of the total now.
  void SetPrices();
  // One coin for the unit prices, or refused when a bar stock falls short.
  SoulCoinPurchase BuyOne();
  // The bulk amount of coins for the bulk prices; an amount of 0 buys nothing.
  SoulCoinPurchase BuyMax();
  // Makes the inactive coins active (Prestige).
  void Activate();

  // --- Presenting ---
  // A purchase's labels: the panel's texts, or the refusal floating from the buy control.
  void Present(const SoulCoinPurchase& purchase);

  // --- Commands ---
  // The percent every sale value gains from the active soul coins.
  void SetSoulCoinsTotalBonusPercent() override;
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
  void BuySoulCoin();
  void BuyMaxSoulCoins();

 private:
  SoulCoinPrices Prices() const;
  void SetBulkAmount();
  void ShowPrices();

  Inventory& stock_;
  const Upgrades& upgrades_;
  ScrollingScore& score_;
};

}  // namespace ss
