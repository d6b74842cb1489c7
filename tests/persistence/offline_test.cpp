// Offline earnings: the payout of the time away, the allowance that limits it, its labels, and
// the time away paid end to end, in the background and across a closed game.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <sstream>

#include "core/json.h"
#include "core/number_format.h"
#include "core/saturating.h"
#include "hosts/headless/sim_script.h"
#include "persistence/persistence_fixture.h"

namespace ss::testing {
namespace {

using OfflineTest = PersistenceTest;

// Rates are per minute. The labels hold only the amounts added by the payout, not the resulting
// stock.
struct PayoutCase {
  const char* name;
  int allowance;
  int minutesAway;
  int wireRate, switchRate, chipRate;
  double networth;
  // Expected:
  int minutesPaid;
  int allowanceAfter;
  const char* wires;
  const char* switches;
  const char* chips;
  const char* cash;
  // Whether the welcome panel is drawn. In the table it is false exactly where no minutes are
  // paid, even though time has passed.
  bool welcome;
};

// Worked rows: 500 million / 200 is 2.5 million a minute, so 60 minutes give 150 million; 2
// billion / 500 is 4 million a minute, giving 240 million. With a chip rate of 0, 100 minutes at 2
// switches make 200 switches and a tenth of that, 20 chips. The two rows that pay nothing have
// non-zero rates and net worth, so their zeros can only come from the allowance. The blank after
// "0.00" belongs to the expected text.
constexpr PayoutCase kPayouts[] = {
    {"AllowanceCapsTheTimeAway", 240, 300, 1, 1, 1, 0, 240, 0, "Electrical Wires: 240",
     "Switches: 240", "Computer Chips: 240", "Cash: 0.00 ", true},
    {"ShortAbsenceUsesPartOfTheAllowance", 720, 30, 1, 1, 1, 0, 30, 690, "Electrical Wires: 30",
     "Switches: 30", "Computer Chips: 30", "Cash: 0.00 ", true},
    {"NoAllowancePaysNothing", 0, 100, 6, 2, 1, 1e6, 0, 0, "Electrical Wires: 0", "Switches: 0",
     "Computer Chips: 0", "Cash: 0.00 ", false},
    {"ChiplessRunPaysATenthOfTheSwitches", 720, 100, 6, 2, 0, 0, 100, 620, "Electrical Wires: 600",
     "Switches: 200", "Computer Chips: 20", "Cash: 0.00 ", true},
    {"NetWorthBelowABillionPaysATwoHundredth", 720, 60, 0, 0, 0, 500'000'000, 60, 660,
     "Electrical Wires: 0", "Switches: 0", "Computer Chips: 0", "Cash: 150 Million", true},
    {"NetWorthFromABillionPaysAFiveHundredth", 720, 60, 0, 0, 0, 2'000'000'000, 60, 660,
     "Electrical Wires: 0", "Switches: 0", "Computer Chips: 0", "Cash: 240 Million", true},
    {"ANegativeAllowanceFromADamagedSaveTakesNothing", -30, 100, 6, 2, 1, 1e6, 0, -30,
     "Electrical Wires: 0", "Switches: 0", "Computer Chips: 0", "Cash: 0.00 ", false},
    {"LargeThousandsAreGrouped", 720, 720, 8, 3, 1, 0, 720, 0, "Electrical Wires: 5,760",
     "Switches: 2,160", "Computer Chips: 720", "Cash: 0.00 ", true},
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of PayoutCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const PayoutCase& c, std::ostream* os) {
  *os << c.name;
}

class PayoutTest : public PersistenceTest, public ::testing::WithParamInterface<PayoutCase> {};

// minutesElapsed is both input and output here: it goes in as the minutes away and comes back as
// the minutes actually paid, 300 becoming 240 in the first row.
TEST_P(PayoutTest, PaysTheMinutesTheAllowanceCovers) {
  const PayoutCase& c = GetParam();
  TestScene& t = StartGame();
  t.RunFrames(1);
  Inventory& inv = t.inventory();
  t.offlineAllowance().OfflineMinutes(c.allowance);
  t.scene().scrapRun.ElectricalWireValue(c.wireRate);
  t.scene().scrapRun.SwitchesValue(c.switchRate);
  t.scene().scrapRun.ComputerChipsValue(c.chipRate);
  // Non-zero, differing stocks tell adding apart from overwriting and reveal a mix-up between the
  // items.
  inv.ElectricalWires(10);
  inv.Switches(20);
  inv.ComputerChips(30);
  t.money().Networth(c.networth);
  t.money().Balance(5);
  SaveLoad& s = saveLoad();
  s.minutesElapsed = c.minutesAway;

  s.OfflineEarnings();

  EXPECT_EQ(s.minutesElapsed, c.minutesPaid);
  EXPECT_EQ(t.offlineAllowance().OfflineMinutes(), c.allowanceAfter);
  EXPECT_EQ(inv.ElectricalWires(), 10 + c.wireRate * c.minutesPaid);
  // Chips are checked through their label alone: rate times minutes would not hold for the row
  // where they come from the switches.
  EXPECT_EQ(inv.Switches(), 20 + c.switchRate * c.minutesPaid);
  EXPECT_EQ(t.element("wiresAddedText").Text(), c.wires);
  EXPECT_EQ(t.element("switchesAddedText").Text(), c.switches);
  EXPECT_EQ(t.element("chipsAddedText").Text(), c.chips);
  EXPECT_EQ(t.element("cashAddedText").Text(), c.cash);
  EXPECT_EQ(t.element("offlineEarningsLoginCanvas").Drawing(), c.welcome);
}

// The row's name becomes part of the test's name, so it must be unique and made of letters and
// digits only.
INSTANTIATE_TEST_SUITE_P(Offline, PayoutTest, ::testing::ValuesIn(kPayouts),
                         [](const auto& info) { return std::string(info.param.name); });

// Rounding has to come after multiplying by the minutes: 999 / 200 is 4.995, times 7 is 34.965,
// hence 34. Rounding each minute first would give 4 * 7 = 28.
TEST_F(OfflineTest, CashIsRoundedDownAndChipsFromSwitchesToo) {
  TestScene& t = StartGame();
  t.RunFrames(1);
  Inventory& inv = t.inventory();
  t.offlineAllowance().OfflineMinutes(720);
  t.scene().scrapRun.ElectricalWireValue(0);
  t.scene().scrapRun.SwitchesValue(1);
  t.scene().scrapRun.ComputerChipsValue(0);
  inv.ComputerChips(0);
  t.money().Networth(999);  // 4.995 a minute
  t.money().Balance(0);
  saveLoad().minutesElapsed = 7;
  saveLoad().OfflineEarnings();
  EXPECT_EQ(t.money().Balance(), 34);  // 34.965 rounded down
  EXPECT_EQ(inv.ComputerChips(), 0);   // 7 switches / 10 rounded down
}

// Each case would damage the balance in its own way: infinity times 0 minutes is NaN, a NaN net
// worth spreads through any sum, and -1e6 would take 5,000 a minute away. The balance must stay at
// 5 and the label must show zero.
TEST_F(OfflineTest, ANetWorthBeyondNumbersNeverSpoilsTheBalance) {
  struct Case {
    double networth;
    int minutes;
  };
  const double inf = std::numeric_limits<double>::infinity();
  for (const Case c :
       {Case{inf, 0}, Case{std::numeric_limits<double>::quiet_NaN(), 60}, Case{-1e6, 60}}) {
    TestScene& t = StartGame();
    t.RunFrames(1);
    t.offlineAllowance().OfflineMinutes(720);
    t.money().Networth(c.networth);
    t.money().Balance(5);
    saveLoad().minutesElapsed = c.minutes;
    saveLoad().OfflineEarnings();
    EXPECT_EQ(t.money().Balance(), 5) << c.networth << " over " << c.minutes << " min";
    EXPECT_EQ(t.element("cashAddedText").Text(), "Cash: 0.00 ") << c.networth;
  }
}

// Twelve hours of the largest net worth there is, or of stock rates at their largest: every amount
// stays at the largest finite value rather than becoming infinite.
TEST_F(OfflineTest, AHugeNetWorthOrRatePaysUpToTheLargestAmount) {
  TestScene& t = StartGame();
  t.RunFrames(1);
  t.offlineAllowance().OfflineMinutes(720);
  // At a five-hundredth a minute, 720 minutes come to 1.44 times the largest amount, so the payout
  // exceeds the limit before the balance is even added.
  t.money().Networth(kLargestAmount);
  t.money().Balance(kLargestAmount / 2);
  t.inventory().ElectricalWires(kLargestAmount);
  // The largest rate times 720 is about 1.5 trillion, far outside the 32-bit range, and it is
  // added to a stock already at its limit.
  t.scene().scrapRun.ElectricalWireValue(std::numeric_limits<int32_t>::max());
  saveLoad().minutesElapsed = 720;
  saveLoad().OfflineEarnings();
  EXPECT_EQ(t.money().Balance(), kLargestAmount);
  EXPECT_EQ(t.inventory().ElectricalWires(), kLargestAmount);
  const std::string& cash = t.element("cashAddedText").Text();
  EXPECT_EQ(cash.find("Infinity"), std::string::npos) << cash;
}

TEST_F(OfflineTest, TopUpAddsFourHoursUpToTwelve) {
  // From 481 the sum would be 721, so it is the first whole minute at which the cap cuts something
  // off. A full allowance stays at 720.
  constexpr std::pair<int, int> kCases[] = {{0, 240},   {240, 480}, {480, 720},
                                            {481, 720}, {719, 720}, {720, 720}};
  TestScene& t = StartGame();
  for (auto [before, after] : kCases) {
    t.offlineAllowance().OfflineMinutes(before);
    t.offlineAllowance().AddOfflineEarningTime();
    EXPECT_EQ(t.offlineAllowance().OfflineMinutes(), after) << "from " << before;
  }
}

// Hours are rounded down, so 690 minutes read as 11. The colour follows the minutes and not the
// displayed hours: 59 shows "0 Hours" but is white, since red is for exactly 0 and green for
// exactly 720.
TEST_F(OfflineTest, AllowanceLabelsShowWholeHoursInTheirColour) {
  struct Case {
    int minutes;
    const char* text;
    Color colour;
  };
  // A colour different from the three the labels can be given. Above 720 minutes the refresh
  // changes the text but leaves the colour alone, which is visible only if this one is still
  // there.
  const Color kPrevious{0.25f, 0.5f, 0.75f, 1.0f};
  const Case kCases[] = {
      {0, "0 Hours", kWarningRed}, {59, "0 Hours", kWhite},          {690, "11 Hours", kWhite},
      {719, "11 Hours", kWhite},   {720, "12 Hours", kConfirmGreen}, {800, "13 Hours", kPrevious},
  };
  TestScene& t = StartGame();
  t.RunFrames(1);
  for (const Case& c : kCases) {
    for (const char* name : {"offlineHoursText", "offlineHoursInsideText"}) {
      // Reset before each case, so that a colour left by the previous one cannot satisfy the
      // check.
      t.element(name).SetColor(kPrevious);
    }
    t.offlineAllowance().OfflineMinutes(c.minutes);
    t.offlineAllowance().UpdateOfflineEarningsText();
    for (const char* name : {"offlineHoursText", "offlineHoursInsideText"}) {
      EXPECT_EQ(t.element(name).Text(), c.text) << name << " at " << c.minutes;
      EXPECT_EQ(t.element(name).GetColor(), c.colour) << name << " at " << c.minutes;
    }
  }
}

TEST_F(OfflineTest, TheVideoRewardTopsUpRefreshesAndClosesThePanel) {
  TestScene& t = StartGame();
  t.RunFrames(1);
  EXPECT_EQ(t.element("offlineHoursText").Text(), "0 Hours") << "refreshed at start-up";
  EXPECT_EQ(t.element("offlineHoursText").GetColor(), kWarningRed);
  t.Tap("offlineHoursButton");
  ASSERT_TRUE(t.element("offlineEarningsCanvas").Drawing());
  // One call does all three things checked below: it adds the 240 minutes, refreshes both labels
  // and hides the panel opened by the tap.
  t.offlineAllowance().OfflineEarningsButton();
  EXPECT_EQ(t.offlineAllowance().OfflineMinutes(), 240);
  EXPECT_EQ(t.element("offlineHoursText").Text(), "4 Hours");
  EXPECT_EQ(t.element("offlineHoursInsideText").GetColor(), kWhite);
  EXPECT_FALSE(t.element("offlineEarningsCanvas").Drawing());
}

// Time in the background is paid on regaining focus, and both allowance labels show what is left
// of the allowance at once.
TEST_F(OfflineTest, TimeInTheBackgroundIsPaidOnRegainingFocus) {
  TestScene& t = StartGame();
  t.RunFrames(1);
  Inventory& inv = t.inventory();
  t.offlineAllowance().OfflineMinutes(240);
  t.offlineAllowance().UpdateOfflineEarningsText();
  t.scene().scrapRun.ElectricalWireValue(6);
  t.scene().scrapRun.SwitchesValue(2);
  t.scene().scrapRun.ComputerChipsValue(0);
  // Read before the absence, because the check further down is on the difference and not on a
  // fixed starting stock.
  const double wires = inv.ElectricalWires();
  // The save on losing focus counts the net worth afresh: the cash alone.
  t.money().Balance(1000);
  const double balance = t.money().Balance();
  t.game().Focus(false);
  t.RunFrames(1);
  // Five hours in seconds, one more than the allowance covers, so only 240 of the 300 minutes are
  // paid. The jump must fall between losing and regaining focus to count as time away.
  t.localClock->Jump(300 * 60);
  t.game().Focus(true);
  t.RunFrames(1);
  EXPECT_EQ(saveLoad().minutesElapsed, 240);
  EXPECT_EQ(t.offlineAllowance().OfflineMinutes(), 0);
  EXPECT_EQ(inv.ElectricalWires(), wires + 6 * 240);
  // A net worth of 1000 gives 5 a minute, so 240 minutes add 1200. The integer division is exact
  // here.
  EXPECT_EQ(t.money().Balance(), balance + 1000 / 200 * 240);
  EXPECT_TRUE(t.element("offlineEarningsLoginCanvas").Drawing());
  // The text states the paid time, 4 hours, rather than the 5 hours spent away.
  EXPECT_EQ(t.element("timeAwayText").Text(), "For 4 h 0 min away you earned:");
  for (const char* name : {"offlineHoursText", "offlineHoursInsideText"}) {
    EXPECT_EQ(t.element(name).Text(), "0 Hours") << name;
    EXPECT_EQ(t.element(name).GetColor(), kWarningRed) << name;
  }
  // Wires and cash were already credited above, before this tap; the button is only expected to
  // close the panel.
  t.Tap("offlineEarningsCollectButton");
  EXPECT_FALSE(t.element("offlineEarningsLoginCanvas").Drawing());
}

// The headless tool across two runs on one data folder, the second five hours later: a closed
// game is paid at its next start and the start-up pass shows the allowance left.
TEST_F(OfflineTest, AClosedGameIsPaidAtTheNextStartInTheSimulator) {
  // Both runs share the fixture's folder, so the second starts from what the first saved. The
  // check inside is an EXPECT because GoogleTest's ASSERT macros cannot be used in a function that
  // returns a value.
  auto run = [&](const std::string& time, const std::string& script) {
    SimOptions options;
    options.dataDir = dir_;
    options.localTime = DateTime::Parse(time, DateTimeKind::Local);
    std::istringstream in(script);
    std::ostringstream out, err;
    EXPECT_EQ(RunSimScript(options, in, out, err), 0) << err.str();
    return out.str();
  };
  run("2026-12-22T12:00:00",
      "frames 1\n"
      "call Inventory.TestFillInventory\n"
      "call Money.SetNetWorth\n"
      "call Inventory.AddOfflineEarningTime\n"
      "call Inventory.AddOfflineEarningTime\n"  // 8 hours
      "wait 1\n");
  // Read between the two runs, as the stock and rate at closing are the baseline for the sums
  // below.
  const PlayerData closed = ReadRecord("scrapSave.dat");
  ASSERT_EQ(closed.offlineMinutes, 480);
  const std::string dump = run("2026-12-22T17:00:01",
                               "frames 1\n"
                               "dump offlineEarningsLoginCanvas wiresAddedText offlineHoursText\n");
  auto parsed = ParseJson(dump);
  ASSERT_TRUE(parsed.value) << parsed.error;
  const JsonValue& elements = *parsed.value->Find("elements");
  EXPECT_EQ(elements.Find("wiresAddedText")->Find("text")->text,
            "Electrical Wires: " + FormatN0(closed.electricalWireValue * 300.0));
  // 480 minutes less the 300 paid leave 180, which is 3 hours.
  EXPECT_EQ(elements.Find("offlineHoursText")->Find("text")->text, "3 Hours");
  const JsonValue* state = parsed.value->Find("state");
  // The fallback of -1 makes a value that is not a number fail the comparison, since no expected
  // amount is negative.
  EXPECT_EQ(state->Find("offlineMinutes")->AsDouble().value_or(-1), 180);
  EXPECT_EQ(state->Find("electricalWires")->AsDouble().value_or(-1),
            closed.electricalWires + closed.electricalWireValue * 300);
}

}  // namespace
}  // namespace ss::testing
