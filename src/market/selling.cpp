// Selling one unit, selling many at once, and the set-up of the sell-many buttons. The twelve
// kinds share one procedure each; the named commands are thin entry points over ItemFamilies().

#include <algorithm>

#include "market/item_family.h"
#include "market/money.h"
#include "market/sale_commands.h"
#include "production/progress_bars.h"
#include "state/inventory.h"
#include "stats/statistics.h"

namespace ss {

namespace {

// A sell-many is offered only for more than this many units.
constexpr double kSellMultipleThreshold = 10000;

}  // namespace

void Money::SellSingle(ItemKind kind) {
  const ItemFamily& f = FamilyOf(kind);
  double& stock = inventory->*f.stock;
  if (stock > 0) {
    stock -= 1;
    inventory->UpdateInventoryText();
    balance += this->*f.value;
    if (statistics != nullptr) {
      statistics->CountSale(kind, 1, this->*f.value);
    }
    UpdateBalanceText();
    return;
  }
  // An empty stock is also how automatic selling learns to stop: the switch goes off even when it
  // already was, and the kind's sell bar (scrap items have none) is emptied.
  this->*f.autoSellBool = false;
  if (progressBars != nullptr) {
    progressBars->ClearSellBar(kind);
  }
}

void Money::SellMultiple(ItemKind kind) {
  const ItemFamily& f = FamilyOf(kind);
  if (!IsScrapItem(kind)) {
    inventory->SellMultipleButtonShow(kind);
  }
  double& stock = inventory->*f.stock;
  // The recorded amount may be older than the stock: scrap items keep the amount of the panel's
  // opening, and a refresh that finds 10,000 or fewer units keeps the previous amount. Selling
  // more than is left would leave a negative stock paid in cash, so the sale is limited to the
  // stock, and an empty stock sells nothing at all.
  const double amount = std::min(sellMultipleItemAmount, stock);
  if (stock > 0 && amount > 0) {
    stock -= amount;
    inventory->UpdateInventoryText();
    balance += this->*f.value * amount;
    if (statistics != nullptr) {
      statistics->CountSale(kind, amount, this->*f.value * amount);
    }
    UpdateBalanceText();
  }
  // Also after a sale that found nothing to sell: a scrap item's button offered at an earlier
  // set-up would otherwise stay up over an empty stock.
  inventory->SellMultipleButtonShow(kind);
}

void Money::SetupMultipleSellButton(double itemAmount, Button* sellButton) {
  if (itemAmount > kSellMultipleThreshold) {
    sellMultipleItemAmount = itemAmount;
    if (sellButton != nullptr) {
      sellButton->SetActive(true);
      inventory->MultiValueItemAmountEnding("Sell ", sellButton->FirstLabelInChildren(),
                                            sellMultipleItemAmount);
    }
  } else if (sellButton != nullptr) {
    sellButton->SetActive(false);
  }
}

void Inventory::SellMultipleButtonShow(ItemKind kind) {
  const ItemFamily& f = FamilyOf(kind);
  money->SetupMultipleSellButton(this->*f.stock, this->*f.sellMultipleButton);
  // Also when the button was just hidden: the label then shows the amount left from before.
  MultiValueItemAmountEnding("Value: $", money->*f.multiValueText,
                             money->*f.value * money->sellMultipleItemAmount);
}

#define SS_DEFINE_SALE_COMMANDS(Kind, Single, Many, SetUp) \
  void Money::Single() {                                   \
    SellSingle(ItemKind::Kind);                            \
  }                                                        \
  void Money::Many() {                                     \
    SellMultiple(ItemKind::Kind);                          \
  }                                                        \
  void Inventory::SetUp() {                                \
    SellMultipleButtonShow(ItemKind::Kind);                \
  }
SS_SALE_COMMANDS(SS_DEFINE_SALE_COMMANDS)
#undef SS_DEFINE_SALE_COMMANDS

}  // namespace ss
