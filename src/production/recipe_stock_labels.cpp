/*
 * Writes each recipe's output stock and its input stock against the need, walking the recipe table
 * and giving every recipe two consecutive inventory slots from kRecipeSlots on.
 */
#include "production/recipe_stock_labels.h"

#include "production/recipes.h"

namespace ss {

void ShowRecipeStocks(Inventory& inventory, const ProductionCards& cards,
                      const Upgrades& upgrades) {
  const ItemStock& stock = inventory.stock;
  std::size_t slot = Inventory::kRecipeSlots;
  for (const RecipeData& r : Recipes()) {
    const std::size_t output = Index(r.output);
    inventory.ShowAmount(slot, stock[r.output], stock.amountTexts[output],
                         stock.endingTexts[output]);
    inventory.ShowNeed(slot + 1, cards.*r.card.needLabel, stock[r.input], r.need(upgrades));
    // The recipe at index k owns slots kRecipeSlots + 2k (output) and + 2k + 1 (need), so table
    // order fixes the numbering.
    slot += 2;
  }
}

}  // namespace ss
