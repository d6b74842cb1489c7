// Hold-to-repeat: a held button repeats its click after 0.7 s, faster and faster, and the list of
// buttons stops scrolling vertically meanwhile; every way a hold can end stops the repeats.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "market/money.h"
#include "scene/part_helpers.h"
#include "support/test_scene.h"

namespace ss {
namespace {

using testing::TestScene;

// A scene with the wires sale panel open and plenty of wires to sell.
struct WiresPanel {
  TestScene t;
  WiresPanel() {
    t.RunFrames(1);
    t.inventory().stock[ItemKind::ElectricalWires] = 100000;
    t.Tap("electricalWiresIconButton");
  }
  double Wires() { return t.inventory().stock[ItemKind::ElectricalWires]; }
  // Sends a pointer event and runs the frame that delivers it.
  void Pointer(std::string_view name, PointerEvent event) {
    ASSERT_TRUE(t.game().Pointer(name, event)) << t.game().WhyUnreachable(name);
    t.RunFrames(1);
  }
  // Seconds after the press at which each sale came, for `seconds` of holding.
  std::vector<float> SaleTimes(float pressedAt, double seconds) {
    std::vector<float> times;
    const double end = pressedAt + seconds;
    while (t.Now() + 1e-6 < end) {
      const double before = Wires();
      t.RunFrames(1);
      for (double sold = before - Wires(); sold > 0; --sold) {
        times.push_back(t.Now() - pressedAt);
      }
    }
    return times;
  }
};

TEST(HoldToRepeat, HoldingTwoAndAHalfSecondsRepeatsFasterAndFaster) {
  WiresPanel w;
  w.Pointer("sellWiresButton", PointerEvent::Down);
  const float pressedAt = w.t.Now();
  const std::vector<float> times = w.SaleTimes(pressedAt, 2.5);
  const float nominal[] = {0.7f, 1.2f, 1.65f, 2.05f, 2.4f};
  ASSERT_EQ(times.size(), std::size(nominal));
  for (std::size_t i = 0; i < times.size(); ++i) {
    // Each repeat comes on the first frame that reaches its time, counting from the frame of the
    // repeat before: never early, at most a frame or two late.
    EXPECT_GT(times[i], nominal[i] - 1e-4f) << "repeat " << i;
    EXPECT_LT(times[i], nominal[i] + 2.0f / 60.0f) << "repeat " << i;
  }
}

TEST(HoldToRepeat, WaitsShrinkByFiveHundredthsToJustBelowOneTwentiethThenEveryFrame) {
  TestScene t;
  t.RunFrames(1);
  Button& button = t.scene().view.Create("probeButton", ElementKind::Button, nullptr);
  // The wait after a repeat is the delay in force when it fires.
  std::vector<float> waits;
  button.OnClick([&] { waits.push_back(t.scene().autoTap.updateDelay); });
  HoldToRepeat(t.scene(), button);
  ASSERT_TRUE(t.game().Pointer("probeButton", PointerEvent::Down));
  t.RunSeconds(4.0);

  ASSERT_GE(waits.size(), 13u);
  const float expected[] = {0.5f, 0.45f, 0.4f, 0.35f, 0.3f, 0.25f, 0.2f, 0.15f, 0.1f};
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    EXPECT_NEAR(waits[i], expected[i], 1e-6f) << "wait " << i;
  }
  // The tenth wait is what 32-bit subtraction leaves, just under 0.05; then the floor of 0.
  EXPECT_LT(waits[9], 0.05f);
  EXPECT_NEAR(waits[9], 0.04999996f, 1e-8f);
  EXPECT_EQ(waits[10], 0.0f);
  EXPECT_TRUE(t.scene().autoTap.isUpdateDelayMax);
  // From then on one click per frame.
  const std::size_t before = waits.size();
  t.RunFrames(30);
  EXPECT_EQ(waits.size(), before + 30);
}

TEST(HoldToRepeat, TheListCannotScrollVerticallyWhileAButtonIsHeld) {
  TestScene t;
  t.RunFrames(1);
  t.scene().upgrades.UpgradesCanvasShow();
  const Element& list = t.element("upgradesScrollView");
  ASSERT_EQ(t.scene().autoTap.scroll, &list);
  EXPECT_TRUE(list.VerticalScrolling());
  ASSERT_TRUE(t.game().Pointer("cooldownUpgradeBuyButton", PointerEvent::Down));
  t.RunSeconds(1.0);
  EXPECT_FALSE(list.VerticalScrolling());
  ASSERT_TRUE(t.game().Pointer("cooldownUpgradeBuyButton", PointerEvent::Leave));
  t.RunFrames(1);
  EXPECT_TRUE(list.VerticalScrolling());
}

TEST(HoldToRepeat, ASecondButtonAfterLeavingTheFirstStartsAgainAtHalfSecondWaits) {
  WiresPanel w;
  w.Pointer("sellWiresButton", PointerEvent::Down);
  w.t.RunSeconds(2.0);  // the delay is well below 0.5 by now
  w.Pointer("sellWiresButton", PointerEvent::Leave);
  w.t.scene().panels.Hide(SalePanelOf(ItemKind::ElectricalWires));
  w.t.inventory().stock[ItemKind::Switches] = 1000;
  w.t.Tap("switchesIconButton");

  const double wires = w.Wires();
  w.Pointer("sellSwitchesButton", PointerEvent::Down);
  const float pressedAt = w.t.Now();
  std::vector<float> times;
  while (w.t.Now() < pressedAt + 1.3f) {
    const double before = w.t.inventory().stock[ItemKind::Switches];
    w.t.RunFrames(1);
    if (w.t.inventory().stock[ItemKind::Switches] < before) {
      times.push_back(w.t.Now() - pressedAt);
    }
  }
  EXPECT_EQ(w.Wires(), wires) << "the first button no longer repeats";
  ASSERT_EQ(times.size(), 2u);
  EXPECT_NEAR(times[1] - times[0], 0.5f, 1.5f / 60.0f);
}

// Every way a hold ends: after it, no further repeat comes.
TEST(HoldToRepeat, EveryEndOfAHoldStopsTheRepeats) {
  struct Case {
    const char* name;
    void (*end)(WiresPanel&);
  };
  const Case cases[] = {
      {"pointer leaves", [](WiresPanel& w) { w.Pointer("sellWiresButton", PointerEvent::Leave); }},
      // A touch lifted over the button reports no leave.
      {"finger lifted", [](WiresPanel& w) { w.Pointer("sellWiresButton", PointerEvent::Release); }},
      {"pointer cancelled",
       [](WiresPanel& w) { w.Pointer("sellWiresButton", PointerEvent::Cancel); }},
      {"page hidden",
       [](WiresPanel& w) {
         w.t.game().Focus(false);
         w.t.RunFrames(1);
       }},
      // The button went out of reach under the finger.
      {"panel closed",
       [](WiresPanel& w) { w.t.scene().panels.Hide(SalePanelOf(ItemKind::ElectricalWires)); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WiresPanel w;
    w.Pointer("sellWiresButton", PointerEvent::Down);
    w.t.RunSeconds(1.5);
    ASSERT_GT(100000 - w.Wires(), 0) << "it was repeating";
    c.end(w);
    const double left = w.Wires();
    w.t.RunSeconds(3.0);
    EXPECT_EQ(w.Wires(), left);
    EXPECT_FALSE(w.t.scene().autoTap.isDown);
    EXPECT_EQ(w.t.scene().autoTap.updateDelay, 0.5f);
  }
}

TEST(HoldToRepeat, ATapSellsExactlyOnce) {
  WiresPanel w;
  // Down and up within 0.7 s, then the platform's own click, all in one frame or spread out.
  for (int framesHeld : {0, 1, 41}) {
    SCOPED_TRACE(framesHeld);
    const double before = w.Wires();
    ASSERT_TRUE(w.t.game().Pointer("sellWiresButton", PointerEvent::Down));
    w.t.RunFrames(framesHeld);
    ASSERT_TRUE(w.t.game().Pointer("sellWiresButton", PointerEvent::Release));
    ASSERT_TRUE(w.t.game().Press("sellWiresButton"));
    w.t.RunFrames(1);
    w.t.RunSeconds(2.0);
    EXPECT_EQ(before - w.Wires(), 1);
  }
}

TEST(HoldToRepeat, ASellManyThatHidesItselfIsNotRepeatedUnseen) {
  WiresPanel w;
  w.t.scene().panels.Hide(SalePanelOf(ItemKind::ElectricalWires));
  w.t.Tap("electricalWiresIconButton");  // 100,000 wires: the sell-many is offered
  ASSERT_TRUE(w.t.element("sellMultipleWiresButton").ActiveSelf());
  w.Pointer("sellMultipleWiresButton", PointerEvent::Down);
  w.t.RunSeconds(3.0);
  // The first repeat sold the lot and hid the button; nothing more went.
  EXPECT_FALSE(w.t.element("sellMultipleWiresButton").ActiveSelf());
  EXPECT_FALSE(w.t.scene().autoTap.isDown);
}

TEST(HoldToRepeat, EverySellProcessSmeltUpgradeAndSoulCoinBuyButtonRepeats) {
  TestScene t;
  std::vector<const Element*> wanted;
  for (const char* name :
       {"sellWiresButton",           "sellSwitchesButton",      "sellChipsButton",
        "sellMillberryCopperButton", "sellSilverNuggetsButton", "sellGoldPowderButton",
        "sellCopperCoinsButton",     "sellSilverCoinsButton",   "sellGoldCoinsButton",
        "sellCopperBarsButton",      "sellSilverBarsButton",    "sellGoldBarsButton",
        "processWiresButton",        "processSwitchesButton",   "processChipsButton",
        "smeltCopperCoinButton",     "smeltSilverCoinButton",   "smeltGoldCoinButton",
        "smeltCopperBarButton",      "smeltSilverBarButton",    "smeltGoldBarButton",
        "soulCoinBuyButton"}) {
    wanted.push_back(&t.element(name));
  }
  for (const ItemRow& f : kItemRows) {
    wanted.push_back(t.money().salePanels[f.kind].sellManyButton);
  }
  for (const UpgradeRow& row : t.scene().upgrades.rows) {
    wanted.push_back(row.buyButton);
  }
  for (const Element* button : wanted) {
    ASSERT_NE(button, nullptr);
    bool held = false;
    for (const RegisterButtonUpDown& r : t.scene().buttonUpDowns) {
      held = held || (r.thisButton == button && r.autoTap == &t.scene().autoTap);
    }
    EXPECT_TRUE(held) << button->Name();
  }
}

}  // namespace
}  // namespace ss
