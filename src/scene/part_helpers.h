#pragma once

// Building blocks several scene parts share.

#include <string>
#include <string_view>

#include "scene/scene.h"

namespace ss {

// A titled canvas panel (a root) with a Close control `<name>CloseButton` in its corner bound to
// the hide command.
Canvas& ClosablePanel(Scene& scene, SceneBuilder& builder, const std::string& name,
                      const std::string& style, const std::string& title,
                      std::string_view hideCommand);

// A warning element panel (a root) with its text `<name>Text` and an OK control `<name>OkButton`
// bound to the hide command.
Element& WarningPanel(Scene& scene, SceneBuilder& builder, const std::string& name,
                      const std::string& text, std::string_view hideCommand);

// A picture button `name` in the top bar (when the scene has one), read out as `label` and bound to
// `command`; `style` adds its picture and its place.
void TopBarPictureButton(Scene& scene, SceneBuilder& builder, const std::string& name,
                         const std::string& style, const std::string& label,
                         std::string_view command);

// Puts hold-to-repeat on the button: a RegisterButtonUpDown on it drives the scene's AutoTap. The
// first such button inside a scroll view makes that view the one AutoTap suspends while holding.
void HoldToRepeat(Scene& scene, Button& button);

}  // namespace ss
