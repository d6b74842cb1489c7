// The purchase rule on its own: Upgrades and Money without a scene, no elements, no statistics.
// The rule answers with what it did; nothing here can write a label or float a text.

#include <gtest/gtest.h>

#include "hosts/headless/headless_platform.h"
#include "market/money.h"
#include "support/bare_services.h"
#include "upgrades/upgrade_catalogue.h"
#include "upgrades/upgrades.h"

namespace ss {
namespace {

using Result = UpgradePurchase::Result;

// The base is built first, so `services` exists when money and upgrades take it, and the two are
// joined by hand because no scene does it here. The current times are shared by all Upgrades
// objects, so they are reset on both sides to keep one test's purchases out of the next.
struct Lines : testing::BareServices {
  Lines() {
    Upgrades::ResetCurrentTimes();
    upgrades.money = &money;
  }
  ~Lines() { Upgrades::ResetCurrentTimes(); }

  Money money{services};
  Upgrades upgrades{services};
};

TEST(PurchaseRule, AnswersWhatItDidAndPaysExactlyThePriceOffered) {
  struct Case {
    UpgradeLine line;
    int levelBefore;
    double balance;
    UpgradePurchase outcome;
    double balanceAfter;
  };
  // A bought outcome holds the level reached and the price paid; a refusal gives only its result.
  // Wire at level 1 with 1000 pays 300, reaches level 2 and keeps 700.
  const Case cases[] = {
      {UpgradeLine::Wire, 0, 100, {Result::Bought, 1, 100}, 0},
      {UpgradeLine::Wire, 0, 99.99, {Result::NotEnoughCash}, 99.99},
      {UpgradeLine::Wire, 1, 1000, {Result::Bought, 2, 300}, 700},
      {UpgradeLine::Wire, 50, 1e30, {Result::AtTopLevel}, 1e30},
      {UpgradeLine::Tap, 0, 250, {Result::Bought, 1, 100}, 150},
      {UpgradeLine::Tap, 4, 1e30, {Result::AtTopLevel}, 1e30},
      // Multiplier lines stop one above their max level.
      {UpgradeLine::WireFound, 3, 3e6, {Result::Bought, 4, 2.7e6}, 3e5},
      {UpgradeLine::WireFound, 4, 1e30, {Result::AtTopLevel}, 1e30},
      {UpgradeLine::WireProcessCost, 0, 10, {Result::Bought, 1, 10}, 0},
      {UpgradeLine::WireProcessTime, 0, 10, {Result::Bought, 1, 10}, 0},
      {UpgradeLine::Powder, 0, 249999.99, {Result::NotEnoughCash}, 249999.99},
      {UpgradeLine::Powder, 1, 5e5, {Result::Bought, 2, 5e5}, 0},
      {UpgradeLine::Prestige, 0, 1e7, {Result::Bought, 1, 1e7}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(LineInfo(c.line).stem) + " at " + std::to_string(c.levelBefore));
    // New objects for each case keep levels and balances from carrying over.
    Lines l;
    l.upgrades.Level(c.line) = c.levelBefore;
    // A formula price is the stored one, recomputed from the level by a row refresh.
    l.upgrades.PowderUpgradeSetPrice();
    l.money.balance = c.balance;
    EXPECT_EQ(l.upgrades.Purchase(c.line), c.outcome);
    EXPECT_EQ(l.money.balance, c.balanceAfter);
    // A refusal must leave the level alone, so the outcome's level counts only when something was
    // bought.
    const int levelAfter = c.outcome.result == Result::Bought ? c.outcome.level : c.levelBefore;
    EXPECT_EQ(l.upgrades.Level(c.line), levelAfter);
  }
}

TEST(PurchaseRule, APurchaseAppliesItsLinesEffect) {
  Lines l;
  l.money.balance = 1e9;
  ASSERT_EQ(l.upgrades.Purchase(UpgradeLine::WireProcessCost).result, Result::Bought);
  // One level takes 0.01 off the cost. The percentage is 2 * (level + 1), the cut the next
  // purchase would reach, so it is 4 at level 1 and not 2.
  EXPECT_EQ(l.upgrades.WireProcessCostUpgradeCostReduction().ToString(), "0.01");
  EXPECT_EQ(l.upgrades.WireReductionPercent(), 4);

  ASSERT_EQ(l.upgrades.Purchase(UpgradeLine::CoinsSellTime).result, Result::Bought);
  // The expected value is kept in float, as the double 3.4 would not compare equal to it.
  EXPECT_EQ(Upgrades::CoinsSellTimeUpgradeCurrentTime(), 3.5f - 0.1f);
  EXPECT_EQ(Upgrades::WireProcessTimeUpgradeCurrentTime(), 3.5f) << "only its own time";

  ASSERT_EQ(l.upgrades.Purchase(UpgradeLine::Prestige).result, Result::Bought);
  EXPECT_EQ(l.upgrades.prestigeUpgradePrice, 2e7) << "the next prestige level costs double";
}

TEST(PurchaseRule, WithoutMoneyNothingIsBought) {
  Lines l;
  // Undoes the link the constructor made. The purchase must then answer with a result of its own
  // and leave the level at 0.
  l.upgrades.money = nullptr;
  EXPECT_EQ(l.upgrades.Purchase(UpgradeLine::Wire).result, Result::NoCashRegister);
  EXPECT_EQ(l.upgrades.Level(UpgradeLine::Wire), 0);
}

}  // namespace
}  // namespace ss
