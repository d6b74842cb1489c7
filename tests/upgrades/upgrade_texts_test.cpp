/*
 * Checks the words an upgrade row shows and the moments at which they are rewritten. A test sets a
 * level or buys one, lets a refresh write the row, and reads the labels back by element name. The
 * refresh comes from opening the panel, from SetText, from a named command or from the purchase
 * itself; a level written directly needs one of these before its row is read. Cost and material
 * rows also write labels on other panels, and the tests create those where the scene has none.
 */
#include <gtest/gtest.h>

#include <functional>

#include "scene/commands.h"
#include "upgrade_test_support.h"

namespace ss {
namespace {

using testing::UpgradesTest;

// One row at one level with the texts expected there. `what` only names the case in a failure.
// `price` is the cost of the next level and is empty at the top, where the button reads Max.
struct RowCase {
  const char* what;
  UpgradeLine line;
  int level;
  const char* name;
  const char* description;
  const char* levelText;
  const char* price;
  const char* button;
};

// Rows at given levels, written by the refresh the panel runs when it opens.
TEST_F(UpgradesTest, RowsShowNameDescriptionLevelPriceAndButton) {
  // Below the top a description speaks of the level the next purchase gives, and at the top of the
  // level held: wires say 1 extra at level 0 and 50 at level 50. Multiplier rows say level + 2, so
  // 2 X at level 0 and 5 X at level 3, and still 5 X at the top. Prices look ahead too: powder at
  // level 10 costs 11 * 250,000, or $2.75 Million.
  const RowCase cases[] = {
      {"fresh wire row", UpgradeLine::Wire, 0, "Extra Wires",
       "You will receive 1 extra Electrical Wires per Scrap Run.", "0 / 50", "Price: $100.00 ",
       "Buy!"},
      {"wire row at the top", UpgradeLine::Wire, 50, "Extra Wires",
       "You receive 50 extra Electrical Wires per Scrap Run (Max level).", "50 / 50", "", "Max"},
      {"tap row at level 0", UpgradeLine::Tap, 0, "Double Tap",
       "Your taps reduce the time by 2 seconds.", "0 / 4", "Price: $100.00 ", "Buy!"},
      {"tap row at the top", UpgradeLine::Tap, 4, "Tapped Out!",
       "Your taps reduce the time by 5 seconds (Max level).", "4 / 4", "", "Max"},
      {"multiplier row at level 0", UpgradeLine::WireFound, 0, "Double Wires",
       "You will receive 2 X Electrical Wires per Scrap Run.", "0 / 4", "Price: $100,000.00 ",
       "Buy!"},
      {"multiplier row at level 3", UpgradeLine::WireFound, 3, "Quintuple Wires",
       "You will receive 5 X Electrical Wires per Scrap Run.", "3 / 4", "Price: $2.70 Million",
       "Buy!"},
      {"multiplier row at the top", UpgradeLine::ChipsFound, 4, "Chipped Off!",
       "You receive 5 X Computer Chips per Scrap Run (Max level).", "4 / 4", "", "Max"},
      {"time row at level 0", UpgradeLine::WireProcessTime, 0, "Wires Process Time",
       "Reduce Electrical Wires Auto Processing time (currently 3.50 seconds) by 0.1 seconds.",
       "0 / 30", "Price: $10.00 ", "Buy!"},
      {"time row at level 29", UpgradeLine::WireProcessTime, 29, "Wires Process Time",
       "Reduce Electrical Wires Auto Processing time (currently 0.60 seconds) by 0.1 seconds.",
       "29 / 30", "Price: $300.00 ", "Buy!"},
      {"time row at the top", UpgradeLine::BarsSellTime, 30, "Bars Sell Time",
       "The Auto Sell time of all Bars (currently 0.5 seconds) has been reduced by 3 seconds (Max "
       "level).",
       "30 / 30", "", "Max"},
      {"gold bar material row", UpgradeLine::GoldBarMaterial, 0, "Cheaper Gold Bars",
       "Gold Bars will require 1 less Gold Powder per Smelt.", "0 / 3499", "Price: $500,000.00 ",
       "Buy!"},
      {"cooldown row at the top", UpgradeLine::Cooldown, 50, "Time Bender",
       "Your Scrap Run cooldown time is reduced by 50 seconds (Max level).", "50 / 50", "", "Max"},
      {"prestige row", UpgradeLine::Prestige, 0, "More Prestigious!",
       "Each Soul Coin boosts earnings by an additional 1%. (Permanently)", "0 / 100",
       "Price: $10.00 Million", "Buy!"},
      {"powder row after loading level 10", UpgradeLine::Powder, 10, "Extra Powder",
       "You will receive 11 extra Gold Powder per Process.", "10 / 350", "Price: $2.75 Million",
       "Buy!"},
      {"gold bar row before its last level", UpgradeLine::GoldBar, 49, "Extra Gold Bars",
       "You will receive 50 extra Gold Bars per Smelt.", "49 / 50", "Price: $32.00 Quintillion",
       "Buy!"},
  };
  for (const RowCase& c : cases) {
    SCOPED_TRACE(c.what);
    up().Level(c.line) = c.level;
    // Opening the panel refreshes the rows. No time upgrade is bought in this test, so the 0.60
    // seconds at level 29 must follow from the level: 3.5 - 29 * 0.1.
    t.scene().upgrades.UpgradesCanvasShow();
    EXPECT_EQ(RowText(c.line, "UpgradeNameText"), c.name);
    EXPECT_EQ(RowText(c.line, "UpgradeDescriptionText"), c.description);
    EXPECT_EQ(RowText(c.line, "UpgradeLevelText"), c.levelText);
    EXPECT_EQ(RowText(c.line, "UpgradePriceText"), c.price);
    EXPECT_EQ(RowText(c.line, "UpgradeBuyButtonText"), c.button);
    // All cases share one scene, and several use the same line, so the level goes back to 0 after
    // each.
    up().Level(c.line) = 0;
  }
}

TEST_F(UpgradesTest, MultiplierRowCountsToFour) {
  up().money->balance = 1e9;
  const char* names[] = {"Double Wires", "Triple Wires", "Quadruple Wires", "Quintuple Wires",
                         "Wired In!"};
  for (int level = 0; level <= 4; ++level) {
    EXPECT_EQ(Text("wireFoundUpgradeLevelText"), std::to_string(level) + " / 4");
    EXPECT_EQ(Text("wireFoundUpgradeNameText"), names[level]);
    // The purchase follows the checks, so each pass sees the level it names. The last pass tries
    // to buy at level 4, which is refused and leaves the row at Max.
    up().Buy(UpgradeLine::WireFound);
  }
  EXPECT_EQ(Text("wireFoundUpgradeBuyButtonText"), "Max");
}

// The cost label belongs to the processing or smelting panel; a scene without that panel gets a
// stand-in so that the row's own texts can still be checked.
class CostRowsTest : public UpgradesTest {
 protected:
  // Returns the row's cost label, first creating and attaching one if the row has none, so a
  // second call gives the same label. A new label has not been written yet: callers need SetText
  // or a purchase before they read it.
  Label& CostLabel(UpgradeLine line) {
    UpgradeRow& row = up().Row(line);
    if (row.canvasText == nullptr) {
      row.canvasText = &t.scene().view.Create(std::string(LineInfo(line).stem) + "CanvasText",
                                              ElementKind::Label, nullptr);
    }
    return *row.canvasText;
  }
};

TEST_F(CostRowsTest, WiresCostRowAndPanelLabelFollowThePurchases) {
  Label& label = CostLabel(UpgradeLine::WireProcessCost);
  up().SetText(UpgradeLine::WireProcessCost);
  EXPECT_EQ(Text("wireProcessCostUpgradeDescriptionText"),
            "Reduce Electrical Wires Processing cost by 2%");
  // The base cost is 0.50 with nothing taken off yet; the first purchase takes off 0.01 and leaves
  // 0.49.
  EXPECT_EQ(label.Text(), "- $0.50");

  up().money->balance = 1e6;
  up().Buy(UpgradeLine::WireProcessCost);
  EXPECT_EQ(Text("wireProcessCostUpgradeDescriptionText"),
            "Reduce Electrical Wires Processing cost by 4%");
  EXPECT_EQ(label.Text(), "- $0.49");
  EXPECT_EQ(Text("wireProcessCostUpgradeLevelText"), "1 / 50");
  EXPECT_EQ(Text("wireProcessCostUpgradePriceText"), "Price: $15.00 ");

  // Starts at 1 because one level is already bought; 49 more reach the top level of 50.
  for (int i = 1; i < 50; ++i) {
    up().Buy(UpgradeLine::WireProcessCost);
  }
  // The text at the top says 100%, while the percentage stored for level 50 is 2 * (50 + 1) = 102,
  // so this row cannot simply print the stored figure.
  EXPECT_EQ(Text("wireProcessCostUpgradeDescriptionText"),
            "Reduces Electrical Wires Processing cost by 100% (Max level).");
  EXPECT_EQ(label.Text(), "- $0.00");
  EXPECT_EQ(Text("wireProcessCostUpgradeBuyButtonText"), "Max");
}

TEST_F(CostRowsTest, PanelLabelsShowBaseCostLessTheReduction) {
  struct Case {
    UpgradeLine line;
    int purchases;
    const char* label;
  };
  up().money->balance = 1e6;
  // A label is the base cost less the rounded reduction: 4.80 - 0.10 = 4.70 for one level of
  // MillberryBarCost, 9 - 0.9 = 8.10 for five of NuggetsCoinCost. Each case has a different line,
  // so sharing a scene does not mix their levels.
  for (const Case c : {Case{UpgradeLine::MillberryBarCost, 1, "- $4.70"},
                       Case{UpgradeLine::SwitchesProcessCost, 0, "- $1.00"},
                       Case{UpgradeLine::NuggetsCoinCost, 5, "- $8.10"},
                       Case{UpgradeLine::MillberryCoinCost, 3, "- $0.56"},
                       Case{UpgradeLine::PowderBarCost, 50, "- $0.00"}}) {
    Label& label = CostLabel(c.line);
    for (int i = 0; i < c.purchases; ++i) {
      up().Buy(c.line);
    }
    // Needed for the case without purchases, where no purchase has refreshed the row since its
    // label was made.
    up().SetText(c.line);
    EXPECT_EQ(label.Text(), c.label) << LineInfo(c.line).stem;
  }
}

// The material row writes stock against metal per bar on the bar-smelting panel.
TEST_F(UpgradesTest, MaterialRowShowsStockAgainstMetalPerBar) {
  UpgradeRow& row = up().Row(UpgradeLine::GoldBarMaterial);
  // The checks below read through this pointer and the ending label's, so both labels must exist
  // before the row is refreshed.
  if (row.smeltCanvasText == nullptr) {
    row.smeltCanvasText = &t.scene().view.Create("goldBarMaterialUpgradeSmeltCanvasText",
                                                 ElementKind::Label, nullptr);
  }
  if (t.inventory().stock.endingTexts[Index(ItemKind::GoldPowder)] == nullptr) {
    t.inventory().stock.endingTexts[Index(ItemKind::GoldPowder)] =
        &t.scene().view.Create("powderEndingText", ElementKind::Label, nullptr);
  }
  // A stock of 3,490 is written in full and its ending stays empty, while 12,345 further down
  // becomes 12.3K with the ending Thousand.
  t.inventory().GoldPowder(3490);
  up().SetText(UpgradeLine::GoldBarMaterial);
  EXPECT_EQ(row.smeltCanvasText->Text(), "3,490 / 3500");
  EXPECT_EQ(t.inventory().stock.endingTexts[Index(ItemKind::GoldPowder)]->Text(), "");

  t.inventory().GoldPowder(12345);
  // Each level takes 1 off the 3500 powder a bar needs, so level 7 leaves 3493. The next level
  // costs 8 * 500,000, or $4.00 Million.
  up().GoldBarMaterialUpgradeLevel(7);
  up().SetText(UpgradeLine::GoldBarMaterial);
  EXPECT_EQ(row.smeltCanvasText->Text(), "12.3K / 3493");
  EXPECT_EQ(t.inventory().stock.endingTexts[Index(ItemKind::GoldPowder)]->Text(), "Thousand");
  EXPECT_EQ(Text("goldBarMaterialUpgradePriceText"), "Price: $4.00 Million");
}

TEST_F(UpgradesTest, OpeningThePanelScrollsToTheTopAndRefreshesEveryRow) {
  EXPECT_FALSE(t.element("upgradesCanvas").Drawing());
  // Moves the bar away from 1, so that the check after opening proves the panel put it back.
  t.element("upgradeScrollbar").SetValue(0.2f);
  // Levels written behind the rows' back, as loading or Prestige do.
  for (const UpgradeLineInfo& info : UpgradeCatalogue()) {
    up().Level(info.line) = 1;
  }
  // The tap also runs the frame that delivers it, so the canvas, the scrollbar and the rows can be
  // checked straight away.
  t.Tap("upgradesButton");
  EXPECT_TRUE(t.element("upgradesCanvas").Drawing());
  EXPECT_FLOAT_EQ(t.element("upgradeScrollbar").Value(), 1.0f);
  for (const UpgradeLineInfo& info : UpgradeCatalogue()) {
    const std::string top = std::to_string(up().TopLevel(info.line));
    EXPECT_EQ(RowText(info.line, "UpgradeLevelText"), "1 / " + top) << info.stem;
  }
  t.Tap("upgradesCloseButton");
  EXPECT_FALSE(t.element("upgradesCanvas").Drawing());
}

// Every row and every refresh command exists under its name and writes its row.
TEST_F(UpgradesTest, EveryRefreshCommandWritesItsRow) {
  CommandTable commands = BuildCommandTable(t.scene());
  // The names scripts use, in catalogue order: a line's name never changes.
  const std::string_view refreshes[] = {
      "Upgrades.TapUpgradeSetText",
      "Upgrades.CooldownUpgradeSetText",
      "Upgrades.WireUpgradeSetText",
      "Upgrades.SwitchesUpgradeSetText",
      "Upgrades.ChipsUpgradeSetText",
      "Upgrades.WireProcessCostUpgradeSetText",
      "Upgrades.SwitchesProcessCostUpgradeSetText",
      "Upgrades.ChipsProcessCostUpgradeSetText",
      "Upgrades.WireProcessTimeUpgradeSetText",
      "Upgrades.SwitchesProcessTimeUpgradeSetText",
      "Upgrades.ChipsProcessTimeUpgradeSetText",
      "Upgrades.ProcessedSellTimeUpgradeSetText",
      "Upgrades.MillberryUpgradeSetText",
      "Upgrades.NuggetsUpgradeSetText",
      "Upgrades.PowderUpgradeSetText",
      "Upgrades.MillberryCoinCostUpgradeSetText",
      "Upgrades.NuggetsCoinCostUpgradeSetText",
      "Upgrades.PowderCoinCostUpgradeSetText",
      "Upgrades.MillberryCoinSmeltTimeUpgradeSetText",
      "Upgrades.NuggetsCoinSmeltTimeUpgradeSetText",
      "Upgrades.PowderCoinSmeltTimeUpgradeSetText",
      "Upgrades.CoinsSellTimeUpgradeSetText",
      "Upgrades.CopperCoinUpgradeSetText",
      "Upgrades.SilverCoinUpgradeSetText",
      "Upgrades.GoldCoinUpgradeSetText",
      "Upgrades.MillberryBarCostUpgradeSetText",
      "Upgrades.NuggetsBarCostUpgradeSetText",
      "Upgrades.PowderBarCostUpgradeSetText",
      "Upgrades.MillberryBarSmeltTimeUpgradeSetText",
      "Upgrades.NuggetsBarSmeltTimeUpgradeSetText",
      "Upgrades.PowderBarSmeltTimeUpgradeSetText",
      "Upgrades.BarsSellTimeUpgradeSetText",
      "Upgrades.CopperBarUpgradeSetText",
      "Upgrades.SilverBarUpgradeSetText",
      "Upgrades.GoldBarUpgradeSetText",
      "Upgrades.CopperBarMaterialUpgradeSetText",
      "Upgrades.SilverBarMaterialUpgradeSetText",
      "Upgrades.GoldBarMaterialUpgradeSetText",
      "Upgrades.WireFoundUpgradeSetText",
      "Upgrades.SwitchesFoundUpgradeSetText",
      "Upgrades.ChipsFoundUpgradeSetText",
      "Upgrades.PrestigeUpgradeSetText",
  };
  // Keeps the index below inside the catalogue; entries past the end of this list still have their
  // commands run by the second loop.
  static_assert(std::size(refreshes) <= kUpgradeLineCount);
  for (std::size_t i = 0; i < std::size(refreshes); ++i) {
    EXPECT_EQ(UpgradeCatalogue()[i].setTextCommand, refreshes[i]);
  }
  for (const UpgradeLineInfo& info : UpgradeCatalogue()) {
    const std::string name(info.setTextCommand);
    SCOPED_TRACE(name);
    // The row may already show the expected text from an earlier refresh. Blanking it first means
    // a command that writes nothing, or writes another row, fails the check.
    t.element(std::string(info.stem) + "UpgradeLevelText").SetText("");
    ASSERT_EQ(commands.count(name), 1u);
    commands[name](nullptr);
    EXPECT_EQ(RowText(info.line, "UpgradeLevelText"),
              "0 / " + std::to_string(up().TopLevel(info.line)));
  }
}

}  // namespace
}  // namespace ss
