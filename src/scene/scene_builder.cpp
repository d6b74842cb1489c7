/*
 * Creates elements in the ViewBindings tree, then sets what belongs to their kind: rectangle,
 * text, fill or clip length. The kind passed to Create decides the type of the reference handed
 * back. The builder holds only a reference to the view, so the view must outlive it.
 */
#include "scene/scene_builder.h"

namespace ss {

Element& SceneBuilder::Group(std::string name, Element* parent, std::string style, Rect rect) {
  Element& e = view_.Create(std::move(name), ElementKind::Group, parent, std::move(style));
  view_.SetSceneRect(e, rect);
  return e;
}

Canvas& SceneBuilder::Panel(std::string name, Element* parent, std::string style) {
  return view_.Create(std::move(name), ElementKind::Canvas, parent, std::move(style));
}

Label& SceneBuilder::Text(std::string name, Element* parent, std::string style, std::string text) {
  Label& label = view_.Create(std::move(name), ElementKind::Label, parent, std::move(style));
  label.SetText(std::move(text));
  return label;
}

Image& SceneBuilder::Picture(std::string name, Element* parent, std::string style, float fill) {
  Image& image = view_.Create(std::move(name), ElementKind::Image, parent, std::move(style));
  image.SetFill(fill);
  return image;
}

Button& SceneBuilder::Btn(std::string name, Element* parent, std::string style,
                          std::string caption) {
  // Built before `name` is moved into Create, since a moved-from string no longer reliably holds
  // the name: "buyButton" gives "buyButtonLabel".
  std::string labelName = name + "Label";
  Button& button = view_.Create(std::move(name), ElementKind::Button, parent, std::move(style));
  // Added before the button is returned, so nothing the caller adds can come ahead of the caption.
  Text(std::move(labelName), &button, "btn-label", std::move(caption));
  return button;
}

ScrollBar& SceneBuilder::Bar(std::string name, Element* parent, std::string style) {
  return view_.Create(std::move(name), ElementKind::ScrollBar, parent, std::move(style));
}

ScrollView& SceneBuilder::Scroll(std::string name, Element* parent, std::string style) {
  return view_.Create(std::move(name), ElementKind::ScrollView, parent, std::move(style));
}

Element& SceneBuilder::FloatTemplate(std::string name, Element* parent, std::string style,
                                     float clipLength) {
  // Copied from `name` before the move, as in Btn.
  std::string labelName = name + "Label";
  Element& templ = view_.Create(std::move(name), ElementKind::Template, parent, std::move(style));
  view_.SetClipLength(templ, clipLength);
  // The label starts with Text's default empty string.
  Text(std::move(labelName), &templ, "float-label");
  return templ;
}

}  // namespace ss
