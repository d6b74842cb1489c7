/*
 * Buys upgrades in a running scene and checks what a purchase leaves behind: the level, the
 * balance, the row's texts and the figure the line improves. Purchases come in through Buy,
 * through the command table or through a tap on the row's button. Levels and balances are often
 * written directly first, to reach a boundary without buying up to it. Time purchases change
 * class-wide values, which the fixture resets around each test.
 */
#include <gtest/gtest.h>

#include "scene/commands.h"
#include "upgrade_test_support.h"

namespace ss {
namespace {

using testing::UpgradesTest;

TEST_F(UpgradesTest, ExactlyThePriceBuysAndACentLessIsRefusedFromTheRowButton) {
  t.money().balance = 99.99;
  // Drops texts collected earlier, since the call returns and clears them; the check below then
  // sees only the refusal of this purchase.
  t.FloatingTexts();
  up().Buy(UpgradeLine::Wire);
  EXPECT_EQ(up().WireUpgradeLevel(), 0);
  EXPECT_EQ(t.money().balance, 99.99);
  EXPECT_EQ(t.FloatingTexts(), std::vector<std::string>{"Not Enough Cash!@wireUpgradeBuyButton"});
  EXPECT_EQ(Text("wireUpgradeLevelText"), "0 / 50");

  t.money().balance = 100;
  up().Buy(UpgradeLine::Wire);
  EXPECT_EQ(up().WireUpgradeLevel(), 1);
  EXPECT_EQ(t.money().balance, 0);
  EXPECT_TRUE(t.FloatingTexts().empty());
  EXPECT_EQ(Text("wireUpgradeLevelText"), "1 / 50");
  EXPECT_EQ(Text("wireUpgradePriceText"), "Price: $300.00 ");
  EXPECT_EQ(Text("balanceText"), "Cash: $0.00 ");
}

TEST_F(UpgradesTest, AtTheTopLevelNothingHappens) {
  // With this much cash only the level can stop a purchase: 50 is the top for wires and 4 for
  // taps. Unlike a refusal for lack of cash, this one floats no text.
  t.money().balance = 1e30;
  up().WireUpgradeLevel(50);
  up().TapUpgradeLevel(4);
  t.FloatingTexts();
  up().Buy(UpgradeLine::Wire);
  up().Buy(UpgradeLine::Tap);
  EXPECT_EQ(up().WireUpgradeLevel(), 50);
  EXPECT_EQ(up().TapUpgradeLevel(), 4);
  EXPECT_EQ(t.money().balance, 1e30);
  EXPECT_TRUE(t.FloatingTexts().empty());
}

// One purchase of each line through its named command: the level rises by one and the balance
// falls by exactly the price the row offered.
TEST_F(UpgradesTest, EveryPurchaseCommandBuysOneLevelOfItsLine) {
  CommandTable commands = BuildCommandTable(t.scene());
  // The names the controls and scripts use, in catalogue order: a line's name never changes.
  const std::string_view purchases[] = {
      "Upgrades.BuyTapUpgrade",
      "Upgrades.BuyCoolDownUpgrade",
      "Upgrades.BuyWireUpgrade",
      "Upgrades.BuySwitchesUpgrade",
      "Upgrades.BuyChipsUpgrade",
      "Upgrades.BuyWireProcessCostUpgrade",
      "Upgrades.BuySwitchesProcessCostUpgrade",
      "Upgrades.BuyChipsProcessCostUpgrade",
      "Upgrades.BuyWireProcessTimeUpgrade",
      "Upgrades.BuySwitchesProcessTimeUpgrade",
      "Upgrades.BuyChipsProcessTimeUpgrade",
      "Upgrades.BuyProcessedSellTimeUpgrade",
      "Upgrades.BuyMillberryUpgrade",
      "Upgrades.BuyNuggetsUpgrade",
      "Upgrades.BuyPowderUpgrade",
      "Upgrades.BuyMillberryCoinCostUpgrade",
      "Upgrades.BuyNuggetsCoinCostUpgrade",
      "Upgrades.BuyPowderCoinCostUpgrade",
      "Upgrades.BuyMillberryCoinSmeltTimeUpgrade",
      "Upgrades.BuyNuggetsCoinSmeltTimeUpgrade",
      "Upgrades.BuyPowderCoinSmeltTimeUpgrade",
      "Upgrades.BuyCoinsSellTimeUpgrade",
      "Upgrades.BuyCopperCoinUpgrade",
      "Upgrades.BuySilverCoinUpgrade",
      "Upgrades.BuyGoldCoinUpgrade",
      "Upgrades.BuyMillberryBarCostUpgrade",
      "Upgrades.BuyNuggetsBarCostUpgrade",
      "Upgrades.BuyPowderBarCostUpgrade",
      "Upgrades.BuyMillberryBarSmeltTimeUpgrade",
      "Upgrades.BuyNuggetsBarSmeltTimeUpgrade",
      "Upgrades.BuyPowderBarSmeltTimeUpgrade",
      "Upgrades.BuyBarsSellTimeUpgrade",
      "Upgrades.BuyCopperBarUpgrade",
      "Upgrades.BuySilverBarUpgrade",
      "Upgrades.BuyGoldBarUpgrade",
      "Upgrades.BuyCopperBarMaterialUpgrade",
      "Upgrades.BuySilverBarMaterialUpgrade",
      "Upgrades.BuyGoldBarMaterialUpgrade",
      "Upgrades.BuyWireFoundUpgrade",
      "Upgrades.BuySwitchesFoundUpgrade",
      "Upgrades.BuyChipsFoundUpgrade",
      "Upgrades.BuyPrestigeUpgrade",
  };
  // Keeps the index below inside the catalogue. The catalogue may be longer than this list, and
  // the second loop still buys its further entries.
  static_assert(std::size(purchases) <= kUpgradeLineCount);
  for (std::size_t i = 0; i < std::size(purchases); ++i) {
    EXPECT_EQ(UpgradeCatalogue()[i].buyCommand, purchases[i]);
  }
  for (const UpgradeLineInfo& info : UpgradeCatalogue()) {
    const std::string name(info.buyCommand);
    SCOPED_TRACE(name);
    t.money().balance = 1e12;
    // Read before the command runs, because the purchase moves the line on to its next price. The
    // balance is refilled for each line, so earlier costs do not add up.
    const double price = up().NextPrice(info.line)->value;
    ASSERT_EQ(commands.count(name), 1u);
    commands[name](nullptr);
    EXPECT_EQ(up().Level(info.line), 1);
    EXPECT_EQ(t.money().balance, 1e12 - price);
    EXPECT_EQ(RowText(info.line, "UpgradeLevelText"),
              "1 / " + std::to_string(up().TopLevel(info.line)));
  }
  // The capital D is part of the name, although this line's refresh command is spelled
  // Upgrades.CooldownUpgradeSetText.
  EXPECT_EQ(purchases[1], "Upgrades.BuyCoolDownUpgrade");
}

TEST_F(UpgradesTest, TheBuyButtonRunsThePurchase) {
  t.money().balance = 250;
  t.Tap("upgradesButton");
  t.Tap("tapUpgradeBuyButton");
  EXPECT_EQ(up().TapUpgradeLevel(), 1);
  EXPECT_EQ(t.money().balance, 150);
  EXPECT_EQ(Text("tapUpgradeNameText"), "Triple Tap");
  EXPECT_EQ(Text("tapUpgradePriceText"), "Price: $300.00 ");
}

TEST_F(UpgradesTest, MultiplierLineTakesFourPurchasesAndIgnoresTheFifth) {
  t.money().balance = 20'000'000;
  double paid = 0;
  for (double price : {100'000.0, 300'000.0, 900'000.0, 2'700'000.0}) {
    const double before = t.money().balance;
    up().Buy(UpgradeLine::SwitchesFound);
    up().Buy(UpgradeLine::WireFound);
    EXPECT_EQ(before - t.money().balance, price + price * 2);  // switches cost twice the wires
    paid += price;
  }
  // Wires have cost 4,000,000 and switches 8,000,000, so 8,000,000 are left and cash is not what
  // stops the fifth purchase.
  up().Buy(UpgradeLine::WireFound);
  EXPECT_EQ(up().WireFoundUpgradeLevel(), 4);
  EXPECT_EQ(t.money().balance, 20'000'000 - 3 * paid);
}

TEST_F(UpgradesTest, CostLinePurchasesReduceInDecimalCents) {
  struct Case {
    UpgradeLine line;
    int purchases;
    const char* reduction;
    int percent;
  };
  // The reduction is 2% of the base cost per level, rounded from the full total and not added up
  // from rounded steps. A base of 4.80 gives 0.096, so 0.10, after one level and 0.192, so 0.19,
  // after two. The percentage is 2 * (level + 1), hence 102 at level 50. Trailing zeros count,
  // because the texts are compared.
  const Case cases[] = {
      {UpgradeLine::WireProcessCost, 1, "0.01", 4},
      {UpgradeLine::WireProcessCost, 49, "0.49", 100},
      {UpgradeLine::WireProcessCost, 50, "0.5", 102},
      {UpgradeLine::MillberryCoinCost, 3, "0.04", 8},
      {UpgradeLine::MillberryCoinCost, 50, "0.6", 102},
      {UpgradeLine::MillberryBarCost, 1, "0.10", 4},
      {UpgradeLine::MillberryBarCost, 2, "0.19", 6},
      {UpgradeLine::NuggetsCoinCost, 5, "0.9", 12},
      {UpgradeLine::NuggetsCoinCost, 50, "9", 102},
      {UpgradeLine::SwitchesProcessCost, 50, "1.00", 102},
      {UpgradeLine::PowderBarCost, 50, "280.0", 102},
  };
  for (const Case& c : cases) {
    // Each case needs its own scene: MillberryBarCost appears with one purchase and with two, and
    // a shared scene would add them up. The single frame matches what the fixture runs for its
    // scene.
    testing::TestScene s;
    s.RunFrames(1);
    Upgrades& u = s.scene().upgrades;
    const UpgradeLineInfo& info = LineInfo(c.line);
    EXPECT_EQ(u.Line(info.line).costReduction.ToString(), "0.00");
    s.money().balance = 1e6;
    for (int i = 0; i < c.purchases; ++i) {
      u.Buy(c.line);
    }
    EXPECT_EQ(u.Line(info.line).costReduction.ToString(), c.reduction)
        << info.stem << " " << c.purchases;
    EXPECT_EQ(u.Line(info.line).reductionPercent, c.percent);
  }
  // The named accessors reach the same fields.
  EXPECT_EQ(up().WireProcessCostUpgradeCostReduction().ToString(), "0.00");
  EXPECT_EQ(up().WireReductionPercent(), 2);
}

TEST_F(UpgradesTest, TimeLinePurchasesStepTheClassWideTimeInSinglePrecision) {
  t.money().balance = 1e6;
  up().Buy(UpgradeLine::WireProcessTime);
  EXPECT_EQ(t.money().balance, 1e6 - 10);
  EXPECT_EQ(Upgrades::WireProcessTimeUpgradeCurrentTime(), 3.5f - 0.1f);
  // Follows purchases 2 to 29 with the same float subtraction, so rounding builds up equally on
  // both sides.
  float expected = 3.5f - 0.1f;
  for (int i = 1; i < 29; ++i) {
    up().Buy(UpgradeLine::WireProcessTime);
    expected -= 0.1f;
  }
  const double before = t.money().balance;
  up().Buy(UpgradeLine::WireProcessTime);
  EXPECT_EQ(before - t.money().balance, 300);
  EXPECT_EQ(Upgrades::WireProcessTimeUpgradeCurrentTime(), expected - 0.1f);
  // Thirty separate float steps end slightly above 0.5. Taking 3 from 3.5 in one step would give
  // 0.5 and fail here.
  EXPECT_EQ(Upgrades::WireProcessTimeUpgradeCurrentTime(), 0.50000107f);
  up().Buy(UpgradeLine::WireProcessTime);
  EXPECT_EQ(up().WireProcessTimeUpgradeLevel(), 30);
  // The other eleven times are untouched.
  EXPECT_EQ(Upgrades::BarsSellTimeUpgradeCurrentTime(), 3.5f);
  EXPECT_EQ(Upgrades::SwitchesProcessTimeUpgradeCurrentTime(), 3.5f);
}

TEST_F(UpgradesTest, FormulaLinesPayThePriceOfTheLastRefresh) {
  t.money().balance = 1e7;
  up().Buy(UpgradeLine::Powder);
  EXPECT_EQ(t.money().balance, 1e7 - 250'000);
  // The first purchase has already stored the price for level 1, so this one pays 500,000 and the
  // two together take 750,000.
  up().Buy(UpgradeLine::Powder);
  EXPECT_EQ(t.money().balance, 1e7 - 750'000);
  EXPECT_EQ(Text("powderUpgradePriceText"), "Price: $750,000.00 ");
  up().Buy(UpgradeLine::GoldBarMaterial);
  EXPECT_EQ(t.money().balance, 1e7 - 1'250'000);
}

TEST_F(UpgradesTest, PrestigePriceGrowsByTheFactorOfTheNewLevel) {
  t.money().balance = 1e7;
  up().Buy(UpgradeLine::Prestige);
  EXPECT_EQ(t.money().balance, 0);
  EXPECT_EQ(up().PrestigeUpgradePrice(), 20'000'000);
  // The prices reached here are too small to change 1e300 in a double, so cash cannot stop the
  // loop.
  t.money().balance = 1e300;
  double expected = 20'000'000;
  for (int n = 2; n <= 100; ++n) {
    up().Buy(UpgradeLine::Prestige);
    // n is the level just reached: the factor is 2 up to 19, 1.5 up to 49 and 1.25 from 50. Level
    // 19 gives 20,000,000 * 2^18 = 5,242,880,000,000, and level 20 gives 1.5 times that.
    expected *= n <= 19 ? 2.0 : (n <= 49 ? 1.5 : 1.25);
    if (n == 19) {
      EXPECT_EQ(up().PrestigeUpgradePrice(), 5'242'880'000'000);
    }
    if (n == 20) {
      EXPECT_EQ(up().PrestigeUpgradePrice(), 7'864'320'000'000);
    }
  }
  EXPECT_EQ(up().PrestigeUpgradeLevel(), 100);
  EXPECT_EQ(up().PrestigeUpgradePrice(), expected);
  EXPECT_EQ(Text("prestigeUpgradeBuyButtonText"), "Max");
  // The price operation applies the current level's factor without a purchase.
  up().prestigeUpgradeSetPrice();
  // The call multiplies the stored price and does not work it out from the level, so each further
  // call would raise it again.
  EXPECT_EQ(up().PrestigeUpgradePrice(), expected * 1.25);
}

TEST_F(UpgradesTest, TheLargestPriceBuysWithABalanceOfExactlyThatMuch) {
  // Level 49 puts the last price, entry 50, on offer. A double holds 3.2e19 exactly, so the
  // subtraction leaves 0.
  up().GoldBarUpgradeLevel(49);
  t.money().balance = 3.2e19;
  up().Buy(UpgradeLine::GoldBar);
  EXPECT_EQ(up().GoldBarUpgradeLevel(), 50);
  EXPECT_EQ(t.money().balance, 0);
}

TEST_F(UpgradesTest, DamagedLevelsNeitherCrashNorSell) {
  t.money().balance = 1e30;
  up().WireFoundUpgradeLevel(-7);
  up().CopperBarMaterialUpgradeLevel(-1);
  up().TapUpgradeLevel(9);
  // The refresh must cope with levels below 0 and with 9 on a line whose top is 4. The checks
  // below also show that such levels are neither clamped nor sold from.
  up().UpgradesResetText();
  up().Buy(UpgradeLine::WireFound);
  up().Buy(UpgradeLine::Tap);
  EXPECT_EQ(up().WireFoundUpgradeLevel(), -7);
  EXPECT_EQ(up().TapUpgradeLevel(), 9);
  EXPECT_EQ(Text("tapUpgradeBuyButtonText"), "Max");
  EXPECT_EQ(t.money().balance, 1e30);
}

}  // namespace
}  // namespace ss

namespace ss {
namespace {

TEST_F(UpgradesTest, PrestigeResetTakesBackEveryLineButPrestige) {
  t.money().balance = 1e15;
  for (const UpgradeLineInfo& info : UpgradeCatalogue()) {
    up().Buy(info.line);
    up().Buy(info.line);
  }
  // Taken after both purchases: 10,000,000 doubled twice is 40,000,000, and the reset must keep
  // this price along with the prestige level.
  const double prestigePrice = up().PrestigeUpgradePrice();
  up().ResetLinesForPrestige();
  for (const UpgradeLineInfo& info : UpgradeCatalogue()) {
    EXPECT_EQ(up().Level(info.line), info.kind == UpgradeKind::Prestige ? 2 : 0) << info.stem;
    if (info.kind == UpgradeKind::Cost) {
      EXPECT_EQ(up().Line(info.line).costReduction.ToString(), "0.00");
      // A line at level 0 holds 2 here and not 0, since the figure is the cut its next purchase
      // would give.
      EXPECT_EQ(up().Line(info.line).reductionPercent, 2);
    }
    if (info.kind == UpgradeKind::Time) {
      EXPECT_EQ(*info.currentTime, 3.5f);
    }
  }
  EXPECT_EQ(up().PrestigeUpgradePrice(), prestigePrice);
}

}  // namespace
}  // namespace ss
