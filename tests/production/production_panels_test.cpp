// The production panels as a player reaches them: the navigation button, the tabs, the cards'
// controls, the sell-panel openers, and the automatic-selling toggles placed in the sell panels.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "market/money.h"
#include "production_fixture.h"

namespace ss {
namespace {

using testing::IsActiveColor;
using testing::Production;

// Walks from panel to panel by taps alone. Each tab's name begins with the panel it sits on, so
// the next tap has to use a tab of the panel that is open at that moment.
TEST(ProductionPanels, TheNavigationButtonAndTheTabsSwitchBetweenThePanels) {
  Production p;
  const ProductionCards& cards = p.t.scene().workarea.cards;
  EXPECT_FALSE(cards.processingCanvas->Drawing());
  // The button has to hang directly under the navigation bar; a wrapper element between the two
  // would fail this check.
  EXPECT_EQ(p.t.element("processingButton").Parent()->Name(), "navBar");
  p.t.Tap("processingButton");
  EXPECT_TRUE(cards.processingCanvas->Drawing());
  p.t.Tap("processingCanvasCoinsTab");
  EXPECT_FALSE(cards.processingCanvas->Drawing());
  EXPECT_TRUE(cards.smeltingCoinsCanvas->Drawing());
  p.t.Tap("smeltingCoinsCanvasBarsTab");
  EXPECT_TRUE(cards.smeltingBarsCanvas->Drawing());
  p.t.Tap("smeltingBarsCanvasProcessTab");
  EXPECT_TRUE(cards.processingCanvas->Drawing());
  EXPECT_FALSE(cards.smeltingBarsCanvas->Drawing());
  p.t.Tap("processingCanvasCloseButton");
  EXPECT_FALSE(cards.processingCanvas->Drawing());
}

// Follows three wires through both ways of producing: the manual tap uses one, the switch-on uses
// another at once, and one is left. The panel is opened first because the controls are reached by
// tapping.
TEST(ProductionPanels, ProcessingAWireAndSwitchingAutomaticProductionOnByTaps) {
  Production p;
  p.inv().ElectricalWires(3);
  p.money().Balance(10);
  p.t.Tap("processingButton");
  p.t.Tap("processWiresButton");
  // One wire yields 8 copper. The next two lines check that the inventory label and the card's
  // need text followed without any frame being run.
  EXPECT_EQ(p.inv().MillberryCopper(), 8);
  EXPECT_EQ(p.inv().stock.amountTexts[Index(ItemKind::MillberryCopper)]->Text(), "8");
  // The text reads stock, then need: two wires left, one required per run.
  EXPECT_EQ(p.t.scene().workarea.cards.processWiresText->Text(), "2 / 1");

  p.t.Tap("autoProcessWiresButton");
  Button& toggle = p.t.element("autoProcessWiresButton");
  EXPECT_TRUE(p.work().AutoProcessWiresBool());
  EXPECT_TRUE(IsActiveColor(toggle));
  EXPECT_EQ(p.inv().ElectricalWires(), 1);
  // Half of the 3.5 s interval, hence a bar that is half full.
  p.t.RunSeconds(1.75);
  EXPECT_NEAR(p.bars().Row(BarRow::Millberry).inside->Fill(), 0.5f, 0.03f);
  p.t.Tap("autoProcessWiresButton");
  // The colour changes at the bar's next refresh, not with the tap.
  p.t.RunSeconds(0.1);
  EXPECT_EQ(toggle.GetColor(), kWhite);
}

// Every card is checked in a game of its own, so a sell panel opened for an earlier card cannot
// satisfy the check for a later one.
TEST(ProductionPanels, EveryCardHasItsControlsAndItsOutputsSellPanelOpens) {
  struct Card {
    // The element tapped to reach the card's panel: the navigation button for the processing
    // cards, otherwise the tab tapped after it.
    const char* panel;
    const char* need;
    const char* button;
    const char* toggle;
    const char* opener;
    // Selects the sale panel the opener must show. It is what the recipe makes, not what it takes.
    ItemKind output;
  };
  const Card cards[] = {
      {"processingButton", "processWiresText", "processWiresButton", "autoProcessWiresButton",
       "sellMillberryButton", ItemKind::MillberryCopper},
      {"processingButton", "processSwitchesText", "processSwitchesButton",
       "autoProcessSwitchesButton", "sellNuggetsButton", ItemKind::SilverNuggets},
      {"processingButton", "processChipsText", "processChipsButton", "autoProcessChipsButton",
       "sellPowderButton", ItemKind::GoldPowder},
      {"processingCanvasCoinsTab", "smeltMillberryCoinText", "smeltCopperCoinButton",
       "autoSmeltMillberryCoinButton", "sellCopperCoinsPanelButton", ItemKind::CopperCoins},
      {"processingCanvasCoinsTab", "smeltNuggetsCoinText", "smeltSilverCoinButton",
       "autoSmeltNuggetsCoinButton", "sellSilverCoinsPanelButton", ItemKind::SilverCoins},
      {"processingCanvasCoinsTab", "smeltPowderCoinText", "smeltGoldCoinButton",
       "autoSmeltPowderCoinButton", "sellGoldCoinsPanelButton", ItemKind::GoldCoins},
      {"processingCanvasBarsTab", "smeltMillberryBarText", "smeltCopperBarButton",
       "autoSmeltMillberryBarButton", "sellCopperBarsPanelButton", ItemKind::CopperBars},
      {"processingCanvasBarsTab", "smeltNuggetsBarText", "smeltSilverBarButton",
       "autoSmeltNuggetsBarButton", "sellSilverBarsPanelButton", ItemKind::SilverBars},
      {"processingCanvasBarsTab", "smeltPowderBarText", "smeltGoldBarButton",
       "autoSmeltPowderBarButton", "sellGoldBarsPanelButton", ItemKind::GoldBars},
  };
  for (const Card& c : cards) {
    SCOPED_TRACE(c.button);
    Production p;
    p.t.Tap("processingButton");
    // The conversion to std::string compares the characters; two const char pointers would be
    // compared by address. The navigation button has been tapped already, so it must not be tapped
    // a second time.
    if (std::string(c.panel) != "processingButton") {
      p.t.Tap(c.panel);
    }
    // The result is a reason as text, and an empty one means that the control can be tapped.
    EXPECT_TRUE(p.t.game().WhyUnreachable(c.button).empty());
    EXPECT_TRUE(p.t.game().WhyUnreachable(c.toggle).empty());
    EXPECT_EQ(p.t.element(c.need).Kind(), ElementKind::Label);
    // Refused with nothing in stock; the toggle passes itself and its flag goes straight back.
    p.t.Tap(c.toggle);
    // Exactly one message: the refusal comes from the attempt made at switch-on, and nothing else
    // has floated since the game was set up.
    EXPECT_EQ(p.t.FloatingTexts().size(), 1u);
    EXPECT_EQ(p.t.element(c.toggle).GetColor(), kWhite);

    // The opener sits on the card, so this tap is made while the production panel is still open.
    p.t.Tap(c.opener);
    EXPECT_TRUE((p.money().salePanels[c.output].canvas)->Drawing());
  }
}

// Checks where the elements hang in the tree: each toggle must sit inside the panel of its own
// kind, and so must the sell bar where the kind has one.
TEST(ProductionPanels, EverySellPanelHoldsItsAutomaticToggleAndSellBar) {
  Production p;
  // Indexed by Index(kind), so the order must be that of ItemKind. A new kind needs its name at
  // the matching position, or the lookup below picks the wrong toggle or reads past the end.
  const char* toggles[] = {"wiresAutoButton",       "switchesAutoButton",    "chipsAutoButton",
                           "millberryAutoButton",   "nuggetsAutoButton",     "powderAutoButton",
                           "copperCoinsAutoButton", "silverCoinsAutoButton", "goldCoinsAutoButton",
                           "copperBarsAutoButton",  "silverBarsAutoButton",  "goldBarsAutoButton"};
  for (ItemKind kind : kAllItemKinds) {
    const char* name = toggles[Index(kind)];
    SCOPED_TRACE(name);
    Canvas* panel = p.money().salePanels[kind].canvas;
    bool inside = false;
    // Climbs from the toggle to the root, so the panel may be any ancestor and extra containers in
    // between do no harm.
    for (const Element* e = &p.t.element(name); e != nullptr; e = e->Parent()) {
      inside = inside || e == panel;
    }
    EXPECT_TRUE(inside);
    // Kinds without a sell bar yield no row and skip this check.
    if (auto row = SellBarRowOf(kind)) {
      Image* image = p.bars().Row(*row).sellInside;
      bool samePanel = false;
      for (const Element* e = image; e != nullptr; e = e->Parent()) {
        // The same climb as for the toggle, this time from the bar's image.
        samePanel = samePanel || e == panel;
      }
      EXPECT_TRUE(samePanel);
    }
  }

  // A tap on the toggle of an open panel switches selling on with the toggle itself as button.
  p.inv().SilverBars(5);
  // Opens the panel directly, without going through a card's opener, so the tap below depends on
  // the toggle alone.
  p.t.scene().panels.Show(SalePanelOf(ItemKind::SilverBars));
  p.t.Tap("silverBarsAutoButton");
  EXPECT_TRUE(p.money().AutoSelling(ItemKind::SilverBars));
  EXPECT_TRUE(IsActiveColor(p.t.element("silverBarsAutoButton")));
}

}  // namespace
}  // namespace ss
