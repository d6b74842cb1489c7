/*
 * Shared pieces that scene parts put together from SceneBuilder elements and Scene::Bind. The two
 * panels are made without a parent, which makes them roots, and the hide command must already be
 * in the scene's table, because Bind only logs an unknown name and leaves the control without a
 * click.
 */
#include "scene/part_helpers.h"

namespace ss {

// `style` replaces the builder's default "panel", so it has to include that class itself for
// ModalPanels to find the root.
Canvas& ClosablePanel(Scene& scene, SceneBuilder& builder, const std::string& name,
                      const std::string& style, const std::string& title,
                      std::string_view hideCommand) {
  Canvas& panel = builder.Panel(name, nullptr, style);
  builder.Text(name + "Title", &panel, "panel-title", title);
  scene.Bind(builder.Btn(name + "CloseButton", &panel, "btn-close", "Close"), hideCommand);
  return panel;
}

Element& WarningPanel(Scene& scene, SceneBuilder& builder, const std::string& name,
                      const std::string& text, std::string_view hideCommand) {
  Element& panel = builder.Group(name, nullptr, "panel panel-warning");
  builder.Text(name + "Text", &panel, "panel-text", text);
  scene.Bind(builder.Btn(name + "OkButton", &panel, "btn btn-primary", "OK"), hideCommand);
  return panel;
}

void HoldToRepeat(Scene& scene, Button& button) {
  RegisterButtonUpDown& hold = scene.buttonUpDowns.emplace_back();
  hold.autoTap = &scene.autoTap;
  hold.thisButton = &button;
  // The lambdas refer to the deque's element, not to the local name, so they stay valid after this
  // function returns.
  button.OnPointer(PointerEvent::Down, [&hold] { hold.OnPointerDown(); });
  button.OnPointer(PointerEvent::Leave, [&hold] { hold.OnPointerExit(); });
  button.OnPointer(PointerEvent::Release, [&hold] { hold.OnPointerUp(); });
  button.OnPointer(PointerEvent::Cancel, [&hold] { hold.OnPointerCancel(); });

  // The nearest enclosing scroll view counts when several are nested.
  Element* view = button.Parent();
  while (view != nullptr && view->Kind() != ElementKind::ScrollView) {
    view = view->Parent();
  }
  // Outside a scroll view the button still repeats; there is just no list to hold still.
  if (view == nullptr) {
    return;
  }
  if (scene.autoTap.scroll == nullptr) {
    scene.autoTap.scroll = view;
  } else if (scene.autoTap.scroll != view) {
    // The first view stays registered; the button's handlers are already in place and keep
    // working.
    scene.services.log.Log("scene: " + button.Name() + " repeats in " + view->Name() +
                           ", which is not the list held still while a button is held (" +
                           scene.autoTap.scroll->Name() + ")");
  }
}

void TopBarPictureButton(Scene& scene, SceneBuilder& builder, const std::string& name,
                         const std::string& style, const std::string& label,
                         std::string_view command) {
  if (Element* top = scene.view.Find("topBar")) {
    Button& open = builder.Btn(name, top, "icon-btn icon " + style, "");
    open.SetAttribute("aria-label", label);
    scene.Bind(open, command);
  }
}

}  // namespace ss
