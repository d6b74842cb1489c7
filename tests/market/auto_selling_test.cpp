// Automatic selling: the twelve toggles, the intervals, switching off when the stock runs out,
// and at most one selling routine per item.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "market/money.h"
#include "production/bar_rows.h"
#include "production/progress_bars.h"
#include "scene/commands.h"
#include "support/test_scene.h"
#include "upgrades/upgrades.h"

namespace ss {
namespace {

using testing::TestScene;

// A game run for half a second with its command table, so a test can press the automatic-selling
// toggles by name and watch the stock frame by frame. The current sell times are static in
// Upgrades and outlive a scene, so they are reset on the way in and again on the way out;
// otherwise the intervals set by one test would reach the next.
struct Seller {
  Seller() {
    Upgrades::ResetCurrentTimes();
    t.RunSeconds(0.5);
    commands = BuildCommandTable(t.scene());
  }
  ~Seller() { Upgrades::ResetCurrentTimes(); }
  // A missing name fails the test but returns from this helper alone, so the caller's later checks
  // still run. The scrap toggles can be run without a button; the tests that check a colour pass
  // the real one.
  void Run(const std::string& name, Element* argument = nullptr) {
    auto it = commands.find(name);
    ASSERT_NE(it, commands.end()) << "no command " << name;
    it->second(argument);
  }
  double& Stock(ItemKind kind) { return t.inventory().Stock(kind); }
  bool& Flag(ItemKind kind) { return t.money().AutoSelling(kind); }
  float Now() { return t.scene().clock.Now(); }
  // Frame by frame, the clock times of the sales over the next `seconds`.
  std::vector<float> SaleTimes(ItemKind kind, double seconds) {
    // A sale is seen as a change of stock between two frames, so two sales in one frame count once
    // and a gain in stock would count as well. The window is cut to whole frames at 60 per second:
    // 1.5 seconds is 90 frames.
    std::vector<float> times;
    double last = Stock(kind);
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      t.RunFrames(1);
      if (Stock(kind) != last) {
        last = Stock(kind);
        times.push_back(Now());
      }
    }
    return times;
  }

  // The commands are built from this scene, so it is declared first and is destroyed after them.
  TestScene t;
  CommandTable commands;
};

struct Toggle {
  ItemKind kind;
  const char* command;
  const char* button;
  const char* routine;  // empty for the routine objects of the scrap items
  float interval;
};

// The three sell-time lines set apart, so each kind shows which one it waits.
constexpr float kMetalsInterval = 2.0f;
constexpr float kCoinsInterval = 2.5f;
constexpr float kBarsInterval = 3.0f;

// The three scrap kinds stay at 1 second whatever the sell-time lines are set to; the other nine
// follow the metal, coin or bar line, three kinds to each.
const Toggle kToggles[] = {
    {ItemKind::ElectricalWires, "Money.AutoSellWiresButton", "wiresAutoButton", "", 1.0f},
    {ItemKind::Switches, "Money.AutoSellSwitchesButton", "switchesAutoButton", "", 1.0f},
    {ItemKind::ComputerChips, "Money.AutoSellChipsButton", "chipsAutoButton", "", 1.0f},
    {ItemKind::MillberryCopper, "Money.AutoSellMillberryButton", "millberryAutoButton",
     "AutoSellMillberry", kMetalsInterval},
    {ItemKind::SilverNuggets, "Money.AutoSellNuggetsButton", "nuggetsAutoButton", "AutoSellNuggets",
     kMetalsInterval},
    {ItemKind::GoldPowder, "Money.AutoSellPowderButton", "powderAutoButton", "AutoSellPowder",
     kMetalsInterval},
    {ItemKind::CopperCoins, "Money.AutoSellCopperCoinsButton", "copperCoinsAutoButton",
     "AutoSellCopperCoins", kCoinsInterval},
    {ItemKind::SilverCoins, "Money.AutoSellSilverCoinsButton", "silverCoinsAutoButton",
     "AutoSellSilverCoins", kCoinsInterval},
    {ItemKind::GoldCoins, "Money.AutoSellGoldCoinsButton", "goldCoinsAutoButton",
     "AutoSellGoldCoins", kCoinsInterval},
    {ItemKind::CopperBars, "Money.AutoSellCopperBarsButton", "copperBarsAutoButton",
     "AutoSellCopperBars", kBarsInterval},
    {ItemKind::SilverBars, "Money.AutoSellSilverBarsButton", "silverBarsAutoButton",
     "AutoSellSilverBars", kBarsInterval},
    {ItemKind::GoldBars, "Money.AutoSellGoldBarsButton", "goldBarsAutoButton", "AutoSellGoldBars",
     kBarsInterval},
};

TEST(AutoSelling, EveryToggleSellsAtOnceThenOncePerIntervalOfItsLineUntilSwitchedOff) {
  for (const Toggle& c : kToggles) {
    SCOPED_TRACE(c.command);
    Seller s;
    // All three lines are set for every toggle and before the switch-on, because a wait takes its
    // length when it starts. A kind that read the wrong line would then miss its interval by at
    // least half a second.
    Upgrades::ProcessedSellTimeUpgradeCurrentTime(kMetalsInterval);
    Upgrades::CoinsSellTimeUpgradeCurrentTime(kCoinsInterval);
    Upgrades::BarsSellTimeUpgradeCurrentTime(kBarsInterval);
    s.Stock(c.kind) = 100;
    const double value = s.t.money().Value(c.kind);
    Button& button = s.t.element(c.button);
    s.Run(c.command, &button);
    EXPECT_TRUE(s.Flag(c.kind));
    // The command itself makes the first sale, 100 to 99, before any frame runs; the intervals are
    // measured from that moment.
    EXPECT_EQ(s.Stock(c.kind), 99);
    EXPECT_DOUBLE_EQ(s.t.money().Balance(), value);
    const float on = s.Now();
    // Two intervals and a little more hold exactly two sales. With 2.5 seconds the window is 5.2:
    // sales at 2.5 and 5.0, the third not before 7.5.
    const std::vector<float> times = s.SaleTimes(c.kind, 2 * c.interval + 0.2);
    ASSERT_EQ(times.size(), 2u);
    EXPECT_NEAR(times[0] - on, c.interval, 1.0f / 60.0f);
    EXPECT_NEAR(times[1] - times[0], c.interval, 1.0f / 60.0f);

    s.Run(c.command, &button);
    EXPECT_FALSE(s.Flag(c.kind));
    // The wait that was under way at the switch-off ends inside this window, so an empty list
    // shows that the routine woke and sold nothing.
    EXPECT_TRUE(s.SaleTimes(c.kind, c.interval + 0.5).empty());
    EXPECT_EQ(button.GetColor(), kWhite);
    // Scrap routines carry no name in the table, so they can't be counted this way.
    if (*c.routine != '\0') {
      EXPECT_EQ(s.t.scene().routines.CountRunning(&s.t.money(), c.routine), 0);
    }
  }
}

// Three coins at one sale per 3.5 seconds: sold at 0, 3.5 and 7, an empty pass at 10.5, and the
// end of the routine at 14. The runs add up to 3.6, 7.1, 10.6 and 14.2 seconds, so each check
// falls just after a pass.
TEST(AutoSelling, RunningOutSwitchesOffAndClearsTheBar) {
  Seller s;
  s.t.inventory().SilverCoins(3);
  Button& button = s.t.element("silverCoinsAutoButton");
  ProgressBars& bars = s.t.scene().progressBars;
  s.Run("Money.AutoSellSilverCoinsButton", &button);
  EXPECT_EQ(s.t.inventory().SilverCoins(), 2);
  s.t.RunSeconds(3.6);
  EXPECT_EQ(s.t.inventory().SilverCoins(), 1);
  s.t.RunSeconds(3.5);
  EXPECT_EQ(s.t.inventory().SilverCoins(), 0);
  // Selling the last coin does not switch the toggle off; that takes a pass that finds the stock
  // empty.
  EXPECT_TRUE(s.Flag(ItemKind::SilverCoins));
  EXPECT_GT(bars.Row(BarRow::NuggetsCoin).sellInside->Fill(), 0.0f);
  // The next pass finds none: off, bar cleared at once; the routine ends one pass later.
  s.t.RunSeconds(3.5);
  EXPECT_FALSE(s.Flag(ItemKind::SilverCoins));
  EXPECT_EQ(bars.Row(BarRow::NuggetsCoin).sellInside->Fill(), 0.0f);
  EXPECT_EQ(bars.Row(BarRow::NuggetsCoin).insideOutline->Fill(), 0.0f);
  EXPECT_EQ(button.GetColor(), kWhite);
  EXPECT_EQ(s.t.scene().routines.CountRunning(&s.t.money(), "AutoSellSilverCoins"), 1);
  s.t.RunSeconds(3.6);
  EXPECT_EQ(s.t.scene().routines.CountRunning(&s.t.money(), "AutoSellSilverCoins"), 0);
  // Three coins were paid for, so the empty passes added nothing.
  EXPECT_DOUBLE_EQ(s.t.money().Balance(), 3 * s.t.money().Value(ItemKind::SilverCoins));
}

// The wait begun at 0 keeps its 3.5 seconds although the line drops to 2 after one second. The
// window runs from 1 to 5.7 seconds and holds the sales at 3.5 and 5.5; the next would come at
// 7.5.
TEST(AutoSelling, ASellTimeUpgradeBoughtDuringAWaitChangesOnlyTheNextWait) {
  Seller s;
  s.t.inventory().CopperBars(10);
  s.Run("Money.AutoSellCopperBarsButton", &s.t.element("copperBarsAutoButton"));
  const float on = s.Now();
  s.t.RunSeconds(1);
  Upgrades::BarsSellTimeUpgradeCurrentTime(2.0f);
  const std::vector<float> times = s.SaleTimes(ItemKind::CopperBars, 4.7);
  ASSERT_EQ(times.size(), 2u);
  EXPECT_NEAR(times[0] - on, 3.5f, 1.0f / 60.0f);
  EXPECT_NEAR(times[1] - times[0], 2.0f, 1.0f / 60.0f);
}

// Off and on within one interval: the earlier routine is still waiting and must not sell beside
// the new one.
TEST(AutoSelling, ASwitchOnWhileAnEarlierRoutineWaitsLeavesOneSelling) {
  struct Case {
    const char* command;
    const char* button;
    ItemKind kind;
    // The interval with no upgrade bought, as the reset leaves it.
    float interval;
  };
  const Case cases[] = {
      {"Money.AutoSellWiresButton", "wiresAutoButton", ItemKind::ElectricalWires, 1.0f},
      {"Money.AutoSellNuggetsButton", "nuggetsAutoButton", ItemKind::SilverNuggets, 3.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    Seller s;
    s.Stock(c.kind) = 100;
    Button& button = s.t.element(c.button);
    const std::size_t before = s.t.scene().routines.RunningCount();
    s.Run(c.command, &button);
    s.t.RunSeconds(c.interval / 2);
    s.Run(c.command, &button);
    s.Run(c.command, &button);
    // Each of the two switch-ons sells one at once, the switch-off none: 100 to 98.
    EXPECT_EQ(s.Stock(c.kind), 98);
    // For the wires the new routine sells 1, 2 and 3 seconds into a window of 3.1. The earlier
    // one, already half through its wait, would add sales at 0.5, 1.5 and 2.5 if it still sold.
    const std::vector<float> times = s.SaleTimes(c.kind, 3 * c.interval + 0.1);
    EXPECT_EQ(times.size(), 3u);
    EXPECT_EQ(s.Stock(c.kind), 95);
    // A processed kind runs a second routine for its progress bar beside the selling one; a scrap
    // kind has no bar.
    const std::size_t bars = IsScrapItem(c.kind) ? 0 : 1;
    EXPECT_EQ(s.t.scene().routines.RunningCount(), before + 1 + bars);
    if (!IsScrapItem(c.kind)) {
      EXPECT_EQ(button.GetColor(), kActiveColor);
    }
  }
}

TEST(AutoSelling, ASwitchOnAfterTheStockRanOutLeavesOneSelling) {
  Seller s;
  Button& button = s.t.element("goldCoinsAutoButton");
  s.Run("Money.AutoSellGoldCoinsButton", &button);  // no coins: off at once, waits once more
  EXPECT_FALSE(s.Flag(ItemKind::GoldCoins));
  s.t.RunSeconds(1);
  s.t.inventory().GoldCoins(10);
  s.Run("Money.AutoSellGoldCoinsButton", &button);
  // Counted right after the second switch-on, while the first routine's wait would still have 2.5
  // seconds to go: it has been ended, not just kept from selling.
  EXPECT_EQ(s.t.scene().routines.CountRunning(&s.t.money(), "AutoSellGoldCoins"), 1);
  EXPECT_EQ(s.SaleTimes(ItemKind::GoldCoins, 3.6).size(), 1u);
  // One coin went at the switch-on and one 3.5 seconds later. A surviving first routine would have
  // sold another inside the window.
  EXPECT_EQ(s.t.inventory().GoldCoins(), 8);
}

TEST(AutoSelling, TurningScrapSellingOffTakesEffectAtTheNextPass) {
  Seller s;
  s.t.inventory().ElectricalWires(10);
  s.Run("Money.AutoSellWiresButton");
  s.t.RunSeconds(0.5);
  s.Run("Money.AutoSellWiresButton");
  EXPECT_EQ(s.t.inventory().ElectricalWires(), 9);
  // The count still includes the routine that waits out its second; it wakes at 1 second, sees the
  // toggle off and ends, which the last check sees as one routine fewer.
  const std::size_t running = s.t.scene().routines.RunningCount();
  s.t.RunSeconds(0.6);
  EXPECT_EQ(s.t.inventory().ElectricalWires(), 9);
  EXPECT_EQ(s.t.scene().routines.RunningCount(), running - 1);
}

}  // namespace
}  // namespace ss
