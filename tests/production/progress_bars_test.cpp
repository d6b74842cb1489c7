// The bar images, the two clearing operations, the colour flip and the bar routines.

#include <gtest/gtest.h>

#include <string>

#include "production_fixture.h"

namespace ss {
namespace {

using testing::IsActiveColor;
using testing::Production;

// Each image's name is the row's prefix followed by a fixed ending. Comparing names as well as
// pointers catches a field connected to the wrong image or to another row's.
TEST(BarImages, EveryRowsImagesAreInTheSceneUnderTheirNames) {
  Production p;
  for (BarRow row : kAllBarRows) {
    const BarImages& r = p.row(row);
    const std::string prefix = RowPrefix(row);
    const std::pair<Image*, const char*> images[] = {
        {r.inside, "InsideImage"},
        {r.outside, "OutsideImage"},
        {r.insideOutline, "InsideOutlineImage"},
        {r.outsideOutline, "OutsideOutlineImage"},
        {r.sellInside, "SellInsideImage"},
        {r.sellInsideInside, "SellInsideInsideImage"},
        {r.sellOutside, "SellOutsideImage"},
        {r.sellInsideInsideOutline, "SellInsideInsideOutlineImage"},
    };
    for (const auto& [field, ending] : images) {
      Image* image = field;
      // Stops the test here on a missing image, since the next lines dereference it.
      ASSERT_NE(image, nullptr) << prefix << ending;
      EXPECT_EQ(image->Name(), prefix + ending);
      EXPECT_EQ(image->Kind(), ElementKind::Image);
    }
  }
}

// The two outlines belong to both bars of a row, so either clearing empties them, while each
// leaves the other bar's own images alone.
TEST(BarImages, ClearingEmptiesExactlyItsImagesAndTheSharedOutlines) {
  for (BarRow row : kAllBarRows) {
    Production p;
    const BarImages& r = p.row(row);
    SCOPED_TRACE(RowPrefix(row));
    ProgressBars& b = p.bars();
    // Sets all eight images to full, so that an image left untouched can be told from one that was
    // emptied.
    auto fillAll = [&] {
      for (auto f : {r.inside, r.outside, r.insideOutline, r.outsideOutline, r.sellInside,
                     r.sellInsideInside, r.sellOutside, r.sellInsideInsideOutline}) {
        f->SetFill(1.0f);
      }
    };
    fillAll();
    b.EmptyProductionBar(row);
    for (auto f : {r.inside, r.outside, r.insideOutline, r.outsideOutline}) {
      EXPECT_EQ(f->Fill(), 0.0f) << f->Name();
    }
    for (auto f : {r.sellInside, r.sellInsideInside, r.sellOutside, r.sellInsideInsideOutline}) {
      EXPECT_EQ(f->Fill(), 1.0f) << f->Name();
    }

    // Filled again because the first clearing has already emptied the shared outlines; without
    // this the second check on them would prove nothing.
    fillAll();
    // The sell bar is addressed by the kind being sold, not by the row, so the row is translated
    // first.
    b.ClearSellBar(SoldKindOf(row));
    for (auto f : {r.sellInside, r.sellInsideInside, r.sellOutside, r.sellInsideInsideOutline,
                   r.insideOutline, r.outsideOutline}) {
      EXPECT_EQ(f->Fill(), 0.0f) << f->Name();
    }
    EXPECT_EQ(r.inside->Fill(), 1.0f);
    EXPECT_EQ(r.outside->Fill(), 1.0f);
  }
}

// Bar routines can compute shares outside 0 to 1, for instance when an interval shrinks during a
// wait, and rely on this clamping.
TEST(BarImages, FillAmountsAreClamped) {
  Production p;
  Image& image = *p.bars().Row(BarRow::NuggetsCoin).sellInside;
  image.SetFill(1.4f);
  EXPECT_EQ(image.Fill(), 1.0f);
  image.SetFill(-0.2f);
  EXPECT_EQ(image.Fill(), 0.0f);
}

// The flip goes by the button's present colour, not by a stored state. Whatever does not count as
// active becomes active, so red turns active and not white.
TEST(ActiveColorChange, FlipsBetweenTheActiveColourAndWhite) {
  Production p;
  Button& button = p.t.element("autoProcessWiresButton");
  struct Case {
    const char* what;
    Color before;
    Color after;
  };
  // Off by 5e-6 in red: an exact comparison would take it for some other colour and make it active
  // again instead of white.
  const Color almostActive{kActiveColor.r + 5e-6f, kActiveColor.g, kActiveColor.b, 1.0f};
  const Case cases[] = {
      {"white", kWhite, kActiveColor},
      {"active", kActiveColor, kWhite},
      {"within the tolerance of active", almostActive, kWhite},
      {"any other colour", Color{1.0f, 0.0f, 0.0f, 1.0f}, kActiveColor},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    button.SetColor(c.before);
    p.bars().ActiveColorChange(&button);
    EXPECT_EQ(button.GetColor(), c.after);
  }
  EXPECT_EQ(kActiveColor.r, 129.0f / 255.0f);
  EXPECT_EQ(kActiveColor.b, 135.0f / 255.0f);
}

// At the start the fills are empty and the outlines full; the outlines mark a running bar and stay
// full when the fill starts over.
TEST(ProductionBar, FillsOverTheIntervalAndStartsAgain) {
  Production p;
  p.inv().ElectricalWires(100);
  p.money().Balance(100);
  Button& button = p.t.element("autoProcessWiresButton");
  ProgressBars& b = p.bars();
  p.Run("Workarea.AutoProcessWiresButton", &button);
  EXPECT_EQ(b.Row(BarRow::Millberry).inside->Fill(), 0.0f);
  EXPECT_EQ(b.Row(BarRow::Millberry).outside->Fill(), 0.0f);
  EXPECT_EQ(b.Row(BarRow::Millberry).insideOutline->Fill(), 1.0f);
  EXPECT_EQ(b.Row(BarRow::Millberry).outsideOutline->Fill(), 1.0f);
  EXPECT_TRUE(IsActiveColor(button));

  p.t.RunSeconds(1.75);
  // A tolerance of 0.03 is about 0.1 s of the 3.5 s interval, which leaves room for the time since
  // the bar's last refresh.
  EXPECT_NEAR(b.Row(BarRow::Millberry).inside->Fill(), 0.5f, 0.03f);
  EXPECT_NEAR(b.Row(BarRow::Millberry).outside->Fill(), 0.5f, 0.03f);
  // In all 3.55 s have passed, so the second filling is only 0.05 s old, a share of about 0.014.
  p.t.RunSeconds(1.8);  // past 3.5 s: emptied and filling again
  EXPECT_LT(b.Row(BarRow::Millberry).inside->Fill(), 0.1f);
  EXPECT_EQ(b.Row(BarRow::Millberry).outsideOutline->Fill(), 1.0f);
}

// Every bar fills over its own class-wide interval: with the twelve current times set apart, each
// bar is half full at half of its own interval.
TEST(ProductionBar, EveryBarFillsOverItsOwnInterval) {
  struct Case {
    BarRow row;
    // Chooses between the two bars of a row. Millberry appears once with each value, and the two
    // use different intervals.
    bool sell;
    const char* command;
    const char* button;
    float* interval;
  };
  // Nine production bars, one for each recipe's interval, and three sell bars, one for each of the
  // sell-time values for processed goods, coins and bars.
  const Case cases[] = {
      {BarRow::Millberry, false, "Workarea.AutoProcessWiresButton", "autoProcessWiresButton",
       &Upgrades::wireProcessTimeUpgradeCurrentTime},
      {BarRow::Nuggets, false, "Workarea.AutoProcessSwitchesButton", "autoProcessSwitchesButton",
       &Upgrades::switchesProcessTimeUpgradeCurrentTime},
      {BarRow::Powder, false, "Workarea.AutoProcessChipsButton", "autoProcessChipsButton",
       &Upgrades::chipsProcessTimeUpgradeCurrentTime},
      {BarRow::MillberryCoin, false, "Workarea.AutoSmeltMillberryCoinButton",
       "autoSmeltMillberryCoinButton", &Upgrades::millberryCoinSmeltTimeUpgradeCurrentTime},
      {BarRow::NuggetsCoin, false, "Workarea.AutoSmeltNuggetsCoinButton",
       "autoSmeltNuggetsCoinButton", &Upgrades::nuggetsCoinSmeltTimeUpgradeCurrentTime},
      {BarRow::PowderCoin, false, "Workarea.AutoSmeltPowderCoinButton", "autoSmeltPowderCoinButton",
       &Upgrades::powderCoinSmeltTimeUpgradeCurrentTime},
      {BarRow::MillberryBar, false, "Workarea.AutoSmeltMillberryBarButton",
       "autoSmeltMillberryBarButton", &Upgrades::millberryBarSmeltTimeUpgradeCurrentTime},
      {BarRow::NuggetsBar, false, "Workarea.AutoSmeltNuggetsBarButton", "autoSmeltNuggetsBarButton",
       &Upgrades::nuggetsBarSmeltTimeUpgradeCurrentTime},
      {BarRow::PowderBar, false, "Workarea.AutoSmeltPowderBarButton", "autoSmeltPowderBarButton",
       &Upgrades::powderBarSmeltTimeUpgradeCurrentTime},
      {BarRow::Millberry, true, "Money.AutoSellMillberryButton", "millberryAutoButton",
       &Upgrades::processedSellTimeUpgradeCurrentTime},
      {BarRow::PowderCoin, true, "Money.AutoSellGoldCoinsButton", "goldCoinsAutoButton",
       &Upgrades::coinsSellTimeUpgradeCurrentTime},
      {BarRow::NuggetsBar, true, "Money.AutoSellSilverBarsButton", "silverBarsAutoButton",
       &Upgrades::barsSellTimeUpgradeCurrentTime},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    Production p;
    // The position in the table sets the interval, from 1.0 s for the first row to 3.75 s for the
    // last, in steps of 0.25 s. All are set before the command runs, so a bar using a wrong one
    // fills at a visibly different rate.
    for (const Case& other : cases) {
      *other.interval = 1.0f + 0.25f * static_cast<float>(&other - cases);
    }
    // Every kind is stocked and the balance is high, so neither producing nor selling is refused
    // and the bar keeps running.
    for (ItemKind kind : kAllItemKinds) {
      p.inv().Stock(kind) = 1e6;
    }
    p.money().Balance(1e9);
    p.Run(c.command, &p.t.element(c.button));
    const float interval = *c.interval;
    p.t.RunSeconds(interval / 2);
    const BarImages& r = p.row(c.row);
    Image* fill = c.sell ? r.sellInside : r.inside;
    // The lag since the last refresh is a fixed time and so a larger share of a short interval:
    // the tolerance is 0.05 at 1 s and 0.028 at 3.75 s.
    EXPECT_NEAR(fill->Fill(), 0.5f, 0.03f / interval + 0.02f);
  }
}

// The bar divides the time left by the current interval at each refresh, while the end of the wait
// stays 3.5 s after the switch-on.
TEST(ProductionBar, AShorterIntervalShowsFromTheNextRefresh) {
  Production p;
  p.inv().ElectricalWires(100);
  p.money().Balance(100);
  Button& button = p.t.element("autoProcessWiresButton");
  p.Run("Workarea.AutoProcessWiresButton", &button);
  p.t.RunSeconds(1.0);
  // Now 2.5 s are left of a 3.5 s interval; with a 1 s interval that is a negative share: empty.
  Upgrades::WireProcessTimeUpgradeCurrentTime(1.0f);
  p.t.RunSeconds(0.05);
  // About 2.45 s are left, and 1 - 2.45 / 1 is -1.45, which the image clamps to 0.
  EXPECT_EQ(p.bars().Row(BarRow::Millberry).inside->Fill(), 0.0f);
  // Half a second before the old end: 0.5 of the new interval.
  p.t.RunSeconds(1.95);
  // Three seconds have passed, so 0.5 s are left and the share is 1 - 0.5 / 1. The tolerance is
  // wider than usual because a refresh's lag weighs more against a 1 s interval.
  EXPECT_NEAR(p.bars().Row(BarRow::Millberry).inside->Fill(), 0.5f, 0.05f);
}

// Both bars of one row run at the same time. Ending the sale clears the outlines they share, and
// the production bar has to bring them back on its own.
TEST(SellBar, SharesTheOutlinesWithTheProductionBarOfItsRow) {
  Production p;
  p.inv().ElectricalWires(100);
  p.inv().MillberryCopper(100);
  p.money().Balance(100);
  Button& produce = p.t.element("autoProcessWiresButton");
  Button& sell = p.t.element("millberryAutoButton");
  ProgressBars& b = p.bars();
  p.Run("Workarea.AutoProcessWiresButton", &produce);
  p.Run("Money.AutoSellMillberryButton", &sell);
  EXPECT_TRUE(IsActiveColor(sell));
  p.t.RunSeconds(1.75);
  EXPECT_NEAR(b.Row(BarRow::Millberry).sellInside->Fill(), 0.5f, 0.03f);
  EXPECT_NEAR(b.Row(BarRow::Millberry).sellInsideInside->Fill(), 0.5f, 0.03f);
  EXPECT_NEAR(b.Row(BarRow::Millberry).sellOutside->Fill(), 0.5f, 0.03f);
  EXPECT_EQ(b.Row(BarRow::Millberry).sellInsideInsideOutline->Fill(), 1.0f);

  // Selling off empties the shared outlines; the production bar shows them again.
  p.Run("Money.AutoSellMillberryButton", &sell);
  // No frame has passed since the switch-off, so the production bar has not yet had a chance to
  // refill the outline.
  EXPECT_EQ(b.Row(BarRow::Millberry).insideOutline->Fill(), 0.0f);
  EXPECT_EQ(b.Row(BarRow::Millberry).sellInside->Fill(), 0.0f);
  // Long enough for a refresh by both routines: production shows its outlines again, and the ended
  // sell bar turns its button white.
  p.t.RunSeconds(0.05);
  EXPECT_EQ(b.Row(BarRow::Millberry).insideOutline->Fill(), 1.0f);
  EXPECT_EQ(b.Row(BarRow::Millberry).outsideOutline->Fill(), 1.0f);
  // The production bar restores the shared outlines but must leave the sell fill empty.
  EXPECT_EQ(b.Row(BarRow::Millberry).sellInside->Fill(), 0.0f);
  EXPECT_EQ(sell.GetColor(), kWhite);
  EXPECT_TRUE(IsActiveColor(produce));
}

// The selling counterpart of the production test: a bar routine that has not yet refreshed must
// not outlive the second switch-on or turn the button white.
TEST(SellBar, OffAndOnWithinOneRefreshLeavesOneBarAndTheActiveColour) {
  Production p;
  p.inv().GoldBars(100);
  Button& sell = p.t.element("goldBarsAutoButton");
  // The baseline for the count below, since other routines may already be running in the scene.
  const std::size_t before = p.routines().RunningCount();
  p.Run("Money.AutoSellGoldBarsButton", &sell);
  p.t.RunSeconds(0.5);
  p.Run("Money.AutoSellGoldBarsButton", &sell);
  p.Run("Money.AutoSellGoldBarsButton", &sell);
  // One selling routine and one bar routine; a leftover from the first switch-on would make it
  // three or more.
  EXPECT_EQ(p.routines().RunningCount(), before + 2);
  EXPECT_EQ(p.routines().CountRunning(&p.money(), "AutoSellGoldBars"), 1);
  // Gives a stale bar routine time to refresh. If one were left, the button could lose its active
  // colour here.
  p.t.RunSeconds(0.5);
  EXPECT_TRUE(IsActiveColor(sell));
  // Gold bars show their sale on the PowderBar row: rows are named after the material, sales after
  // the product.
  EXPECT_TRUE(p.bars().SellBarRunning(BarRow::PowderBar));
}

}  // namespace
}  // namespace ss
