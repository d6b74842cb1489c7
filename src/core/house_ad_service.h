#pragma once

// The house advertising service: the game's own promotion instead of a third-party network. It
// draws a full-screen overlay into the element tree (so a host only renders it): a short animated
// promotion made of the game's item pictures, a countdown, a progress bar and a Skip control.
// Nothing is fetched. Every notification is queued and delivered by AfterFrame, which the host
// runs after each frame: on the game thread, between frames.

#include <string>
#include <string_view>
#include <vector>

#include "core/game_clock.h"
#include "core/platform.h"
#include "core/view_bindings.h"

namespace ss {

class HouseAdService final : public AdService {
 public:
  // Ready this long after Initialize and after each video; the watch controls show loading.
  static constexpr float kReadySeconds = 1.5f;
  static constexpr float kVideoSeconds = 5.0f;
  static constexpr int kScenes = 4;
  static constexpr int kPicturesPerScene = 3;

  // Builds the overlay `adCanvas` as the last root of `view` (so it covers the game) and keeps
  // time by `clock`. Until it is attached no video is ever ready.
  void Attach(ViewBindings& view, const GameClock& clock);

  void SetListener(AdListener* listener) override { listener_ = listener; }
  void Initialize(std::string_view gameId, bool testMode) override;
  // "rewardedVideo" and "video" are the placements; neither is ready while a video shows.
  bool IsReady(std::string_view placementId) override;
  // Shows the overlay; showing a placement that is not ready reports an error and a failed end.
  void Show(std::string_view placementId) override;

  // After every frame: becomes ready when the wait is over, plays the video, ends it when the
  // countdown is over, and delivers the notifications due, in the order they arose.
  void AfterFrame();

  bool Showing() const { return showing_; }

 private:
  enum class NoteKind { Ready, Error, Started, Finished };
  struct Note {
    NoteKind kind;
    std::string text;  // placement, or the error message
    AdResult result = AdResult::Finished;
  };
  void End(AdResult result);
  void Draw(float elapsed);
  void Deliver();

  AdListener* listener_ = nullptr;
  const GameClock* clock_ = nullptr;
  bool initialized_ = false;
  bool ready_ = false;
  bool showing_ = false;
  float readyAt_ = 0.0f;
  float startedAt_ = 0.0f;
  std::string placement_;
  std::vector<Note> notes_;

  // The overlay.
  Canvas* canvas_ = nullptr;
  Label* caption_ = nullptr;
  Label* countdown_ = nullptr;
  Image* progress_ = nullptr;
  Element* scenes_[kScenes] = {};
  Image* pictures_[kScenes][kPicturesPerScene] = {};
};

}  // namespace ss
