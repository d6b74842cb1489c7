// Inventory's panel members: the list of every panel with its show and hide commands, and the help
// panel and exit prompt. Included inside class Inventory (src/state/inventory.h); the operations
// live beside this file (panels.cpp). Each panel's field is declared by the subsystem the panel
// belongs to.

// Every panel with a show and a hide command: X(command stem, field, kind, on show), where kind
// is CanvasPanel (drawing on/off) or ElementPanel (active/inactive) and "on show" is
// RefreshStock (the stock texts are refreshed after showing), Nothing, or Own (the panel's
// subsystem defines both commands itself).
#define SS_INVENTORY_PANELS(X)                                                    \
  X(ProcessingCanvas, processingCanvas, CanvasPanel, Nothing)                     \
  X(BonusScrapCanvas, bonusScrapCanvas, CanvasPanel, Own)                         \
  X(SecretUpgradeCanvas, secretUpgradeCanvas, CanvasPanel, Nothing)               \
  X(OfflineEarningsCanvas, offlineEarningsCanvas, CanvasPanel, Nothing)           \
  X(OfflineEarningsLoginCanvas, offlineEarningsLoginCanvas, CanvasPanel, Nothing) \
  X(SellWiresCanvas, sellWiresCanvas, CanvasPanel, RefreshStock)                  \
  X(SellSwitchesCanvas, sellSwitchesCanvas, CanvasPanel, RefreshStock)            \
  X(SellChipsCanvas, sellChipsCanvas, CanvasPanel, RefreshStock)                  \
  X(SellMillberryCanvas, sellMillberryCanvas, CanvasPanel, RefreshStock)          \
  X(SellNuggetsCanvas, sellNuggetsCanvas, CanvasPanel, RefreshStock)              \
  X(SellPowderCanvas, sellPowderCanvas, CanvasPanel, RefreshStock)                \
  X(SmeltingCoinsCanvas, smeltingCoinsCanvas, CanvasPanel, RefreshStock)          \
  X(SmeltingBarsCanvas, smeltingBarsCanvas, CanvasPanel, RefreshStock)            \
  X(SellCopperCoinsCanvas, sellCopperCoinsCanvas, CanvasPanel, RefreshStock)      \
  X(SellSilverCoinsCanvas, sellSilverCoinsCanvas, CanvasPanel, RefreshStock)      \
  X(SellGoldCoinsCanvas, sellGoldCoinsCanvas, CanvasPanel, RefreshStock)          \
  X(SellCopperBarsCanvas, sellCopperBarsCanvas, CanvasPanel, RefreshStock)        \
  X(SellSilverBarsCanvas, sellSilverBarsCanvas, CanvasPanel, RefreshStock)        \
  X(SellGoldBarsCanvas, sellGoldBarsCanvas, CanvasPanel, RefreshStock)            \
  X(UpgradesCanvas, upgradesCanvas, CanvasPanel, Own)                             \
  X(PrestigeCanvas, prestigeCanvas, CanvasPanel, Nothing)                         \
  X(ExitCanvas, exitCanvas, CanvasPanel, Own)                                     \
  X(HelpCanvas, helpCanvas, CanvasPanel, Own)                                     \
  X(TutorialCanvas, tutorialCanvas, ElementPanel, Nothing)                        \
  X(NoSoulCoinsWarningPanel, noSoulCoinsWarningPanel, ElementPanel, Nothing)      \
  X(ActivatePrestigeWarningPanel, activatePrestigeWarningPanel, ElementPanel, Nothing)

// --- State ---
bool exitCanvasBool = false;

// --- Elements (from the scene) ---
Canvas* exitCanvas = nullptr;
Canvas* helpCanvas = nullptr;
Button* helpButton = nullptr;

// --- Show and hide commands ---
// The exit prompt also records that it shows (exitCanvasBool); the help panel hides helpButton
// while it shows; the upgrades panel also resets its list and refreshes every row.
#define SS_DECLARE_PANEL_COMMANDS(Stem, field, kind, onShow) \
  void Stem##Show();                                         \
  void Stem##Hide();
SS_INVENTORY_PANELS(SS_DECLARE_PANEL_COMMANDS)
#undef SS_DECLARE_PANEL_COMMANDS
// Quits the application.
void Exit();
