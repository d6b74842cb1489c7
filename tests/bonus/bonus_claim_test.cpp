// Claiming the bonus offer as a rule: what each kind of offer credits and counts, and that an
// offer no amount can be sized for credits and counts nothing (no scene, no element).

#include <gtest/gtest.h>

#include <cmath>

#include "bonus/bonus_scrap.h"
#include "market/money.h"
#include "presentation/scrolling_score.h"
#include "prestige/soul_coins.h"
#include "state/inventory.h"
#include "support/bare_services.h"
#include "upgrades/upgrades.h"

namespace ss {
namespace {

struct Claims {
  testing::BareServices bare;
  GameServices& services = bare.services;
  Inventory inventory{services};
  Money money{services};
  Upgrades upgrades{services};
  ScrollingScore score{services};
  SoulCoins coins{inventory, upgrades, score};
  BonusScrap bonus{services, {.stock = inventory, .money = money, .soulCoins = coins}};
};

TEST(BonusClaim, CreditsTheOffersTargetAndCountsTheClaim) {
  struct Case {
    int code;
    double value, networth;
    double wires, switches, cash, soulCoins;
  };
  const Case cases[] = {
      {1, 40, 500, 40, 0, 0, 0},      // all of it as wires
      {2, 125, 500, 0, 62, 0, 0},     // half of it as switches, rounded down
      {7, 100, 500, 0, 0, 400, 0},    // four times it in cash
      {14, 300, 2e11, 0, 0, 0, 300},  // soul coins, whole from a net worth of 1e11
      {14, 5e6, 1e9, 0, 0, 0, 20},    // a 250,000th below it
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    Claims k;
    k.money.Networth(c.networth);
    k.bonus.BonusItemInt(c.code);
    k.bonus.BonusItemValue(c.value);
    const BonusClaim claim = k.bonus.Claim();
    EXPECT_TRUE(claim.credited);
    EXPECT_EQ(k.inventory.ElectricalWires(), c.wires);
    EXPECT_EQ(k.inventory.Switches(), c.switches);
    EXPECT_EQ(k.money.Balance(), c.cash);
    EXPECT_EQ(k.coins.InactiveSoulCoins(), c.soulCoins);
    EXPECT_EQ(claim.amount, c.wires + c.switches + c.cash + c.soulCoins);
    EXPECT_EQ(k.bonus.SecretUpgradeCounter(), 1);
  }
}

TEST(BonusClaim, AnOfferThatCannotBeSizedCreditsAndCountsNothing) {
  struct Case {
    int code;
    double value, networth;
  };
  const Case cases[] = {{11, 100, NAN}, {1, NAN, 500}, {1, -5, 500}, {8, 100, 500}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.code << " " << c.value << " " << c.networth);
    Claims k;
    k.money.Networth(c.networth);
    k.bonus.BonusItemInt(c.code);
    k.bonus.BonusItemValue(c.value);
    EXPECT_FALSE(k.bonus.Claim().credited);
    EXPECT_EQ(k.inventory.CopperBars(), 0);
    EXPECT_EQ(k.inventory.ElectricalWires(), 0);
    EXPECT_EQ(k.bonus.SecretUpgradeCounter(), 0);
  }
}

}  // namespace
}  // namespace ss
