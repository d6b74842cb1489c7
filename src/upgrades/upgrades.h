#pragma once

// Upgrades: the upgrade lines — their levels and effects, prices, purchases and the rows of the
// upgrades panel. Each line is one row of the catalogue (upgrade_catalogue.h); every purchase and
// every row refresh runs one procedure over that row, and the rows name the commands.

#include <array>
#include <optional>
#include <string>

#include "core/decimal.h"
#include "core/game_services.h"
#include "core/property.h"
#include "core/view_bindings.h"
#include "upgrades/upgrade_lines.h"

// A class-wide read/write accessor pair for a static field.
#define SS_STATIC_PROPERTY(Name, field)     \
  static decltype(field) Name() {           \
    return field;                           \
  }                                         \
  static void Name(decltype(field) value) { \
    field = value;                          \
  }

namespace ss {

class Money;
class Inventory;
class SoulCoinBalance;
class ScrollingScore;
class Statistics;

// The cost reduction a cost line starts with: zero with two decimal places (0.00).
Decimal ZeroCostReduction();

// The elements of one line's row (from the scene). Element names are the line's stem followed by
// UpgradeLevelText, UpgradePriceText, UpgradeNameText, UpgradeDescriptionText,
// UpgradeBuyButtonText and UpgradeBuyButton ("wireUpgradeLevelText", ...).
struct UpgradeRow {
  Label* levelText = nullptr;
  Label* priceText = nullptr;
  Label* nameText = nullptr;
  Label* descriptionText = nullptr;
  Label* buyButtonText = nullptr;
  Button* buyButton = nullptr;
  // Cost lines: the current cost on the processing or smelting panel ("wireProcessCostCanvasText").
  Label* canvasText = nullptr;
  // Material lines: stock against metal per bar on the bar-smelting panel
  // ("copperBarMaterialUpgradeSmeltCanvasText").
  Label* smeltCanvasText = nullptr;
};

// The price of a line's next level: the double a purchase compares with the balance, and the
// Decimal it came from for own tables and formula prices (the row shows that one).
struct UpgradePrice {
  double value = 0;
  std::optional<Decimal> decimal;
};

// What a purchase did: bought (the level reached and the price paid), or why not.
struct UpgradePurchase {
  enum class Result : uint8_t {
    Bought,
    AtTopLevel,     // the row reads "Max" (or the price table has no entry): nothing happens
    NotEnoughCash,  // the balance is below the price
    NoCashRegister  // no Money wired: nothing to pay from
  };
  Result result = Result::NoCashRegister;
  int level = 0;         // Bought: the level reached
  double pricePaid = 0;  // Bought: the price taken off the balance
  bool operator==(const UpgradePurchase&) const = default;
};

class Upgrades {
 public:
  explicit Upgrades(GameServices& services) : services(services) {}

  // --- References (from the scene) ---
  Money* money = nullptr;
  Inventory* inventory = nullptr;
  Statistics* statistics = nullptr;  // counts the purchases, when there are statistics
  ScrollingScore* scrollingScore = nullptr;
  // Their bonus follows the prestige line's level.
  SoulCoinBalance* soulCoins = nullptr;

  // Floating refusal when the cash does not cover a price.
  std::string noCashString = "Not Enough Cash!";

  // --- Rows (from the scene), in catalogue order ---
  std::array<UpgradeRow, kUpgradeLineCount> rows{};
  UpgradeRow& Row(UpgradeLine line) { return rows[Index(line)]; }

  // --- Levels and max levels, in catalogue order ---
  // The top level is the max level, except for the three multiplier lines (wireFound,
  // switchesFound, chipsFound), whose top level is max level + 1 = 4.
  int tapUpgradeLevel = 0, tapUpgradeMaxLevel = 4;
  int cooldownUpgradeLevel = 0, cooldownUpgradeMaxLevel = 50;
  int wireUpgradeLevel = 0, wireUpgradeMaxLevel = 50;
  int switchesUpgradeLevel = 0, switchesUpgradeMaxLevel = 50;
  int chipsUpgradeLevel = 0, chipsUpgradeMaxLevel = 50;
  int wireProcessCostUpgradeLevel = 0, wireProcessCostUpgradeMaxLevel = 50;
  int switchesProcessCostUpgradeLevel = 0, switchesProcessCostUpgradeMaxLevel = 50;
  int chipsProcessCostUpgradeLevel = 0, chipsProcessCostUpgradeMaxLevel = 50;
  int wireProcessTimeUpgradeLevel = 0, wireProcessTimeUpgradeMaxLevel = 30;
  int switchesProcessTimeUpgradeLevel = 0, switchesProcessTimeUpgradeMaxLevel = 30;
  int chipsProcessTimeUpgradeLevel = 0, chipsProcessTimeUpgradeMaxLevel = 30;
  int processedSellTimeUpgradeLevel = 0, processedSellTimeUpgradeMaxLevel = 30;
  int millberryUpgradeLevel = 0, millberryUpgradeMaxLevel = 50;
  int nuggetsUpgradeLevel = 0, nuggetsUpgradeMaxLevel = 50;
  int powderUpgradeLevel = 0, powderUpgradeMaxLevel = 350;
  int millberryCoinCostUpgradeLevel = 0, millberryCoinCostUpgradeMaxLevel = 50;
  int nuggetsCoinCostUpgradeLevel = 0, nuggetsCoinCostUpgradeMaxLevel = 50;
  int powderCoinCostUpgradeLevel = 0, powderCoinCostUpgradeMaxLevel = 50;
  int millberryCoinSmeltTimeUpgradeLevel = 0, millberryCoinSmeltTimeUpgradeMaxLevel = 30;
  int nuggetsCoinSmeltTimeUpgradeLevel = 0, nuggetsCoinSmeltTimeUpgradeMaxLevel = 30;
  int powderCoinSmeltTimeUpgradeLevel = 0, powderCoinSmeltTimeUpgradeMaxLevel = 30;
  int coinsSellTimeUpgradeLevel = 0, coinsSellTimeUpgradeMaxLevel = 30;
  int copperCoinUpgradeLevel = 0, copperCoinUpgradeMaxLevel = 50;
  int silverCoinUpgradeLevel = 0, silverCoinUpgradeMaxLevel = 50;
  int goldCoinUpgradeLevel = 0, goldCoinUpgradeMaxLevel = 50;
  int millberryBarCostUpgradeLevel = 0, millberryBarCostUpgradeMaxLevel = 50;
  int nuggetsBarCostUpgradeLevel = 0, nuggetsBarCostUpgradeMaxLevel = 50;
  int powderBarCostUpgradeLevel = 0, powderBarCostUpgradeMaxLevel = 50;
  int millberryBarSmeltTimeUpgradeLevel = 0, millberryBarSmeltTimeUpgradeMaxLevel = 30;
  int nuggetsBarSmeltTimeUpgradeLevel = 0, nuggetsBarSmeltTimeUpgradeMaxLevel = 30;
  int powderBarSmeltTimeUpgradeLevel = 0, powderBarSmeltTimeUpgradeMaxLevel = 30;
  int barsSellTimeUpgradeLevel = 0, barsSellTimeUpgradeMaxLevel = 30;
  int copperBarUpgradeLevel = 0, copperBarUpgradeMaxLevel = 50;
  int silverBarUpgradeLevel = 0, silverBarUpgradeMaxLevel = 50;
  int goldBarUpgradeLevel = 0, goldBarUpgradeMaxLevel = 50;
  int copperBarMaterialUpgradeLevel = 0, copperBarMaterialUpgradeMaxLevel = 29;
  int silverBarMaterialUpgradeLevel = 0, silverBarMaterialUpgradeMaxLevel = 99;
  int goldBarMaterialUpgradeLevel = 0, goldBarMaterialUpgradeMaxLevel = 3499;
  int wireFoundUpgradeLevel = 0, wireFoundUpgradeMaxLevel = 3;
  int switchesFoundUpgradeLevel = 0, switchesFoundUpgradeMaxLevel = 3;
  int chipsFoundUpgradeLevel = 0, chipsFoundUpgradeMaxLevel = 3;
  int prestigeUpgradeLevel = 0, prestigeUpgradeMaxLevel = 100;

  SS_PROPERTY(TapUpgradeLevel, tapUpgradeLevel)
  SS_PROPERTY(CooldownUpgradeLevel, cooldownUpgradeLevel)
  SS_PROPERTY(WireUpgradeLevel, wireUpgradeLevel)
  SS_PROPERTY(SwitchesUpgradeLevel, switchesUpgradeLevel)
  SS_PROPERTY(ChipsUpgradeLevel, chipsUpgradeLevel)
  SS_PROPERTY(WireProcessCostUpgradeLevel, wireProcessCostUpgradeLevel)
  SS_PROPERTY(SwitchesProcessCostUpgradeLevel, switchesProcessCostUpgradeLevel)
  SS_PROPERTY(ChipsProcessCostUpgradeLevel, chipsProcessCostUpgradeLevel)
  SS_PROPERTY(WireProcessTimeUpgradeLevel, wireProcessTimeUpgradeLevel)
  SS_PROPERTY(SwitchesProcessTimeUpgradeLevel, switchesProcessTimeUpgradeLevel)
  SS_PROPERTY(ChipsProcessTimeUpgradeLevel, chipsProcessTimeUpgradeLevel)
  SS_PROPERTY(ProcessedSellTimeUpgradeLevel, processedSellTimeUpgradeLevel)
  SS_PROPERTY(MillberryUpgradeLevel, millberryUpgradeLevel)
  SS_PROPERTY(NuggetsUpgradeLevel, nuggetsUpgradeLevel)
  SS_PROPERTY(PowderUpgradeLevel, powderUpgradeLevel)
  SS_PROPERTY(MillberryCoinCostUpgradeLevel, millberryCoinCostUpgradeLevel)
  SS_PROPERTY(NuggetsCoinCostUpgradeLevel, nuggetsCoinCostUpgradeLevel)
  SS_PROPERTY(PowderCoinCostUpgradeLevel, powderCoinCostUpgradeLevel)
  SS_PROPERTY(MillberryCoinSmeltTimeUpgradeLevel, millberryCoinSmeltTimeUpgradeLevel)
  SS_PROPERTY(NuggetsCoinSmeltTimeUpgradeLevel, nuggetsCoinSmeltTimeUpgradeLevel)
  SS_PROPERTY(PowderCoinSmeltTimeUpgradeLevel, powderCoinSmeltTimeUpgradeLevel)
  SS_PROPERTY(CoinsSellTimeUpgradeLevel, coinsSellTimeUpgradeLevel)
  SS_PROPERTY(CopperCoinUpgradeLevel, copperCoinUpgradeLevel)
  SS_PROPERTY(SilverCoinUpgradeLevel, silverCoinUpgradeLevel)
  SS_PROPERTY(GoldCoinUpgradeLevel, goldCoinUpgradeLevel)
  SS_PROPERTY(MillberryBarCostUpgradeLevel, millberryBarCostUpgradeLevel)
  SS_PROPERTY(NuggetsBarCostUpgradeLevel, nuggetsBarCostUpgradeLevel)
  SS_PROPERTY(PowderBarCostUpgradeLevel, powderBarCostUpgradeLevel)
  SS_PROPERTY(MillberryBarSmeltTimeUpgradeLevel, millberryBarSmeltTimeUpgradeLevel)
  SS_PROPERTY(NuggetsBarSmeltTimeUpgradeLevel, nuggetsBarSmeltTimeUpgradeLevel)
  SS_PROPERTY(PowderBarSmeltTimeUpgradeLevel, powderBarSmeltTimeUpgradeLevel)
  SS_PROPERTY(BarsSellTimeUpgradeLevel, barsSellTimeUpgradeLevel)
  SS_PROPERTY(CopperBarUpgradeLevel, copperBarUpgradeLevel)
  SS_PROPERTY(SilverBarUpgradeLevel, silverBarUpgradeLevel)
  SS_PROPERTY(GoldBarUpgradeLevel, goldBarUpgradeLevel)
  SS_PROPERTY(CopperBarMaterialUpgradeLevel, copperBarMaterialUpgradeLevel)
  SS_PROPERTY(SilverBarMaterialUpgradeLevel, silverBarMaterialUpgradeLevel)
  SS_PROPERTY(GoldBarMaterialUpgradeLevel, goldBarMaterialUpgradeLevel)
  SS_PROPERTY(WireFoundUpgradeLevel, wireFoundUpgradeLevel)
  SS_PROPERTY(SwitchesFoundUpgradeLevel, switchesFoundUpgradeLevel)
  SS_PROPERTY(ChipsFoundUpgradeLevel, chipsFoundUpgradeLevel)
  SS_PROPERTY(PrestigeUpgradeLevel, prestigeUpgradeLevel)

  // --- Cost lines: cash taken off the base cost, and the percent the next level reaches ---
  // After a purchase reaching level n: base × 2n / 100, rounded to two decimals (0.00 at start).
  Decimal wireProcessCostUpgradeCostReduction = ZeroCostReduction();
  Decimal switchesProcessCostUpgradeCostReduction = ZeroCostReduction();
  Decimal chipsProcessCostUpgradeCostReduction = ZeroCostReduction();
  Decimal millberryCoinCostUpgradeCostReduction = ZeroCostReduction();
  Decimal nuggetsCoinCostUpgradeCostReduction = ZeroCostReduction();
  Decimal powderCoinCostUpgradeCostReduction = ZeroCostReduction();
  Decimal millberryBarCostUpgradeCostReduction = ZeroCostReduction();
  Decimal nuggetsBarCostUpgradeCostReduction = ZeroCostReduction();
  Decimal powderBarCostUpgradeCostReduction = ZeroCostReduction();
  // 2 × (level + 1): 2 at start, +2 per purchase.
  int wireReductionPercent = 2;
  int switchesReductionPercent = 2;
  int chipsReductionPercent = 2;
  int millberryCoinReductionPercent = 2;
  int nuggetsCoinReductionPercent = 2;
  int powderCoinReductionPercent = 2;
  int millberryBarReductionPercent = 2;
  int nuggetsBarReductionPercent = 2;
  int powderBarReductionPercent = 2;

  SS_PROPERTY(WireProcessCostUpgradeCostReduction, wireProcessCostUpgradeCostReduction)
  SS_PROPERTY(SwitchesProcessCostUpgradeCostReduction, switchesProcessCostUpgradeCostReduction)
  SS_PROPERTY(ChipsProcessCostUpgradeCostReduction, chipsProcessCostUpgradeCostReduction)
  SS_PROPERTY(MillberryCoinCostUpgradeCostReduction, millberryCoinCostUpgradeCostReduction)
  SS_PROPERTY(NuggetsCoinCostUpgradeCostReduction, nuggetsCoinCostUpgradeCostReduction)
  SS_PROPERTY(PowderCoinCostUpgradeCostReduction, powderCoinCostUpgradeCostReduction)
  SS_PROPERTY(MillberryBarCostUpgradeCostReduction, millberryBarCostUpgradeCostReduction)
  SS_PROPERTY(NuggetsBarCostUpgradeCostReduction, nuggetsBarCostUpgradeCostReduction)
  SS_PROPERTY(PowderBarCostUpgradeCostReduction, powderBarCostUpgradeCostReduction)
  SS_PROPERTY(WireReductionPercent, wireReductionPercent)
  SS_PROPERTY(SwitchesReductionPercent, switchesReductionPercent)
  SS_PROPERTY(ChipsReductionPercent, chipsReductionPercent)
  SS_PROPERTY(MillberryCoinReductionPercent, millberryCoinReductionPercent)
  SS_PROPERTY(NuggetsCoinReductionPercent, nuggetsCoinReductionPercent)
  SS_PROPERTY(PowderCoinReductionPercent, powderCoinReductionPercent)
  SS_PROPERTY(MillberryBarReductionPercent, millberryBarReductionPercent)
  SS_PROPERTY(NuggetsBarReductionPercent, nuggetsBarReductionPercent)
  SS_PROPERTY(PowderBarReductionPercent, powderBarReductionPercent)

  // --- Time lines: class-wide current intervals in seconds ---
  // One value per game (not per component): 3.5 at start, each purchase subtracts 0.1f once.
  static constexpr float kStartingCurrentTime = 3.5f;
  inline static float wireProcessTimeUpgradeCurrentTime = kStartingCurrentTime;
  inline static float switchesProcessTimeUpgradeCurrentTime = kStartingCurrentTime;
  inline static float chipsProcessTimeUpgradeCurrentTime = kStartingCurrentTime;
  inline static float processedSellTimeUpgradeCurrentTime = kStartingCurrentTime;
  inline static float millberryCoinSmeltTimeUpgradeCurrentTime = kStartingCurrentTime;
  inline static float nuggetsCoinSmeltTimeUpgradeCurrentTime = kStartingCurrentTime;
  inline static float powderCoinSmeltTimeUpgradeCurrentTime = kStartingCurrentTime;
  inline static float coinsSellTimeUpgradeCurrentTime = kStartingCurrentTime;
  inline static float millberryBarSmeltTimeUpgradeCurrentTime = kStartingCurrentTime;
  inline static float nuggetsBarSmeltTimeUpgradeCurrentTime = kStartingCurrentTime;
  inline static float powderBarSmeltTimeUpgradeCurrentTime = kStartingCurrentTime;
  inline static float barsSellTimeUpgradeCurrentTime = kStartingCurrentTime;

  SS_STATIC_PROPERTY(WireProcessTimeUpgradeCurrentTime, wireProcessTimeUpgradeCurrentTime)
  SS_STATIC_PROPERTY(SwitchesProcessTimeUpgradeCurrentTime, switchesProcessTimeUpgradeCurrentTime)
  SS_STATIC_PROPERTY(ChipsProcessTimeUpgradeCurrentTime, chipsProcessTimeUpgradeCurrentTime)
  SS_STATIC_PROPERTY(ProcessedSellTimeUpgradeCurrentTime, processedSellTimeUpgradeCurrentTime)
  SS_STATIC_PROPERTY(MillberryCoinSmeltTimeUpgradeCurrentTime,
                     millberryCoinSmeltTimeUpgradeCurrentTime)
  SS_STATIC_PROPERTY(NuggetsCoinSmeltTimeUpgradeCurrentTime, nuggetsCoinSmeltTimeUpgradeCurrentTime)
  SS_STATIC_PROPERTY(PowderCoinSmeltTimeUpgradeCurrentTime, powderCoinSmeltTimeUpgradeCurrentTime)
  SS_STATIC_PROPERTY(CoinsSellTimeUpgradeCurrentTime, coinsSellTimeUpgradeCurrentTime)
  SS_STATIC_PROPERTY(MillberryBarSmeltTimeUpgradeCurrentTime,
                     millberryBarSmeltTimeUpgradeCurrentTime)
  SS_STATIC_PROPERTY(NuggetsBarSmeltTimeUpgradeCurrentTime, nuggetsBarSmeltTimeUpgradeCurrentTime)
  SS_STATIC_PROPERTY(PowderBarSmeltTimeUpgradeCurrentTime, powderBarSmeltTimeUpgradeCurrentTime)
  SS_STATIC_PROPERTY(BarsSellTimeUpgradeCurrentTime, barsSellTimeUpgradeCurrentTime)

  // Sets all twelve class-wide current times back to 3.5 (a new game in the same process).
  static void ResetCurrentTimes();

  // --- Single prices ---
  // Formula prices, recomputed from the level by the two SetPrice operations; zero until then.
  Decimal powderUpgradePrice;
  Decimal goldBarMaterialUpgradePrice;
  // Grows with every prestige purchase; saved and loaded as stored.
  double prestigeUpgradePrice = 10000000;

  SS_PROPERTY(PrestigeUpgradePrice, prestigeUpgradePrice)

  // 250,000 × (level + 1), or 250,000 at level 0 or below.
  void PowderUpgradeSetPrice();
  // 500,000 × (level + 1), or 500,000 at level 0 or below.
  void GoldBarMaterialUpgradeSetPrice();
  // Multiplies the prestige price by the growth factor of the current prestige level.
  void prestigeUpgradeSetPrice();
  // Rounded to two decimals, ties to even; two or fewer decimals come back unchanged.
  static Decimal RoundedDecimal(const Decimal& inputDecimal);

  // --- One procedure per step, over the catalogue ---
  int& Level(UpgradeLine line);
  int Level(UpgradeLine line) const;
  // The level a line stops at: the max level, + 1 for the multiplier lines.
  int TopLevel(UpgradeLine line) const;
  // The price of the next level, or nullopt at the top level (or past the end of the line's
  // price table).
  std::optional<UpgradePrice> NextPrice(UpgradeLine line) const;
  // The purchase rule: below the top level with enough cash, raise the level, apply the line's
  // side effect and pay. Writes no label, floats nothing and counts nothing.
  UpgradePurchase Purchase(UpgradeLine line);
  // The purchase command of every line (its name is in the line's row): the rule, then its
  // presenting step.
  void Buy(UpgradeLine line);
  // Shows what a purchase did: bought, the cash label, the row and one upgrade counted; short of
  // cash, the refusal floats from the buy button; at the top level, nothing.
  void Present(UpgradeLine line, const UpgradePurchase& purchase);
  // Rewrites the line's row (and its panel cost or material label) from its state.
  void SetText(UpgradeLine line);
  // The three bar-material labels: current metal stock (with its suffix) against metal per bar.
  // Run by every stock refresh, so the labels never show an old stock.
  void UpdateMaterialStockTexts();
  // Whether the next level of the line can be paid from the balance now (false at the top).
  bool CanAfford(UpgradeLine line) const;

  // What Prestige takes back: every line but prestige to level 0, every cost reduction to 0.00,
  // every reduction percent to 2, every current time to 3.5. Keeps the prestige level and price;
  // refreshes nothing.
  void ResetLinesForPrestige();

  // Refreshes every row in catalogue order.
  void UpgradesResetText();

  // The start-up pass: every row refreshed.
  void Start() { UpgradesResetText(); }

  GameServices& services;
};

}  // namespace ss
