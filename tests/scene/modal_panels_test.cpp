/*
 * Plays a test scene through taps, back key presses and frames, and checks which panels show,
 * which controls can be reached and what attributes the elements carry. Each scene runs one frame
 * first, so that the start-up state is settled before anything is read. Press reports whether a
 * control could be pressed, while calls on the panels, the money or the inventory set a state
 * directly, without a control. The panel tests follow the layers from the backdrop through an
 * ordinary panel to the exit prompt or a warning. The control tests check that toggles and buy
 * buttons keep up with the game's flags and cash.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/test_scene.h"
#include "upgrades/upgrades.h"

namespace ss {
namespace {

using testing::TestScene;

// Both conditions are needed: the panel must draw itself, and it and its parents must be active.
bool Showing(TestScene& t, const char* panel) {
  return t.element(panel).Drawing() && t.element(panel).ActiveInHierarchy();
}

TEST(ModalPanels, TheBackdropTakesEveryTapBehindAPanelAndClosesIt) {
  TestScene t;
  t.RunFrames(1);
  EXPECT_FALSE(t.element("panelBackdrop").ActiveSelf());
  t.Tap("electricalWiresIconButton");
  ASSERT_TRUE(Showing(t, "sellWiresCanvas"));
  EXPECT_TRUE(t.element("panelBackdrop").ActiveSelf());
  EXPECT_EQ(t.element("sellWiresCanvas").Attribute("layer"), "top");

  // Nothing behind the panel can be pressed: not the Scrap Run, not another stock row.
  for (const char* behind : {"scrapRunButton", "switchesIconButton"}) {
    EXPECT_FALSE(t.game().Press(behind)) << behind;
    // The reason is checked as well as the refusal, so a button that is unreachable for some other
    // cause doesn't pass.
    EXPECT_NE(t.game().WhyUnreachable(behind).find("behind panel 'sellWiresCanvas'"),
              std::string::npos);
  }
  // The panel's own button still works, so the backdrop lies between the panel and the main screen
  // and not above both.
  EXPECT_TRUE(t.game().Press("sellWiresButton"));

  t.Tap("panelBackdrop");
  EXPECT_FALSE(Showing(t, "sellWiresCanvas"));
  EXPECT_FALSE(t.element("panelBackdrop").ActiveSelf());
  EXPECT_EQ(t.element("sellWiresCanvas").Attribute("layer"), "");
  EXPECT_TRUE(t.game().Press("scrapRunButton"));
}

TEST(ModalPanels, TheNavigationBarReplacesTheShowingPanel) {
  TestScene t;
  t.RunFrames(1);
  t.Tap("processingButton");
  ASSERT_TRUE(Showing(t, "processingCanvas"));
  t.Tap("upgradesButton");
  EXPECT_TRUE(Showing(t, "upgradesCanvas"));
  EXPECT_FALSE(Showing(t, "processingCanvas"));
  // The help panel's own hide command runs, so its button comes back.
  t.Tap("helpButton");
  // Showing the help hides the button that opened it. If the bar merely hid the panel, the button
  // would stay away and the help couldn't be opened again from there.
  EXPECT_FALSE(t.element("helpButton").ActiveSelf());
  t.Tap("processingButton");
  EXPECT_FALSE(Showing(t, "helpCanvas"));
  EXPECT_TRUE(t.element("helpButton").ActiveSelf());
}

TEST(ModalPanels, TheExitPromptStacksAboveAndOnlyItsOwnControlsOrTheBackKeyCloseIt) {
  TestScene t;
  t.RunFrames(1);
  t.Tap("upgradesButton");
  // The prompt is opened directly, with the upgrades panel left showing, to get two panels on the
  // screen at once.
  t.scene().panels.ExitCanvasShow();
  t.RunFrames(1);
  ASSERT_TRUE(Showing(t, "exitCanvas"));
  EXPECT_TRUE(Showing(t, "upgradesCanvas"));
  EXPECT_EQ(t.element("exitCanvas").Attribute("layer"), "top");
  // The lower panel stays visible but gives up the top layer, so its close button is refused
  // further down.
  EXPECT_EQ(t.element("upgradesCanvas").Attribute("layer"), "under");
  EXPECT_EQ(t.element("panelBackdrop").Attribute("closes"), "false");

  // Neither the backdrop, the navigation bar nor the panel under it takes it away.
  t.Tap("panelBackdrop");
  EXPECT_TRUE(Showing(t, "exitCanvas"));
  EXPECT_FALSE(t.game().Press("processingButton"));
  EXPECT_FALSE(t.game().Press("upgradesCanvasCloseButton"));

  t.game().BackKey();
  t.RunFrames(1);
  EXPECT_FALSE(Showing(t, "exitCanvas"));
  // One back key press takes away one layer: the prompt goes, the upgrades panel stays, and the
  // backdrop closes panels again.
  EXPECT_TRUE(Showing(t, "upgradesCanvas"));
  EXPECT_EQ(t.element("panelBackdrop").Attribute("closes"), "true");
}

// Back closes the topmost panel, an ordinary one or a warning, and never opens the exit prompt over
// it; the prompt comes from the main screen only.
TEST(ModalPanels, TheBackKeyClosesTheTopPanelAndPromptsOnlyFromTheMainScreen) {
  struct Case {
    const char* opener;  // a control, or nullptr for a warning shown by the game
    const char* panel;
  };
  for (const Case& c :
       {Case{"upgradesButton", "upgradesCanvas"},
        Case{"electricalWiresIconButton", "sellWiresCanvas"}, Case{"helpButton", "helpCanvas"},
        Case{nullptr, "noSoulCoinsWarningPanel"}}) {
    SCOPED_TRACE(c.panel);
    // A new scene for each case, because the exit prompt is left open at the end of the previous
    // one.
    TestScene t;
    t.RunFrames(1);
    if (c.opener != nullptr) {
      t.Tap(c.opener);
    } else {
      t.scene().panels.Show(Panel::NoSoulCoinsWarningPanel);
    }
    t.RunFrames(1);
    ASSERT_TRUE(Showing(t, c.panel));
    t.game().BackKey();
    t.RunFrames(1);
    EXPECT_FALSE(Showing(t, c.panel));
    EXPECT_FALSE(Showing(t, "exitCanvas"));
    EXPECT_FALSE(t.element("panelBackdrop").ActiveSelf());
    // With no panel left, the second press opens the prompt. This shows that the first one was
    // used up by closing the panel.
    t.game().BackKey();
    t.RunFrames(1);
    EXPECT_TRUE(Showing(t, "exitCanvas"));
  }
}

TEST(ModalPanels, WarningsStayUntilTheirOwnControlClosesThem) {
  TestScene t;
  t.RunFrames(1);
  t.scene().panels.Show(Panel::NoSoulCoinsWarningPanel);
  t.RunFrames(1);
  t.Tap("panelBackdrop");
  // The backdrop still blocks the main screen under a warning but doesn't close it, unlike under
  // an ordinary panel.
  EXPECT_TRUE(t.element("noSoulCoinsWarningPanel").ActiveSelf());
  EXPECT_FALSE(t.game().Press("scrapRunButton"));
}

TEST(ModalPanels, PanelsAreNamedDialogsWithAHeading) {
  TestScene t;
  t.RunFrames(1);
  EXPECT_EQ(t.element("processingCanvas").Attribute("role"), "dialog");
  EXPECT_EQ(t.element("processingCanvas").Attribute("aria-label"), "Processing");
  EXPECT_EQ(t.element("processingCanvasTitle").Attribute("role"), "heading");
  EXPECT_EQ(t.element("exitCanvas").Attribute("role"), "alertdialog");
}

TEST(ControlStates, TogglesShowTheirFlagAlsoWhenTheGameSwitchesThemOff) {
  TestScene t;
  t.RunFrames(1);
  EXPECT_EQ(t.element("wiresAutoButton").Attribute("aria-pressed"), "false");
  // A stock of two is small enough to be sold out within the three seconds the test waits.
  t.inventory().ElectricalWires(2);
  t.Tap("electricalWiresIconButton");
  t.Tap("wiresAutoButton");
  EXPECT_EQ(t.element("wiresAutoButton").Attribute("aria-pressed"), "true");
  // Selling runs the stock out, which switches automatic selling off.
  t.RunSeconds(3.0);
  EXPECT_FALSE(t.money().AutoSelling(ItemKind::ElectricalWires));
  // The toggle is not tapped a second time, so the attribute has to follow the flag itself and not
  // the taps.
  EXPECT_EQ(t.element("wiresAutoButton").Attribute("aria-pressed"), "false");

  // Stock and cash are put in first so that automatic processing has something to work with when
  // it is switched on.
  t.inventory().ElectricalWires(100);
  t.money().Balance(100);
  t.Tap("processingButton");
  t.Tap("autoProcessWiresButton");
  EXPECT_EQ(t.element("autoProcessWiresButton").Attribute("aria-pressed"), "true");
}

TEST(ControlStates, BuyButtonsShowWhetherThePriceCanBePaidAfterEachChange) {
  TestScene t;
  t.RunFrames(1);
  Element& buy = t.element("wireUpgradeBuyButton");
  EXPECT_EQ(buy.Attribute("price"), "unaffordable");
  EXPECT_EQ(buy.Attribute("aria-label"), "Buy " + t.element("wireUpgradeNameText").Text());
  t.money().Balance(100);
  t.RunFrames(1);
  EXPECT_EQ(buy.Attribute("price"), "affordable");
  t.Tap("upgradesButton");
  t.Tap("wireUpgradeBuyButton");
  // The purchase changes both sides of the comparison: cash is spent and the next level has its
  // own price. The button must turn back without a further frame being asked for.
  EXPECT_EQ(buy.Attribute("price"), "unaffordable");

  // The level is set directly, without buying the ones before it. At the last level the state is
  // "max", whatever the cash.
  t.scene().upgrades.TapUpgradeLevel(4);
  t.RunFrames(1);
  EXPECT_EQ(t.element("tapUpgradeBuyButton").Attribute("price"), "max");
}

}  // namespace
}  // namespace ss
