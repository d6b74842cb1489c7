#pragma once

// PlayAd: the game's side of the advertising service. Initialises the service at start-up, shows a
// rewarded video when the player asks for offline hours or for the bonus bundle, and grants the
// reward owed when the service reports the video watched to the end.

#include <string>
#include <string_view>
#include <vector>

#include "core/game_services.h"
#include "core/platform.h"
#include "core/property.h"
#include "core/routine_scheduler.h"
#include "core/view_bindings.h"

namespace ss {

class BonusScrap;

// The offline allowance as the offline-hours video sees it (it sits above this folder; the scene
// hands it in).
class OfflineHoursTopUp {
 public:
  // Whether the allowance has room for a top-up; when full it says so instead (floating).
  virtual bool OfferTopUp() = 0;
  // The reward of a finished video.
  virtual void OfflineEarningsButton() = 0;

 protected:
  ~OfflineHoursTopUp() = default;
};

class PlayAd final : public AdListener {
 public:
  explicit PlayAd(GameServices& services) : services(services) {}

  // --- References (from the scene) ---
  BonusScrap* bonusScrap = nullptr;
  OfflineHoursTopUp* offlineHours = nullptr;

  // --- State ---
  // The reward owed for the next finished rewarded video: 0 none, 1 offline hours, 2 bonus bundle.
  int adType = 0;
  // The game's identifiers at the service, and whether to ask for test videos (from the scene).
  std::string gameId_android;
  std::string gameId_ios;
  bool testMode = false;
  // The identifier chosen at start-up; empty on a platform that has none.
  std::string gameId;
  static constexpr std::string_view placementId_Rewarded = "rewardedVideo";
  static constexpr std::string_view placementId_Interstitial = "video";

  SS_PROPERTY(AdType, adType)

  // --- Elements (from the scene) ---
  // The watch controls: their caption reads loadingCaption while no rewarded video is ready.
  std::vector<Button*> watchButtons;
  std::string watchCaption = "Watch Video";
  std::string loadingCaption = "Loading\u2026";

  // --- Life cycle ---
  // Chooses the game identifier by platform, registers as the listener, initialises the service
  // and starts following its readiness on the watch controls.
  void Start();

  // --- Requests ---
  // Owes offline hours; shows a video unless the allowance is full, which floats
  // "Max Hours Reached!" from the watch control instead.
  void ShowAdOfflineHours();
  // Owes the bonus bundle and shows a video.
  void ShowAdBonusScrap();
  // Show the rewarded or the plain placement; both return true at once. At most one video waits
  // or shows at a time: a request meanwhile only changes the reward owed (a rewarded request
  // also replaces a plain video still waiting).
  bool ShowRewardedAd();
  bool ShowInterstitialAd();
  // The routine that asks once per frame whether the placement is ready, and shows it when it is.
  Routine PlayVideo(std::string placementId);

  // True from a request until its video has finished.
  bool VideoPending() const { return !waitingPlacement_.empty() || showing_; }

  // --- Notifications (on the game thread, between frames) ---
  void OnAdReady(std::string_view placementId) override;
  void OnAdError(std::string_view message) override;
  void OnAdStarted(std::string_view placementId) override;
  void OnAdFinished(std::string_view placementId, AdResult result) override;

  GameServices& services;

 private:
  void RequestVideo(std::string_view placementId);
  Routine FollowReadiness();
  void ShowReadiness(bool ready);

  std::string waitingPlacement_;  // the placement a PlayVideo routine waits for, or empty
  bool showing_ = false;          // a video was shown and has not finished
  int readiness_ = -1;            // what the watch controls show: -1 unknown, 0 loading, 1 ready
};

}  // namespace ss
