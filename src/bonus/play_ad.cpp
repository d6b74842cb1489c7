#include "bonus/play_ad.h"

#include "bonus/bonus_scrap.h"

namespace ss {

namespace {

constexpr int kOfflineHours = 1;
constexpr int kBonusBundle = 2;

}  // namespace

void PlayAd::Start() {
  switch (services.app.Kind()) {
    case PlatformKind::Android:
    case PlatformKind::WindowsEditor:
      gameId = gameId_android;
      break;
    case PlatformKind::IPhone:
      gameId = gameId_ios;
      break;
    case PlatformKind::Other:
      break;
  }
  services.ads.SetListener(this);
  services.ads.Initialize(gameId, testMode);
  services.routines.Start(this, "FollowReadiness", FollowReadiness());
}

void PlayAd::ShowAdOfflineHours() {
  adType = kOfflineHours;
  if (offlineHours != nullptr && offlineHours->OfferTopUp()) {
    ShowRewardedAd();
  }
}

void PlayAd::ShowAdBonusScrap() {
  adType = kBonusBundle;
  ShowRewardedAd();
}

bool PlayAd::ShowRewardedAd() {
  RequestVideo(placementId_Rewarded);
  return true;
}

bool PlayAd::ShowInterstitialAd() {
  RequestVideo(placementId_Interstitial);
  return true;
}

// One routine per request would show a second video for a second tap, and the reward owed would
// already have gone to the first: a video watched for nothing. So a request while a video waits
// or shows starts no routine; adType, set by the caller, already names the reward owed.
void PlayAd::RequestVideo(std::string_view placementId) {
  if (showing_) {
    return;
  }
  if (!waitingPlacement_.empty()) {
    if (waitingPlacement_ == placementId || placementId != placementId_Rewarded) {
      return;
    }
    // A plain video still waiting gives way to the rewarded one.
    services.routines.Stop(this, "PlayVideo");
  }
  waitingPlacement_ = std::string(placementId);
  services.routines.Start(this, "PlayVideo", PlayVideo(std::string(placementId)));
}

Routine PlayAd::PlayVideo(std::string placementId) {
  while (!services.ads.IsReady(placementId)) {
    co_await WaitForNextFrame{};
  }
  waitingPlacement_.clear();
  // Set before showing: a service may report the end while Show still runs.
  showing_ = true;
  services.ads.Show(placementId);
}

void PlayAd::OnAdReady(std::string_view /*placementId*/) {
  services.log.Log("ad ready");
}

void PlayAd::OnAdError(std::string_view /*message*/) {
  services.log.Log("ad error");
  // A service that fails to show reports an error and may never report the end; a video that
  // never ends must not block every later request.
  showing_ = false;
}

void PlayAd::OnAdStarted(std::string_view /*placementId*/) {
  services.log.Log("ad start");
}

void PlayAd::OnAdFinished(std::string_view placementId, AdResult result) {
  showing_ = false;
  if (placementId != placementId_Rewarded) {
    return;
  }
  switch (result) {
    case AdResult::Failed:
      services.log.Log("Ad Failed!");
      return;
    case AdResult::Skipped:
      services.log.Log("Ad Skipped!");
      return;
    case AdResult::Finished:
      services.log.Log("Ad Finished!");
      break;
  }
  if (adType == kOfflineHours && offlineHours != nullptr) {
    offlineHours->OfflineEarningsButton();
  } else if (adType == kBonusBundle && bonusScrap != nullptr) {
    bonusScrap->GetBonusItems();
  }
  adType = 0;
}

Routine PlayAd::FollowReadiness() {
  for (;;) {
    ShowReadiness(services.ads.IsReady(placementId_Rewarded));
    co_await WaitForNextFrame{};
  }
}

void PlayAd::ShowReadiness(bool ready) {
  const int state = ready ? 1 : 0;
  if (state == readiness_) {
    return;
  }
  readiness_ = state;
  for (Button* button : watchButtons) {
    if (Element* caption = button != nullptr ? button->FirstLabelInChildren() : nullptr) {
      caption->SetText(ready ? watchCaption : loadingCaption);
    }
  }
}

}  // namespace ss
