/*
 * Plays a timed promotional overlay and reports its progress to one listener. Attach builds the
 * elements, Initialize starts a wait, AfterFrame turns the finished wait into readiness, and Show
 * spends that readiness on one video, which ends by time or by the skip button. Both endings go
 * through End, which starts the next wait. State changes just append notes to a queue, and Deliver
 * hands them out as the last step of AfterFrame.
 */
#include "core/house_ad_service.h"

#include <algorithm>
#include <cmath>

namespace ss {

namespace {

constexpr std::string_view kRewarded = "rewardedVideo";
constexpr std::string_view kPlain = "video";

// The promotion: four short scenes, from scrap to riches, each with three of the game's pictures
// rising in one after another.
struct PromoScene {
  const char* name;
  const char* caption;
  const char* pictures[HouseAdService::kPicturesPerScene];
};
constexpr PromoScene kPromo[HouseAdService::kScenes] = {
    {"adSceneScrap", "Tap the Scrap Run for scrap", {"icon-wires", "icon-switches", "icon-chips"}},
    {"adSceneMetals", "Process it into metals", {"icon-copper", "icon-nuggets", "icon-powder"}},
    {"adSceneSmelt",
     "Smelt coins and bars",
     {"icon-copper-coin", "icon-silver-bar", "icon-gold-coin"}},
    {"adSceneRiches",
     "Sell it all and strike it rich!",
     {"icon-cash", "icon-gold-bar", "icon-soul"}},
};
// 5 seconds over 4 scenes gives 1.25 seconds each.
constexpr float kSceneSeconds = HouseAdService::kVideoSeconds / HouseAdService::kScenes;
constexpr float kPictureStagger = 0.2f;
// The third picture starts at 0.4 s and is full at 0.85 s, inside the 1.25 s of its scene.
constexpr float kPictureRise = 0.45f;

}  // namespace

void HouseAdService::Attach(ViewBindings& view, const GameClock& clock) {
  clock_ = &clock;
  canvas_ = &view.Create("adCanvas", ElementKind::Canvas, nullptr, "ad-overlay");
  canvas_->SetDrawing(false);
  Element& stage = view.Create("adStage", ElementKind::Group, canvas_, "ad-stage");
  view.Create("adTitle", ElementKind::Label, &stage, "ad-title").SetText("Scrapsmith");
  for (int s = 0; s < kScenes; ++s) {
    const std::string name = kPromo[s].name;
    scenes_[s] = &view.Create(name, ElementKind::Group, &stage, "ad-scene");
    for (int p = 0; p < kPicturesPerScene; ++p) {
      pictures_[s][p] =
          &view.Create(name + "Picture" + std::to_string(p + 1), ElementKind::Image, scenes_[s],
                       std::string("ad-picture icon ") + kPromo[s].pictures[p]);
    }
  }
  caption_ = &view.Create("adCaption", ElementKind::Label, &stage, "ad-caption");
  Element& footer = view.Create("adFooter", ElementKind::Group, canvas_, "ad-footer");
  countdown_ = &view.Create("adCountdownText", ElementKind::Label, &footer, "ad-countdown");
  Element& bar = view.Create("adProgressBar", ElementKind::Group, &footer, "ad-progress");
  progress_ = &view.Create("adProgressFill", ElementKind::Image, &bar, "ad-progress-fill");
  Button& skip = view.Create("adSkipButton", ElementKind::Button, canvas_, "ad-skip");
  view.Create("adSkipButtonLabel", ElementKind::Label, &skip, "btn-label").SetText("Skip");
  skip.OnClick([this] {
    // Without this test a click outside a video would queue another Finished note and restart the
    // wait.
    if (showing_) {
      End(AdResult::Skipped);
    }
  });
}

void HouseAdService::Initialize(std::string_view /*gameId*/, bool /*testMode*/) {
  // Attach has to come first: without a clock the call leaves initialized_ false, so it can be
  // repeated later. A repeated call after success does not restart the wait.
  if (clock_ == nullptr || initialized_) {
    return;
  }
  initialized_ = true;
  readyAt_ = clock_->Now() + kReadySeconds;
}

bool HouseAdService::IsReady(std::string_view placementId) {
  return ready_ && (placementId == kRewarded || placementId == kPlain);
}

void HouseAdService::Show(std::string_view placementId) {
  if (!IsReady(placementId)) {
    notes_.push_back({NoteKind::Error, "no video is ready for " + std::string(placementId)});
    notes_.push_back({NoteKind::Finished, std::string(placementId), AdResult::Failed});
    return;
  }
  ready_ = false;
  showing_ = true;
  placement_ = std::string(placementId);
  startedAt_ = clock_->Now();
  canvas_->SetDrawing(true);
  // Draws the first frame at once, so the overlay does not open on the end of the previous video.
  // Draw reads placement_, which is therefore set above.
  Draw(0.0f);
  notes_.push_back({NoteKind::Started, placement_});
}

void HouseAdService::AfterFrame() {
  if (clock_ != nullptr) {
    const float now = clock_->Now();
    if (showing_) {
      const float elapsed = now - startedAt_;
      if (elapsed >= kVideoSeconds) {
        End(AdResult::Finished);
      } else {
        Draw(elapsed);
      }
    } else if (initialized_ && !ready_ && now >= readyAt_) {
      ready_ = true;
      notes_.push_back({NoteKind::Ready, std::string(kRewarded)});
      notes_.push_back({NoteKind::Ready, std::string(kPlain)});
    }
  }
  Deliver();
}

void HouseAdService::End(AdResult result) {
  showing_ = false;
  canvas_->SetDrawing(false);
  readyAt_ = clock_->Now() + kReadySeconds;
  notes_.push_back({NoteKind::Finished, placement_, result});
}

void HouseAdService::Draw(float elapsed) {
  const float left = std::max(0.0f, kVideoSeconds - elapsed);
  // Rounds up, so 4.2 seconds left reads 5 and the last second reads 1.
  const std::string seconds = std::to_string(static_cast<int>(std::ceil(left)));
  countdown_->SetText(placement_ == kRewarded ? "Reward in " + seconds + " s" : seconds + " s");
  progress_->SetFill(elapsed / kVideoSeconds);
  // At 3.0 s the quotient is 2.4, so scene 2 shows with 0.5 s elapsed in it. The minimum keeps the
  // index inside the table at exactly 5 s.
  const int current = std::min(kScenes - 1, static_cast<int>(elapsed / kSceneSeconds));
  const float inScene = elapsed - static_cast<float>(current) * kSceneSeconds;
  for (int s = 0; s < kScenes; ++s) {
    scenes_[s]->SetActive(s == current);
  }
  caption_->SetText(kPromo[current].caption);
  for (int p = 0; p < kPicturesPerScene; ++p) {
    // At 0.5 s into a scene the three values are about 1.11, 0.67 and 0.22.
    pictures_[current][p]->SetFill((inScene - static_cast<float>(p) * kPictureStagger) /
                                   kPictureRise);
  }
}

void HouseAdService::Deliver() {
  // A listener may ask for more (a new request, another readiness question) while it is told.
  std::vector<Note> due;
  // Notes added by a listener land in the emptied queue and wait for the next AfterFrame, so the
  // loop below runs over a fixed list. Without a listener the notes are dropped.
  due.swap(notes_);
  if (listener_ == nullptr) {
    return;
  }
  for (const Note& n : due) {
    switch (n.kind) {
      case NoteKind::Ready:
        listener_->OnAdReady(n.text);
        break;
      case NoteKind::Error:
        listener_->OnAdError(n.text);
        break;
      case NoteKind::Started:
        listener_->OnAdStarted(n.text);
        break;
      case NoteKind::Finished:
        listener_->OnAdFinished(n.text, n.result);
        break;
    }
  }
}

}  // namespace ss
