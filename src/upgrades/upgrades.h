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

// A read/write accessor pair for one field of a line's state.
#define SS_LINE_PROPERTY(Name, Line, field)            \
  decltype(UpgradeLineState::field) Name() const {     \
    return lines[Index(UpgradeLine::Line)].field;      \
  }                                                    \
  void Name(decltype(UpgradeLineState::field) value) { \
    lines[Index(UpgradeLine::Line)].field = value;     \
  }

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

// The state of one line that a purchase changes: the level, and for a cost line the cash taken off
// the base cost and the percent the next level reaches.
struct UpgradeLineState {
  int level = 0;
  // After a purchase reaching level n: base × 2n / 100, rounded to two decimals (0.00 at start).
  Decimal costReduction = ZeroCostReduction();
  // 2 × (level + 1): 2 at start, +2 per purchase.
  int reductionPercent = 2;
};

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

  // --- The upgrades panel and its scroll bar (from the scene) ---
  Canvas* upgradesCanvas = nullptr;
  ScrollBar* upgradeScrollbar = nullptr;
  // The panel; showing it also resets its list and refreshes every row.
  void UpgradesCanvasShow();
  void UpgradesCanvasHide();

  // Floating refusal when the cash does not cover a price.
  std::string noCashString = "Not Enough Cash!";

  // --- Rows (from the scene), in catalogue order ---
  std::array<UpgradeRow, kUpgradeLineCount> rows{};
  UpgradeRow& Row(UpgradeLine line) { return rows[Index(line)]; }

  // --- The lines' state, indexed by UpgradeLine (the catalogue's rows name them) ---
  std::array<UpgradeLineState, kUpgradeLineCount> lines{};
  UpgradeLineState& Line(UpgradeLine line) { return lines[Index(line)]; }
  const UpgradeLineState& Line(UpgradeLine line) const { return lines[Index(line)]; }

  // Each line's level, and each cost line's reduction and percent, under its own name: the names
  // the save record and the sim's dumps use.
  SS_LINE_PROPERTY(TapUpgradeLevel, Tap, level)
  SS_LINE_PROPERTY(CooldownUpgradeLevel, Cooldown, level)
  SS_LINE_PROPERTY(WireUpgradeLevel, Wire, level)
  SS_LINE_PROPERTY(SwitchesUpgradeLevel, Switches, level)
  SS_LINE_PROPERTY(ChipsUpgradeLevel, Chips, level)
  SS_LINE_PROPERTY(WireProcessCostUpgradeLevel, WireProcessCost, level)
  SS_LINE_PROPERTY(SwitchesProcessCostUpgradeLevel, SwitchesProcessCost, level)
  SS_LINE_PROPERTY(ChipsProcessCostUpgradeLevel, ChipsProcessCost, level)
  SS_LINE_PROPERTY(WireProcessTimeUpgradeLevel, WireProcessTime, level)
  SS_LINE_PROPERTY(SwitchesProcessTimeUpgradeLevel, SwitchesProcessTime, level)
  SS_LINE_PROPERTY(ChipsProcessTimeUpgradeLevel, ChipsProcessTime, level)
  SS_LINE_PROPERTY(ProcessedSellTimeUpgradeLevel, ProcessedSellTime, level)
  SS_LINE_PROPERTY(MillberryUpgradeLevel, Millberry, level)
  SS_LINE_PROPERTY(NuggetsUpgradeLevel, Nuggets, level)
  SS_LINE_PROPERTY(PowderUpgradeLevel, Powder, level)
  SS_LINE_PROPERTY(MillberryCoinCostUpgradeLevel, MillberryCoinCost, level)
  SS_LINE_PROPERTY(NuggetsCoinCostUpgradeLevel, NuggetsCoinCost, level)
  SS_LINE_PROPERTY(PowderCoinCostUpgradeLevel, PowderCoinCost, level)
  SS_LINE_PROPERTY(MillberryCoinSmeltTimeUpgradeLevel, MillberryCoinSmeltTime, level)
  SS_LINE_PROPERTY(NuggetsCoinSmeltTimeUpgradeLevel, NuggetsCoinSmeltTime, level)
  SS_LINE_PROPERTY(PowderCoinSmeltTimeUpgradeLevel, PowderCoinSmeltTime, level)
  SS_LINE_PROPERTY(CoinsSellTimeUpgradeLevel, CoinsSellTime, level)
  SS_LINE_PROPERTY(CopperCoinUpgradeLevel, CopperCoin, level)
  SS_LINE_PROPERTY(SilverCoinUpgradeLevel, SilverCoin, level)
  SS_LINE_PROPERTY(GoldCoinUpgradeLevel, GoldCoin, level)
  SS_LINE_PROPERTY(MillberryBarCostUpgradeLevel, MillberryBarCost, level)
  SS_LINE_PROPERTY(NuggetsBarCostUpgradeLevel, NuggetsBarCost, level)
  SS_LINE_PROPERTY(PowderBarCostUpgradeLevel, PowderBarCost, level)
  SS_LINE_PROPERTY(MillberryBarSmeltTimeUpgradeLevel, MillberryBarSmeltTime, level)
  SS_LINE_PROPERTY(NuggetsBarSmeltTimeUpgradeLevel, NuggetsBarSmeltTime, level)
  SS_LINE_PROPERTY(PowderBarSmeltTimeUpgradeLevel, PowderBarSmeltTime, level)
  SS_LINE_PROPERTY(BarsSellTimeUpgradeLevel, BarsSellTime, level)
  SS_LINE_PROPERTY(CopperBarUpgradeLevel, CopperBar, level)
  SS_LINE_PROPERTY(SilverBarUpgradeLevel, SilverBar, level)
  SS_LINE_PROPERTY(GoldBarUpgradeLevel, GoldBar, level)
  SS_LINE_PROPERTY(CopperBarMaterialUpgradeLevel, CopperBarMaterial, level)
  SS_LINE_PROPERTY(SilverBarMaterialUpgradeLevel, SilverBarMaterial, level)
  SS_LINE_PROPERTY(GoldBarMaterialUpgradeLevel, GoldBarMaterial, level)
  SS_LINE_PROPERTY(WireFoundUpgradeLevel, WireFound, level)
  SS_LINE_PROPERTY(SwitchesFoundUpgradeLevel, SwitchesFound, level)
  SS_LINE_PROPERTY(ChipsFoundUpgradeLevel, ChipsFound, level)
  SS_LINE_PROPERTY(PrestigeUpgradeLevel, Prestige, level)
  SS_LINE_PROPERTY(WireProcessCostUpgradeCostReduction, WireProcessCost, costReduction)
  SS_LINE_PROPERTY(SwitchesProcessCostUpgradeCostReduction, SwitchesProcessCost, costReduction)
  SS_LINE_PROPERTY(ChipsProcessCostUpgradeCostReduction, ChipsProcessCost, costReduction)
  SS_LINE_PROPERTY(MillberryCoinCostUpgradeCostReduction, MillberryCoinCost, costReduction)
  SS_LINE_PROPERTY(NuggetsCoinCostUpgradeCostReduction, NuggetsCoinCost, costReduction)
  SS_LINE_PROPERTY(PowderCoinCostUpgradeCostReduction, PowderCoinCost, costReduction)
  SS_LINE_PROPERTY(MillberryBarCostUpgradeCostReduction, MillberryBarCost, costReduction)
  SS_LINE_PROPERTY(NuggetsBarCostUpgradeCostReduction, NuggetsBarCost, costReduction)
  SS_LINE_PROPERTY(PowderBarCostUpgradeCostReduction, PowderBarCost, costReduction)
  SS_LINE_PROPERTY(WireReductionPercent, WireProcessCost, reductionPercent)
  SS_LINE_PROPERTY(SwitchesReductionPercent, SwitchesProcessCost, reductionPercent)
  SS_LINE_PROPERTY(ChipsReductionPercent, ChipsProcessCost, reductionPercent)
  SS_LINE_PROPERTY(MillberryCoinReductionPercent, MillberryCoinCost, reductionPercent)
  SS_LINE_PROPERTY(NuggetsCoinReductionPercent, NuggetsCoinCost, reductionPercent)
  SS_LINE_PROPERTY(PowderCoinReductionPercent, PowderCoinCost, reductionPercent)
  SS_LINE_PROPERTY(MillberryBarReductionPercent, MillberryBarCost, reductionPercent)
  SS_LINE_PROPERTY(NuggetsBarReductionPercent, NuggetsBarCost, reductionPercent)
  SS_LINE_PROPERTY(PowderBarReductionPercent, PowderBarCost, reductionPercent)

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
  // The level a line stops at: its row's max level, + 1 for the multiplier lines.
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
