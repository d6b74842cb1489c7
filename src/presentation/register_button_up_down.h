#pragma once

// RegisterButtonUpDown: sits on a hold-to-repeat button and turns its pointer events into the
// calls of its AutoTap. A hold ends when the pointer leaves the button, and also when it is lifted
// or cancelled: a touch lifted over the button reports no leave, and the repeats would go on.

#include "core/view_bindings.h"
#include "presentation/auto_tap.h"

namespace ss {

class RegisterButtonUpDown {
 public:
  // --- References (from the scene) ---
  AutoTap* autoTap = nullptr;
  Button* thisButton = nullptr;

  void OnPointerDown();
  void OnPointerExit();
  void OnPointerUp();
  void OnPointerCancel();
};

}  // namespace ss
