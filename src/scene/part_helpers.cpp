#include "scene/part_helpers.h"

namespace ss {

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

}  // namespace ss
