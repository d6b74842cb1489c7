// The set-up of the sale panels' sell-many buttons.

#include "core/saturating.h"
#include "market/money.h"
#include "state/inventory.h"

namespace ss {

namespace {

// A sell-many is offered only for more than this many units.
constexpr double kSellMultipleThreshold = 10000;

}  // namespace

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

void Money::SetUpSellMany(ItemKind kind) {
  const SalePanel& panel = salePanels[kind];
  SetupMultipleSellButton(inventory->stock[kind], panel.sellManyButton);
  // Also when the button was just hidden: the label then shows the amount left from before.
  inventory->MultiValueItemAmountEnding("Value: $", panel.sellManyValueText,
                                        SaturatingMultiply(Value(kind), sellMultipleItemAmount));
}

}  // namespace ss
