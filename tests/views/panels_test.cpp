// The panels: show and hide commands, start-up, the exit prompt and the back key, the help
// button, and the controls that open and close the panels of the market and info parts.

#include <gtest/gtest.h>

#include <string>

#include "market/money.h"
#include "scene/commands.h"
#include "support/test_scene.h"

namespace ss {
namespace {

using testing::TestScene;

// The kind decides which flag tells that a panel is open. A canvas panel is judged by its drawing
// and an element panel by its active state, so a row with the wrong kind would be checked against
// a flag its commands need not touch.
enum class Kind { CanvasPanel, ElementPanel };

struct PanelCase {
  // The middle part of the command names: "HelpCanvas" gives "Inventory.HelpCanvasShow" and
  // "Inventory.HelpCanvasHide".
  const char* stem;
  Panel panel;
  Kind kind;
  // Whether the show command rewrites the stock labels. Only the rows whose stem starts with
  // "Sell" or "Smelting", and the processing row, have this value checked.
  bool refreshesStock;
  bool ownedHere;  // built by the market or info part of the scene, so it must exist
};

// The position of a row must equal the number of its Panel value, because the first test compares
// the two and also reads PanelRows() by the same index. A new panel therefore needs its row at the
// matching place, not at the end by habit.
const PanelCase kPanels[] = {
    {"ProcessingCanvas", Panel::ProcessingCanvas, Kind::CanvasPanel, false, false},
    {"BonusScrapCanvas", Panel::BonusScrapCanvas, Kind::CanvasPanel, false, true},
    {"SecretUpgradeCanvas", Panel::SecretUpgradeCanvas, Kind::CanvasPanel, false, true},
    {"OfflineEarningsCanvas", Panel::OfflineEarningsCanvas, Kind::CanvasPanel, false, false},
    {"OfflineEarningsLoginCanvas", Panel::OfflineEarningsLoginCanvas, Kind::CanvasPanel, false,
     false},
    {"SellWiresCanvas", SalePanelOf(ItemKind::ElectricalWires), Kind::CanvasPanel, true, true},
    {"SellSwitchesCanvas", SalePanelOf(ItemKind::Switches), Kind::CanvasPanel, true, true},
    {"SellChipsCanvas", SalePanelOf(ItemKind::ComputerChips), Kind::CanvasPanel, true, true},
    {"SellMillberryCanvas", SalePanelOf(ItemKind::MillberryCopper), Kind::CanvasPanel, true, true},
    {"SellNuggetsCanvas", SalePanelOf(ItemKind::SilverNuggets), Kind::CanvasPanel, true, true},
    {"SellPowderCanvas", SalePanelOf(ItemKind::GoldPowder), Kind::CanvasPanel, true, true},
    {"SmeltingCoinsCanvas", Panel::SmeltingCoinsCanvas, Kind::CanvasPanel, true, false},
    {"SmeltingBarsCanvas", Panel::SmeltingBarsCanvas, Kind::CanvasPanel, true, false},
    {"SellCopperCoinsCanvas", SalePanelOf(ItemKind::CopperCoins), Kind::CanvasPanel, true, true},
    {"SellSilverCoinsCanvas", SalePanelOf(ItemKind::SilverCoins), Kind::CanvasPanel, true, true},
    {"SellGoldCoinsCanvas", SalePanelOf(ItemKind::GoldCoins), Kind::CanvasPanel, true, true},
    {"SellCopperBarsCanvas", SalePanelOf(ItemKind::CopperBars), Kind::CanvasPanel, true, true},
    {"SellSilverBarsCanvas", SalePanelOf(ItemKind::SilverBars), Kind::CanvasPanel, true, true},
    {"SellGoldBarsCanvas", SalePanelOf(ItemKind::GoldBars), Kind::CanvasPanel, true, true},
    {"UpgradesCanvas", Panel::UpgradesCanvas, Kind::CanvasPanel, false, false},
    {"PrestigeCanvas", Panel::PrestigeCanvas, Kind::CanvasPanel, false, true},
    {"ExitCanvas", Panel::ExitCanvas, Kind::CanvasPanel, false, true},
    {"HelpCanvas", Panel::HelpCanvas, Kind::CanvasPanel, false, true},
    {"TutorialCanvas", Panel::TutorialCanvas, Kind::ElementPanel, false, true},
    {"NoSoulCoinsWarningPanel", Panel::NoSoulCoinsWarningPanel, Kind::ElementPanel, false, true},
    {"ActivatePrestigeWarningPanel", Panel::ActivatePrestigeWarningPanel, Kind::ElementPanel, false,
     true},
};

// Reads the one flag that counts for the kind. A hidden canvas panel still reports ActiveSelf() as
// true, so asking for the active state alone would take it for open.
bool Showing(const Element& panel, Kind kind) {
  return kind == Kind::CanvasPanel ? panel.Drawing() : panel.ActiveSelf();
}

// A scene that has run its first frame, with the command table built from it. The frame comes
// first so that the start-up hiding is over before a test opens a panel. The table is declared
// after the scene and so is destroyed before it.
struct Panels {
  Panels() {
    t.RunFrames(1);
    commands = BuildCommandTable(t.scene());
  }
  // Runs a command by its full name. The assertion keeps a missing name from being dereferenced,
  // but it returns from this helper only: the calling test goes on with its next line, having been
  // marked as failed.
  void Run(const std::string& name) {
    auto it = commands.find(name);
    ASSERT_NE(it, commands.end()) << "no command " << name;
    it->second(nullptr);
  }
  TestScene t;
  CommandTable commands;
};

// The rows keep the order the start-up hides them in (and docs/controls.md lists them in), with
// each sale panel's element and commands taken from its item row.
TEST(Panels, RowsFollowThePanelOrderWithTheSalePanelsFromTheItemRows) {
  // This has to stop the test on a mismatch, since the loop below indexes kPanels up to
  // kPanelCount and a shorter table would be read past its end.
  ASSERT_EQ(std::size(kPanels), kPanelCount);
  for (std::size_t i = 0; i < kPanelCount; ++i) {
    SCOPED_TRACE(kPanels[i].stem);
    EXPECT_EQ(static_cast<std::size_t>(kPanels[i].panel), i);
    const PanelRow& row = PanelRows()[i];
    EXPECT_EQ(std::string(row.show), std::string("Inventory.") + kPanels[i].stem + "Show");
    EXPECT_EQ(std::string(row.hide), std::string("Inventory.") + kPanels[i].stem + "Hide");
  }
  // Ties the two tables together: the panel row reached through SalePanelOf must name the same
  // element as the item row, compared by text and not by pointer.
  for (const ItemRow& item : kItemRows) {
    SCOPED_TRACE(item.name);
    EXPECT_STREQ(RowOf(SalePanelOf(item.kind)).element, item.panel);
  }
}

TEST(Panels, EveryShowAndHideCommandSwitchesItsPanel) {
  Panels p;
  for (const PanelCase& c : kPanels) {
    SCOPED_TRACE(c.stem);
    Element* panel = p.t.scene().panels.Find(c.panel);
    // Some panels may be absent from this scene, and those rows are passed over. A row marked
    // ownedHere still fails here, so a sale panel that is no longer built cannot drop out of the
    // test unnoticed.
    if (panel == nullptr) {
      EXPECT_FALSE(c.ownedHere) << "the panel was not built";
      continue;
    }
    p.Run(std::string("Inventory.") + c.stem + "Show");
    EXPECT_TRUE(Showing(*panel, c.kind));
    p.Run(std::string("Inventory.") + c.stem + "Hide");
    EXPECT_FALSE(Showing(*panel, c.kind));
    // A canvas panel keeps its element active while hidden; only its drawing goes off.
    if (c.kind == Kind::CanvasPanel) {
      EXPECT_TRUE(panel->ActiveSelf());
    }
  }
}

TEST(Panels, StartUpHidesEveryPanelButTheOfflineLogin) {
  // Uses a bare TestScene because the Panels helper would already have run the first frame, and
  // the panels have to be opened before that frame to show that start-up closes them.
  TestScene t;
  for (const PanelCase& c : kPanels) {
    if (Element* panel = t.scene().panels.Find(c.panel)) {
      // Both flags are switched on, so each panel counts as open whichever of the two its kind is
      // judged by.
      panel->SetDrawing(true);
      panel->SetActive(true);
    }
  }
  // Set to true beforehand so that the last check proves the first frame resets the flag as well
  // as hiding the prompt.
  t.scene().panels.exitCanvasBool = true;
  t.RunFrames(1);
  for (const PanelCase& c : kPanels) {
    SCOPED_TRACE(c.stem);
    const Element* panel = t.scene().panels.Find(c.panel);
    if (panel == nullptr) {
      continue;
    }
    // The load decides about the login panel; the tutorial panel is hidden too, and the tutorial
    // shows it again at once for this new player.
    const bool shown = std::string(c.stem) == "OfflineEarningsLoginCanvas" ||
                       std::string(c.stem) == "TutorialCanvas";
    EXPECT_EQ(Showing(*panel, c.kind), shown);
  }
  EXPECT_FALSE(t.scene().panels.exitCanvasBool);
}

TEST(Panels, ShowingASalePanelRefreshesTheStockTextsShowingProcessingDoesNot) {
  for (const PanelCase& c : kPanels) {
    // rfind with position 0 can match only at the start of the text, so it works as a prefix test.
    // Rows that are neither sale, smelting nor processing panels are left out.
    if (std::string(c.stem).rfind("Sell", 0) != 0 && std::string(c.stem) != "ProcessingCanvas" &&
        std::string(c.stem).rfind("Smelting", 0) != 0) {
      continue;
    }
    SCOPED_TRACE(c.stem);
    // A new scene for each row, so that a panel opened for an earlier row cannot be the reason the
    // labels change.
    Panels p;
    // Nothing changed since the last refresh, but the labels carry stale texts.
    p.t.inventory().stock[ItemKind::ElectricalWires] = 42;
    p.t.element("electricalWiresText").SetText("stale");
    p.Run(std::string("Inventory.") + c.stem + "Show");
    // The wires label is the probe for every row, including panels that sell something else:
    // opening the switches panel must turn "stale" into "42" too, while opening the processing
    // panel must leave it alone.
    EXPECT_EQ(p.t.element("electricalWiresText").Text(), c.refreshesStock ? "42" : "stale");
  }
}

TEST(Panels, ASalePanelShowsItsOwnStockWhenItOpens) {
  for (const ItemRow& f : kItemRows) {
    SCOPED_TRACE(std::string(DisplayName(f.kind)));
    Panels p;
    p.t.inventory().stock[f.kind] = 1234567;
    Canvas* panel = p.t.money().salePanels[f.kind].canvas;
    ASSERT_NE(panel, nullptr);
    // Closed panels are skipped by the refresh; opening one fills its stock label.
    p.t.money().salePanels[f.kind].stockText->SetText("stale");
    p.t.inventory().UpdateInventoryText();
    EXPECT_EQ(p.t.money().salePanels[f.kind].stockText->Text(), "stale");
    // The canvas name differs from the command's stem only in its first letter, so
    // "sellWiresCanvas" becomes "SellWiresCanvas" and the command "Inventory.SellWiresCanvasShow".
    p.Run("Inventory." + std::string(panel->Name()).replace(0, 1, "S") + "Show");
    // 1,234,567 is 1.234567 million, shown with one decimal as 1.2 and the unit in smaller type.
    EXPECT_EQ(p.t.money().salePanels[f.kind].stockText->Text(), "x  1.2 <size=15>Million</size>");
  }
}

TEST(ExitPrompt, BackKeyThreeTimesShowsHidesShows) {
  TestScene t;
  t.RunFrames(1);
  const Canvas& prompt = t.element("exitCanvas");
  // Each press is followed by a frame before anything is checked. The drawing and exitCanvasBool
  // must change together, from the hidden state after start-up to shown, hidden and shown again.
  for (const bool expected : {true, false, true}) {
    t.game().BackKey();
    t.RunFrames(1);
    EXPECT_EQ(prompt.Drawing(), expected);
    EXPECT_EQ(t.scene().panels.exitCanvasBool, expected);
  }
}

TEST(ExitPrompt, StayClosesItAndTheNextBackKeyShowsItAgain) {
  TestScene t;
  t.RunFrames(1);
  t.game().BackKey();
  t.RunFrames(1);
  ASSERT_TRUE(t.element("exitCanvas").Drawing());
  t.Tap("exitStayButton");
  EXPECT_FALSE(t.element("exitCanvas").Drawing());
  // The stay button has to clear the flag along with the drawing. The back key pressed next is
  // expected to open the prompt, not to close one that is already gone.
  EXPECT_FALSE(t.scene().panels.exitCanvasBool);
  t.game().BackKey();
  t.RunFrames(1);
  EXPECT_TRUE(t.element("exitCanvas").Drawing());
}

TEST(ExitPrompt, QuitQuitsOnlyFromThePrompt) {
  TestScene t;
  t.RunFrames(1);
  // Press reports whether the button took the press, so it serves here where a refusal is the
  // expected result.
  EXPECT_FALSE(t.game().Press("exitQuitButton"));  // the prompt is closed
  t.game().BackKey();
  t.RunFrames(1);
  EXPECT_FALSE(t.app.quitRequested);
  t.Tap("exitQuitButton");
  EXPECT_TRUE(t.app.quitRequested);
}

TEST(HelpPanel, TheHelpButtonHidesWhileHelpShows) {
  TestScene t;
  t.RunFrames(1);
  ASSERT_TRUE(t.element("helpButton").ActiveSelf());
  t.Tap("helpButton");
  EXPECT_TRUE(t.element("helpCanvas").Drawing());
  EXPECT_FALSE(t.element("helpButton").ActiveSelf());
  // An inactive button must also refuse the press, not merely be out of sight.
  EXPECT_FALSE(t.game().Press("helpButton"));
  t.Tap("helpCanvasCloseButton");
  EXPECT_FALSE(t.element("helpCanvas").Drawing());
  EXPECT_TRUE(t.element("helpButton").ActiveSelf());
}

// The scrap icons of the main screen open their sale panel with the sell-many set up; every sale
// panel's buttons sell and close.
TEST(SalePanels, IconsOpenThePanelWithTheSellManySetUp) {
  struct Case {
    const char* icon;
    const char* canvas;
    ItemKind stock;
    const char* manyButton;
    const char* manyValue;
  };
  for (const Case c : {
           Case{"electricalWiresIconButton", "sellWiresCanvas", ItemKind::ElectricalWires,
                "sellMultipleWiresButton", "multiWiresValueText"},
           Case{"switchesIconButton", "sellSwitchesCanvas", ItemKind::Switches,
                "sellMultipleSwitchesButton", "multiSwitchesValueText"},
           Case{"computerChipsIconButton", "sellChipsCanvas", ItemKind::ComputerChips,
                "sellMultipleChipsButton", "multiChipsValueText"},
       }) {
    SCOPED_TRACE(c.icon);
    TestScene t;
    t.RunFrames(1);
    // One more than 10,000, the smallest whole stock for which the sell-many button is offered;
    // the switches test below checks both sides of that limit.
    t.inventory().stock[c.stock] = 10001;
    t.Tap(c.icon);
    EXPECT_TRUE(t.element(c.canvas).Drawing());
    ASSERT_TRUE(t.element(c.manyButton).ActiveSelf());
    EXPECT_EQ(t.element(c.manyButton).FirstLabelInChildren()->Text(), "Sell 10 K");
    t.Tap(c.manyButton);
    // The label is rounded but the sale takes the whole stock: 10,001 units leave 0, not the 1
    // that selling exactly "10 K" would leave.
    EXPECT_EQ(t.inventory().stock[c.stock], 0);
    EXPECT_FALSE(t.element(c.manyButton).ActiveSelf());
  }
}

// What the production panels' openers get: the sale panel opens with its sell-many set up.
TEST(SalePanels, ABoundOpenerShowsThePanelAndSetsUpItsSellMany) {
  for (const ItemRow& f : kItemRows) {
    SCOPED_TRACE(std::string(DisplayName(f.kind)));
    TestScene t;
    t.RunFrames(1);
    Button& opener = t.scene().view.Create("testOpener", ElementKind::Button, nullptr);
    BindSellPanelOpener(t.scene(), opener, f.kind);
    // The stock is set after the opener was bound, so the expected texts appear only if the
    // amounts are read at the tap and not at the binding.
    t.inventory().stock[f.kind] = 12000;
    t.Tap("testOpener");
    EXPECT_TRUE(t.money().salePanels[f.kind].canvas->Drawing());
    // The stock label still writes 12,000 in full with an empty unit, while the button shortens
    // the same amount to "12 K".
    EXPECT_EQ(t.money().salePanels[f.kind].stockText->Text(), "x  12,000 <size=15></size>");
    EXPECT_TRUE(t.money().salePanels[f.kind].sellManyButton->ActiveSelf());
    EXPECT_EQ(t.money().salePanels[f.kind].sellManyButton->FirstLabelInChildren()->Text(),
              "Sell 12 K");
  }
}

TEST(SalePanels, TheSwitchesPanelOffersTenThousandAndOneAtBaseValue) {
  TestScene t;
  t.RunFrames(1);
  t.inventory().Switches(10001);
  t.Tap("switchesIconButton");
  EXPECT_EQ(t.element("sellMultipleSwitchesButton").FirstLabelInChildren()->Text(), "Sell 10 K");
  EXPECT_EQ(t.element("multiSwitchesValueText").Text(), "Value: $20 K");
  EXPECT_EQ(t.element("switchesSellText").Text(), "x  10,001 <size=15></size>");
  // Exactly 10,000 is not enough for the sell-many button, where 10,001 was. The panel is closed
  // and opened again because opening it is what sets the button up.
  t.inventory().Switches(10000);
  t.Tap("sellSwitchesCanvasCloseButton");
  t.Tap("switchesIconButton");
  EXPECT_FALSE(t.element("sellMultipleSwitchesButton").ActiveSelf());
}

TEST(SalePanels, EverySellButtonSellsOneAndEveryCloseButtonCloses) {
  struct Case {
    ItemKind kind;
    const char* sellButton;
  };
  for (const Case c : {
           Case{ItemKind::ElectricalWires, "sellWiresButton"},
           Case{ItemKind::Switches, "sellSwitchesButton"},
           Case{ItemKind::ComputerChips, "sellChipsButton"},
           Case{ItemKind::MillberryCopper, "sellMillberryCopperButton"},
           Case{ItemKind::SilverNuggets, "sellSilverNuggetsButton"},
           Case{ItemKind::GoldPowder, "sellGoldPowderButton"},
           Case{ItemKind::CopperCoins, "sellCopperCoinsButton"},
           Case{ItemKind::SilverCoins, "sellSilverCoinsButton"},
           Case{ItemKind::GoldCoins, "sellGoldCoinsButton"},
           Case{ItemKind::CopperBars, "sellCopperBarsButton"},
           Case{ItemKind::SilverBars, "sellSilverBarsButton"},
           Case{ItemKind::GoldBars, "sellGoldBarsButton"},
       }) {
    SCOPED_TRACE(c.sellButton);
    TestScene t;
    t.RunSeconds(0.5);
    const ItemRow& f = RowOf(c.kind);
    Canvas& panel = *t.money().salePanels[f.kind].canvas;
    t.inventory().Stock(c.kind) = 2;
    EXPECT_FALSE(t.game().Press(c.sellButton));  // closed panels cannot be reached
    // Opens the panel directly, without its command or an icon, so the same steps serve all twelve
    // items, including those with no icon on the main screen.
    panel.SetDrawing(true);
    t.Tap(c.sellButton);
    EXPECT_EQ(t.inventory().Stock(c.kind), 1);
    // The new game starts with no money, so after one sale the balance is exactly the base value
    // of one unit.
    EXPECT_DOUBLE_EQ(t.money().Balance(), f.baseValue);
    EXPECT_EQ(t.money().salePanels[f.kind].stockText->Text(), "x  1 <size=15></size>");
    // The close button's name is built from the canvas name: "sellSwitchesCanvas" gives
    // "sellSwitchesCanvasCloseButton". Renaming a canvas therefore means renaming its close
    // button.
    t.Tap(panel.Name() + "CloseButton");
    EXPECT_FALSE(panel.Drawing());
  }
}

}  // namespace
}  // namespace ss
