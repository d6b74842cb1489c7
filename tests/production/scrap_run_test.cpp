#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "support/test_scene.h"
#include "upgrades/upgrades.h"

namespace ss {
namespace {

using testing::TestScene;

TEST(ScrapRun, CountdownLabelCountsFromFullLengthThenRestartsEmptyForOneFrame) {
  TestScene t;
  t.RunFrames(1);
  EXPECT_EQ(t.element("cooldownText").Text(), "60");  // the frame in which the first run starts
  t.RunFrames(1);
  EXPECT_EQ(t.element("cooldownText").Text(), "59");
  t.RunSeconds(59.0);
  EXPECT_EQ(t.element("cooldownText").Text(), "0");
  while (t.element("cooldownText").Text() == "0") {
    t.RunFrames(1);
  }
  EXPECT_EQ(t.element("cooldownText").Text(), "");  // the run ended in this frame
  EXPECT_FLOAT_EQ(t.Now(), 60.0f);
  EXPECT_GT(t.inventory().ElectricalWires(), 0);
  t.RunFrames(1);
  EXPECT_EQ(t.element("cooldownText").Text(), "59");
}

TEST(ScrapRun, SixtyTapsEndTheRunOnTheNextFrameAndTheNextRunIsFullLength) {
  TestScene t;
  t.RunFrames(1);
  const double before = t.inventory().ElectricalWires();
  for (int i = 0; i < 60; ++i) {
    ASSERT_TRUE(t.game().Press("scrapRunButton"));
  }
  t.FloatingTexts();
  t.RunFrames(1);
  EXPECT_GT(t.inventory().ElectricalWires(), before);
  const auto floats = t.FloatingTexts();
  ASSERT_EQ(floats.size(), 63u);  // sixty "-1" then the three gains
  EXPECT_EQ(floats[0], "-1@floatTextLocationTransform");
  EXPECT_EQ(floats[60].rfind("+", 0), 0u);
  EXPECT_EQ(floats[62].substr(floats[62].find('@')), "@chipsTextTransform");
  EXPECT_FLOAT_EQ(t.scene().scrapRun.cooldown - t.Now(), 60.0f);
}

TEST(ScrapRun, YieldsStayInTheirRangesAndFollowTheUpgradeLevels) {
  struct Case {
    int wireLevel, wireFound;
    int minWires, maxWires, step;
  };
  for (const Case c : {Case{0, 0, 5, 8, 1}, Case{2, 1, 14, 20, 2}}) {
    TestScene t(7);
    t.scene().upgrades.WireUpgradeLevel(c.wireLevel);
    t.scene().upgrades.WireFoundUpgradeLevel(c.wireFound);
    t.RunFrames(1);
    bool sawZeroChips = false;
    for (int run = 0; run < 40; ++run) {
      t.scene().scrapRunView.CollectScrap();
      const int w = t.scene().scrapRun.ElectricalWireValue();
      EXPECT_GE(w, c.minWires);
      EXPECT_LE(w, c.maxWires);
      EXPECT_EQ((w - c.minWires) % c.step, 0);
      EXPECT_GE(t.scene().scrapRun.SwitchesValue(), 1);
      EXPECT_LE(t.scene().scrapRun.SwitchesValue(), 3);
      sawZeroChips |= t.scene().scrapRun.ComputerChipsValue() == 0;
    }
    EXPECT_TRUE(sawZeroChips);
  }
}

TEST(ScrapRun, StartUpDrawsRatesWithoutTouchingTheStock) {
  TestScene t;
  t.RunFrames(1);
  EXPECT_GE(t.scene().scrapRun.ElectricalWireValue(), 5);
  EXPECT_EQ(t.inventory().ElectricalWires(), 0);
  EXPECT_EQ(t.inventory().ComputerChips(), 0);
}

TEST(ScrapRun, StockLabelsUseSuffixesAndOnlyHiddenSellPanelsAreLeftAlone) {
  TestScene t;
  t.RunFrames(1);
  Inventory& inv = t.inventory();
  inv.ElectricalWires(12345);
  inv.MillberryCopper(20000);
  inv.CopperBars(7);
  t.scene().upgrades.CopperBarMaterialUpgradeLevel(29);
  for (const char* name : {"millberryCopperText", "processWiresText", "copperBarText",
                           "smeltMillberryBarText", "wiresSellText", "copperBarsSellText"}) {
    t.element(name).SetText("stale");
  }
  inv.UpdateInventoryText();
  EXPECT_EQ(t.element("electricalWiresText").Text(), "12.3");
  EXPECT_EQ(t.element("electricalWireEndingText").Text(), "Thousand");

  // The production panels' figures follow the stock while their panels are hidden.
  EXPECT_EQ(t.element("millberryCopperText").Text(), "20");
  EXPECT_EQ(t.element("millberryEndingText").Text(), "Thousand");
  EXPECT_EQ(t.element("processWiresText").Text(), "12.3K / 1");
  EXPECT_EQ(t.element("copperBarText").Text(), "7");
  EXPECT_EQ(t.element("smeltMillberryBarText").Text(), "20K / 1");
  EXPECT_EQ(t.element("smeltNuggetsBarText").Text(), "0 / 100");
  EXPECT_EQ(t.element("smeltPowderBarText").Text(), "0 / 3500");
  EXPECT_EQ(t.element("copperBarMaterialUpgradeSmeltCanvasText").Text(), "20K / 1");

  // Sell panels refresh when they open, so a hidden one is skipped.
  EXPECT_EQ(t.element("wiresSellText").Text(), "stale");
  t.money().salePanels[ItemKind::ElectricalWires].canvas->SetDrawing(true);
  inv.UpdateInventoryText();
  EXPECT_EQ(t.element("wiresSellText").Text(), "x  12,345 <size=15></size>");
  EXPECT_EQ(t.element("copperBarsSellText").Text(), "stale");  // its panel is still hidden
}

// A fresh game's production panels open on figures, not on empty labels, and the figures follow
// every stock change, the bar-material lines included.
TEST(ScrapRun, ProductionFiguresAreCurrentFromTheFirstFrame) {
  struct Label {
    const char* name;
    const char* fresh;
  };
  const Label labels[] = {
      {"processWiresText", "0 / 1"},
      {"millberryCopperText", "0"},
      {"smeltMillberryCoinText", "0 / 3"},
      {"copperCoinText", "0"},
      {"smeltPowderBarText", "0 / 3500"},
      {"goldBarText", "0"},
      {"copperBarMaterialUpgradeSmeltCanvasText", "0 / 30"},
      {"silverBarMaterialUpgradeSmeltCanvasText", "0 / 100"},
  };
  TestScene t;
  t.RunFrames(1);
  for (const Label& l : labels) {
    EXPECT_EQ(t.element(l.name).Text(), l.fresh) << l.name;
  }
  t.Tap("processingButton");
  EXPECT_EQ(t.element("processWiresText").Text(), "0 / 1");

  // Process wires into copper, then look at the bar panel without opening it.
  t.inventory().ElectricalWires(3);
  t.money().Balance(100);
  t.Tap("processWiresButton");
  const std::string copper = t.element("millberryCopperText").Text();
  EXPECT_NE(copper, "0");
  EXPECT_EQ(t.element("processWiresText").Text(), "2 / 1");
  EXPECT_EQ(t.element("copperBarMaterialUpgradeSmeltCanvasText").Text(), copper + " / 30");
  EXPECT_EQ(t.element("smeltMillberryBarText").Text(), copper + " / 30");

  // Large stocks keep their suffix on the material line.
  t.inventory().SilverNuggets(123400);
  t.inventory().UpdateInventoryText();
  EXPECT_EQ(t.element("silverBarMaterialUpgradeSmeltCanvasText").Text(), "123.4K / 100");
}

// The refresh formats only what changed, yet a label someone else wrote is put right again, and a
// new need with the same stock is shown.
TEST(ScrapRun, RefreshSkipsUnchangedAmountsButRepairsLabelsWrittenElsewhere) {
  TestScene t;
  t.RunFrames(1);
  Inventory& inv = t.inventory();
  t.scene().workarea.cards.smeltingBarsCanvas->SetDrawing(true);
  t.money().salePanels[ItemKind::ElectricalWires].canvas->SetDrawing(true);
  inv.ElectricalWires(12345);
  inv.MillberryCopper(20000);
  inv.UpdateInventoryText();
  t.scene().view.ClearChanges();
  inv.UpdateInventoryText();
  EXPECT_FALSE(t.scene().view.HasChanges());

  t.element("electricalWiresText").SetText("stale");
  t.element("electricalWireEndingText").SetText("stale");
  t.element("wiresSellText").SetText("stale");
  inv.UpdateInventoryText();
  EXPECT_EQ(t.element("electricalWiresText").Text(), "12.3");
  EXPECT_EQ(t.element("electricalWireEndingText").Text(), "Thousand");
  EXPECT_EQ(t.element("wiresSellText").Text(), "x  12,345 <size=15></size>");

  t.scene().upgrades.CopperBarMaterialUpgradeLevel(10);
  inv.UpdateInventoryText();
  EXPECT_EQ(t.element("smeltMillberryBarText").Text(), "20K / 20");
  inv.ElectricalWires(99999);
  inv.UpdateInventoryText();
  EXPECT_EQ(t.element("electricalWiresText").Text(), "99.9");
}

// Levels are loaded from the save as they are; a damaged file can hold any 32-bit value, and the
// integer formulas then wrap around instead of overflowing.
TEST(ScrapRun, LevelsAtTheIntegerLimitsWrapAround) {
  constexpr int kMax = std::numeric_limits<int>::max();
  constexpr int kMin = std::numeric_limits<int>::min();
  TestScene t;
  t.RunFrames(1);
  Upgrades& u = t.scene().upgrades;
  u.WireUpgradeLevel(kMax);           // draw 5..8 + max wraps to min + 4 .. min + 7
  u.SwitchesFoundUpgradeLevel(kMax);  // times (max + 1) = times min
  u.ChipsUpgradeLevel(kMin);
  u.ChipsFoundUpgradeLevel(-1);  // times 0
  t.scene().scrapRunView.CollectScrap();
  const int w = t.scene().scrapRun.ElectricalWireValue();
  EXPECT_GE(w, kMin + 4);
  EXPECT_LE(w, kMin + 7);
  // An odd draw times min wraps to min, an even one to 0.
  const int s = t.scene().scrapRun.SwitchesValue();
  EXPECT_TRUE(s == kMin || s == 0) << s;
  EXPECT_EQ(t.scene().scrapRun.ComputerChipsValue(), 0);

  u.TapUpgradeLevel(kMax);
  const float before = t.scene().scrapRun.cooldown;
  t.scene().scrapRunView.OnTap();
  EXPECT_FLOAT_EQ(t.scene().scrapRun.cooldown, before - static_cast<float>(kMin));

  u.GoldBarMaterialUpgradeLevel(kMin);
  t.scene().workarea.cards.smeltingBarsCanvas->SetDrawing(true);
  t.inventory().UpdateInventoryText();
  EXPECT_EQ(t.element("smeltPowderBarText").Text(), "0 / " + std::to_string(kMin + 3500));
}

}  // namespace
}  // namespace ss
