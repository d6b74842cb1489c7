#pragma once

// Inventory: the item stock, the Scrap Run, soul coins, club rank and milestones, the bonus offer
// and coin multiplier, the offline allowance, the panels and the tutorial. Declared once here; its
// operations are defined in the folder of the subsystem they belong to.

#include <array>
#include <string>
#include <string_view>

#include "core/decimal.h"
#include "core/game_services.h"
#include "core/item_kind.h"
#include "core/property.h"
#include "core/view_bindings.h"
#include "state/amount_display.h"
#include "state/shown_amounts.h"

namespace ss {

// Every panel with a plain show and hide command: (command stem, field).
#define SS_INVENTORY_PANELS(X)                              \
  X(ProcessingCanvas, processingCanvas)                     \
  X(BonusScrapCanvas, bonusScrapCanvas)                     \
  X(SecretUpgradeCanvas, secretUpgradeCanvas)               \
  X(OfflineEarningsCanvas, offlineEarningsCanvas)           \
  X(OfflineEarningsLoginCanvas, offlineEarningsLoginCanvas) \
  X(SellWiresCanvas, sellWiresCanvas)                       \
  X(SellSwitchesCanvas, sellSwitchesCanvas)                 \
  X(SellChipsCanvas, sellChipsCanvas)                       \
  X(SellMillberryCanvas, sellMillberryCanvas)               \
  X(SellNuggetsCanvas, sellNuggetsCanvas)                   \
  X(SellPowderCanvas, sellPowderCanvas)                     \
  X(SmeltingCoinsCanvas, smeltingCoinsCanvas)               \
  X(SmeltingBarsCanvas, smeltingBarsCanvas)                 \
  X(SellCopperCoinsCanvas, sellCopperCoinsCanvas)           \
  X(SellSilverCoinsCanvas, sellSilverCoinsCanvas)           \
  X(SellGoldCoinsCanvas, sellGoldCoinsCanvas)               \
  X(SellCopperBarsCanvas, sellCopperBarsCanvas)             \
  X(SellSilverBarsCanvas, sellSilverBarsCanvas)             \
  X(SellGoldBarsCanvas, sellGoldBarsCanvas)                 \
  X(PrestigeCanvas, prestigeCanvas)                         \
  X(ExitCanvas, exitCanvas)                                 \
  X(HelpCanvas, helpCanvas)                                 \
  X(TutorialCanvas, tutorialCanvas)                         \
  X(NoSoulCoinsWarningPanel, noSoulCoinsWarningPanel)       \
  X(ActivatePrestigeWarningPanel, activatePrestigeWarningPanel)

class Money;
class Upgrades;
class ScrollingScore;
class Workarea;
class ProgressBars;
class Statistics;

class Inventory {
 public:
  explicit Inventory(GameServices& services);

  // --- References (from the scene) ---
  Money* money = nullptr;
  Upgrades* upgrades = nullptr;
  ScrollingScore* scrollingScore = nullptr;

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

  int electricalWireValue = 0;
  int switchesValue = 0;
  int computerChipsValue = 0;
  float cooldown = 0;
  bool cooldownRunning = false;
  int offlineMinutes = 0;
  int offlineMinutesMax = 720;
  std::string offlineHoursMaxedOut = "Max Hours Reached!";
  std::array<std::string, kEndingCount> EndingTextArray = MakeEndingTable(kLongEndings);
  std::array<std::string, kEndingCount> ShortEndingTextArray = MakeEndingTable(kShortEndings);
  bool exitCanvasBool = false;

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
  SS_PROPERTY(ElectricalWireValue, electricalWireValue)
  SS_PROPERTY(SwitchesValue, switchesValue)
  SS_PROPERTY(ComputerChipsValue, computerChipsValue)
  SS_PROPERTY(OfflineMinutes, offlineMinutes)
  SS_PROPERTY(OfflineMinutesMax, offlineMinutesMax)

  // The stock of one kind, for code that walks the twelve items.
  double& Stock(ItemKind kind);
  double Stock(ItemKind kind) const;

  // --- Elements (from the scene) ---
  // Stock labels, suffix labels, sell-panel labels, sell panels and sell-many buttons per kind.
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

  // Scrap Run.
  Label* cooldownText = nullptr;
  Element* wiresTextTransform = nullptr;
  Element* switchesTextTransform = nullptr;
  Element* chipsTextTransform = nullptr;
  Element* floatTextLocationTransform = nullptr;
  Button* scrapRunButton = nullptr;

  // Stock against need on the processing and smelting panels.
  Label* processWiresText = nullptr;
  Label* processSwitchesText = nullptr;
  Label* processChipsText = nullptr;
  Label* smeltMillberryCoinText = nullptr;
  Label* smeltNuggetsCoinText = nullptr;
  Label* smeltPowderCoinText = nullptr;
  Label* smeltMillberryBarText = nullptr;
  Label* smeltNuggetsBarText = nullptr;
  Label* smeltPowderBarText = nullptr;

  // Panels.
  Canvas* processingCanvas = nullptr;
  Canvas* smeltingCoinsCanvas = nullptr;
  Canvas* smeltingBarsCanvas = nullptr;
  Canvas* upgradesCanvas = nullptr;
  ScrollBar* upgradeScrollbar = nullptr;
  Canvas* exitCanvas = nullptr;
  Canvas* helpCanvas = nullptr;
  Canvas* offlineEarningsCanvas = nullptr;
  Canvas* offlineEarningsLoginCanvas = nullptr;
  Button* helpButton = nullptr;

  // Offline earnings: the allowance labels, the payout labels of the welcome panel, and the spot
  // the allowance refusal floats from.
  Label* offlineHoursText = nullptr;
  Label* offlineHoursInsideText = nullptr;
  Label* wiresAddedText = nullptr;
  Label* switchesAddedText = nullptr;
  Label* chipsAddedText = nullptr;
  Label* cashAddedText = nullptr;
  Element* offlineHoursWatchButtonTransform = nullptr;

  // --- Life cycle ---
  void Awake();   // creation hook: target frame rate
  void Start();   // the start-up pass
  void Update();  // every frame

  // --- Scrap Run ---
  void ScrapRun();
  void StartTimer();
  void addScrap();
  void OnTap();
  void UpdateInventoryText();
  void TestFillInventory();

  // --- Amount display: writes the text of a label ---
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

  // --- Panels: show and hide commands ---
#define SS_DECLARE_PANEL_COMMANDS(Stem, field) \
  void Stem##Show();                           \
  void Stem##Hide();
  SS_INVENTORY_PANELS(SS_DECLARE_PANEL_COMMANDS)
#undef SS_DECLARE_PANEL_COMMANDS
  // The upgrades panel also resets its list and refreshes every row (defined with the upgrades).
  void UpgradesCanvasShow();
  void UpgradesCanvasHide();
  // Quits the application.
  void Exit();

  // --- Offline allowance (src/persistence/offline_earnings.cpp) ---
  // The reward of a finished offline-hours video: top-up, labels, allowance panel hidden.
  void OfflineEarningsButton();
  // +240 minutes, at most up to 720; the labels are not refreshed.
  void AddOfflineEarningTime();
  // Both allowance labels show the whole hours, red at 0, white below 720, green at 720.
  void UpdateOfflineEarningsText();

  // --- Sell-many set-up (src/market/selling.cpp) ---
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

  // --- Subsystems' members, each declared in its own folder ---
#include "bonus/inventory_bonus.h"
#include "presentation/inventory_tutorial.h"
#include "prestige/inventory_prestige.h"
#include "stats/inventory_stats.h"

  GameServices& services;

 private:
  // The yield formula of the Scrap Run, without touching the stock.
  void DrawYields();
  int DrawYield(int minDraw, int maxDraw, int extra, int multiplierLevel);
  // Stock label and suffix label of one kind, unless the slot shows this amount already.
  void ShowAmount(std::size_t slot, double amount, Label* text, Label* ending);
  // Stock against need, unless the slot shows this amount and need already.
  void ShowNeed(std::size_t slot, Label* label, double amount, int need);
  void ShowSellAmount(std::size_t slot, Label* label, double amount);

  ShownAmounts shownAmounts_;
  // Where the label-writing operations compose a text; it keeps its capacity between calls.
  std::string composed_;
};

}  // namespace ss
