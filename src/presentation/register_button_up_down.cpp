#include "presentation/register_button_up_down.h"

namespace ss {

void RegisterButtonUpDown::OnPointerDown() {
  autoTap->StartTap(autoTap->services.clock.Now(), true, 0.0f, thisButton);
}

void RegisterButtonUpDown::OnPointerExit() {
  autoTap->StopTap(false, 0.5f, false);
}

// A quick tap ends here before its first repeat, so it clicks once: the platform's own click.
void RegisterButtonUpDown::OnPointerUp() {
  OnPointerExit();
}

void RegisterButtonUpDown::OnPointerCancel() {
  OnPointerExit();
}

}  // namespace ss
