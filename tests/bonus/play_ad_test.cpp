// Rewarded videos: the requests, the routine that waits for the service, the notifications and
// their rewards, and the one video at a time.

#include "bonus/play_ad.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/test_scene.h"

namespace ss {
namespace {

using testing::TestScene;

struct AdGame {
  AdGame() {
    t.RunFrames(1);
    // Start-up lines are thrown away here, so the log a test compares holds only what its own
    // requests caused.
    t.log.Take();
    // An offer of 62 switches (net worth 500, code 2).
    t.money().networth = 500;
    // A recomputed net worth would replace the 500 set above, so the next update is pushed far
    // beyond the length of a test.
    t.money().nextNetworthUpdateTime = 1e9f;
    // The offer is written directly instead of drawn, so the reward does not depend on the random
    // source: a base of 125 under code 2 pays 62.
    bonusScrap().bonusItemInt = 2;
    bonusScrap().bonusItemValue = 125;
    // Two hours, far enough below the 720-minute limit that a four-hour reward fits whole and
    // shows as 360.
    offlineAllowance().offlineMinutes = 120;
  }
  Inventory& inv() { return t.inventory(); }
  BonusScrap& bonusScrap() { return t.scene().bonusScrap; }
  OfflineAllowance& offlineAllowance() { return t.scene().offlineAllowance; }
  PlayAd& ads() { return t.scene().playAd; }
  // Sees only lines that RunFrames below has collected; frames run through t directly leave their
  // lines in t.log.
  bool Logged(const std::string& line) {
    return std::find(log.begin(), log.end(), line) != log.end();
  }
  void RunFrames(int n) {
    t.RunFrames(n);
    for (std::string& line : t.log.Take()) {
      log.push_back(std::move(line));
    }
  }
  TestScene t;
  std::vector<std::string> log;
};

TEST(PlayAd, AFullAllowanceShowsNoVideoAndFloatsTheRefusalButStillOwesTheHours) {
  AdGame g;
  // 720 minutes is the full 12 hours, so there is no room for another reward.
  g.offlineAllowance().offlineMinutes = 720;
  // A video is ready before the tap, so a shown count of 0 can only come from the refusal and not
  // from waiting.
  g.t.ads.ScriptReady();
  g.t.Tap("offlineHoursButton");
  g.t.Tap("offlineHoursWatchButton");
  g.RunFrames(3);
  EXPECT_EQ(g.t.ads.shown, 0);
  EXPECT_EQ(g.ads().adType, 1);
  EXPECT_EQ(g.t.FloatingTexts(),
            (std::vector<std::string>{"Max Hours Reached!@offlineHoursWatchButtonTransform"}));
}

TEST(PlayAd, TheOfflineWatchControlAddsFourHoursWhenTheVideoIsWatched) {
  AdGame g;
  g.t.ads.ScriptReady();
  g.t.Tap("offlineHoursButton");
  g.t.Tap("offlineHoursWatchButton");
  g.RunFrames(1);
  // 120 minutes plus the four hours of the reward, 240, gives 360, which the panel shows as 6
  // hours.
  EXPECT_EQ(g.offlineAllowance().offlineMinutes, 360);
  EXPECT_EQ(g.t.element("offlineHoursInsideText").Text(), "6 Hours");
  EXPECT_FALSE(g.t.element("offlineEarningsCanvas").Drawing());
  // Granting clears the reward owed; 0 means none is left.
  EXPECT_EQ(g.ads().adType, 0);
  EXPECT_TRUE(g.Logged("ad start"));
  EXPECT_TRUE(g.Logged("Ad Finished!"));
}

TEST(PlayAd, SkippedAndFailedVideosGrantNothingAndKeepTheRewardOwed) {
  for (AdResult result : {AdResult::Skipped, AdResult::Failed}) {
    AdGame g;
    g.t.ads.ScriptResult(result);
    g.t.ads.ScriptReady();
    g.ads().ShowAdBonusScrap();
    g.RunFrames(2);
    EXPECT_EQ(g.t.ads.shown, 1);
    EXPECT_EQ(g.inv().stock[ItemKind::Switches], 0);
    EXPECT_EQ(g.bonusScrap().secretUpgradeCounter, 0);
    EXPECT_EQ(g.ads().adType, 2);
    EXPECT_TRUE(g.Logged(result == AdResult::Skipped ? "Ad Skipped!" : "Ad Failed!"));
    EXPECT_FALSE(g.Logged("Ad Finished!"));
    // The next rewarded video watched to the end still grants the bonus.
    g.t.ads.ScriptResult(AdResult::Finished);
    g.t.ads.ScriptReady();
    // This request names no reward of its own. The 62 switches come from the 2 that adType kept
    // after the skipped or failed video.
    g.ads().ShowRewardedAd();
    g.RunFrames(2);
    EXPECT_EQ(g.inv().stock[ItemKind::Switches], 62);
  }
}

TEST(PlayAd, APlainVideoGrantsNothingAndLogsNoResult) {
  AdGame g;
  // A reward is left owed on purpose: if a plain video granted rewards, the switches would change
  // and adType would drop to 0.
  g.ads().adType = 2;
  g.t.ads.ScriptReady();
  EXPECT_TRUE(g.ads().ShowInterstitialAd());
  g.RunFrames(2);
  EXPECT_EQ(g.t.ads.shown, 1);
  EXPECT_EQ(g.inv().stock[ItemKind::Switches], 0);
  EXPECT_EQ(g.ads().adType, 2);
  // Comparing the whole log, not searching it, also proves that no result line was written.
  EXPECT_EQ(g.log, (std::vector<std::string>{"ad start"}));
}

TEST(PlayAd, RequestsWhileAVideoWaitsShowOneVideoThatGrantsTheLatestReward) {
  AdGame g;
  g.t.Tap("offlineHoursButton");
  g.t.Tap("offlineHoursWatchButton");
  g.t.Tap("offlineHoursWatchButton");  // a second tap on the same control
  // The last request decides the reward: adType moves from the offline hours to the bonus, while
  // the routine already waiting is kept.
  g.ads().ShowAdBonusScrap();
  g.RunFrames(5);
  EXPECT_EQ(g.t.scene().routines.CountRunning(&g.ads(), "PlayVideo"), 1);
  g.t.ads.ScriptReady();
  g.RunFrames(10);
  // If one of the earlier requests had left a second routine behind, this readiness would let it
  // show another video.
  g.t.ads.ScriptReady();  // ready again: still no second video
  g.RunFrames(10);
  EXPECT_EQ(g.t.ads.shown, 1);
  EXPECT_EQ(g.inv().stock[ItemKind::Switches], 62);
  // The hours asked for first are replaced, not queued, so the allowance stays at 120.
  EXPECT_EQ(g.offlineAllowance().offlineMinutes, 120);
  EXPECT_EQ(g.ads().adType, 0);
  EXPECT_FALSE(g.ads().VideoPending());
}

TEST(PlayAd, ARewardedRequestReplacesAPlainVideoStillWaiting) {
  AdGame g;
  g.ads().ShowInterstitialAd();
  g.ads().ShowAdBonusScrap();
  // The plain request comes last to show that the replacement works one way: it must not take the
  // reward from the rewarded video already waiting.
  g.ads().ShowInterstitialAd();
  g.t.ads.ScriptReady();
  g.RunFrames(2);
  EXPECT_EQ(g.t.ads.shown, 1);
  EXPECT_EQ(g.inv().stock[ItemKind::Switches], 62);
}

TEST(PlayAd, AServiceNotReadyForALongTimeIsAskedEveryFrameUntilItIs) {
  AdGame g;
  g.ads().ShowAdBonusScrap();
  g.t.RunSeconds(30 * 60);
  EXPECT_EQ(g.t.ads.shown, 0);
  EXPECT_EQ(g.t.scene().routines.CountRunning(&g.ads(), "PlayVideo"), 1);
  EXPECT_EQ(g.t.element("bonusScrapWatchButtonLabel").Text(), "Loading\u2026");
  g.t.ads.ScriptReady();
  // One frame is enough after half an hour of waiting, because the routine asks again each frame
  // and ends once the video is shown.
  g.t.RunFrames(1);
  EXPECT_EQ(g.t.ads.shown, 1);
  EXPECT_EQ(g.t.scene().routines.CountRunning(&g.ads(), "PlayVideo"), 0);
}

TEST(PlayAd, TheWatchControlsSayLoadingWhileNoVideoIsReady) {
  AdGame g;
  for (const char* caption : {"offlineHoursWatchButtonLabel", "bonusScrapWatchButtonLabel"}) {
    EXPECT_EQ(g.t.element(caption).Text(), "Loading\u2026");
  }
  g.t.ads.ScriptReady();
  g.t.RunFrames(1);
  for (const char* caption : {"offlineHoursWatchButtonLabel", "bonusScrapWatchButtonLabel"}) {
    EXPECT_EQ(g.t.element(caption).Text(), "Watch Video");
  }
}

TEST(PlayAd, StartUpChoosesTheGameIdByPlatformAndInitialisesTheService) {
  struct Case {
    PlatformKind kind;
    const char* want;
  };
  const Case kCases[] = {{PlatformKind::Android, "scrapsmith-android"},
                         {PlatformKind::WindowsEditor, "scrapsmith-android"},
                         {PlatformKind::IPhone, "scrapsmith-ios"},
                         {PlatformKind::Other, ""}};
  for (const Case& c : kCases) {
    // The scene is built directly because the platform kind has to be given at construction,
    // before the start-up frame reads it.
    TestScene t(1, {}, c.kind);
    t.RunFrames(1);
    EXPECT_EQ(t.scene().playAd.gameId, c.want);
    EXPECT_EQ(t.ads.gameId, c.want);
    EXPECT_FALSE(t.ads.testMode);
  }
}

}  // namespace
}  // namespace ss
