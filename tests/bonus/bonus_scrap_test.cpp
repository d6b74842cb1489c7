// The bonus offer in the running scene: when the buttons come up, what the panel shows, what a
// claim credits, the secret multiplier and the start-up order.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "bonus/bonus_offer.h"
#include "scene/commands.h"
#include "state/amount_display.h"
#include "support/test_scene.h"

namespace ss {
namespace {

using testing::TestScene;

struct BonusGame {
  BonusGame() { t.RunFrames(1); }

  // Keeps the net worth where the test puts it (Money would recompute it every 3 seconds).
  void HoldNetWorth(double networth) {
    t.money().networth = networth;
    t.money().nextNetworthUpdateTime = 1e9f;
  }
  void RunUntilButtonDue() { t.RunSeconds(bonusScrap().bonusScrapCooldown - t.Now() + 0.01); }
  void Run(const std::string& command) { t.scene().commands.at(command)(nullptr); }
  // What a claim of the current offer would change.
  double Credited() {
    const BonusCode* c = FindBonusCode(bonusScrap().bonusItemInt);
    switch (c->target) {
      case BonusTarget::Stock:
        return inv().Stock(c->kind);
      case BonusTarget::Cash:
        return t.money().balance;
      case BonusTarget::SoulCoins:
        return soulCoins().inactiveSoulCoins;
    }
    return 0;
  }
  // Opens the offer from the bonus button and watches its video to the end.
  void ClaimThroughThePanel() {
    RunUntilButtonDue();
    t.Tap("bonusScrapButton");
    t.ads.ScriptReady();
    t.Tap("bonusScrapWatchButton");
    t.RunFrames(1);
  }
  Inventory& inv() { return t.inventory(); }
  SoulCoins& soulCoins() { return t.scene().soulCoins; }
  BonusScrap& bonusScrap() { return t.scene().bonusScrap; }

  TestScene t;
};

TEST(BonusScrap, TheButtonComesUpOnlyAboveANetWorthOf100OnceTheWaitIsOver) {
  for (double networth : {100.0, 100.5}) {
    SCOPED_TRACE(networth);
    BonusGame g;
    g.HoldNetWorth(networth);
    const float due = g.bonusScrap().bonusScrapCooldown;
    EXPECT_GE(due, 160.0f);
    EXPECT_LE(due, 199.0f);
    g.t.RunSeconds(due - g.t.Now() - 0.05);
    EXPECT_FALSE(g.t.element("bonusScrapButton").ActiveSelf());
    g.t.RunSeconds(0.1);
    EXPECT_EQ(g.t.element("bonusScrapButton").ActiveSelf(), networth > 100);
    g.t.RunSeconds(600);
    EXPECT_EQ(g.t.element("bonusScrapButton").ActiveSelf(), networth > 100);
    EXPECT_FALSE(g.t.element("secretUpgradeButton").ActiveSelf());
  }
}

TEST(BonusScrap, TheButtonDrawsAFreshOfferAndOpensThePanelOnIt) {
  BonusGame g;
  g.HoldNetWorth(500);
  g.RunUntilButtonDue();
  g.bonusScrap().bonusItemValue = 1;  // the start-up offer, which the tap must replace
  g.t.Tap("bonusScrapButton");
  EXPECT_TRUE(g.t.element("bonusScrapCanvas").Drawing());
  EXPECT_FALSE(g.t.element("bonusScrapButton").ActiveSelf());
  EXPECT_EQ(g.bonusScrap().bonusItemValue, 125);
  EXPECT_GE(g.bonusScrap().bonusScrapCooldown, g.t.Now() + 160);
  EXPECT_LE(g.bonusScrap().bonusScrapCooldown, g.t.Now() + 199);
  EXPECT_EQ(g.t.element("bonusItemsText").Text(),
            SellItemAmountText(g.bonusScrap().BonusOfferAmount(), g.inv().EndingTextArray));
  EXPECT_TRUE(g.t.element("bonusScrapWatchButton").ActiveSelf());
}

TEST(BonusScrap, ThePanelShowsExactlyThePictureOfTheOfferedItem) {
  const std::pair<int, const char*> kPictures[] = {
      {1, "wiresImage"},      {2, "switchesImage"},  {3, "chipsImage"},
      {4, "millberryImage"},  {5, "nuggetsImage"},   {6, "powderImage"},
      {7, "cashText"},        {10, "goldCoinImage"}, {11, "copperBarImage"},
      {12, "silverBarImage"}, {13, "goldBarImage"},  {14, "inactiveSoulCoinImage"},
  };
  const char* kAll[] = {"wiresImage",
                        "switchesImage",
                        "chipsImage",
                        "millberryImage",
                        "nuggetsImage",
                        "powderImage",
                        "copperCoinImage",
                        "silverCoinImage",
                        "goldCoinImage",
                        "copperBarImage",
                        "silverBarImage",
                        "goldBarImage",
                        "inactiveSoulCoinImage",
                        "cashText"};
  BonusGame g;
  for (auto [code, picture] : kPictures) {
    SCOPED_TRACE(code);
    g.bonusScrap().bonusItemInt = code;
    g.Run("Inventory.BonusScrapCanvasShow");
    for (const char* name : kAll) {
      EXPECT_EQ(g.t.element(name).ActiveSelf(), std::string(name) == picture) << name;
    }
  }
}

TEST(BonusScrap, WatchingToTheEndCreditsTheAmountShownOnceAndClosesThePanel) {
  for (double networth : {500.0, 123456.0, 2e9, 2e11}) {
    SCOPED_TRACE(networth);
    BonusGame g;
    g.HoldNetWorth(networth);
    g.RunUntilButtonDue();
    g.t.Tap("bonusScrapButton");
    const double amount = g.bonusScrap().BonusOfferAmount();
    const double before = g.Credited();
    g.t.ads.ScriptReady();
    g.t.Tap("bonusScrapWatchButton");
    EXPECT_FALSE(g.t.element("bonusScrapCanvas").Drawing());
    g.t.RunFrames(2);
    EXPECT_EQ(g.Credited(), before + amount);
    EXPECT_EQ(g.bonusScrap().secretUpgradeCounter, 1);
    EXPECT_EQ(g.t.ads.shown, 1);
    EXPECT_FALSE(g.t.element("bonusScrapButton").ActiveSelf());
  }
}

TEST(BonusScrap, TheTenthClaimBringsTheSecretButtonWhichRaisesTheMultiplierToTwo) {
  BonusGame g;
  g.HoldNetWorth(500);
  for (int claim = 1; claim <= 10; ++claim) {
    g.ClaimThroughThePanel();
    ASSERT_EQ(g.bonusScrap().secretUpgradeCounter, claim);
  }
  EXPECT_FALSE(g.t.element("coinMultiplierText").ActiveSelf());
  g.RunUntilButtonDue();
  EXPECT_TRUE(g.t.element("secretUpgradeButton").ActiveSelf());
  EXPECT_FALSE(g.t.element("bonusScrapButton").ActiveSelf());
  g.t.Tap("secretUpgradeButton");
  EXPECT_TRUE(g.t.element("secretUpgradeCanvas").Drawing());
  g.t.Tap("secretUpgradeConfirmButton");
  EXPECT_FALSE(g.t.element("secretUpgradeCanvas").Drawing());
  EXPECT_FALSE(g.t.element("secretUpgradeButton").ActiveSelf());
  EXPECT_EQ(g.bonusScrap().SecretUpgradeLevel(), 2);
  EXPECT_EQ(g.bonusScrap().BackupSecretUpgradeLevel(), 2);
  EXPECT_EQ(g.bonusScrap().secretUpgradeCounter, 0);
  EXPECT_TRUE(g.t.element("coinMultiplierText").ActiveSelf());
  EXPECT_EQ(g.t.element("coinMultiplierText").Text(), "x2");
  // Then the bonus button again, after a fresh wait.
  EXPECT_GE(g.bonusScrap().bonusScrapCooldown, g.t.Now() + 160);
  g.RunUntilButtonDue();
  EXPECT_TRUE(g.t.element("bonusScrapButton").ActiveSelf());
}

TEST(BonusScrap, TheSecretUpgradeRisesFromTenClaimsOnAndHealsALevelOfZero) {
  struct Case {
    int level, backup, counter;
    int wantLevel, wantBackup, wantCounter;
    const char* wantText;
  };
  const Case kCases[] = {
      {1, 1, 10, 2, 2, 0, "x2"},
      {4, 4, 10, 5, 5, 0, "x5"},
      {0, 5, 10, 5, 5, 0, "x5"},  // restored from the backup, which is above 0 + 1
      {0, 0, 10, 1, 1, 0, nullptr},
      {3, 3, 9, 3, 3, 9, "x3"},  // not yet: only the text and the wait
      // Past ten (a claim that landed while the secret button was up, in an older game): the
      // rise is still there to take, once.
      {1, 1, 11, 2, 2, 0, "x2"},
      {6, 6, 2000000000, 7, 7, 0, "x7"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(::testing::Message() << c.level << "/" << c.backup << "/" << c.counter);
    BonusGame g;
    g.bonusScrap().secretUpgradeLevel = c.level;
    g.bonusScrap().backupSecretUpgradeLevel = c.backup;
    g.bonusScrap().secretUpgradeCounter = c.counter;
    g.Run("Inventory.SecretUpgradeButton");
    EXPECT_EQ(g.bonusScrap().secretUpgradeLevel, c.wantLevel);
    EXPECT_EQ(g.bonusScrap().backupSecretUpgradeLevel, c.wantBackup);
    EXPECT_EQ(g.bonusScrap().secretUpgradeCounter, c.wantCounter);
    EXPECT_EQ(g.t.element("coinMultiplierText").ActiveSelf(), c.wantText != nullptr);
    if (c.wantText != nullptr) {
      EXPECT_EQ(g.t.element("coinMultiplierText").Text(), c.wantText);
    }
  }
}

TEST(BonusScrap, ACounterSavedAtTenClaimsOrMoreBecomesARiseAtStartUp) {
  for (int counter : {10, 11, 37}) {
    SCOPED_TRACE(counter);
    BonusGame g;
    g.t.money().networth = 1000;  // a played game, which the next start loads
    g.bonusScrap().secretUpgradeLevel = 3;
    g.bonusScrap().backupSecretUpgradeLevel = 3;
    g.bonusScrap().secretUpgradeCounter = counter;
    g.t.Restart();
    g.t.RunFrames(1);
    EXPECT_EQ(g.bonusScrap().SecretUpgradeLevel(), 4);
    EXPECT_EQ(g.bonusScrap().secretUpgradeCounter, 0);
    EXPECT_EQ(g.t.element("coinMultiplierText").Text(), "x4");
    EXPECT_NE(g.bonusScrap().bonusItemInt, 0);  // the first offer was drawn first
    EXPECT_GE(g.bonusScrap().bonusScrapCooldown, 160.0f);
    EXPECT_LE(g.bonusScrap().bonusScrapCooldown, 199.0f);
  }
}

// A video that was not ready for a whole wait: its claim lands once the timer has brought up the
// secret button. The claim is credited, and the rise stays there to take.
TEST(BonusScrap, AClaimAtTenClaimsKeepsTheSecretUpgradeWithinReach) {
  BonusGame g;
  g.HoldNetWorth(500);
  g.Run("Inventory.BonusScrapButton");  // the offer whose video was late
  g.bonusScrap().secretUpgradeCounter = 10;
  const double before = g.Credited();
  g.Run("Inventory.GetBonusItems");
  EXPECT_GT(g.Credited(), before);
  EXPECT_EQ(g.bonusScrap().secretUpgradeCounter, 10);
  g.RunUntilButtonDue();
  EXPECT_TRUE(g.t.element("secretUpgradeButton").ActiveSelf());
  g.t.Tap("secretUpgradeButton");
  g.t.Tap("secretUpgradeConfirmButton");
  EXPECT_EQ(g.bonusScrap().SecretUpgradeLevel(), 2);
  EXPECT_EQ(g.bonusScrap().secretUpgradeCounter, 0);
}

TEST(BonusScrap, AnOfferThatIsNotAFiniteAmountShowsNoButtonAndCreditsNothing) {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  for (double networth : {std::numeric_limits<double>::quiet_NaN(), kInf}) {
    SCOPED_TRACE(networth);
    BonusGame g;
    g.HoldNetWorth(networth);
    g.t.RunSeconds(400);
    EXPECT_FALSE(g.t.element("bonusScrapButton").ActiveSelf());
    g.Run("Inventory.BonusScrapButton");
    g.Run("Inventory.BonusScrapCanvasShow");
    EXPECT_FALSE(g.t.element("bonusScrapWatchButton").ActiveSelf());
    const double before = g.Credited();
    g.Run("Inventory.GetBonusItems");
    EXPECT_EQ(g.Credited(), before);
    EXPECT_EQ(g.bonusScrap().secretUpgradeCounter, 0);
  }
  // Soul coins from a damaged save, offered whole above a net worth of 1e11.
  BonusGame g;
  g.HoldNetWorth(2e11);
  g.soulCoins().inactiveSoulCoins = kInf;
  g.bonusScrap().bonusItemInt = 14;
  g.bonusScrap().bonusItemValue = BonusBaseValue(2e11, 14, kInf);
  g.Run("Inventory.BonusScrapCanvasShow");
  EXPECT_FALSE(g.t.element("bonusScrapWatchButton").ActiveSelf());
  g.Run("Inventory.GetBonusItems");
  EXPECT_EQ(g.bonusScrap().secretUpgradeCounter, 0);
}

}  // namespace
}  // namespace ss
