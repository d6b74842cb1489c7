// The house advertising service on the game clock: readiness, the overlay's countdown, progress
// and promotion, Skip, and notifications that arrive only between frames.

#include "core/house_ad_service.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ss {
namespace {

// Writes each notification down as a line of text, so a test can check what came and in which
// order. The error message itself is not kept.
class RecordingListener final : public AdListener {
 public:
  void OnAdReady(std::string_view p) override { notes.push_back("ready " + std::string(p)); }
  void OnAdError(std::string_view) override { notes.push_back("error"); }
  void OnAdStarted(std::string_view p) override { notes.push_back("started " + std::string(p)); }
  void OnAdFinished(std::string_view p, AdResult r) override {
    // The result appears as its enum number. The tests below expect 2 for a video watched to the
    // end, 1 for a skipped one and 0 for one that couldn't be shown.
    notes.push_back("finished " + std::string(p) + " " + std::to_string(static_cast<int>(r)));
  }
  // Empties the list as it returns it, so the next check sees only what arrived since.
  std::vector<std::string> Take() { return std::exchange(notes, {}); }
  std::vector<std::string> notes;
};

struct HouseAds {
  // The view and clock are attached and the listener set before Initialize, so no early
  // notification can be missed.
  HouseAds() {
    ads.Attach(view, clock);
    ads.SetListener(&listener);
    ads.Initialize("", false);
  }
  // One frame at `seconds`, then what the host does after it.
  void FrameAt(float seconds) {
    clock.SetFrameTime(seconds);
    // Queued notifications reach the listener here, after the frame. FrameAt leaves `now` alone,
    // so FrameAt(now) delivers them without moving time on.
    ads.AfterFrame();
  }
  // Steps in whole frames of 1/60 s and may overshoot by up to one frame, about 0.017 s. Checks
  // just before a deadline therefore stop 0.05 s early. A time already reached runs no frame.
  void RunTo(float seconds) {
    while (now < seconds) {
      now += 1.0f / 60.0f;
      FrameAt(now);
    }
  }
  // The name must exist in the view, since the result of Find is dereferenced unchecked.
  Element& el(const char* name) { return *view.Find(name); }

  // The clock and view are declared before the service that uses them, so they are destroyed after
  // it.
  GameClock clock;
  ViewBindings view;
  HouseAdService ads;
  RecordingListener listener;
  float now = 0;
};

TEST(HouseAdService, IsReadyAMomentAfterInitialiseAndTellsSoBetweenFrames) {
  HouseAds h;
  EXPECT_FALSE(h.ads.IsReady("rewardedVideo"));
  h.RunTo(HouseAdService::kReadySeconds - 0.05f);
  EXPECT_FALSE(h.ads.IsReady("rewardedVideo"));
  EXPECT_TRUE(h.listener.Take().empty());
  h.RunTo(HouseAdService::kReadySeconds + 0.02f);
  EXPECT_TRUE(h.ads.IsReady("rewardedVideo"));
  EXPECT_TRUE(h.ads.IsReady("video"));
  EXPECT_FALSE(h.ads.IsReady("banner"));
  EXPECT_EQ(h.listener.Take(), (std::vector<std::string>{"ready rewardedVideo", "ready video"}));
  EXPECT_FALSE(h.el("adCanvas").Drawing());
}

TEST(HouseAdService, PlaysFiveSecondsWithCountdownAndProgressThenFinishes) {
  HouseAds h;
  h.RunTo(2.0f);
  h.listener.Take();
  h.ads.Show("rewardedVideo");
  // Nothing is told while the frame still runs.
  EXPECT_TRUE(h.listener.notes.empty());
  EXPECT_TRUE(h.el("adCanvas").Drawing());
  EXPECT_FALSE(h.ads.IsReady("rewardedVideo"));
  EXPECT_EQ(h.el("adCountdownText").Text(), "Reward in 5 s");
  h.FrameAt(h.now);
  EXPECT_EQ(h.listener.Take(), (std::vector<std::string>{"started rewardedVideo"}));

  const float start = h.now;
  // After 2.6 s of 5 there are 2.4 s left, and the countdown rounds up to 3. The bar stands near
  // 0.52, and a frame of overshoot adds only about 0.003, well within the tolerance.
  h.RunTo(start + 2.6f);
  EXPECT_EQ(h.el("adCountdownText").Text(), "Reward in 3 s");
  EXPECT_NEAR(h.el("adProgressFill").Fill(), 2.6f / HouseAdService::kVideoSeconds, 0.01f);
  // The promotion is on its third scene, with its pictures rising in.
  EXPECT_FALSE(h.el("adSceneScrap").ActiveSelf());
  EXPECT_TRUE(h.el("adSceneSmelt").ActiveSelf());
  EXPECT_EQ(h.el("adCaption").Text(), "Smelt coins and bars");
  EXPECT_GT(h.el("adSceneSmeltPicture1").Fill(), 0.0f);
  EXPECT_TRUE(h.listener.notes.empty());

  h.RunTo(start + HouseAdService::kVideoSeconds - 0.05f);
  EXPECT_TRUE(h.el("adCanvas").Drawing());
  h.RunTo(start + HouseAdService::kVideoSeconds + 0.01f);
  EXPECT_FALSE(h.el("adCanvas").Drawing());
  EXPECT_EQ(h.listener.Take(), (std::vector<std::string>{"finished rewardedVideo 2"}));
  // Ready again a moment later.
  EXPECT_FALSE(h.ads.IsReady("rewardedVideo"));
  h.RunTo(h.now + HouseAdService::kReadySeconds + 0.02f);
  EXPECT_TRUE(h.ads.IsReady("rewardedVideo"));
}

TEST(HouseAdService, SkipEndsTheVideoAtOnceAsSkipped) {
  HouseAds h;
  h.RunTo(2.0f);
  h.ads.Show("rewardedVideo");
  h.RunTo(3.0f);
  h.listener.Take();
  h.el("adSkipButton").Click();
  // The overlay closes within the click, but the listener hears of it only after the next frame.
  EXPECT_FALSE(h.el("adCanvas").Drawing());
  EXPECT_TRUE(h.listener.notes.empty());
  h.FrameAt(h.now);
  EXPECT_EQ(h.listener.Take(), (std::vector<std::string>{"finished rewardedVideo 1"}));
  // A second tap on a closed overlay reports nothing more.
  h.el("adSkipButton").Click();
  // Ten seconds is long enough for the service to become ready again, so a second finish from the
  // extra tap would show up in this list.
  h.RunTo(h.now + 10.0f);
  EXPECT_EQ(h.listener.Take(), (std::vector<std::string>{"ready rewardedVideo", "ready video"}));
}

TEST(HouseAdService, ShowingWhatIsNotReadyReportsAnErrorAndAFailedEnd) {
  HouseAds h;
  // No frame has run yet, so nothing is ready. The caller still gets a finish after the error, so
  // code waiting for the end of a video isn't left hanging.
  h.ads.Show("rewardedVideo");
  EXPECT_FALSE(h.el("adCanvas").Drawing());
  h.FrameAt(0.0f);
  EXPECT_EQ(h.listener.Take(), (std::vector<std::string>{"error", "finished rewardedVideo 0"}));
}

// Without Attach there is no view or clock, and Initialize and AfterFrame must cope with that.
TEST(HouseAdService, UnattachedItIsNeverReady) {
  HouseAdService ads;
  RecordingListener listener;
  ads.SetListener(&listener);
  ads.Initialize("", false);
  ads.AfterFrame();
  EXPECT_FALSE(ads.IsReady("rewardedVideo"));
  EXPECT_TRUE(listener.notes.empty());
}

}  // namespace
}  // namespace ss
