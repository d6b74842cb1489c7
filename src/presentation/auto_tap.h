#pragma once

// AutoTap: repeats the click of the button being held, faster and faster, and keeps the list that
// holds the buttons from scrolling vertically meanwhile. One AutoTap serves every hold-to-repeat
// button, one at a time: it learns the button at each press.

#include "core/game_services.h"
#include "core/view_bindings.h"

namespace ss {

class AutoTap {
 public:
  explicit AutoTap(GameServices& services) : services(services) {}

  // --- State ---
  bool isDown = false;
  bool isUpdateDelayMax = false;  // the delay has reached its floor of 0
  float nextUpdateTime = 0.0f;    // earliest GameClock time of the next repeat
  float startTime = 0.0f;         // repeats begin strictly after this time
  float startDelay = 0.7f;        // press to first repeat; never changed
  float updateDelay = 0.5f;       // wait after the next repeat

  // --- Elements (from the scene) ---
  ScrollView* scroll = nullptr;  // suspended vertically while a button is held
  Button* thisButton = nullptr;  // the button being repeated

  // A press: vertical scrolling off, the button and the flags stored, the first repeat due
  // `startDelay` after `startTime`.
  void StartTap(float startTime, bool isDown, float nextUpdateTime, Button* thisButton);
  // The end of a hold: vertical scrolling on again, the three values stored.
  void StopTap(bool isDown, float updateDelay, bool isUpdateDelayMax);
  // Every frame: fires the held button's click when a repeat is due.
  void Update();
  // A hidden page gets no pointer events, so no release would ever end the hold.
  void OnApplicationFocus(bool hasFocus);

  GameServices& services;

 private:
  void EndHold();
};

}  // namespace ss
