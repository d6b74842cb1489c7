// Sale values, the cash label and the net worth.

#include <gtest/gtest.h>

#include <string>

#include "market/money.h"
#include "support/test_scene.h"
#include "upgrades/upgrades.h"

namespace ss {
namespace {

using testing::TestScene;

// One row of the table below. withHalfBonus is base × 1.5 unrounded, while the labels hold text
// rounded to cents: 0.25 becomes 0.375 as a value but "$0.38" on the label. Text is compared
// exactly, so the trailing space after the cents is part of the expected string; the scaled "K"
// labels have none.
struct ValueCase {
  ItemKind kind;
  double base;
  const char* baseLabel;
  double withHalfBonus;
  const char* halfBonusLabel;
};

// Base values and the values with a 50 % soul-coin bonus, with the value labels they show.
constexpr ValueCase kValues[] = {
    {ItemKind::ElectricalWires, 1, "Value: $1.00 ", 1.5, "Value: $1.50 "},
    {ItemKind::Switches, 2, "Value: $2.00 ", 3, "Value: $3.00 "},
    {ItemKind::ComputerChips, 5, "Value: $5.00 ", 7.5, "Value: $7.50 "},
    {ItemKind::MillberryCopper, 0.25, "Value: $0.25 ", 0.375, "Value: $0.38 "},
    {ItemKind::SilverNuggets, 1, "Value: $1.00 ", 1.5, "Value: $1.50 "},
    {ItemKind::GoldPowder, 4, "Value: $4.00 ", 6, "Value: $6.00 "},
    {ItemKind::CopperCoins, 1.5, "Value: $1.50 ", 2.25, "Value: $2.25 "},
    {ItemKind::SilverCoins, 20, "Value: $20.00 ", 30, "Value: $30.00 "},
    {ItemKind::GoldCoins, 1500, "Value: $1,500.00 ", 2250, "Value: $2,250.00 "},
    {ItemKind::CopperBars, 15, "Value: $15.00 ", 22.5, "Value: $22.50 "},
    {ItemKind::SilverBars, 200, "Value: $200.00 ", 300, "Value: $300.00 "},
    // Above 9,999 the value display scales: 15,000 shows as "15 K", like 22,500 as "22.5 K".
    {ItemKind::GoldBars, 15000, "Value: $15 K", 22500, "Value: $22.5 K"},
};

// Goes through the sale panel of the kind and dereferences its valueText, so a kind passed here
// needs a panel whose label is set.
const Label& ValueLabel(TestScene& t, ItemKind kind) {
  return *(t.money().salePanels[kind].valueText);
}

TEST(SaleValues, StartUpShowsTheBaseValuesOnEveryValueLabel) {
  TestScene t;
  // The start-up frame has to run first: it fills the values and labels, which this test reads
  // without calling SetValues.
  t.RunFrames(1);
  for (const ValueCase& c : kValues) {
    SCOPED_TRACE(std::string(DisplayName(c.kind)));
    EXPECT_EQ(t.money().Value(c.kind), c.base);
    EXPECT_EQ(ValueLabel(t, c.kind).Text(), c.baseLabel);
  }
}

TEST(SaleValues, ActiveSoulCoinsRaiseEveryValueByTheBonusPercent) {
  TestScene t;
  t.RunFrames(1);
  // The percent is written directly, so only SetValues is under test. The coins must still be
  // above zero, or SetValues would leave the values alone.
  t.soulCoins().ActiveSoulCoins(5);
  t.soulCoins().SoulCoinsTotalBonusPercent(50);
  t.money().SetValues();
  for (const ValueCase& c : kValues) {
    SCOPED_TRACE(std::string(DisplayName(c.kind)));
    EXPECT_DOUBLE_EQ(t.money().Value(c.kind), c.withHalfBonus);
    EXPECT_EQ(ValueLabel(t, c.kind).Text(), c.halfBonusLabel);
  }
}

TEST(SaleValues, WithoutActiveSoulCoinsTheLastComputedValuesStay) {
  TestScene t;
  t.RunFrames(1);
  t.soulCoins().ActiveSoulCoins(5);
  t.soulCoins().SoulCoinsTotalBonusPercent(50);
  t.money().SetValues();
  // A Prestige-like reset of the coins: the percent drops, but the values are only recomputed
  // while coins are active.
  t.soulCoins().ActiveSoulCoins(0);
  t.soulCoins().SoulCoinsTotalBonusPercent(0);
  t.money().SetValues();
  // Recomputing with 0 percent would give 15,000 again; the 22,500 from 15,000 × 1.5 shows that
  // SetValues left both value and label as they were.
  EXPECT_DOUBLE_EQ(t.money().Value(ItemKind::GoldBars), 22500);
  EXPECT_EQ(t.element("goldBarsValueText").Text(), "Value: $22.5 K");
}

TEST(SaleValues, SetValuesUsesThePercentAsStoredWithoutRecomputingIt) {
  TestScene t;
  t.RunFrames(1);
  t.soulCoins().ActiveSoulCoins(10);  // would be 100 % once recomputed
  t.money().SetValues();
  // The stored percent is still 0 here, so the value stays 1. After the recomputation below, 10 ×
  // (0 + 10) = 100 percent doubles it to 2.
  EXPECT_EQ(t.money().Value(ItemKind::ElectricalWires), 1);
  t.soulCoins().SetSoulCoinsTotalBonusPercent();
  t.money().SetValues();
  EXPECT_EQ(t.money().Value(ItemKind::ElectricalWires), 2);
}

TEST(SoulCoinBonus, PercentIsCoinsTimesPrestigeLevelPlusTenOrZeroWithoutCoins) {
  struct Case {
    double activeCoins;
    int prestigeLevel;
    double percent;
  };
  // Percent = coins × (level + 10): 3 × 12 = 36, 0.5 × 10 = 5, 1,234 × 17 = 20,978. Negative coins
  // count as none, so -3 at level 5 gives 0 and not -45.
  for (const Case c : {Case{0, 5, 0}, Case{-3, 5, 0}, Case{1, 0, 10}, Case{3, 2, 36},
                       Case{0.5, 0, 5}, Case{1234, 7, 20978}}) {
    SCOPED_TRACE(::testing::PrintToString(c.activeCoins) + " coins, level " +
                 std::to_string(c.prestigeLevel));
    TestScene t;
    t.RunFrames(1);
    // A marker that matches no expected percent: if the path without coins returned early and
    // wrote nothing, 999 would remain.
    t.soulCoins().SoulCoinsTotalBonusPercent(999);
    t.soulCoins().ActiveSoulCoins(c.activeCoins);
    t.scene().upgrades.PrestigeUpgradeLevel(c.prestigeLevel);
    t.soulCoins().SetSoulCoinsTotalBonusPercent();
    EXPECT_DOUBLE_EQ(t.soulCoins().SoulCoinsTotalBonusPercent(), c.percent);
    EXPECT_EQ(t.money().Value(ItemKind::ElectricalWires),
              1);  // values follow only at the next SetValues
  }
}

TEST(CashLabel, RefreshRoundsTheStoredBalanceToCentsHalvesToEven) {
  struct Case {
    double balance;
    double stored;
    const char* label;
  };
  // A tie goes to the even cent: 0.125 to 0.12, but 0.375 to 0.38. The scaled label cuts instead
  // of rounding: 12.345678 million shows as 12.345, where rounding would show 12.346.
  for (const Case c : {
           Case{0.125, 0.12, "Cash: $0.12 "},
           Case{0.375, 0.38, "Cash: $0.38 "},
           Case{-0.125, -0.12, "Cash: $-0.12 "},
           Case{0.625, 0.62, "Cash: $0.62 "},
           Case{1234.565, 1234.56, "Cash: $1,234.56 "},
           Case{1234.5, 1234.5, "Cash: $1,234.50 "},
           Case{9999999.5, 9999999.5, "Cash: $9,999,999.50 "},
           Case{12345678, 12345678, "Cash: $12.345 Million"},
       }) {
    SCOPED_TRACE(::testing::PrintToString(c.balance));
    TestScene t;
    t.RunSeconds(0.5);  // past the start-up refresh's window
    t.money().Balance(c.balance);
    t.money().UpdateBalanceText();
    EXPECT_DOUBLE_EQ(t.money().Balance(), c.stored);
    EXPECT_EQ(t.element("balanceText").Text(), c.label);
  }
}

TEST(CashLabel, RefreshesAtMostOncePerFifthOfASecondAndCatchesUpAtTheEndOfTheWindow) {
  TestScene t;
  t.RunSeconds(1.0);
  t.money().Balance(10);
  t.money().UpdateBalanceText();
  ASSERT_EQ(t.element("balanceText").Text(), "Cash: $10.00 ");
  // Saved now because the catch-up refresh moves nextBalanceUpdateTime on.
  const float windowEnd = t.money().nextBalanceUpdateTime;

  // 0.1 s later: neither the label nor the stored (unrounded) balance change at once.
  t.RunSeconds(0.1);
  // 20.125 is exact in binary, so its third decimal tells whether the stored balance has been
  // rounded yet.
  t.money().Balance(20.125);
  t.money().UpdateBalanceText();
  EXPECT_EQ(t.element("balanceText").Text(), "Cash: $10.00 ");
  EXPECT_EQ(t.money().Balance(), 20.125);

  // The first frame at the end of the window shows it, rounding the stored balance there.
  while (t.Now() < windowEnd) {
    EXPECT_EQ(t.element("balanceText").Text(), "Cash: $10.00 ");
    t.RunFrames(1);
  }
  EXPECT_EQ(t.element("balanceText").Text(), "Cash: $20.12 ");
  EXPECT_EQ(t.money().Balance(), 20.12);
  EXPECT_FLOAT_EQ(t.money().nextBalanceUpdateTime, t.Now() + 0.2f);

  // One refresh only: with nothing new, the next window passes without one.
  t.element("balanceText").SetText("unchanged");
  // Half a second spans more than two windows, so a needless refresh would overwrite the marker
  // text.
  t.RunSeconds(0.5);
  EXPECT_EQ(t.element("balanceText").Text(), "unchanged");
}

TEST(CashLabel, TwoQuickSalesShowTheSecondOneWithinAFifthOfASecond) {
  TestScene t;
  t.RunSeconds(1.0);
  t.inventory().ComputerChips(2);
  t.Tap("computerChipsIconButton");
  t.Tap("sellChipsButton");
  // The first sale comes outside a refresh window and shows at once. The second falls inside the
  // window it opened, so the balance is already 10 while the label waits.
  EXPECT_EQ(t.element("balanceText").Text(), "Cash: $5.00 ");
  t.Tap("sellChipsButton");
  EXPECT_EQ(t.money().Balance(), 10);
  t.RunSeconds(0.2);
  EXPECT_EQ(t.element("balanceText").Text(), "Cash: $10.00 ");
}

TEST(NetWorth, IsCashPlusStockAtSaleValuesRecomputedEveryThreeSeconds) {
  TestScene t;
  t.RunFrames(1);  // the start-up frame computes it once
  EXPECT_EQ(t.element("netWorthText").Text(), "Networth: $0.00 ");
  t.inventory().ElectricalWires(10);
  t.inventory().GoldBars(2);
  t.money().Balance(5);

  // Together with the start-up frame this stays just short of three seconds; the further 0.2 s
  // below passes the mark.
  t.RunSeconds(2.9);
  EXPECT_EQ(t.money().Networth(), 0);
  t.RunSeconds(0.2);
  // 10 wires × 1 + 2 gold bars × 15,000 + 5 cash = 30,015.
  EXPECT_EQ(t.money().Networth(), 30015);
  EXPECT_EQ(t.element("netWorthText").Text(), "Networth: $30,015.00 ");
}

TEST(NetWorth, FollowsRaisedValuesAndRoundsToCents) {
  TestScene t;
  t.RunFrames(1);
  t.soulCoins().ActiveSoulCoins(1);
  t.soulCoins().SoulCoinsTotalBonusPercent(50);
  t.money().SetValues();
  t.inventory().MillberryCopper(3);  // 3 × 0.375 = 1.125
  t.money().Balance(0);
  t.money().SetNetWorth();
  EXPECT_DOUBLE_EQ(t.money().Networth(), 1.12);
  EXPECT_EQ(t.element("netWorthText").Text(), "Networth: $1.12 ");
}

TEST(NetWorth, NegativeStockAndBalanceEnterTheSumAsTheyAre) {
  TestScene t;
  t.RunFrames(1);
  t.inventory().Switches(-100);
  t.money().Balance(-50);
  t.money().SetNetWorth();
  // -100 switches × 2 - 50 cash = -250; neither part is clamped at zero.
  EXPECT_EQ(t.money().Networth(), -250);
  EXPECT_EQ(t.element("netWorthText").Text(), "Networth: $-250.00 ");
}

}  // namespace
}  // namespace ss
