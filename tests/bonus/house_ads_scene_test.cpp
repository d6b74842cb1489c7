// The whole game with the house advertising service, as the web host runs it: the overlay plays
// over the running game, a video watched to the end pays, Skip pays nothing, and a request while
// a video plays shows no second one.

#include <gtest/gtest.h>

#include <memory>

#include "core/house_ad_service.h"
#include "support/test_scene.h"

namespace ss {
namespace {

// A TestScene's platform with the house service in place of the scripted one.
struct HouseGame {
  HouseGame() {
    platform = std::make_unique<Platform>(
        Platform{t.random, t.log, *t.files, *t.localClock, t.app, ads, t.geometry});
    game = std::make_unique<Game>(*platform);
    ads.Attach(game->scene().view, game->scene().clock);
    RunSeconds(0.1);
    game->scene().money.networth = 500;
    game->scene().money.nextNetworthUpdateTime = 1e9f;
    game->scene().bonusScrap.bonusItemInt = 2;  // 62 switches
    game->scene().bonusScrap.bonusItemValue = 125;
  }
  void RunSeconds(double seconds) {
    const double end = now + seconds;
    while (now < end) {
      game->Frame(static_cast<float>(now));
      ads.AfterFrame();
      now += 1.0 / 60.0;
    }
  }
  void Tap(const char* name) {
    ASSERT_TRUE(game->Press(name)) << game->WhyUnreachable(name);
    RunSeconds(1.0 / 60.0);
  }
  Element& el(const char* name) { return *game->scene().view.Find(name); }
  Inventory& inv() { return game->scene().inventory; }
  BonusScrap& bonusScrap() { return game->scene().bonusScrap; }
  OfflineAllowance& offlineAllowance() { return game->scene().offlineAllowance; }

  testing::TestScene t;  // only its platform parts are used
  HouseAdService ads;
  std::unique_ptr<Platform> platform;
  std::unique_ptr<Game> game;
  double now = 0;
};

TEST(HouseAdsInGame, WatchingToTheEndCreditsTheOfferAndSkipCreditsNothing) {
  for (bool skip : {false, true}) {
    SCOPED_TRACE(skip ? "skipped" : "watched");
    HouseGame g;
    EXPECT_EQ(g.el("bonusScrapWatchButtonLabel").Text(), "Loading\u2026");
    g.RunSeconds(HouseAdService::kReadySeconds);
    EXPECT_EQ(g.el("bonusScrapWatchButtonLabel").Text(), "Watch Video");
    g.game->scene().bonusScrap.BonusScrapCanvasShow();
    g.Tap("bonusScrapWatchButton");
    g.RunSeconds(1.0);
    EXPECT_TRUE(g.el("adCanvas").Drawing());
    // The game runs on underneath: the Scrap Run counts down.
    const std::string countdown = g.el("cooldownText").Text();
    g.RunSeconds(1.0);
    EXPECT_NE(g.el("cooldownText").Text(), countdown);
    if (skip) {
      g.Tap("adSkipButton");
    } else {
      g.RunSeconds(HouseAdService::kVideoSeconds);
    }
    g.RunSeconds(0.1);
    EXPECT_FALSE(g.el("adCanvas").Drawing());
    EXPECT_EQ(g.inv().stock[ItemKind::Switches], skip ? 0 : 62);
    EXPECT_EQ(g.bonusScrap().secretUpgradeCounter, skip ? 0 : 1);
    EXPECT_EQ(g.game->scene().playAd.adType, skip ? 2 : 0);
  }
}

TEST(HouseAdsInGame, ARequestWhileAVideoPlaysOnlyChangesTheRewardOwed) {
  HouseGame g;
  g.offlineAllowance().offlineMinutes = 120;
  g.RunSeconds(HouseAdService::kReadySeconds);
  g.game->scene().panels.Show(Panel::OfflineEarningsCanvas);
  g.Tap("offlineHoursWatchButton");
  g.RunSeconds(1.0);
  ASSERT_TRUE(g.el("adCanvas").Drawing());
  g.game->scene().playAd.ShowAdBonusScrap();
  g.RunSeconds(HouseAdService::kVideoSeconds + HouseAdService::kReadySeconds + 1.0);
  EXPECT_FALSE(g.el("adCanvas").Drawing());
  EXPECT_EQ(g.inv().stock[ItemKind::Switches], 62);
  EXPECT_EQ(g.offlineAllowance().offlineMinutes, 120);
  EXPECT_FALSE(g.game->scene().playAd.VideoPending());
}

}  // namespace
}  // namespace ss
