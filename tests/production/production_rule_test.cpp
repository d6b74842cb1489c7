// Producing on its own: what one run of a recipe takes, makes and costs, or why it refuses, with no
// scene, labels or floating texts.

#include <gtest/gtest.h>

#include "market/money.h"
#include "production/recipes.h"
#include "production/workarea.h"
#include "state/inventory.h"
#include "support/bare_services.h"
#include "upgrades/upgrades.h"

namespace ss {
namespace {

// The smallest set of objects in which a recipe can run: the work area with stock, money, upgrades
// and multiplier connected by hand, where the scene would otherwise do it.
struct Rule {
  Rule() {
    work.inventory = &stock;
    work.money = &money;
    work.upgrades = &upgrades;
    // A pointer, not a copy: a test can set `multiplier` after construction and the next run uses
    // the new value.
    work.coinMultiplier = &multiplier;
  }
  // Must stay the first member. Members are built in declaration order, and the ones below take
  // its services in their initialisers; they are also destroyed before it.
  testing::BareServices s;
  Inventory stock{s.services};
  Money money{s.services};
  Upgrades upgrades{s.services};
  Workarea work{s.services};
  int multiplier = 1;
};

using Refusal = ProductionOutcome::Refusal;

// The stocks and balances include exact fits: one wire for a need of one, and a balance of 9 for a
// fee of 9, so having just enough must be accepted.
TEST(ProductionRule, ARunTakesTheNeedAndTheFeeAndAddsEveryOutput) {
  struct Case {
    Recipe recipe;
    ItemKind input;
    double stock, balance;
    int multiplier;
    int used;
    // Amounts per output slot; a recipe with a single output leaves the second at 0.
    std::array<int, 2> made;
    double fee;
  };
  // In the third row the multiplier of 3 turns one run into three coins, while the 10 nuggets used
  // and the fee of 9 are not multiplied.
  const Case cases[] = {
      {Recipe::ProcessWires, ItemKind::ElectricalWires, 1, 1, 1, 1, {8, 0}, 0.5},
      {Recipe::ProcessSwitches, ItemKind::Switches, 4, 10, 1, 1, {4, 3}, 1},
      {Recipe::SmeltNuggetsCoin, ItemKind::SilverNuggets, 25, 9, 3, 10, {3, 0}, 9},
      {Recipe::SmeltPowderBar, ItemKind::GoldPowder, 4000, 300, 1, 3500, {1, 0}, 280},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(RecipeOf(c.recipe).command);
    Rule r;
    r.stock.stock[c.input] = c.stock;
    r.money.balance = c.balance;
    r.multiplier = c.multiplier;
    const ProductionOutcome o = r.work.Make(c.recipe);
    EXPECT_TRUE(o.Made());
    EXPECT_EQ(o.used, c.used);
    EXPECT_EQ(o.made, c.made);
    EXPECT_EQ(o.fee, c.fee);
    EXPECT_EQ(r.stock.stock[c.input], c.stock - c.used);
    EXPECT_EQ(r.money.balance, c.balance - c.fee);
    const RecipeData& data = RecipeOf(c.recipe);
    // Goes by the recipe's own output count, so an unused slot is not looked up. The outputs start
    // empty, which makes the stock equal to the amount made.
    for (int k = 0; k < data.outputCount; ++k) {
      EXPECT_EQ(r.stock.stock[data.outputs[k].stock], c.made[k]);
    }
  }
}

// The last case lacks both cash and materials and must report the cash, which fixes the order of
// the two checks.
TEST(ProductionRule, ARefusalNamesTheLackOfCashFirstChangesNoStockAndEndsAutomaticProduction) {
  struct Case {
    double stock, balance;
    Refusal refusal;
  };
  for (const Case c : {Case{0, 100, Refusal::NoMaterials}, Case{50, 0.1, Refusal::NoCash},
                       Case{0, 0, Refusal::NoCash}}) {
    Rule r;
    r.stock.stock[ItemKind::MillberryCopper] = c.stock;
    r.money.balance = c.balance;
    // The flag is set by hand with no routine behind it, so it can have been cleared by Make
    // alone.
    r.work.autoSmeltMillberryCoinBool = true;
    const ProductionOutcome o = r.work.Make(Recipe::SmeltMillberryCoin);
    EXPECT_EQ(o.refusal, c.refusal);
    EXPECT_EQ(o.used, 0);
    EXPECT_EQ(r.stock.stock[ItemKind::MillberryCopper], c.stock);
    EXPECT_EQ(r.stock.stock[ItemKind::CopperCoins], 0);
    EXPECT_EQ(r.money.balance, c.balance);
    EXPECT_FALSE(r.work.autoSmeltMillberryCoinBool);
  }
}

}  // namespace
}  // namespace ss
