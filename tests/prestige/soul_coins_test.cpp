// Soul coins: the price tiers, the bulk amount that never crosses a tier, buying one or in bulk,
// and the prestige panel's figures.

#include <gtest/gtest.h>

#include <cmath>

#include "prestige/soul_coin_rules.h"
#include "prestige_fixture.h"

namespace ss {
namespace {

using testing::Prestige;

TEST(SoulCoinRules, PricesFollowTheTierOfTheTotal) {
  struct Case {
    double total;
    int copper, silver, gold;
  };
  const Case cases[] = {{0, 10, 5, 1},       {99, 10, 5, 1},      {99.5, 10, 5, 1},
                        {100, 20, 10, 3},    {999, 20, 10, 3},    {1000, 300, 200, 10},
                        {1e9, 300, 200, 10}, {NAN, 300, 200, 10}, {-1, 10, 5, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.total);
    const SoulCoinPrices p = SoulCoinPricesFor(c.total);
    EXPECT_EQ(p.copper, c.copper);
    EXPECT_EQ(p.silver, c.silver);
    EXPECT_EQ(p.gold, c.gold);
  }
}

TEST(SoulCoinRules, BulkAmountIsWholeStaysInItsTierAndIsNeverNegative) {
  struct Case {
    double copper, silver, gold, total;
    double expected;
  };
  const Case cases[] = {
      {100, 50, 10, 99, 1},        // bars for ten coins, one coin short of the next tier
      {1e6, 1e6, 1e6, 100, 900},   // capped at 1000 - total
      {25, 100, 100, 0, 2},        // 25 / 10 = 2.5, rounded down
      {9, 100, 100, 0, 0},         // less than one coin
      {100, 100, 9, 0, 9},         // gold decides
      {3e9, 1e9, 1e9, 1000, 5e6},  // no cap from 1000 on: silver 1e9 / 200 decides
      {-10, 100, 100, 0, 0},       // a damaged, negative stock buys nothing
      {100, NAN, 100, 0, 0},       // nor one that is not a number, wherever it stands
      {NAN, 100, 100, 0, 0},      {100, 100, NAN, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << c.copper << " " << c.silver << " " << c.gold << " @" << c.total);
    const double pays = BarsPayFor(c.copper, c.silver, c.gold, SoulCoinPricesFor(c.total));
    EXPECT_EQ(BulkAmount(pays, c.total), c.expected);
  }
}

TEST(SoulCoins, BulkPurchaseBuysUpToTheTierAndTheNewPricesShow) {
  Prestige p;
  p.soulCoins().InactiveSoulCoins(99);
  p.SetBars(100, 50, 10);
  p.Run("Inventory.UpdatePrestigeText");
  EXPECT_EQ(p.soulCoins().SoulCoinBuyMaxAmount(), 1);
  EXPECT_TRUE(p.Active("buyMaxButton"));
  EXPECT_EQ(p.Text("copperBarMaxPriceText"), "10");

  p.t.Tap("prestigeButton");
  p.t.Tap("buyMaxButton");
  EXPECT_EQ(p.soulCoins().InactiveSoulCoins(), 100);
  EXPECT_EQ(p.inv().CopperBars(), 90);
  EXPECT_EQ(p.inv().SilverBars(), 45);
  EXPECT_EQ(p.inv().GoldBars(), 9);
  EXPECT_EQ(p.Text("copperBarPriceText"), "20");
  EXPECT_EQ(p.Text("silverBarPriceText"), "10");
  EXPECT_EQ(p.Text("goldBarPriceText"), "3");
  EXPECT_EQ(p.Text("inactiveSoulCoinsAmountText"), "100");
  // 90 / 20 copper, 45 / 10 silver, 9 / 3 gold: three more at the new prices.
  EXPECT_EQ(p.soulCoins().SoulCoinBuyMaxAmount(), 3);
}

TEST(SoulCoins, BulkButtonIsActiveExactlyWhileTheBarsPayForACoin) {
  struct Case {
    double copper;
    double expected;
    bool active;
    const char* copperMax;
    const char* goldMax;
  };
  const Case cases[] = {{25, 2, true, "20", "2"}, {9, 0, false, "0", "0"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.copper);
    Prestige p;
    p.SetBars(c.copper, 100, 100);
    p.Run("Inventory.UpdatePrestigeText");
    EXPECT_EQ(p.soulCoins().SoulCoinBuyMaxAmount(), c.expected);
    EXPECT_EQ(p.Active("buyMaxButton"), c.active);
    EXPECT_EQ(p.Text("copperBarMaxPriceText"), c.copperMax);
    EXPECT_EQ(p.Text("goldBarMaxPriceText"), c.goldMax);
  }
}

TEST(SoulCoins, TotalOfHundredCapsTheBulkAmountAtNineHundred) {
  Prestige p;
  p.soulCoins().ActiveSoulCoins(60);
  p.soulCoins().InactiveSoulCoins(40);
  p.SetBars(1e6, 1e6, 1e6);
  p.Run("Inventory.BuyMaxSoulCoins");
  EXPECT_EQ(p.soulCoins().InactiveSoulCoins(), 940);
  EXPECT_EQ(p.inv().CopperBars(), 1e6 - 900 * 20);
  EXPECT_EQ(p.inv().SilverBars(), 1e6 - 900 * 10);
  EXPECT_EQ(p.inv().GoldBars(), 1e6 - 900 * 3);
  EXPECT_EQ(p.Text("copperBarPriceText"), "300");
}

// A damaged save can hold negative or not-a-number bars; a bulk purchase must neither add
// negative coins nor raise the bars it pays with.
TEST(SoulCoins, DamagedBarStocksBuyNothingInBulk) {
  for (double bad : {-50.0, static_cast<double>(NAN)}) {
    SCOPED_TRACE(bad);
    Prestige p;
    p.soulCoins().InactiveSoulCoins(5);
    p.SetBars(500, bad, 500);
    p.Run("Inventory.BuyMaxSoulCoins");
    EXPECT_EQ(p.soulCoins().SoulCoinBuyMaxAmount(), 0);
    EXPECT_FALSE(p.Active("buyMaxButton"));
    EXPECT_EQ(p.soulCoins().InactiveSoulCoins(), 5);
    EXPECT_EQ(p.inv().CopperBars(), 500);
    EXPECT_EQ(p.inv().GoldBars(), 500);
    EXPECT_EQ(std::isnan(p.inv().SilverBars()), std::isnan(bad));
  }
}

TEST(SoulCoins, BuyingOneTakesTheUnitPricesAndOneBarShortChangesNothing) {
  Prestige p;
  p.SetBars(10, 5, 0);
  p.Run("Inventory.BuySoulCoin");
  EXPECT_EQ(p.t.FloatingTexts(),
            std::vector<std::string>{"Not Enough Materials!@soulCoinBuyButton"});
  EXPECT_EQ(p.soulCoins().InactiveSoulCoins(), 0);
  EXPECT_EQ(p.inv().CopperBars(), 10);
  EXPECT_EQ(p.inv().SilverBars(), 5);
  EXPECT_EQ(p.inv().GoldBars(), 0);

  p.inv().GoldBars(1);
  p.Run("Inventory.BuySoulCoin");
  EXPECT_TRUE(p.t.FloatingTexts().empty());
  EXPECT_EQ(p.soulCoins().InactiveSoulCoins(), 1);
  EXPECT_EQ(p.inv().CopperBars(), 0);
  EXPECT_EQ(p.inv().SilverBars(), 0);
  EXPECT_EQ(p.inv().GoldBars(), 0);
  EXPECT_EQ(p.Text("inactiveSoulCoinsAmountText"), "1");
  EXPECT_EQ(p.Text("activeSoulCoinsPercentText2"), "+10 %");
}

// The stored prices start at 0 and are otherwise refreshed only by the panel's texts: a purchase
// reads the tier of the total it is made at.
TEST(SoulCoins, APurchaseBeforeAnyRefreshPaysTheTierPrice) {
  Prestige p;
  ASSERT_EQ(p.soulCoins().SoulCoinCopperPrice(), 0);
  p.Run("Inventory.BuySoulCoin");
  EXPECT_EQ(p.soulCoins().InactiveSoulCoins(), 0);
  p.Run("Inventory.BuyMaxSoulCoins");
  EXPECT_EQ(p.soulCoins().InactiveSoulCoins(), 0);

  p.soulCoins().InactiveSoulCoins(150);
  p.SetBars(40, 20, 6);
  p.Run("Inventory.BuyMaxSoulCoins");
  EXPECT_EQ(p.soulCoins().InactiveSoulCoins(), 152);
  EXPECT_EQ(p.inv().GoldBars(), 0);
}

TEST(SoulCoins, PanelTextsShowCountsPercentagesAndTheDescription) {
  Prestige p;
  p.upgrades().PrestigeUpgradeLevel(5);
  p.soulCoins().ActiveSoulCoins(12345);
  p.soulCoins().InactiveSoulCoins(3);
  p.t.Tap("prestigeButton");
  EXPECT_TRUE(p.prestige().prestigeCanvas->Drawing());
  EXPECT_EQ(p.Text("activeSoulCoinsAmountText"), "12.3");
  EXPECT_EQ(p.Text("activeSoulCoinsEndingText"), "Thousand");
  EXPECT_EQ(p.Text("inactiveSoulCoinsAmountText"), "3");
  EXPECT_EQ(p.Text("inactiveSoulCoinsEndingText"), "");
  // 12,345 × 15 = 185,175 percent now, 12,348 × 15 = 185,220 after activating.
  EXPECT_EQ(p.soulCoins().SoulCoinsTotalBonusPercent(), 185175);
  EXPECT_EQ(p.Text("activeSoulCoinsPercentText"), "(+185.1K %)");
  EXPECT_EQ(p.Text("activeSoulCoinsPercentText2"), "+185.2K %");
  EXPECT_EQ(p.Text("soulCoinDescriptionText"),
            "Every active Soul Coin increases all earnings by 15%");

  p.upgrades().PrestigeUpgradeLevel(1990);
  p.Run("Inventory.UpdatePrestigeText");
  EXPECT_EQ(p.Text("soulCoinDescriptionText"),
            "Every active Soul Coin increases all earnings by 2,000%");
}

}  // namespace
}  // namespace ss
