// Asking to activate Prestige, and Prestige itself: what it resets, what it keeps, and the
// automation it switches off.

#include <gtest/gtest.h>

#include "market/money.h"
#include "prestige_fixture.h"
#include "production/bar_rows.h"
#include "production/progress_bars.h"
#include "production/recipes.h"
#include "production/workarea.h"
#include "upgrades/upgrade_catalogue.h"

namespace ss {
namespace {

using testing::Prestige;

// Plays whole games through the prestige fixture, by command name or by tapping the buttons, and
// checks what Prestige does to the scene. Asking picks a panel, a text and its colours from the
// coin counts; confirming turns inactive coins active, raises the item values, and clears cash,
// stock and ordinary upgrades; cancelling leaves coins and cash alone. The last test starts
// automatic production and sales first, because their flags, bars, tints and running routines must
// all stop together with the reset.
constexpr const char* kAdvice =
    "It is recommended to get at least \n 50 Inactive Soul Coins \n before activating Prestige!";
constexpr const char* kResetWarning =
    "Activating Prestige will reset your progress! \n You'll lose everything and receive:";

TEST(Prestige, AskingToActivateWarnsAsTheCoinsDeserve) {
  struct Case {
    double inactive, active;
    bool noCoins;
    const char* info;  // nullptr: the activation warning stays hidden
    Color confirm;     // earningsText, activeSoulCoinsPercentText2, okText
    Color cancel;      // noText
  };
  const Case cases[] = {
      {0, 0, true, nullptr, kWhite, kWhite},
      {0.5, 300, true, nullptr, kWhite, kWhite},
      {49, 0, false, kAdvice, kWarningRed, kConfirmGreen},
      {49, 1, false, kResetWarning, kConfirmGreen, kWarningRed},
      {50, 0, false, kResetWarning, kConfirmGreen, kWarningRed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.inactive << " inactive, " << c.active << " active");
    // A new game for each case, so a panel, text or colour left by the previous one cannot satisfy
    // this one.
    Prestige p;
    p.soulCoins().InactiveSoulCoins(c.inactive);
    p.soulCoins().ActiveSoulCoins(c.active);
    // Run checks the name with an ASSERT inside a helper, which returns from the helper only;
    // after an unknown command the test carries on and the checks below fail as well.
    p.Run("Inventory.PreActivatePrestige");
    EXPECT_EQ(p.Active("noSoulCoinsWarningPanel"), c.noCoins);
    EXPECT_EQ(p.Active("activatePrestigeWarningPanel"), c.info != nullptr);
    // With no whole coin to activate, the info text is expected to stay empty, not merely hidden
    // with its panel.
    EXPECT_EQ(p.Text("activateInfoText"), c.info != nullptr ? c.info : "");
    for (const char* name : {"earningsText", "activeSoulCoinsPercentText2", "okText"}) {
      // The colours swap with the message: on the advice the confirming side is red and cancelling
      // green, on the reset warning it is the other way round.
      EXPECT_EQ(p.t.element(name).GetColor(), c.confirm) << name;
    }
    EXPECT_EQ(p.t.element("noText").GetColor(), c.cancel);
  }
}

TEST(Prestige, ConfirmingResetsTheRunActivatesTheCoinsAndKeepsWhatLasts) {
  Prestige p;
  Inventory& inv = p.inv();
  Upgrades& up = p.upgrades();
  // A run well under way: cash, stock, upgrades bought on every line.
  p.money().Balance(5e6);
  p.money().Networth(7e6);
  for (const ItemRow& f : kItemRows) {
    inv.stock[f.kind] = 1000;
  }
  for (const UpgradeLineInfo& info : UpgradeCatalogue()) {
    // Every value is set away from what the reset should leave, so a line that Prestige passes
    // over shows up below.
    up.Line(info.line).level = 3;
    if (info.kind == UpgradeKind::Cost) {
      up.Line(info.line).costReduction = *Decimal::Parse("0.12");
      up.Line(info.line).reductionPercent = 8;
    }
    // Only some lines have a current time, hence the null check. These times are class-wide and
    // outlive the scene, which is why the fixture resets them before and after each game.
    if (info.currentTime != nullptr) {
      *info.currentTime = 3.2f;
    }
  }
  // The loop above raised the prestige line to 3 as well. It goes back to 0 here, and the 600
  // percent expected below is the bonus at that level.
  up.PrestigeUpgradeLevel(0);
  up.PrestigeUpgradePrice(40000000);
  p.soulCoins().InactiveSoulCoins(60);
  p.clubRanks().CurrentClubRank(3);
  p.offlineAllowance().OfflineMinutes(300);
  inv.TutorialCompleted(true);
  p.bonusScrap().SecretUpgradeLevel(4);
  p.bonusScrap().SecretUpgradeCounter(7);
  // This is the yield of the last run, held apart from the wires in stock: the stock goes to 0
  // below while this 9 stays.
  p.t.scene().scrapRun.electricalWireValue = 9;

  // The three taps take the player's route through the warning panel, whereas the ActivatePrestige
  // command used in other tests goes straight to the reset.
  p.t.Tap("prestigeButton");
  p.t.Tap("activatePrestigeButton");
  p.t.Tap("confirmPrestigeButton");

  EXPECT_FALSE(p.Active("activatePrestigeWarningPanel"));
  EXPECT_TRUE(p.prestige().prestigeCanvas->Drawing());
  EXPECT_EQ(p.soulCoins().ActiveSoulCoins(), 60);
  EXPECT_EQ(p.soulCoins().InactiveSoulCoins(), 0);
  // Each active coin adds 10 percent, so 60 coins give 600.
  EXPECT_EQ(p.soulCoins().SoulCoinsTotalBonusPercent(), 600);
  EXPECT_EQ(p.Text("activeSoulCoinsAmountText"), "60");
  EXPECT_EQ(p.Text("inactiveSoulCoinsAmountText"), "0");
  EXPECT_EQ(p.Text("activeSoulCoinsPercentText"), "(+600 %)");
  for (const ItemRow& f : kItemRows) {
    SCOPED_TRACE(Index(f.kind));
    // The bonus comes on top of the base value: 600 percent more makes 1 + 6 = 7 times. A gold bar
    // therefore goes from 15,000 to 105,000, shown as $105 K.
    EXPECT_EQ(p.money().Value(f.kind), f.baseValue * 7);
  }
  EXPECT_EQ(p.Text("goldBarsValueText"), "Value: $105 K");
  EXPECT_EQ(p.money().Balance(), 0);
  EXPECT_EQ(p.money().Networth(), 0);
  EXPECT_EQ(p.Text("balanceText"), "Cash: $0.00 ");
  for (const ItemRow& f : kItemRows) {
    EXPECT_EQ(inv.stock[f.kind], 0) << Index(f.kind);
  }
  EXPECT_EQ(p.Text("electricalWiresText"), "0");

  int ordinary = 0;
  for (const UpgradeLineInfo& info : UpgradeCatalogue()) {
    SCOPED_TRACE(info.stem);
    if (info.kind == UpgradeKind::Prestige) {
      continue;
    }
    ++ordinary;
    EXPECT_EQ(up.Line(info.line).level, 0);
    if (info.kind == UpgradeKind::Cost) {
      // Comparing the text checks the two decimals as well as the zero.
      EXPECT_EQ(up.Line(info.line).costReduction.ToString(), "0.00");
      // A cost line starts at a reduction of 2 percent, so the reset has to restore 2 and not
      // clear the field to 0.
      EXPECT_EQ(up.Line(info.line).reductionPercent, 2);
    }
    if (info.currentTime != nullptr) {
      EXPECT_EQ(*info.currentTime, 3.5f);
    }
  }
  // Proves that the loop skipped exactly one line; a second line of the prestige kind would
  // otherwise escape the checks unnoticed.
  EXPECT_EQ(ordinary, static_cast<int>(kUpgradeLineCount) - 1) << "every line but prestige";

  // Kept: the prestige line, the club rank, the allowance, the last yields, the tutorial flag and
  // the coin multiplier.
  EXPECT_EQ(up.PrestigeUpgradePrice(), 40000000);
  EXPECT_EQ(p.clubRanks().CurrentClubRank(), 3);
  EXPECT_EQ(p.offlineAllowance().OfflineMinutes(), 300);
  EXPECT_EQ(p.t.scene().scrapRun.ElectricalWireValue(), 9);
  EXPECT_TRUE(inv.TutorialCompleted());
  EXPECT_EQ(p.bonusScrap().SecretUpgradeLevel(), 4);
  // Only the level itself was set above, yet the backup has to agree with it after Prestige.
  EXPECT_EQ(p.bonusScrap().BackupSecretUpgradeLevel(), 4);
  EXPECT_EQ(p.bonusScrap().SecretUpgradeCounter(), 7);

  // The net worth follows on the next frame: nothing is left to count.
  p.t.RunFrames(1);
  EXPECT_EQ(p.Text("netWorthText"), "Networth: $0.00 ");
}

TEST(Prestige, CancellingChangesNothing) {
  Prestige p;
  p.soulCoins().InactiveSoulCoins(60);
  p.money().Balance(1234);
  p.t.Tap("prestigeButton");
  p.t.Tap("activatePrestigeButton");
  p.t.Tap("cancelPrestigeButton");
  EXPECT_FALSE(p.Active("activatePrestigeWarningPanel"));
  // Had the activation gone through, both would read 0, so these two values tell cancelling from
  // confirming.
  EXPECT_EQ(p.soulCoins().InactiveSoulCoins(), 60);
  EXPECT_EQ(p.money().Balance(), 1234);
}

// Automation switched on in the old run would otherwise refuse on the emptied stock (one floating
// message per recipe) and leave its bar and toggle showing until its next pass.
TEST(Prestige, SwitchedOnAutomationIsSwitchedOffCleanly) {
  Prestige p;
  Workarea& work = p.t.scene().workarea;
  ProgressBars& bars = p.t.scene().progressBars;
  p.money().Balance(1e9);
  for (const ItemRow& f : kItemRows) {
    p.inv().stock[f.kind] = 1e6;
  }
  Button& produce = p.t.element("autoSmeltPowderBarButton");
  Button& sell = p.t.element("goldBarsAutoButton");
  // The pressed button is passed along so that its tint can be followed. The wires sale below gets
  // no element, which covers a toggle without a button.
  p.Run("Workarea.AutoSmeltPowderBarButton", &produce);
  p.Run("Workarea.AutoProcessWiresButton", &p.t.element("autoProcessWiresButton"));
  p.Run("Money.AutoSellGoldBarsButton", &sell);
  p.Run("Money.AutoSellWiresButton");
  p.t.RunSeconds(1.0);
  // Without these preconditions the checks for white further down would also pass if the
  // automation had never started.
  ASSERT_EQ(produce.GetColor(), kActiveColor);
  ASSERT_EQ(sell.GetColor(), kActiveColor);
  p.soulCoins().InactiveSoulCoins(1);
  // Reading the floating texts also empties the list, so the check for none at the end sees only
  // messages that appear after Prestige.
  p.t.FloatingTexts();

  p.Run("Inventory.ActivatePrestige");

  for (Recipe r : {Recipe::SmeltPowderBar, Recipe::ProcessWires}) {
    EXPECT_FALSE(work.AutoFlag(r));
  }
  EXPECT_FALSE(p.money().AutoSelling(ItemKind::GoldBars));
  EXPECT_FALSE(p.money().AutoSelling(ItemKind::ElectricalWires));
  EXPECT_EQ(produce.GetColor(), kWhite);
  EXPECT_EQ(sell.GetColor(), kWhite);
  // Goes over every row, not just those in use, and looks at production and sale bars separately.
  for (BarRow row : kAllBarRows) {
    EXPECT_FALSE(bars.ProductionBarRunning(row));
    EXPECT_FALSE(bars.SellBarRunning(row));
  }
  // A stopped bar must also be emptied: a picture that kept its fill would leave a half-drawn bar
  // on screen.
  const BarImages& gold = bars.Row(BarRow::PowderBar);
  for (auto image :
       {gold.inside, gold.outside, gold.insideOutline, gold.outsideOutline, gold.sellInside,
        gold.sellInsideInside, gold.sellOutside, gold.sellInsideInsideOutline}) {
    EXPECT_EQ(image->Fill(), 0.0f);
  }
  // Nothing runs on afterwards: no refusal, no sale, no tint coming back.
  p.t.RunSeconds(5.0);
  EXPECT_TRUE(p.t.FloatingTexts().empty());
  EXPECT_EQ(p.money().Balance(), 0);
  EXPECT_EQ(produce.GetColor(), kWhite);
  // A cleared flag alone does not prove that the routine ended, since it could still be waiting
  // for its next pass; this counts the routines running for the work area under that name.
  EXPECT_EQ(p.t.scene().routines.CountRunning(&work, RecipeOf(Recipe::SmeltPowderBar).routineName),
            0);
  // The toggles switch on again from scratch.
  p.inv().GoldPowder(1e6);
  p.money().Balance(1e9);
  p.Run("Workarea.AutoSmeltPowderBarButton", &produce);
  EXPECT_TRUE(work.AutoFlag(Recipe::SmeltPowderBar));
  EXPECT_EQ(produce.GetColor(), kActiveColor);
}

}  // namespace
}  // namespace ss
