// Processing and smelting by hand: what each recipe takes, costs and makes, the cash test, and
// the refusals.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "market/money.h"
#include "production_fixture.h"

namespace ss {
namespace {

using testing::Production;

// Every recipe at level 0 with plenty of stock and cash.
struct Case {
  // Name handed to the fixture's Run, which plays the recipe as a command; it also labels failures
  // through SCOPED_TRACE.
  const char* command;
  ItemKind input;
  double used;
  // Compared with EXPECT_DOUBLE_EQ, because fees such as 0.6 and 4.8 have no exact binary form.
  // The amounts of material are whole numbers and are compared exactly.
  double fee;
  ItemKind out1;
  double gain1;
  ItemKind out2;  // == out1 with gain2 0 when there is one output
  double gain2;
  // The complete list expected after one run, in order, each entry as text@anchor. A recipe with
  // two outputs floats two texts, the first output's first.
  std::vector<std::string> floats;
};

// The outputs of the first three rows are the inputs of the other six. A bar takes ten times the
// material of the coin of the same metal but eight times its fee: copper needs 30 against 3 and
// costs 4.8 against 0.6.
const Case kRecipes[] = {
    {"Workarea.ProcessWires",
     ItemKind::ElectricalWires,
     1,
     0.5,
     ItemKind::MillberryCopper,
     8,
     ItemKind::MillberryCopper,
     0,
     {"+8@millberryCopperTextTransform"}},
    {"Workarea.ProcessSwitches",
     ItemKind::Switches,
     1,
     1,
     ItemKind::MillberryCopper,
     4,
     ItemKind::SilverNuggets,
     3,
     {"+4@secondaryMillberryLocationText", "+3@silverNuggetsTextTransform"}},
    {"Workarea.ProcessChips",
     ItemKind::ComputerChips,
     1,
     2,
     ItemKind::SilverNuggets,
     3,
     ItemKind::GoldPowder,
     1,
     {"+3@secondaryNuggetsLocationText", "+1@goldPowderTextTransform"}},
    {"Workarea.SmeltMillberryCoin",
     ItemKind::MillberryCopper,
     3,
     0.6,
     ItemKind::CopperCoins,
     1,
     ItemKind::CopperCoins,
     0,
     {"+1@copperCoinTextTransform"}},
    {"Workarea.SmeltNuggetsCoin",
     ItemKind::SilverNuggets,
     10,
     9,
     ItemKind::SilverCoins,
     1,
     ItemKind::SilverCoins,
     0,
     {"+1@silverCoinTextTransform"}},
    {"Workarea.SmeltPowderCoin",
     ItemKind::GoldPowder,
     350,
     35,
     ItemKind::GoldCoins,
     1,
     ItemKind::GoldCoins,
     0,
     {"+1@goldCoinTextTransform"}},
    {"Workarea.SmeltMillberryBar",
     ItemKind::MillberryCopper,
     30,
     4.8,
     ItemKind::CopperBars,
     1,
     ItemKind::CopperBars,
     0,
     {"+1@copperBarTextTransform"}},
    {"Workarea.SmeltNuggetsBar",
     ItemKind::SilverNuggets,
     100,
     72,
     ItemKind::SilverBars,
     1,
     ItemKind::SilverBars,
     0,
     {"+1@silverBarTextTransform"}},
    {"Workarea.SmeltPowderBar",
     ItemKind::GoldPowder,
     3500,
     280,
     ItemKind::GoldBars,
     1,
     ItemKind::GoldBars,
     0,
     {"+1@goldBarTextTransform"}},
};

// Each row gets its own Production, so stock, cash and floating texts from one recipe cannot reach
// the next one's checks.
TEST(Recipes, EachTakesItsInputChargesItsFeeAndFloatsItsGains) {
  for (const Case& c : kRecipes) {
    SCOPED_TRACE(c.command);
    Production p;
    p.t.scene().panels.Show(Panel::ProcessingCanvas);
    p.t.scene().panels.Show(Panel::SmeltingCoinsCanvas);
    p.t.scene().panels.Show(Panel::SmeltingBarsCanvas);
    // Enough for the largest need, 3500 Gold Powder for a bar, as the 1000 in cash is for the
    // largest fee, 280.
    p.inv().Stock(c.input) = 5000;
    p.money().Balance(1000);
    // The outputs are read before the run, so the checks below measure gains and do not depend on
    // what a new game starts with.
    const double out1 = p.inv().Stock(c.out1);
    const double out2 = p.inv().Stock(c.out2);
    p.Run(c.command);
    EXPECT_EQ(p.inv().Stock(c.input), 5000 - c.used);
    EXPECT_DOUBLE_EQ(p.money().Balance(), 1000 - c.fee);
    // With one output both names mean the same stock. Checking the second as well would expect
    // out2 + 0 and fail: for wires, 0 where the stock is now 8.
    if (c.out1 == c.out2) {
      EXPECT_EQ(p.inv().Stock(c.out1), out1 + c.gain1);
    } else {
      EXPECT_EQ(p.inv().Stock(c.out1), out1 + c.gain1);
      EXPECT_EQ(p.inv().Stock(c.out2), out2 + c.gain2);
    }
    EXPECT_EQ(p.t.FloatingTexts(), c.floats);
    // The labels of the open panels follow the stock, and the cash label the balance.
    EXPECT_EQ((p.inv().stock.amountTexts[Index(c.out1)])->Text(),
              std::to_string(static_cast<int>(p.inv().Stock(c.out1))));
    EXPECT_NE(p.money().balanceText->Text().find("Cash: $"), std::string::npos);
  }
}

// One Production serves all the steps, with levels changed between runs, so a gain or need
// remembered from an earlier run would show up as a wrong amount.
TEST(Recipes, GainsAndNeedsFollowTheLevelsOfTheMoment) {
  Production p;
  p.money().Balance(1e6);

  // 10 Silver Nuggets, multiplier 3 and Silver Coin level 2: 3 × (2 + 1) = 9 coins.
  p.bonusScrap().SecretUpgradeLevel(3);
  p.upgrades().SilverCoinUpgradeLevel(2);
  p.inv().SilverNuggets(10);
  p.Run("Workarea.SmeltNuggetsCoin");
  EXPECT_EQ(p.inv().SilverNuggets(), 0);
  EXPECT_EQ(p.inv().SilverCoins(), 9);

  // Processing and bars ignore the multiplier.
  p.upgrades().MillberryUpgradeLevel(5);
  p.inv().ElectricalWires(1);
  p.Run("Workarea.ProcessWires");
  // 8 + 5 = 13 while the multiplier of 3 set above is still in force; if it applied here, the gain
  // would be 39.
  EXPECT_EQ(p.inv().MillberryCopper(), 13);

  // With the copper material line at 29, a copper bar needs and uses 1 Millberry Copper.
  p.upgrades().CopperBarMaterialUpgradeLevel(29);
  // Replaces the 13 left by the wires with exactly the need, 30 - 29 = 1. The single bar gained,
  // not three, shows that the multiplier is left out here too.
  p.inv().MillberryCopper(1);
  p.Run("Workarea.SmeltMillberryBar");
  EXPECT_EQ(p.inv().MillberryCopper(), 0);
  EXPECT_EQ(p.inv().CopperBars(), 1);
}

// A damaged save can bring back a level anywhere in the int range. Gains and needs are 32-bit
// arithmetic on the levels and wrap as such (the sanitizer build fails on an overflow).
TEST(Recipes, LevelsAtTheEndsOfTheIntRangeWrapLikeThirtyTwoBitArithmetic) {
  constexpr int kMax = std::numeric_limits<int>::max();
  constexpr int kMin = std::numeric_limits<int>::min();
  Production p;
  p.money().Balance(1e6);

  p.upgrades().MillberryUpgradeLevel(kMax);
  p.inv().ElectricalWires(1);
  p.Run("Workarea.ProcessWires");
  // 8 + INT_MAX wraps to INT_MIN + 7. The stock is a double, which holds every 32-bit integer
  // exactly, so the comparison can be exact.
  EXPECT_EQ(p.inv().MillberryCopper(), static_cast<double>(kMin) + 7);

  p.upgrades().CopperCoinUpgradeLevel(kMax);
  // Overwrites the negative stock that the wrapped gain left behind; with that stock the coin's
  // need of 3 would not be met.
  p.inv().MillberryCopper(3);
  p.Run("Workarea.SmeltMillberryCoin");
  // Level plus one wraps to INT_MIN, and the multiplier of a new game, 1, leaves it there.
  EXPECT_EQ(p.inv().CopperCoins(), static_cast<double>(kMin));

  p.upgrades().GoldBarUpgradeLevel(kMax);
  // Brings the need down to 3500 - 3499 = 1, so the one Gold Powder below is enough and only the
  // gain, 1 + INT_MAX, wraps.
  p.upgrades().GoldBarMaterialUpgradeLevel(3499);
  p.inv().GoldPowder(1);
  p.Run("Workarea.SmeltPowderBar");
  EXPECT_EQ(p.inv().GoldPowder(), 0);
  EXPECT_EQ(p.inv().GoldBars(), static_cast<double>(kMin));

  // 30 - INT_MIN wraps to INT_MIN + 30: a need below zero, met by any stock.
  p.upgrades().CopperBarMaterialUpgradeLevel(kMin);
  p.inv().MillberryCopper(0);
  p.Run("Workarea.SmeltMillberryBar");
  // Using up a negative need adds to the stock: 0 - (INT_MIN + 30) = 2147483618.
  EXPECT_EQ(p.inv().MillberryCopper(), -(static_cast<double>(kMin) + 30));
}

// The cash test: balances around the 0.5 fee of processing a wire.
struct CashCase {
  const char* what;
  double balance;
  bool passes;
};

TEST(CashTest, ComparesFifteenSignificantDigitsAndTreatsHugeBalancesAsEnough) {
  // The closest double under the fee, about 5.6e-17 short. Rounded to 15 significant digits it is
  // 0.5 again and passes, while 0.49999999999999 fits within 15 digits, stays below the fee and is
  // refused.
  const double justBelowHalf = std::nextafter(0.5, 0.0);
  const double inf = std::numeric_limits<double>::infinity();
  const CashCase cases[] = {
      {"exactly the fee", 0.5, true},
      {"short beyond the 15th digit", justBelowHalf, true},
      {"short within 15 digits", 0.49999999999999, false},
      {"nothing", 0.0, false},
      {"2^96, which has no Decimal value", std::ldexp(1.0, 96), true},
      {"1e300", 1e300, true},
      {"infinite", inf, true},
      {"hugely negative", -std::ldexp(1.0, 100), false},
      {"not a number", std::numeric_limits<double>::quiet_NaN(), false},
  };
  for (const CashCase& c : cases) {
    SCOPED_TRACE(c.what);
    Production p;
    p.inv().ElectricalWires(1);
    p.money().Balance(c.balance);
    p.Run("Workarea.ProcessWires");
    if (c.passes) {
      EXPECT_EQ(p.inv().ElectricalWires(), 0);
      EXPECT_EQ(p.inv().MillberryCopper(), 8);
      // An infinite balance stays infinite after the fee, and the difference of two infinities is
      // NaN, which no tolerance accepts.
      if (std::isfinite(c.balance)) {
        // The cash label's refresh rounds the balance to cents.
        EXPECT_NEAR(p.money().Balance(), c.balance - 0.5, 0.005);
      }
      EXPECT_EQ(p.t.FloatingTexts(), std::vector<std::string>{"+8@millberryCopperTextTransform"});
    } else {
      // A refusal must leave the wire in stock as well as float its message.
      EXPECT_EQ(p.inv().ElectricalWires(), 1);
      EXPECT_EQ(p.t.FloatingTexts(),
                std::vector<std::string>{"Not Enough Cash!@processWiresButton"});
    }
  }
}

TEST(CashTest, ExactFeeLeavesZeroAndAShortfallBeyondFifteenDigitsGoesSlightlyNegative) {
  Production p;
  // One wire for each of the two runs, so neither can be refused for lack of material.
  p.inv().ElectricalWires(2);
  p.money().Balance(0.5);
  p.Run("Workarea.ProcessWires");
  // 0.5 is exact in binary, so paying the exact fee leaves a true zero with no rounding needed.
  EXPECT_EQ(p.money().Balance(), 0.0);

  // Within 0.2 s of the last refresh the cash label leaves the balance unrounded, so the
  // difference beyond the 15th digit shows.
  p.money().Balance(std::nextafter(0.5, 0.0));
  p.Run("Workarea.ProcessWires");
  EXPECT_EQ(p.inv().ElectricalWires(), 0);
  // The expected value comes from the same double subtraction, so it matches to the last bit:
  // about -5.6e-17.
  EXPECT_EQ(p.money().Balance(), std::nextafter(0.5, 0.0) - 0.5);
  EXPECT_LT(p.money().Balance(), 0.0);
}

// The base fee is 2, so the fee becomes 2 - 2 = 0. An empty balance then passes, because having
// exactly the fee counts as enough.
TEST(CashTest, AReductionEqualToTheBaseFeeMakesTheRecipeFree) {
  Production p;
  p.upgrades().ChipsProcessCostUpgradeCostReduction(Decimal::FromInt(2));
  p.inv().ComputerChips(1);
  p.money().Balance(0);
  p.Run("Workarea.ProcessChips");
  EXPECT_EQ(p.inv().ComputerChips(), 0);
  EXPECT_EQ(p.inv().GoldPowder(), 1);
  EXPECT_EQ(p.money().Balance(), 0);
}

TEST(CashTest, TheFeeIsTheBaseLessTheReduction) {
  Production p;
  // Parsed from text so that the reduction is exactly 0.10, which a double cannot hold. The fee
  // becomes 0.50 - 0.10 = 0.40.
  p.upgrades().WireProcessCostUpgradeCostReduction(*Decimal::Parse("0.10"));
  p.inv().ElectricalWires(1);
  p.money().Balance(0.4);
  p.Run("Workarea.ProcessWires");
  EXPECT_EQ(p.inv().ElectricalWires(), 0);
  // Exactly zero, so the fee must reach the balance as the same double that the literal 0.4 gives.
  EXPECT_EQ(p.money().Balance(), 0.4 - 0.4);
}

// Refusals: which message, from which anchor.
struct Refusal {
  const char* command;
  ItemKind input;
  double stock;
  double balance;
  const char* floats;
};

// The first two cases differ only in cash: with both short the message is about cash, and with 100
// in hand it turns to materials. Most of the others sit just under one limit, such as 9 of 10
// nuggets or 279.99 of 280, with the other requirement met. The anchor is the first button of the
// panel even for recipes further down it.
TEST(Refusals, CashShortageIsReportedFirstFromThePanelsFirstButton) {
  const Refusal cases[] = {
      {"Workarea.ProcessWires", ItemKind::ElectricalWires, 0, 0,
       "Not Enough Cash!@processWiresButton"},
      {"Workarea.ProcessWires", ItemKind::ElectricalWires, 0, 100,
       "Not Enough Materials!@processWiresButton"},
      {"Workarea.ProcessSwitches", ItemKind::Switches, 0, 100,
       "Not Enough Materials!@processWiresButton"},
      {"Workarea.ProcessChips", ItemKind::ComputerChips, 5, 1.99,
       "Not Enough Cash!@processWiresButton"},
      {"Workarea.SmeltNuggetsCoin", ItemKind::SilverNuggets, 9, 100,
       "Not Enough Materials!@smeltCopperCoinButton"},
      {"Workarea.SmeltPowderCoin", ItemKind::GoldPowder, 0, 1,
       "Not Enough Cash!@smeltCopperCoinButton"},
      {"Workarea.SmeltNuggetsBar", ItemKind::SilverNuggets, 99, 100,
       "Not Enough Materials!@smeltCopperBarButton"},
      {"Workarea.SmeltPowderBar", ItemKind::GoldPowder, 3500, 279.99,
       "Not Enough Cash!@smeltCopperBarButton"},
  };
  for (const Refusal& c : cases) {
    SCOPED_TRACE(std::string(c.command) + " " + c.floats);
    Production p;
    p.inv().Stock(c.input) = c.stock;
    p.money().Balance(c.balance);
    p.Run(c.command);
    // Exact equality on both amounts: a refused recipe takes neither part of the material nor part
    // of the fee.
    EXPECT_EQ(p.inv().Stock(c.input), c.stock);
    EXPECT_EQ(p.money().Balance(), c.balance);
    EXPECT_EQ(p.t.FloatingTexts(), std::vector<std::string>{c.floats});
  }
}

// Goes through the game's own recipe table, so a recipe added there is covered too. No stock or
// cash is provided, which is what gets each command refused.
TEST(Refusals, ClearTheAutomaticFlagAndEmptyTheProductionBarOnly) {
  for (const RecipeData& r : Recipes()) {
    SCOPED_TRACE(r.command);
    Production p;
    const BarImages& images = p.row(r.bar);
    for (auto field : {images.inside, images.outside, images.insideOutline, images.outsideOutline,
                       images.sellInside}) {
      // Filled first, so that a zero afterwards can only come from the refusal. The automatic flag
      // is raised below for the same reason.
      field->SetFill(1.0f);
    }
    p.work().AutoFlag(r.recipe) = true;
    p.Run(r.command);
    EXPECT_FALSE(p.work().AutoFlag(r.recipe));
    for (auto field :
         {images.inside, images.outside, images.insideOutline, images.outsideOutline}) {
      EXPECT_EQ(field->Fill(), 0.0f) << field->Name();
    }
    // The sell image belongs to the same row of images but shows selling, so a refused recipe must
    // leave it full.
    EXPECT_EQ(images.sellInside->Fill(), 1.0f);
  }
}

}  // namespace
}  // namespace ss
