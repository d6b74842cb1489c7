// The Scrap Run's rule on its own: what a frame, a run's end and a tap change and report, with no
// scene, labels or floating texts.

#include <gtest/gtest.h>

#include "production/scrap_run.h"
#include "state/inventory.h"
#include "support/bare_services.h"
#include "upgrades/upgrades.h"

namespace ss {
namespace {

struct Rule {
  Rule() {
    run.stock = &stock;
    run.upgrades = &upgrades;
  }
  testing::BareServices s;
  ItemStock stock;
  Upgrades upgrades{s.services};
  ScrapRun run{s.services};
};

TEST(ScrapRunRule, ATickReportsTheSecondsLeftThenTheYieldsOfTheRunThatEnded) {
  Rule r;
  r.upgrades.CooldownUpgradeLevel(10);
  r.upgrades.WireUpgradeLevel(2);
  r.upgrades.SwitchesFoundUpgradeLevel(1);
  r.s.clock.SetFrameTime(1.0f);
  r.run.Begin();
  EXPECT_FLOAT_EQ(r.run.cooldown, 51.0f);

  r.s.clock.SetFrameTime(30.5f);
  const ScrapRunTick counting = r.run.Tick();
  ASSERT_TRUE(counting.remaining);
  EXPECT_FLOAT_EQ(*counting.remaining, 20.5f);
  EXPECT_FALSE(counting.ended);
  EXPECT_EQ(r.stock[ItemKind::ElectricalWires], 0);

  r.s.clock.SetFrameTime(51.0f);
  const ScrapRunTick end = r.run.Tick();
  EXPECT_FALSE(end.remaining);
  // The top of every draw: wires (8 + 2) x 1, switches 3 x 2, chips 1 x 1.
  ASSERT_TRUE(end.ended);
  EXPECT_EQ(*end.ended, (ScrapYields{10, 6, 1}));
  EXPECT_EQ(r.stock[ItemKind::ElectricalWires], 10);
  EXPECT_EQ(r.stock[ItemKind::Switches], 6);
  EXPECT_EQ(r.stock[ItemKind::ComputerChips], 1);
  EXPECT_EQ(r.run.ElectricalWireValue(), 10);
  // The next run has started, full length.
  EXPECT_TRUE(r.run.cooldownRunning);
  EXPECT_FLOAT_EQ(r.run.cooldown, 101.0f);
}

TEST(ScrapRunRule, WithNoRunCountingATickReportsNothing) {
  Rule r;
  r.s.clock.SetFrameTime(5.0f);
  const ScrapRunTick tick = r.run.Tick();
  EXPECT_FALSE(tick.remaining);
  EXPECT_FALSE(tick.ended);
  EXPECT_EQ(r.stock[ItemKind::ElectricalWires], 0);
}

TEST(ScrapRunRule, BeginKeepsARunningCountdownAndATapTakesOffTheTapLevelPlusOne) {
  Rule r;
  r.run.Begin();
  r.s.clock.SetFrameTime(20.0f);
  r.run.Begin();
  EXPECT_FLOAT_EQ(r.run.cooldown, 60.0f);
  r.upgrades.TapUpgradeLevel(3);
  EXPECT_FLOAT_EQ(r.run.Tap(), 4.0f);
  EXPECT_FLOAT_EQ(r.run.cooldown, 56.0f);
}

TEST(ScrapRunRule, DrawingYieldsLeavesTheStockAlone) {
  Rule r;
  EXPECT_EQ(r.run.DrawYields(), (ScrapYields{8, 3, 1}));
  EXPECT_EQ(r.stock[ItemKind::ElectricalWires], 0);
  EXPECT_EQ(r.run.SwitchesValue(), 3);
}

}  // namespace
}  // namespace ss
