#include "presentation/auto_tap.h"

namespace ss {

void AutoTap::StartTap(float startTime_, bool isDown_, float nextUpdateTime_, Button* thisButton_) {
  if (scroll != nullptr) {
    scroll->SetVerticalScrolling(false);
  }
  thisButton = thisButton_;
  isDown = isDown_;
  nextUpdateTime = nextUpdateTime_;
  startTime = startTime_ + startDelay;
}

void AutoTap::StopTap(bool isDown_, float updateDelay_, bool isUpdateDelayMax_) {
  if (scroll != nullptr) {
    scroll->SetVerticalScrolling(true);
  }
  isDown = isDown_;
  updateDelay = updateDelay_;
  isUpdateDelayMax = isUpdateDelayMax_;
}

void AutoTap::EndHold() {
  StopTap(false, 0.5f, false);
}

void AutoTap::Update() {
  const float now = services.clock.Now();
  if (!isDown || nextUpdateTime > now || !(now > startTime)) {
    return;
  }
  // A button that has gone out of reach (its panel closed, or a sell-many that hid itself) is no
  // longer under the finger: repeating it would sell or spend with nothing on the screen to stop.
  if (thisButton == nullptr || !thisButton->Reachable()) {
    EndHold();
    return;
  }
  thisButton->Click();
  nextUpdateTime = now + updateDelay;
  // In 32-bit floats the waits run 0.5, 0.45 … 0.1, then 0.04999996 (just below 0.05), then 0.
  if (updateDelay >= 0.05f) {
    updateDelay -= 0.05f;
  } else if (!isUpdateDelayMax) {
    isUpdateDelayMax = true;
    updateDelay = 0.0f;
  }
}

void AutoTap::OnApplicationFocus(bool hasFocus) {
  if (!hasFocus && isDown) {
    EndHold();
  }
}

}  // namespace ss
