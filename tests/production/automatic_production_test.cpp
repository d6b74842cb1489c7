// Automatic production: the toggles, the timed routines and their intervals, and at most one
// routine per recipe.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "production_fixture.h"

namespace ss {
namespace {

using testing::IsActiveColor;
using testing::Production;

// One row per recipe, so a single test body can drive all of them. The command and button are
// looked up by name in the scene, and a recipe added to the game needs its own row here to be
// covered.
struct Toggle {
  Recipe recipe;
  const char* command;
  const char* button;
  // The stock whose drop marks a run. Two recipes can share it: the copper coin and the copper bar
  // both draw on MillberryCopper, which is why each row is tested in its own game.
  ItemKind input;
  // Units one run takes. It scales both the starting stock and the expected remainder: 3 per run
  // means 300 at the start and 297 after the first run.
  double perRun;
  float* interval;  // the recipe's class-wide current time
};

const Toggle kToggles[] = {
    {Recipe::ProcessWires, "Workarea.AutoProcessWiresButton", "autoProcessWiresButton",
     ItemKind::ElectricalWires, 1, &Upgrades::wireProcessTimeUpgradeCurrentTime},
    {Recipe::ProcessSwitches, "Workarea.AutoProcessSwitchesButton", "autoProcessSwitchesButton",
     ItemKind::Switches, 1, &Upgrades::switchesProcessTimeUpgradeCurrentTime},
    {Recipe::ProcessChips, "Workarea.AutoProcessChipsButton", "autoProcessChipsButton",
     ItemKind::ComputerChips, 1, &Upgrades::chipsProcessTimeUpgradeCurrentTime},
    {Recipe::SmeltMillberryCoin, "Workarea.AutoSmeltMillberryCoinButton",
     "autoSmeltMillberryCoinButton", ItemKind::MillberryCopper, 3,
     &Upgrades::millberryCoinSmeltTimeUpgradeCurrentTime},
    {Recipe::SmeltNuggetsCoin, "Workarea.AutoSmeltNuggetsCoinButton", "autoSmeltNuggetsCoinButton",
     ItemKind::SilverNuggets, 10, &Upgrades::nuggetsCoinSmeltTimeUpgradeCurrentTime},
    {Recipe::SmeltPowderCoin, "Workarea.AutoSmeltPowderCoinButton", "autoSmeltPowderCoinButton",
     ItemKind::GoldPowder, 350, &Upgrades::powderCoinSmeltTimeUpgradeCurrentTime},
    {Recipe::SmeltMillberryBar, "Workarea.AutoSmeltMillberryBarButton",
     "autoSmeltMillberryBarButton", ItemKind::MillberryCopper, 30,
     &Upgrades::millberryBarSmeltTimeUpgradeCurrentTime},
    {Recipe::SmeltNuggetsBar, "Workarea.AutoSmeltNuggetsBarButton", "autoSmeltNuggetsBarButton",
     ItemKind::SilverNuggets, 100, &Upgrades::nuggetsBarSmeltTimeUpgradeCurrentTime},
    {Recipe::SmeltPowderBar, "Workarea.AutoSmeltPowderBarButton", "autoSmeltPowderBarButton",
     ItemKind::GoldPowder, 3500, &Upgrades::powderBarSmeltTimeUpgradeCurrentTime},
};

// Frame by frame, the clock times at which the input stock dropped.
std::vector<float> RunTimes(Production& p, ItemKind input, double seconds) {
  // Runs made before the call are not recorded, because the comparison starts from the stock as it
  // stands now.
  std::vector<float> times;
  double last = p.inv().Stock(input);
  // Sixty frames make one second, so 4.0 seconds are 240 frames; a fraction of a frame is cut off.
  const int frames = static_cast<int>(seconds * 60);
  for (int i = 0; i < frames; ++i) {
    p.t.RunFrames(1);
    // Any change counts, a rise as well as a drop, so callers must not add input while this runs.
    // Two runs within one frame would show up as a single entry.
    if (p.inv().Stock(input) != last) {
      last = p.inv().Stock(input);
      times.push_back(p.Now());
    }
  }
  return times;
}

// The time of the first frame at which a wait of `interval` begun at `start` is over, reckoned
// as the clock and the scheduler reckon it.
float FirstFrameAfter(float start, float interval) {
  // Frames are counted from clock zero, not from `start`. With start 0.5 and interval 3.5 the loop
  // ends at k = 240, which is 4.0; at k = 239 the difference is still about 3.483.
  for (int k = 0;; ++k) {
    // Dividing in double and narrowing once keeps the rounding error from growing with k, as it
    // would if 1/60 were added up. The callers compare with EXPECT_EQ, so the last bit matters.
    const float now = static_cast<float>(static_cast<double>(k) / 60.0);
    // The subtraction stays on this side on purpose of exactness: `now >= start + interval` can
    // round differently in float and move the result by a frame.
    if (now - start >= interval) {
      return now;
    }
  }
}

// Each toggle gets a fresh game, switches on, is watched for two further runs, and switches off
// again. A recipe that waited on another recipe's interval would miss the exact frame times, since
// all intervals differ.
TEST(AutomaticProduction, EveryToggleRunsAtOnceThenOncePerIntervalOfItsOwnTimeLine) {
  for (const Toggle& c : kToggles) {
    SCOPED_TRACE(c.command);
    Production p;
    // Each recipe waits its own current time: all nine differ here (3.0 s to 3.4 s).
    for (const Toggle& other : kToggles) {
      *other.interval = 3.0f + 0.05f * static_cast<float>(Index(other.recipe));
    }
    // Read after the loop above has written every interval, so it holds this recipe's own value.
    const float interval = *c.interval;
    // Enough input for a hundred runs and ample cash for the fees, so no refusal can end the
    // routine during the test.
    p.inv().Stock(c.input) = c.perRun * 100;
    p.money().Balance(1e6);
    Button& button = p.t.element(c.button);
    // Taken before the command, with no frame in between, so it is also the moment at which the
    // first wait begins.
    const float start = p.Now();
    p.Run(c.command, &button);
    // The command ran before the toggle returned.
    EXPECT_EQ(p.inv().Stock(c.input), c.perRun * 99);
    EXPECT_TRUE(p.work().AutoFlag(c.recipe));
    EXPECT_TRUE(IsActiveColor(button));
    EXPECT_EQ(p.routines().CountRunning(&p.work(), RecipeOf(c.recipe).routineName), 1);

    // The window fits two runs and no third: with the longest interval of 3.4 s the second run
    // comes at about 6.8 s, and with the shortest of 3.0 s a third would come at about 9 s.
    const std::vector<float> times = RunTimes(p, c.input, 7.2);
    ASSERT_EQ(times.size(), 2u);
    EXPECT_EQ(times[0], FirstFrameAfter(start, interval));
    // The second wait counts from the frame in which the first run really happened, not from
    // `start` plus twice the interval, so rounding up to whole frames carries over.
    EXPECT_EQ(times[1], FirstFrameAfter(times[0], interval));

    // Off: no further run, the bar empty at once, the button white at the bar's next refresh.
    p.Run(c.command, &button);
    EXPECT_FALSE(p.work().AutoFlag(c.recipe));
    EXPECT_EQ(p.routines().CountRunning(&p.work(), RecipeOf(c.recipe).routineName), 0);
    const BarImages& r = p.row(RecipeOf(c.recipe).bar);
    // Checked before any frame has passed: the switch-off itself empties the bar and does not
    // leave that to the bar routine.
    EXPECT_EQ(r.inside->Fill(), 0.0f);
    EXPECT_EQ(r.outsideOutline->Fill(), 0.0f);
    // Four seconds outlast the longest interval, so a routine still waiting would give itself
    // away. The same frames let the bar routine do the refresh that turns the button white.
    EXPECT_TRUE(RunTimes(p, c.input, 4.0).empty());
    EXPECT_EQ(button.GetColor(), kWhite);
    EXPECT_FALSE(p.bars().ProductionBarRunning(RecipeOf(c.recipe).bar));
  }
}

// Two wires allow the run at once and the one after 3.5 s; the third attempt, at about 7 s, is
// refused and ends the routine.
TEST(AutomaticProduction, RunningOutOfInputFloatsOneMessageAndStops) {
  Production p;
  p.inv().ElectricalWires(2);
  p.money().Balance(100);
  Button& button = p.t.element("autoProcessWiresButton");
  p.Run("Workarea.AutoProcessWiresButton", &button);
  // The time left after the refusal would hold two more attempts, at about 10.5 s and 14 s, so a
  // routine that carried on would float further messages.
  p.t.RunSeconds(15);
  EXPECT_EQ(p.t.FloatingTexts(),
            (std::vector<std::string>{"+8@millberryCopperTextTransform",
                                      "+8@millberryCopperTextTransform",
                                      "Not Enough Materials!@processWiresButton"}));
  EXPECT_FALSE(p.work().AutoProcessWiresBool());
  EXPECT_EQ(p.routines().CountRunning(&p.work(), "AutoProcessWires"), 0);
  EXPECT_EQ(button.GetColor(), kWhite);
  EXPECT_EQ(p.bars().Row(BarRow::Millberry).inside->Fill(), 0.0f);
}

// A run of this recipe costs 0.5, and 0.1 does not cover it. The refusal falls inside the
// switch-on, so flag, colour and bar are all checked before a single frame passes.
TEST(AutomaticProduction, SwitchingOnWithTooLittleCashRefusesAtOnceAndTheButtonStaysWhite) {
  Production p;
  p.inv().ElectricalWires(5);
  p.money().Balance(0.1);
  Button& button = p.t.element("autoProcessWiresButton");
  p.Run("Workarea.AutoProcessWiresButton", &button);
  EXPECT_FALSE(p.work().AutoProcessWiresBool());
  EXPECT_EQ(button.GetColor(), kWhite);
  EXPECT_FALSE(p.bars().ProductionBarRunning(BarRow::Millberry));
  EXPECT_EQ(p.t.FloatingTexts(), std::vector<std::string>{"Not Enough Cash!@processWiresButton"});
  // The refused routine may still sit out its 3.5 s wait. After 4 s it must have ended, and
  // without a second message.
  p.t.RunSeconds(4);
  EXPECT_EQ(p.routines().CountRunning(&p.work(), "AutoProcessWires"), 0);
  EXPECT_TRUE(p.t.FloatingTexts().empty());
}

// The single switch is used up by the run at switch-on, so the manual press one second later finds
// none while the routine is still waiting.
TEST(AutomaticProduction, ARefusedManualPressEndsAutomaticProduction) {
  Production p;
  p.inv().Switches(1);
  p.money().Balance(100);
  Button& button = p.t.element("autoProcessSwitchesButton");
  p.Run("Workarea.AutoProcessSwitchesButton", &button);
  EXPECT_TRUE(p.work().AutoProcessSwitchesBool());
  p.t.RunSeconds(1);
  p.Run("Workarea.ProcessSwitches");  // no switches left
  EXPECT_FALSE(p.work().AutoProcessSwitchesBool());
  EXPECT_EQ(p.bars().Row(BarRow::Nuggets).inside->Fill(), 0.0f);
  // The flag and the bar change with the refused press itself, but the button's colour follows at
  // the bar's next refresh and needs a few frames.
  p.t.RunSeconds(0.1);
  EXPECT_EQ(button.GetColor(), kWhite);
}

// The wait under way keeps the length it began with: runs fall at about 3.5 s and then 4.5 s after
// the switch-on.
TEST(AutomaticProduction, ATimeUpgradeBoughtDuringAWaitChangesOnlyTheNextWait) {
  Production p;
  p.inv().ElectricalWires(100);
  p.money().Balance(100);
  Button& button = p.t.element("autoProcessWiresButton");
  const float start = p.Now();
  p.Run("Workarea.AutoProcessWiresButton", &button);
  p.t.RunSeconds(1);
  Upgrades::WireProcessTimeUpgradeCurrentTime(1.0f);
  // One second has already passed, so this watches up to 4.9 s after the switch-on; a third run
  // would come at about 5.5 s.
  const std::vector<float> times = RunTimes(p, ItemKind::ElectricalWires, 3.9);
  ASSERT_EQ(times.size(), 2u);
  EXPECT_EQ(times[0], FirstFrameAfter(start, 3.5f));
  EXPECT_EQ(times[1], FirstFrameAfter(times[0], 1.0f));
}

// A switch-on less than one interval after a refusal finds the earlier routine still waiting:
// it must not come back beside the new one.
TEST(AutomaticProduction, ASwitchOnDuringTheWaitAfterARefusalLeavesOneRoutine) {
  Production p;
  p.money().Balance(100);
  Button& button = p.t.element("autoProcessWiresButton");
  p.Run("Workarea.AutoProcessWiresButton", &button);  // no wires: refused, waits out 3.5 s
  EXPECT_FALSE(p.work().AutoProcessWiresBool());
  // Leaves about 2.5 s of the first routine's wait, so it would wake well inside the window
  // watched below.
  p.t.RunSeconds(1);
  p.inv().ElectricalWires(100);
  const float start = p.Now();
  p.Run("Workarea.AutoProcessWiresButton", &button);
  EXPECT_EQ(p.routines().CountRunning(&p.work(), "AutoProcessWires"), 1);
  EXPECT_EQ(p.inv().ElectricalWires(), 99);
  // The new routine runs at about 3.5 s and 7 s. If the old one came back, its run at about 2.5 s
  // would be a third entry and the first time would be wrong.
  const std::vector<float> times = RunTimes(p, ItemKind::ElectricalWires, 7.2);
  ASSERT_EQ(times.size(), 2u);
  EXPECT_EQ(times[0], FirstFrameAfter(start, 3.5f));
  EXPECT_TRUE(IsActiveColor(button));
}

// Off and on again within one bar refresh: one production routine, one bar routine, and the
// button in the active colour.
TEST(AutomaticProduction, OffAndOnWithinOneRefreshLeavesOneBarAndTheActiveColour) {
  Production p;
  p.inv().ElectricalWires(100);
  p.money().Balance(100);
  Button& button = p.t.element("autoProcessWiresButton");
  // The scene may have routines of its own, so the counts below are taken relative to this one.
  const std::size_t before = p.routines().RunningCount();
  p.Run("Workarea.AutoProcessWiresButton", &button);
  // The two additions are the production routine and the bar routine.
  EXPECT_EQ(p.routines().RunningCount(), before + 2);
  p.t.RunSeconds(1);
  // No frame passes between these two presses, so the first bar routine gets no refresh in which
  // to notice the switch-off before the second switch-on.
  p.Run("Workarea.AutoProcessWiresButton", &button);
  p.Run("Workarea.AutoProcessWiresButton", &button);
  EXPECT_EQ(p.routines().RunningCount(), before + 2);
  EXPECT_TRUE(IsActiveColor(button));
  p.t.RunSeconds(1);
  EXPECT_TRUE(IsActiveColor(button));
  EXPECT_TRUE(p.bars().ProductionBarRunning(BarRow::Millberry));
  // One second into the new wait the bar stands at 1 / 3.5, about 0.29. Measured from the first
  // switch-on it would be 2 / 3.5, about 0.57, far outside the tolerance.
  EXPECT_NEAR(p.bars().Row(BarRow::Millberry).inside->Fill(), 1.0f / 3.5f, 0.03f);
  p.Run("Workarea.AutoProcessWiresButton", &button);
  p.t.RunSeconds(0.1);
  EXPECT_EQ(button.GetColor(), kWhite);
  EXPECT_EQ(p.routines().RunningCount(), before);
}

// The restart happens while a routine is waiting and its flag is set. The flags are then read
// through the scene as it stands after the restart, and for every recipe, not just the one
// switched on.
TEST(AutomaticProduction, NothingSurvivesARestart) {
  Production p;
  p.inv().ElectricalWires(100);
  p.money().Balance(100);
  p.Run("Workarea.AutoProcessWiresButton", &p.t.element("autoProcessWiresButton"));
  p.t.Restart();
  p.t.RunFrames(1);
  for (const RecipeData& r : Recipes()) {
    EXPECT_FALSE(p.t.scene().workarea.AutoFlag(r.recipe)) << r.command;
  }
}

}  // namespace
}  // namespace ss
