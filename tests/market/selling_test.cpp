// Selling one unit, selling many, and the set-up of the sell-many buttons, through the commands
// as the scene registers them.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "market/money.h"
#include "production/bar_rows.h"
#include "production/progress_bars.h"
#include "scene/commands.h"
#include "state/amount_display.h"
#include "support/test_scene.h"

namespace ss {
namespace {

using testing::TestScene;

// The command names of one item kind. The set-up command belongs to Inventory and the two sales to
// Money, so a many-sale passes through both.
struct SaleNames {
  ItemKind kind;
  const char* single;
  const char* many;
  const char* setUp;
};

// Tests loop over this table, and one picks rows 0 and 5 by index as a scrap kind and a processed
// kind, so keep those places when changing the order.
constexpr SaleNames kSales[] = {
    {ItemKind::ElectricalWires, "Money.SellElectricalWires", "Money.SellMultipleWires",
     "Inventory.SellMultipleWiresButtonShow"},
    {ItemKind::Switches, "Money.SellSwitches", "Money.SellMultipleSwitches",
     "Inventory.SellMultipleSwitchesButtonShow"},
    {ItemKind::ComputerChips, "Money.SellComputerChips", "Money.SellMultipleChips",
     "Inventory.SellMultipleChipsButtonShow"},
    {ItemKind::MillberryCopper, "Money.SellMillberryCopper", "Money.SellMultipleMillberry",
     "Inventory.SellMultipleMillberryButtonShow"},
    {ItemKind::SilverNuggets, "Money.SellSilverNuggets", "Money.SellMultipleNuggets",
     "Inventory.SellMultipleNuggetsButtonShow"},
    {ItemKind::GoldPowder, "Money.SellGoldPowder", "Money.SellMultiplePowder",
     "Inventory.SellMultiplePowderButtonShow"},
    {ItemKind::CopperCoins, "Money.SellCopperCoins", "Money.SellMultipleCopperCoins",
     "Inventory.SellMultipleCopperCoinsButtonShow"},
    {ItemKind::SilverCoins, "Money.SellSilverCoins", "Money.SellMultipleSilverCoins",
     "Inventory.SellMultipleSilverCoinsButtonShow"},
    {ItemKind::GoldCoins, "Money.SellGoldCoins", "Money.SellMultipleGoldCoins",
     "Inventory.SellMultipleGoldCoinsButtonShow"},
    {ItemKind::CopperBars, "Money.SellCopperBars", "Money.SellMultipleCopperBars",
     "Inventory.SellMultipleCopperBarsButtonShow"},
    {ItemKind::SilverBars, "Money.SellSilverBars", "Money.SellMultipleSilverBars",
     "Inventory.SellMultipleSilverBarsButtonShow"},
    {ItemKind::GoldBars, "Money.SellGoldBars", "Money.SellMultipleGoldBars",
     "Inventory.SellMultipleGoldBarsButtonShow"},
};

// A started game past the start-up refresh of the cash label, with its command table.
struct Market {
  Market() {
    t.RunSeconds(0.5);
    commands = BuildCommandTable(t.scene());
  }
  // The commands get no element here. An unknown name fails the test but returns from this helper
  // alone, so the checks after the call still run.
  void Run(const std::string& name) {
    auto it = commands.find(name);
    ASSERT_NE(it, commands.end()) << "no command " << name;
    it->second(nullptr);
  }
  double& Stock(ItemKind kind) { return t.inventory().Stock(kind); }
  // Dereferences the button the scene bound to the kind's sale panel, so a panel without one can't
  // be used here.
  Button& ManyButton(ItemKind kind) { return *(t.money().salePanels[kind].sellManyButton); }
  Label& ManyValue(ItemKind kind) { return *(t.money().salePanels[kind].sellManyValueText); }
  bool& AutoSell(ItemKind kind) { return t.money().AutoSelling(kind); }

  // Declared before the commands, which are built from its scene, so that it is destroyed after
  // them.
  TestScene t;
  CommandTable commands;
};

TEST(SingleSale, EveryKindSellsOneUnitAtItsCurrentValue) {
  for (const SaleNames& s : kSales) {
    SCOPED_TRACE(s.single);
    // A new game for each kind: the other stocks start at 0 and no bonus applies, so the current
    // value equals the base value.
    Market m;
    m.Stock(s.kind) = 3;
    m.t.money().Balance(100);
    m.Run(s.single);
    EXPECT_EQ(m.Stock(s.kind), 2);
    EXPECT_DOUBLE_EQ(m.t.money().Balance(), 100 + RowOf(s.kind).baseValue);
    // The other kinds are untouched.
    for (ItemKind other : kAllItemKinds) {
      if (other != s.kind) {
        EXPECT_EQ(m.Stock(other), 0) << DisplayName(other);
      }
    }
  }
}

// The cash label is refreshed at most once in 0.2 seconds, while the balance itself changes at
// once. The test builds a bare scene because Market's half second of play would already have
// passed the window it looks at.
TEST(SingleSale, AGoldBarAddsFifteenThousandShownAtTheEndOfTheRefreshWindow) {
  TestScene t;
  t.RunFrames(1);  // the start-up refresh at 0 s: the next one is allowed from 0.2 s
  t.inventory().GoldBars(1);
  t.money().SellSingle(ItemKind::GoldBars);
  EXPECT_EQ(t.money().Balance(), 15000);
  // The money is there, but the label waits: the sale fell inside the window opened by the refresh
  // at 0 seconds.
  EXPECT_EQ(t.element("balanceText").Text(), "Cash: $0.00 ");
  t.RunSeconds(0.2);
  EXPECT_EQ(t.element("balanceText").Text(), "Cash: $15,000.00 ");

  // Outside the window a sale shows at once.
  t.RunSeconds(0.5);
  t.inventory().GoldBars(1);
  t.money().SellSingle(ItemKind::GoldBars);
  EXPECT_EQ(t.element("balanceText").Text(), "Cash: $30,000.00 ");
}

TEST(SingleSale, UsesTheRaisedValueAndUpdatesTheStockLabels) {
  Market m;
  m.t.soulCoins().ActiveSoulCoins(1);
  // The 50 percent bonus raises a wire from 1 to 1.5. SetValues comes after the bonus so that the
  // sale is made at the raised value.
  m.t.soulCoins().SoulCoinsTotalBonusPercent(50);
  m.t.money().SetValues();
  // One sale takes the stock from 10,000 to 9,999, which is written in full with an empty ending
  // label.
  m.t.inventory().ElectricalWires(10000);
  m.Run("Money.SellElectricalWires");
  EXPECT_EQ(m.t.money().Balance(), 1.5);
  EXPECT_EQ(m.t.element("electricalWiresText").Text(), "9,999");
  EXPECT_EQ(m.t.element("electricalWireEndingText").Text(), "");
}

// Each kind is tried with a zero and a negative stock, with automatic selling on and off before.
// The stock must stay as it is, so -2 is not lifted to 0, and the toggle ends off in both cases.
// No floating text may appear for a sale that did not happen.
TEST(SingleSale, AnEmptyStockSellsNothingAndSwitchesAutomaticSellingOff) {
  for (const SaleNames& s : kSales) {
    for (const double stock : {0.0, -2.0}) {
      for (const bool wasOn : {true, false}) {
        SCOPED_TRACE(std::string(s.single) + " with stock " + std::to_string(stock));
        Market m;
        m.Stock(s.kind) = stock;
        m.t.money().Balance(7);
        m.AutoSell(s.kind) = wasOn;
        m.Run(s.single);
        EXPECT_EQ(m.Stock(s.kind), stock);
        EXPECT_EQ(m.t.money().Balance(), 7);
        EXPECT_FALSE(m.AutoSell(s.kind));
        EXPECT_TRUE(m.t.FloatingTexts().empty());
      }
    }
  }
}

// Every bar image at half, on a tree of its own, handed to Money for the sale.
struct HalfFullBars {
  // Half differs from both a cleared and a full bar, and 0.5 is exact in a float, so the tests can
  // compare fills for equality. Money keeps a pointer to the bars in this object, so sales that
  // reach them must happen while it lives; declare it after the Market.
  explicit HalfFullBars(Money& money) : bars(money.services) {
    int n = 0;
    for (BarRow row : kAllBarRows) {
      for (const BarImageSlot& slot : kBarImageSlots) {
        // The slot holds a pointer to a member, which picks one image field of the row. Binding a
        // reference to that field lets the next line put the new image into the row itself.
        Image*& image = bars.Row(row).*slot.image;
        image = &view.Create("image" + std::to_string(n++), ElementKind::Image, nullptr);
        image->SetFill(0.5f);
      }
    }
    money.sellBars = &bars;
  }
  // Holds the images the bars point to, so it is declared first and goes last.
  ViewBindings view;
  ProgressBars bars;
};

// A sale that finds no stock clears the sell bar in the kind's own row and no other. Scrap kinds
// have no row, so for them every image must stay at half.
TEST(SingleSale, AnEmptyStockClearsOnlyTheKindsSellBar) {
  struct Case {
    ItemKind kind;
    const char* rowPrefix;  // nullptr: scrap items have no sell bar
  };
  for (const Case c : {
           Case{ItemKind::ElectricalWires, nullptr},
           Case{ItemKind::ComputerChips, nullptr},
           Case{ItemKind::MillberryCopper, "millberryProgressBar"},
           Case{ItemKind::SilverNuggets, "nuggetsProgressBar"},
           Case{ItemKind::GoldPowder, "powderProgressBar"},
           Case{ItemKind::CopperCoins, "millberryCoinProgressBar"},
           Case{ItemKind::SilverCoins, "nuggetsCoinProgressBar"},
           Case{ItemKind::GoldCoins, "powderCoinProgressBar"},
           Case{ItemKind::CopperBars, "millberryBarProgressBar"},
           Case{ItemKind::SilverBars, "nuggetsBarProgressBar"},
           Case{ItemKind::GoldBars, "powderBarProgressBar"},
       }) {
    SCOPED_TRACE(std::string(DisplayName(c.kind)));
    Market m;
    HalfFullBars b(m.t.money());
    m.AutoSell(c.kind) = true;
    // The stock of a new game is 0, so this sale finds nothing and takes the path that clears the
    // bar.
    m.t.money().SellSingle(c.kind);
    EXPECT_FALSE(m.AutoSell(c.kind));
    EXPECT_EQ(m.t.money().Balance(), 0);
    for (BarRow row : kAllBarRows) {
      const BarImages& r = b.bars.Row(row);
      const char* prefix = RowPrefix(row);
      // Compared as strings, since two char pointers would compare addresses. A null prefix
      // matches no row.
      const bool cleared = c.rowPrefix != nullptr && std::string(prefix) == c.rowPrefix;
      // The sell bar's four images and the row's two outlines; the production fills stay.
      EXPECT_EQ(r.inside->Fill(), 0.5f) << prefix;
      EXPECT_EQ(r.outside->Fill(), 0.5f) << prefix;
      for (auto image : {r.insideOutline, r.outsideOutline, r.sellInside, r.sellInsideInside,
                         r.sellOutside, r.sellInsideInsideOutline}) {
        EXPECT_EQ(image->Fill(), cleared ? 0.0f : 0.5f) << prefix;
      }
    }
  }
}

// This sells the last copper bar, so the stock reaches 0, yet the toggle stays on and the bar
// keeps its fill. Clearing belongs to a sale that finds the stock already empty.
TEST(SingleSale, ASaleFromStockLeavesTheSellBarAlone) {
  Market m;
  HalfFullBars b(m.t.money());
  m.t.inventory().CopperBars(1);
  m.t.money().AutoSelling(ItemKind::CopperBars) = true;
  m.Run("Money.SellCopperBars");
  EXPECT_EQ(m.t.money().Balance(), 15);
  EXPECT_TRUE(m.t.money().AutoSelling(ItemKind::CopperBars));
  EXPECT_EQ(b.bars.Row(BarRow::MillberryBar).sellInside->Fill(), 0.5f);
}

// The limit is exclusive: 10,000 hides the button, 10,001 shows it. Short amounts are cut, not
// rounded: 12,399 is written 12.3 K, and its value at 2 each, 24,798, is written 24.7 K.
TEST(SellMultipleSetUp, OffersTheButtonOnlyAboveTenThousand) {
  struct Case {
    double switches;
    bool offered;
    const char* caption;
    const char* value;
  };
  for (const Case c : {
           Case{10000, false, "", "Value: $0.00 "},
           Case{10001, true, "Sell 10 K", "Value: $20 K"},
           Case{12399, true, "Sell 12.3 K", "Value: $24.7 K"},
           Case{2500000, true, "Sell 2.5 M", "Value: $5 M"},
       }) {
    SCOPED_TRACE(::testing::PrintToString(c.switches));
    Market m;
    m.t.inventory().Switches(c.switches);
    m.Run("Inventory.SellMultipleSwitchesButtonShow");
    EXPECT_EQ(m.ManyButton(ItemKind::Switches).ActiveSelf(), c.offered);
    // Without an offer the recorded amount stays at the 0 of a new game, which is why the value
    // label then reads $0.00.
    if (c.offered) {
      EXPECT_EQ(m.t.money().SellMultipleItemAmount(), c.switches);
      EXPECT_EQ(m.ManyButton(ItemKind::Switches).FirstLabelInChildren()->Text(), c.caption);
    }
    EXPECT_EQ(m.ManyValue(ItemKind::Switches).Text(), c.value);
  }
}

// One recorded amount serves all kinds, and a set-up that finds 10,000 or fewer does not overwrite
// it. The chips' label therefore shows the wires' 20,000 at the chips' value of 5, which is $100
// K, although there are 500 chips.
TEST(SellMultipleSetUp, AHiddenButtonKeepsTheSharedAmountForItsValueLabel) {
  Market m;
  m.t.inventory().ElectricalWires(20000);
  m.Run("Inventory.SellMultipleWiresButtonShow");
  ASSERT_EQ(m.t.money().SellMultipleItemAmount(), 20000);
  // The chips' set-up hides its button and prices the amount left by the wires' set-up.
  m.t.inventory().ComputerChips(500);
  m.Run("Inventory.SellMultipleChipsButtonShow");
  EXPECT_FALSE(m.ManyButton(ItemKind::ComputerChips).ActiveSelf());
  EXPECT_EQ(m.t.money().SellMultipleItemAmount(), 20000);
  EXPECT_EQ(m.ManyValue(ItemKind::ComputerChips).Text(), "Value: $100 K");
}

TEST(SellMultipleSetUp, EveryKindSetsUpItsOwnButtonAndValueLabel) {
  for (const SaleNames& s : kSales) {
    SCOPED_TRACE(s.setUp);
    Market m;
    m.Stock(s.kind) = 20000;
    m.Run(s.setUp);
    EXPECT_TRUE(m.ManyButton(s.kind).ActiveSelf());
    EXPECT_EQ(m.ManyButton(s.kind).FirstLabelInChildren()->Text(), "Sell 20 K");
    // The expected text is built from the kind's base value because that differs from row to row,
    // while the caption depends on the amount alone.
    EXPECT_EQ(m.ManyValue(s.kind).Text(),
              MultiValueItemAmountText("Value: $", RowOf(s.kind).baseValue * 20000,
                                       m.t.inventory().ShortEndingTextArray));
  }
}

TEST(SellMultiple, SellsTheWholeLotAndHidesTheButton) {
  Market m;
  m.t.inventory().MillberryCopper(12000);
  m.Run("Inventory.SellMultipleMillberryButtonShow");
  m.Run("Money.SellMultipleMillberry");
  // 12,000 at 0.25 each.
  EXPECT_EQ(m.t.money().Balance(), 3000);
  EXPECT_EQ(m.t.inventory().MillberryCopper(), 0);
  EXPECT_FALSE(m.ManyButton(ItemKind::MillberryCopper).ActiveSelf());
  // Market has already run past the label's refresh window, so the sale shows without another
  // frame.
  EXPECT_EQ(m.t.element("balanceText").Text(), "Cash: $3,000.00 ");
}

TEST(SellMultiple, ProcessedKindsRefreshTheAmountBeforeSellingScrapKindsDoNot) {
  // The stock grew after the set-up: gold bars sell what is there now, wires what was recorded.
  Market m;
  m.t.inventory().GoldBars(11000);
  m.Run("Inventory.SellMultipleGoldBarsButtonShow");
  m.t.inventory().GoldBars(15000);
  m.Run("Money.SellMultipleGoldBars");
  EXPECT_EQ(m.t.inventory().GoldBars(), 0);
  EXPECT_EQ(m.t.money().Balance(), 15000.0 * 15000);

  Market w;
  w.t.inventory().ElectricalWires(11000);
  w.Run("Inventory.SellMultipleWiresButtonShow");
  w.t.inventory().ElectricalWires(15000);
  w.Run("Money.SellMultipleWires");
  // The 11,000 recorded at the set-up are sold at 1 each, and 4,000 of the 15,000 stay.
  EXPECT_EQ(w.t.inventory().ElectricalWires(), 4000);
  EXPECT_EQ(w.t.money().Balance(), 11000);
  // The set-up after the sale finds 4,000: the button goes.
  EXPECT_FALSE(w.ManyButton(ItemKind::ElectricalWires).ActiveSelf());
}

// A sell-many never sells more than the stock at the moment of the sale, and an empty (or
// negative) stock sells nothing at all.
TEST(SellMultiple, IsLimitedToTheStockAtTheSale) {
  struct Case {
    ItemKind kind;
    const char* setUp;
    const char* many;
    double stockAtSetUp;
    double stockAtSale;
    // The smaller of the recorded amount and the stock at the sale, and 0 when that stock is not
    // above zero.
    double soldUnits;
  };
  for (const Case c : {
           // Scrap items sell the recorded amount, which may now exceed the stock.
           Case{ItemKind::ElectricalWires, "Inventory.SellMultipleWiresButtonShow",
                "Money.SellMultipleWires", 20000, 15000, 15000},
           Case{ItemKind::Switches, "Inventory.SellMultipleSwitchesButtonShow",
                "Money.SellMultipleSwitches", 20000, 1, 1},
           // The refresh before the sale finds 10,000 or fewer and keeps the old amount.
           Case{ItemKind::MillberryCopper, "Inventory.SellMultipleMillberryButtonShow",
                "Money.SellMultipleMillberry", 12000, 9000, 9000},
           Case{ItemKind::SilverCoins, "Inventory.SellMultipleSilverCoinsButtonShow",
                "Money.SellMultipleSilverCoins", 50000, 10000, 10000},
           // Nothing left: nothing happens.
           Case{ItemKind::ComputerChips, "Inventory.SellMultipleChipsButtonShow",
                "Money.SellMultipleChips", 20000, 0, 0},
           Case{ItemKind::GoldPowder, "Inventory.SellMultiplePowderButtonShow",
                "Money.SellMultiplePowder", 20000, 0, 0},
           Case{ItemKind::CopperBars, "Inventory.SellMultipleCopperBarsButtonShow",
                "Money.SellMultipleCopperBars", 20000, -5, 0},
       }) {
    SCOPED_TRACE(std::string(c.many) + " with " + std::to_string(c.stockAtSale) + " left");
    Market m;
    m.Stock(c.kind) = c.stockAtSetUp;
    m.Run(c.setUp);
    // Set behind the panel's back, so the recorded amount is now out of date. Millberry recorded
    // 12,000 and has 9,000 left: all 9,000 are sold at 0.25, and the balance goes from 1 to 2,251.
    m.Stock(c.kind) = c.stockAtSale;
    m.t.money().Balance(1);
    m.Run(c.many);
    EXPECT_EQ(m.Stock(c.kind), c.stockAtSale - c.soldUnits);
    EXPECT_DOUBLE_EQ(m.t.money().Balance(), 1 + c.soldUnits * RowOf(c.kind).baseValue);
    // The sale may empty a stock but not push it below zero; a stock that was already at -5 stays
    // there.
    EXPECT_GE(m.Stock(c.kind), std::min(c.stockAtSale, 0.0));
  }
}

TEST(SellMultiple, ASaleThatFindsNothingStillTakesTheButtonDown) {
  // One scrap kind and one processed kind, since they differ in whether the amount is refreshed
  // before the sale. The button must go in both cases, or it would keep offering a lot that is
  // gone.
  for (const SaleNames& s : {kSales[0], kSales[5]}) {
    SCOPED_TRACE(s.many);
    Market m;
    m.Stock(s.kind) = 20000;
    m.Run(s.setUp);
    ASSERT_TRUE(m.ManyButton(s.kind).ActiveSelf());
    m.Stock(s.kind) = 0;  // processed or sold automatically since the panel opened
    m.Run(s.many);
    EXPECT_EQ(m.Stock(s.kind), 0);
    EXPECT_EQ(m.t.money().Balance(), 0);
    EXPECT_FALSE(m.ManyButton(s.kind).ActiveSelf());
  }
}

TEST(SellMultiple, WithoutAnySetUpSellsNothing) {
  Market m;
  // The stock is above zero, so the sale stops at the recorded amount, which is still 0 in a new
  // game.
  m.t.inventory().Switches(500);
  m.Run("Money.SellMultipleSwitches");
  EXPECT_EQ(m.t.inventory().Switches(), 500);
  EXPECT_EQ(m.t.money().Balance(), 0);
}

TEST(SellMultiple, EveryKindSellsItsLotAtItsValue) {
  for (const SaleNames& s : kSales) {
    SCOPED_TRACE(s.many);
    Market m;
    // Well above the 10,000 limit, so the set-up records the full stock and the sale leaves
    // exactly 0. A command wired to another kind would leave this stock standing or pay a
    // different value.
    m.Stock(s.kind) = 20000;
    m.Run(s.setUp);
    m.Run(s.many);
    EXPECT_EQ(m.Stock(s.kind), 0);
    EXPECT_DOUBLE_EQ(m.t.money().Balance(), 20000 * RowOf(s.kind).baseValue);
    EXPECT_FALSE(m.ManyButton(s.kind).ActiveSelf());
  }
}

}  // namespace
}  // namespace ss
