#pragma once

namespace ss {

// Seconds since the game started. The host sets it once at the start of every frame, so every
// read within one frame gives the same value.
class GameClock {
 public:
  float Now() const { return now_; }
  void SetFrameTime(float seconds) { now_ = seconds; }

 private:
  float now_ = 0.0f;
};

}  // namespace ss
