// Club ranks and milestone pictures: the rules, the three moments they are brought up to date,
// and the badge of a saved rank at start-up.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "prestige/progress_steps.h"
#include "prestige_fixture.h"

namespace ss {
namespace {

using testing::Prestige;

// Checks the club badges and the milestone pictures, first as pure rules from a number to a rank
// or step, then in a running game. There a test sets the balance or stock, ends a Scrap Run and
// lists which pictures are active. Ranks only rise, while milestone steps follow the stock both up
// and down. Both are refreshed at the end of a run and at start-up, and milestones also on
// Prestige. The names below stand in rank order, so rank 1 is the first entry.
constexpr const char* kBadges[] = {
    "millionClubImage",     "billionClubImage",    "trillionClubImage",    "quadrillionClubImage",
    "quintillionClubImage", "sextillionClubImage", "septillionClubImage",  "octillionClubImage",
    "nonillionClubImage",   "decillionClubImage",  "undecillionClubImage", "winnerClubImage"};

// The badges showing, by name.
std::vector<std::string> ShownBadges(Prestige& p) {
  // The list keeps the order of the table and holds every active badge, so two showing at once
  // fail the comparison.
  std::vector<std::string> shown;
  for (const char* name : kBadges) {
    if (p.Active(name)) {
      shown.push_back(name);
    }
  }
  return shown;
}

TEST(ClubRankRule, EachRankStartsAtItsThreshold) {
  struct Case {
    double balance;
    int rank;
  };
  // The thresholds are a thousandfold apart, from 1e6 for rank 1 to 1e39 for rank 12: 1e18 is 18 /
  // 3 - 1 = rank 5. Anything above stays at 12, and negative or NaN balances give 0.
  const Case cases[] = {{0, 0},      {999999, 0},    {1e6, 1},   {999999999, 1}, {1e9, 2},
                        {2e9, 2},    {1e18, 5},      {1e36, 11}, {9.99e38, 11},  {1e39, 12},
                        {1e300, 12}, {INFINITY, 12}, {-1e12, 0}, {-INFINITY, 0}, {NAN, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(ClubRankFor(c.balance), c.rank) << c.balance;
  }
}

TEST(ClubRanks, TheBadgeRisesAtTheEndOfARunAndNeverFalls) {
  Prestige p;
  struct Step {
    double balance;
    int rank;
    std::vector<std::string> shown;
    // The rank the current balance alone would earn. It drops to 0 with an empty balance while the
    // rank held stays.
    int qualifiesFor;
  };
  // The steps share one game and build on each other: the rows that expect rank 2 to stay need the
  // 2e9 row before them.
  const Step steps[] = {
      {999999, 0, {}, 0},
      {1e6, 1, {"millionClubImage"}, 1},
      {2e9, 2, {"billionClubImage"}, 2},
      // Spent, or emptied by Prestige, or damaged: the badge stays.
      {0, 2, {"billionClubImage"}, 0},
      {NAN, 2, {"billionClubImage"}, 0},
      // Several ranks at once still leave one badge.
      {5e15, 4, {"quadrillionClubImage"}, 4},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.balance);
    p.money().Balance(s.balance);
    // Between runs nothing moves.
    p.t.RunFrames(2);
    // Only a step about to raise the rank can show that nothing moved early: the number of badges
    // must still be that of the old rank, none before the first million and one after it.
    if (s.rank > p.clubRanks().CurrentClubRank()) {
      EXPECT_EQ(ShownBadges(p).size(), p.clubRanks().CurrentClubRank() > 0 ? 1u : 0u);
    }
    p.EndScrapRun();
    EXPECT_EQ(p.clubRanks().CurrentClubRank(), s.rank);
    EXPECT_EQ(ShownBadges(p), s.shown);
    EXPECT_EQ(p.clubRanks().newClubRank, s.qualifiesFor);
  }
}

TEST(ClubRanks, PrestigeKeepsTheBadgeAndARestartShowsTheSavedRank) {
  Prestige p;
  p.money().Balance(1e9);
  p.EndScrapRun();
  p.soulCoins().InactiveSoulCoins(1);
  p.Run("Inventory.ActivatePrestige");
  EXPECT_EQ(p.clubRanks().CurrentClubRank(), 2);
  EXPECT_EQ(ShownBadges(p), std::vector<std::string>{"billionClubImage"});

  // Prestige emptied the balance, so rank 5 cannot be earned again from cash; the badge after the
  // restart has to come from the saved rank.
  p.clubRanks().CurrentClubRank(5);
  p.Restart();
  EXPECT_EQ(p.clubRanks().CurrentClubRank(), 5);
  EXPECT_EQ(ShownBadges(p), std::vector<std::string>{"quintillionClubImage"});
}

TEST(MilestoneRule, StepsAtOneTenFiftyAndHundred) {
  struct Case {
    double stock;
    std::optional<int> step;
  };
  // Zero is a real answer, step 0, while 0.5, negative and NaN stocks match no step and give no
  // value. The game test below shows the difference: no value leaves the old picture, zero hides
  // it.
  const Case cases[] = {{0, 0},
                        {1, 1},
                        {9, 1},
                        {10, 2},
                        {49, 2},
                        {50, 3},
                        {99, 3},
                        {100, 4},
                        {1e12, 4},
                        {INFINITY, 4},
                        {0.5, std::nullopt},
                        {-3, std::nullopt},
                        {NAN, std::nullopt}};
  for (const Case& c : cases) {
    EXPECT_EQ(MilestoneStepFor(c.stock), c.step) << c.stock;
  }
}

// Ties the name stem of a family's pictures to its stock and its shelf: copperCoin with step 2
// makes copperCoinStep2Image.
struct Family {
  const char* stem;
  ItemKind stock;
  std::size_t shelf;  // its row in the milestone table
};

// Tests pick families by position, 0 for copper coins, 1 for silver coins and 5 for gold bars, so
// the order must not change.
const Family kFamilies[] = {
    {"copperCoin", ItemKind::CopperCoins, 0}, {"silverCoin", ItemKind::SilverCoins, 1},
    {"goldCoin", ItemKind::GoldCoins, 2},     {"copperBar", ItemKind::CopperBars, 3},
    {"silverBar", ItemKind::SilverBars, 4},   {"goldBar", ItemKind::GoldBars, 5},
};

// The step pictures of a family that show, as step numbers.
std::vector<int> ShownSteps(Prestige& p, const Family& f) {
  std::vector<int> shown;
  for (int k = 1; k <= 4; ++k) {
    if (p.Active(std::string(f.stem) + "Step" + std::to_string(k) + "Image")) {
      shown.push_back(k);
    }
  }
  return shown;
}

TEST(Milestones, EachFamilyShowsTheStepOfItsStockOnlyWhenARunEnds) {
  for (const Family& f : kFamilies) {
    SCOPED_TRACE(f.stem);
    Prestige p;
    EXPECT_TRUE(ShownSteps(p, f).empty());
    struct Step {
      double stock;
      std::vector<int> shown;
    };
    // Order matters here too: 0.5 and NaN come after 1e12 and must keep its step 4, and only the
    // final 0 clears the picture.
    const Step steps[] = {{9, {1}},   {10, {2}},   {49, {2}},  {50, {3}},  {99, {3}},
                          {100, {4}}, {1e12, {4}}, {0.5, {4}}, {NAN, {4}}, {0, {}}};
    for (const Step& s : steps) {
      SCOPED_TRACE(s.stock);
      p.inv().stock[f.stock] = s.stock;
      p.EndScrapRun();
      EXPECT_EQ(ShownSteps(p, f), s.shown);
      // The stored step has to agree with the single picture showing, or be 0 when there is none.
      EXPECT_EQ(p.t.milestones().shelves[f.shelf].currentStep,
                s.shown.empty() ? 0 : s.shown.front());
    }
  }
}

TEST(Milestones, SalesAndSmeltsWaitForTheNextRunButPrestigeUpdatesAtOnce) {
  Prestige p;
  const Family& coins = kFamilies[0];
  p.inv().CopperCoins(120);
  p.EndScrapRun();
  ASSERT_EQ(ShownSteps(p, coins), std::vector<int>{4});

  // Each call sells one coin, so 120 falls to 40. That is step 2, but the picture stays at 4 until
  // the next run ends.
  for (int i = 0; i < 80; ++i) {
    p.Run("Money.SellCopperCoins");
  }
  EXPECT_EQ(p.inv().CopperCoins(), 40);
  p.t.RunSeconds(2);
  EXPECT_EQ(ShownSteps(p, coins), std::vector<int>{4});
  p.EndScrapRun();
  EXPECT_EQ(ShownSteps(p, coins), std::vector<int>{2});

  p.soulCoins().InactiveSoulCoins(1);
  p.Run("Inventory.ActivatePrestige");
  // No run is ended before this check, so the activation itself must have brought the pictures up
  // to date with the emptied stock.
  EXPECT_TRUE(ShownSteps(p, coins).empty());
}

TEST(Milestones, StartUpShowsTheLoadedStocksAndHideAllHidesEveryStep) {
  Prestige p;
  p.inv().GoldBars(75);
  p.inv().SilverCoins(3);
  p.money().Networth(1);  // a main file with no net worth and no coins gives way to the backup
  // No run ended after the stocks were set, so the pictures must come from the loaded values: 75
  // gold bars are step 3 and 3 silver coins step 1.
  p.Restart();
  EXPECT_EQ(ShownSteps(p, kFamilies[5]), std::vector<int>{3});
  EXPECT_EQ(ShownSteps(p, kFamilies[1]), std::vector<int>{1});
  p.Run("Inventory.HideAllImages");
  for (const Family& f : kFamilies) {
    EXPECT_TRUE(ShownSteps(p, f).empty()) << f.stem;
  }
}

}  // namespace
}  // namespace ss
