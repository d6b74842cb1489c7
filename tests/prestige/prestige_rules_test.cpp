// The soul-coin purchases and the Prestige question as rules: what they change and what they
// answer, on the components alone (no scene, no element).

#include <gtest/gtest.h>

#include <cmath>

#include "market/money.h"
#include "presentation/scrolling_score.h"
#include "prestige/milestones.h"
#include "prestige/prestige.h"
#include "prestige/soul_coins.h"
#include "production/progress_bars.h"
#include "production/workarea.h"
#include "state/inventory.h"
#include "stats/settings.h"
#include "support/bare_services.h"
#include "upgrades/upgrades.h"

namespace ss {
namespace {

// Wires the inventory, money, upgrades, production and soul-coin components together over bare
// services, so the purchase and prestige rules run without a scene. Each case builds its own set,
// puts coins and bars into it, makes one call and compares both the returned answer and the state
// left behind. The purchase tests follow bars out of the inventory and coins into the inactive
// count. The last test covers how coins and the confirmation setting decide the answer to asking
// for Prestige.
struct Rules {
  void SetBars(double copper, double silver, double gold) {
    inventory.CopperBars(copper);
    inventory.SilverBars(silver);
    inventory.GoldBars(gold);
  }

  // Members are initialised in declaration order, and the later ones are built from the earlier
  // ones: services refers into bare, coins needs the inventory, upgrades and score, and prestige
  // needs nearly all of them. Moving a member up can hand out a reference to something not yet
  // constructed.
  testing::BareServices bare;
  GameServices& services = bare.services;
  Inventory inventory{services};
  Money money{services};
  Upgrades upgrades{services};
  Workarea workarea{services};
  ProgressBars progressBars{services};
  ScrollingScore score{services};
  Settings settings{services};
  SoulCoins coins{inventory, upgrades, score};
  Milestones milestones{inventory};
  Prestige prestige{{.stock = inventory,
                     .money = money,
                     .upgrades = upgrades,
                     .workarea = workarea,
                     .progressBars = progressBars,
                     .soulCoins = coins,
                     .milestones = milestones}};
};

TEST(SoulCoinPurchase, OneCoinPaysTheTierPricesOrIsRefusedWithNothingTaken) {
  struct Case {
    double total;  // inactive coins owned before
    double copper, silver, gold;
    bool refused;
    double copperAfter, silverAfter, goldAfter;
  };
  // The price follows the coins owned before the purchase. Below 100 a coin costs 10 copper, 5
  // silver and 1 gold; at 100 it costs 20, 10 and 3. So 100 of each bar leaves 90, 95 and 99 at 99
  // coins, but 80, 90 and 97 at 100.
  const Case cases[] = {
      {0, 10, 5, 1, false, 0, 0, 0},           // exactly the first tier's prices
      {0, 10, 5, 0, true, 10, 5, 0},           // one gold bar short
      {99, 100, 100, 100, false, 90, 95, 99},  // still the first tier
      {100, 100, 100, 100, false, 80, 90, 97}, {1000, 300, 200, 9, true, 300, 200, 9},
      {0, NAN, 5, 1, true, NAN, 5, 1},  // a damaged stock buys nothing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << c.total << ": " << c.copper << "/" << c.silver << "/" << c.gold);
    Rules r;
    r.coins.InactiveSoulCoins(c.total);
    r.SetBars(c.copper, c.silver, c.gold);
    const SoulCoinPurchase bought = r.coins.BuyOne();
    EXPECT_EQ(bought.refused, c.refused);
    EXPECT_EQ(bought.coins, c.refused ? 0 : 1);
    EXPECT_EQ(r.coins.InactiveSoulCoins(), c.total + bought.coins);
    // NaN compares unequal even to itself, so the copper check is skipped for the damaged stock;
    // silver and gold still show that nothing was taken.
    if (!std::isnan(c.copperAfter)) {
      EXPECT_EQ(r.inventory.CopperBars(), c.copperAfter);
    }
    EXPECT_EQ(r.inventory.SilverBars(), c.silverAfter);
    EXPECT_EQ(r.inventory.GoldBars(), c.goldAfter);
  }
}

TEST(SoulCoinPurchase, BulkBuysWhatTheBarsPayForUpToTheNextTier) {
  struct Case {
    double total;
    double copper, silver, gold;
    double coins;
    double copperPaid, silverPaid, goldPaid;
  };
  // One call stays within one price tier. At 100 coins the next tier starts at 1000, so a million
  // of each bar still buys only 900, for 900 × 20 copper, 900 × 10 silver and 900 × 3 gold.
  const Case cases[] = {
      {99, 100, 50, 10, 1, 10, 5, 1},   // one short of the next tier
      {0, 25, 100, 100, 2, 20, 10, 2},  // copper decides, rounded down
      {0, 9, 100, 100, 0, 0, 0, 0},     // less than one coin: nothing
      {100, 1e6, 1e6, 1e6, 900, 18000, 9000, 2700},
      {0, -10, 100, 100, 0, 0, 0, 0},  // a negative stock never buys backwards
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.total << ": " << c.copper);
    Rules r;
    r.coins.InactiveSoulCoins(c.total);
    r.SetBars(c.copper, c.silver, c.gold);
    const SoulCoinPurchase bought = r.coins.BuyMax();
    // Unlike BuyOne, a bulk purchase that can afford nothing reports zero coins rather than a
    // refusal.
    EXPECT_FALSE(bought.refused);
    EXPECT_EQ(bought.coins, c.coins);
    EXPECT_EQ(bought.copperPaid, c.copperPaid);
    EXPECT_EQ(bought.silverPaid, c.silverPaid);
    EXPECT_EQ(bought.goldPaid, c.goldPaid);
    EXPECT_EQ(r.coins.InactiveSoulCoins(), c.total + c.coins);
    EXPECT_EQ(r.inventory.CopperBars(), c.copper - c.copperPaid);
  }
}

TEST(PrestigeRules, AskingAnswersByTheCoinsAndTheSetting) {
  struct Case {
    double inactive, active;
    bool confirm;  // the setting
    PrestigeAsk ask;
  };
  // The advice needs fewer than 50 inactive coins and no active ones: a single active coin turns
  // 49 into a plain confirmation. With the setting off, 49 coins activate without advice.
  const Case cases[] = {
      {0, 0, true, PrestigeAsk::NoCoins},
      {0.5, 300, false, PrestigeAsk::NoCoins},  // no whole coin, whatever the setting
      {49, 0, true, PrestigeAsk::ConfirmAdvised},
      {49, 1, true, PrestigeAsk::Confirm},
      {50, 0, true, PrestigeAsk::Confirm},
      {49, 0, false, PrestigeAsk::ActivateNow},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << c.inactive << " inactive, " << c.active << " active, " << c.confirm);
    Rules r;
    // The settings are a pointer attached after construction, not one of the parts prestige is
    // built from, so each case has to attach them itself.
    r.prestige.settings = &r.settings;
    r.settings.record.confirmPrestige = c.confirm;
    r.coins.InactiveSoulCoins(c.inactive);
    r.coins.ActiveSoulCoins(c.active);
    EXPECT_EQ(r.prestige.Ask(), c.ask);
  }
  // Without settings wired the warning is always asked for.
  Rules r;
  // 60 coins are past the point of advice, so the answer depends only on how the absent setting is
  // treated.
  r.coins.InactiveSoulCoins(60);
  EXPECT_EQ(r.prestige.Ask(), PrestigeAsk::Confirm);
}

}  // namespace
}  // namespace ss
