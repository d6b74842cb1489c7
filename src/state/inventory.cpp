#include "state/inventory.h"

#include "market/item_family.h"
#include "market/money.h"
#include "presentation/scrolling_score.h"
#include "upgrades/upgrades.h"

namespace ss {

Inventory::Inventory(GameServices& services) : services(services) {}

void Inventory::SecretUpgradeLevel(int value) {
  if (secretUpgradeLevel == 0) {
    secretUpgradeLevel = backupSecretUpgradeLevel;
  }
  if (secretUpgradeLevel < value) {
    secretUpgradeLevel = value;
    backupSecretUpgradeLevel = value;
  }
}

double& Inventory::Stock(ItemKind kind) {
  return this->*FamilyOf(kind).stock;
}
double Inventory::Stock(ItemKind kind) const {
  return this->*FamilyOf(kind).stock;
}

void Inventory::Awake() {
  services.app.SetTargetFrameRate(60);
}

void Inventory::Start() {
  ScrapRun();
  ProcessingCanvasHide();
  BonusScrapCanvasHide();
  SecretUpgradeCanvasHide();
  OfflineEarningsCanvasHide();
  SellWiresCanvasHide();
  SellSwitchesCanvasHide();
  SellChipsCanvasHide();
  SellMillberryCanvasHide();
  SellNuggetsCanvasHide();
  SellPowderCanvasHide();
  UpdateInventoryText();
  SmeltingCoinsCanvasHide();
  SmeltingBarsCanvasHide();
  SellCopperCoinsCanvasHide();
  SellSilverCoinsCanvasHide();
  SellGoldCoinsCanvasHide();
  SellCopperBarsCanvasHide();
  SellSilverBarsCanvasHide();
  SellGoldBarsCanvasHide();
  UpgradesCanvasHide();
  PrestigeCanvasHide();
  ExitCanvasHide();
  HelpCanvasHide();
  NoSoulCoinsWarningPanelHide();
  ActivatePrestigeWarningPanelHide();
  SetSoulCoinsTotalBonusPercent();
  // The first offer, then the wait before the first button; a counter saved at ten claims becomes
  // the multiplier's rise here.
  BonusScrapButton();
  SecretUpgradeButton();
  UpdateOfflineEarningsText();
  // Fresh rates for offline earnings until the next Scrap Run ends.
  DrawYields();
  // The tutorial panel starts hidden; the tutorial, when due, shows it again.
  TutorialCanvasHide();
  TutorialStart();
  SetAllNewImageSteps();
  SetAllImages();
  StartSetClubRankImage();
}

void Inventory::Update() {
  StartTimer();
  BonusScrapTimer();
  if (services.input.backKeyDown) {
    if (exitCanvasBool) {
      ExitCanvasHide();
    } else {
      ExitCanvasShow();
    }
  }
}

void Inventory::TestFillInventory() {
  electricalWires = 1100;
  switches = 1230;
  computerChips = 30;
  millberryCopper = 280;
  silverNuggets = 9800;
  goldPowder = 3490;
  copperCoins = 1230;
  silverCoins = 49;
  goldCoins = 10;
  copperBars = 75;
  silverBars = 200;
  goldBars = 10;
  activeSoulCoins = 1234;
  money->balance = 58721;
}

void Inventory::SetSoulCoinsTotalBonusPercent() {
  if (activeSoulCoins > 0) {
    soulCoinsTotalBonusPercent =
        activeSoulCoins * (static_cast<double>(upgrades->PrestigeUpgradeLevel()) + 10.0);
  } else {
    soulCoinsTotalBonusPercent = 0;
  }
}

// --- Amount display ---

std::string Inventory::ItemAmountEnding(double inputAmount, Label* endingText) {
  std::string number;
  const std::size_t index = AppendScaledAmount(number, inputAmount, kItemAmountStyle);
  if (endingText != nullptr) {
    endingText->SetText(EndingTextArray[index]);
  }
  return number;
}

void Inventory::ShortItemAmountEnding(Label* shownAmount, double inputAmount,
                                      std::string_view amountNeeded) {
  if (shownAmount != nullptr) {
    composed_.clear();
    AppendShortItemAmountText(composed_, inputAmount, amountNeeded, ShortEndingTextArray);
    shownAmount->SetText(composed_);
  }
}

void Inventory::LongItemAmountEnding(std::string_view myText, Label* shownAmount,
                                     double inputAmount) {
  if (shownAmount != nullptr) {
    composed_.clear();
    AppendLongItemAmountText(composed_, myText, inputAmount, EndingTextArray);
    shownAmount->SetText(composed_);
  }
}

void Inventory::MultiValueItemAmountEnding(std::string_view myText, Label* shownAmount,
                                           double inputAmount) {
  if (shownAmount != nullptr) {
    composed_.clear();
    AppendMultiValueItemAmountText(composed_, myText, inputAmount, ShortEndingTextArray);
    shownAmount->SetText(composed_);
  }
}

void Inventory::PrestigeProcentItemAmountEnding(std::string_view myText, Label* shownAmount,
                                                double inputAmount, std::string_view myText2) {
  if (shownAmount != nullptr) {
    composed_.clear();
    AppendPrestigeProcentItemAmountText(composed_, myText, inputAmount, myText2,
                                        ShortEndingTextArray);
    shownAmount->SetText(composed_);
  }
}

void Inventory::PrestigeItemAmountEnding(Label* shownAmount, double inputAmount) {
  if (shownAmount != nullptr) {
    composed_.clear();
    AppendPrestigeItemAmountText(composed_, inputAmount, ShortEndingTextArray);
    shownAmount->SetText(composed_);
  }
}

void Inventory::UpgradeItemAmountEnding(Label* shownAmount, const Decimal& inputAmount) {
  if (shownAmount != nullptr) {
    shownAmount->SetText(UpgradeItemAmountText(inputAmount, EndingTextArray));
  }
}

void Inventory::UpgradeItemAmountEnding(Label* shownAmount, double inputAmount) {
  if (shownAmount != nullptr) {
    composed_.clear();
    AppendUpgradeItemAmountText(composed_, inputAmount, EndingTextArray);
    shownAmount->SetText(composed_);
  }
}

void Inventory::SellItemAmountEnding(Label* shownAmount, double inputAmount) {
  if (shownAmount != nullptr) {
    composed_.clear();
    AppendSellItemAmountText(composed_, inputAmount, EndingTextArray);
    shownAmount->SetText(composed_);
  }
}

}  // namespace ss
