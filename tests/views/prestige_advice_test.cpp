// The prestige advisor: its figures follow from the bars, the soul-coin rules and the rates of bar
// making, and the prestige panel shows them.

#include "views/prestige_advice.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "persistence/persistence_fixture.h"

namespace ss::testing {
namespace {

TEST(PrestigeAdvice, CoinsBonusAndTimeToTheNextTierFollowTheRules) {
  constexpr double kNever = std::numeric_limits<double>::infinity();
  struct Case {
    const char* what;
    std::array<double, 3> bars;
    double total;
    int level;
    std::array<double, 3> perHour;
    double coins, bonus, nextTier, seconds;
  };
  const Case cases[] = {
      // Copper is short: 25 / 10 = 2.5 coins, rounded down.
      {"first tier", {25, 100, 100}, 0, 0, {0, 0, 0}, 2, 20, 100, kNever},
      // One coin at 10/5/1 ends the tier; the rest buys at 20/10/3: 90/20, 45/10, 9/3 -> 3.
      {"across a tier", {100, 50, 10}, 99, 5, {0, 0, 0}, 4, 60, 100, 0},
      {"top tier", {3000, 2000, 100}, 1000, 0, {0, 0, 0}, 10, 100, 0, 0},
      // 100 coins need 1000 copper, 500 silver, 100 gold: at these rates each takes 100 minutes.
      {"rate", {0, 0, 0}, 0, 0, {600, 300, 60}, 0, 0, 100, 6000},
      {"the slowest bar decides", {0, 0, 0}, 0, 0, {600, 300, 30}, 0, 0, 100, 12000},
      {"bars enough already", {1000, 500, 100}, 0, 0, {0, 0, 0}, 100, 1000, 100, 0},
      {"a damaged stock buys nothing", {NAN, 50, 10}, 0, 0, {0, 0, 0}, 0, 0, 100, kNever},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const PrestigeAdvice a = AdvisePrestige(c.bars, c.total, c.level, c.perHour);
    EXPECT_EQ(a.coinsBuyable, c.coins);
    EXPECT_EQ(a.bonusPercent, c.bonus);
    EXPECT_EQ(a.nextTier, c.nextTier);
    EXPECT_DOUBLE_EQ(a.secondsToNextTier, c.seconds);
  }
}

class PrestigeAdvicePanel : public PersistenceTest {};

TEST_F(PrestigeAdvicePanel, ShowsWhatTheSavedBarsBuyAndTheRateOfBarMaking) {
  PlayerData saved = PlayedRecord(100);
  saved.copperBars = 100;
  saved.silverBars = 50;
  saved.goldBars = 10;
  saved.inactiveSoulCoins = 95;
  saved.activeSoulCoins = 4;
  saved.prestigeUpgradeLevel = 5;
  WriteRecord("scrapSave.dat", saved);
  StartGame();
  TestScene& g = game();
  g.RunFrames(1);
  Statistics& stats = g.scene().statistics;

  g.Tap("prestigeButton");
  EXPECT_EQ(g.element("prestigeAdviceCoinsText").Text(),
            "Your bars buy 4 Soul Coins: +60 % earnings for good once activated.");
  EXPECT_EQ(g.element("prestigeAdviceRateText").Text(),
            "Bars made an hour show after a minute of play.");

  // Two minutes of play, making 60 copper, 30 silver and 6 gold bars in the second.
  g.RunSeconds(60);
  stats.record.unitsMade[6] += 60;
  stats.record.unitsMade[7] += 30;
  stats.record.unitsMade[8] += 6;
  g.RunSeconds(60);
  EXPECT_NEAR(stats.MadePerHour(6), 3600, 60);
  EXPECT_EQ(
      g.element("prestigeAdviceRateText").Text().rfind("Bars made an hour, last 10 minutes: ", 0),
      0u);
  // The tier at 100 coins is one coin away and the bars pay for it now.
  EXPECT_EQ(g.element("prestigeAdviceTierText").Text(),
            "Prices rise at 100 Soul Coins: your bars pay for every coin up to there now.");
}

}  // namespace
}  // namespace ss::testing
