#pragma once

// Small helpers for building the element tree: each makes a named element with its layout classes.
// Element names are the names of the fields that hold them; the SS_* macros below keep the two in
// step:  SS_LABEL(inventory, cooldownText, parent, "countdown");

#include <string>

#include "core/view_bindings.h"

namespace ss {

class SceneBuilder {
 public:
  explicit SceneBuilder(ViewBindings& view) : view_(view) {}

  Element& Group(std::string name, Element* parent, std::string style = {}, Rect rect = {});
  Canvas& Panel(std::string name, Element* parent, std::string style = "panel");
  Label& Text(std::string name, Element* parent, std::string style = {}, std::string text = {});
  Image& Picture(std::string name, Element* parent, std::string style = {}, float fill = 0.0f);
  // A button with a caption label named `<name>Label` as its first child.
  Button& Btn(std::string name, Element* parent, std::string style, std::string caption);
  ScrollBar& Bar(std::string name, Element* parent, std::string style = {});
  ScrollView& Scroll(std::string name, Element* parent, std::string style = {});
  // A floating-text template with its label `<name>Label`; copies live `clipLength` seconds.
  Element& FloatTemplate(std::string name, Element* parent, std::string style, float clipLength);

  ViewBindings& view() { return view_; }

 private:
  ViewBindings& view_;
};

}  // namespace ss

#define SS_GROUP(owner, field, parent, style) \
  (owner).field = &builder.Group(#field, (parent), (style))
#define SS_PANEL(owner, field, parent, style) \
  (owner).field = &builder.Panel(#field, (parent), (style))
#define SS_LABEL(owner, field, parent, style) \
  (owner).field = &builder.Text(#field, (parent), (style))
#define SS_IMAGE(owner, field, parent, style) \
  (owner).field = &builder.Picture(#field, (parent), (style))
#define SS_BUTTON(owner, field, parent, style, caption) \
  (owner).field = &builder.Btn(#field, (parent), (style), (caption))
