#include "core/view_bindings.h"

#include <algorithm>

namespace ss {

std::string_view KindName(ElementKind kind) {
  switch (kind) {
    case ElementKind::Group:
      return "group";
    case ElementKind::Canvas:
      return "canvas";
    case ElementKind::Label:
      return "label";
    case ElementKind::Image:
      return "image";
    case ElementKind::Button:
      return "button";
    case ElementKind::ScrollBar:
      return "scrollbar";
    case ElementKind::ScrollView:
      return "scrollview";
    case ElementKind::Template:
      return "template";
  }
  return "group";
}

void Element::MarkChanged(uint32_t bits) {
  if (changed_ == 0) {
    tree_->changed_.push_back(this);
  }
  changed_ |= bits;
}

void Element::SetActive(bool active) {
  if (active_ != active) {
    active_ = active;
    MarkChanged(kChangedActive);
  }
}

bool Element::ActiveInHierarchy() const {
  for (const Element* e = this; e != nullptr; e = e->parent_) {
    if (!e->active_) {
      return false;
    }
  }
  return true;
}

bool Element::Reachable() const {
  for (const Element* e = this; e != nullptr; e = e->parent_) {
    if (!e->active_ || (e->kind_ == ElementKind::Canvas && !e->drawing_)) {
      return false;
    }
  }
  return true;
}

void Element::SetText(std::string_view text) {
  // Assigning into the existing buffer keeps its capacity: a label rewritten every frame stops
  // allocating once its text has been at its longest.
  if (text_ != text) {
    text_.assign(text);
    ++textRevision_;
    MarkChanged(kChangedText);
  }
}

void Element::SetColor(Color color) {
  if (!(color_ == color)) {
    color_ = color;
    MarkChanged(kChangedColor);
  }
}

void Element::SetFill(float amount) {
  // NaN compares false both ways and so falls through to 0.
  const float clamped = amount >= 1.0f ? 1.0f : (amount > 0.0f ? amount : 0.0f);
  if (fill_ != clamped) {
    fill_ = clamped;
    MarkChanged(kChangedFill);
  }
}

void Element::SetDrawing(bool on) {
  if (drawing_ != on) {
    drawing_ = on;
    MarkChanged(kChangedShown);
  }
}

void Element::SetValue(float value) {
  const float clamped = value >= 1.0f ? 1.0f : (value > 0.0f ? value : 0.0f);
  if (value_ != clamped) {
    value_ = clamped;
    MarkChanged(kChangedValue);
  }
}

void Element::SetVerticalScrolling(bool on) {
  if (vertical_ != on) {
    vertical_ = on;
    MarkChanged(kChangedVertical);
  }
}

void Element::Click() {
  // A command may bind further commands; run the ones bound when the click began.
  const std::size_t count = clicks_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Command command = clicks_[i];
    command();
  }
}

void Element::OnPointer(PointerEvent event, std::function<void()> command) {
  pointerCommands_.emplace_back(event, std::move(command));
}

void Element::Pointer(PointerEvent event) {
  const std::size_t count = pointerCommands_.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (pointerCommands_[i].first == event) {
      Command command = pointerCommands_[i].second;
      command();
    }
  }
}

Element* Element::FirstLabelInChildren() {
  for (Element* child : children_) {
    if (child->kind_ == ElementKind::Label) {
      return child;
    }
    if (Element* found = child->FirstLabelInChildren()) {
      return found;
    }
  }
  return nullptr;
}

ViewBindings::ViewBindings() = default;
ViewBindings::~ViewBindings() = default;

Element& ViewBindings::Adopt(std::unique_ptr<Element> element, Element* parent) {
  Element& e = *element;
  e.parent_ = parent;
  if (parent != nullptr) {
    parent->children_.push_back(&e);
  } else {
    roots_.push_back(&e);
  }
  byName_.emplace(std::string_view(e.name_), &e);
  owned_.push_back(std::move(element));
  return e;
}

Element& ViewBindings::Create(std::string name, ElementKind kind, Element* parent,
                              std::string style) {
  if (Element* existing = Find(name)) {
    return *existing;
  }
  auto element = std::unique_ptr<Element>(new Element(*this, std::move(name), kind));
  element->style_ = std::move(style);
  if (kind == ElementKind::Template) {
    element->active_ = false;
  }
  return Adopt(std::move(element), parent);
}

Element* ViewBindings::Find(std::string_view name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second;
}

void ViewBindings::ForEach(const std::function<void(Element&)>& visit) const {
  std::vector<Element*> stack(roots_.rbegin(), roots_.rend());
  while (!stack.empty()) {
    Element* e = stack.back();
    stack.pop_back();
    visit(*e);
    stack.insert(stack.end(), e->children_.rbegin(), e->children_.rend());
  }
}

Element& ViewBindings::CopySubtree(const Element& source, Element* parent,
                                   const std::string& name) {
  auto element = std::unique_ptr<Element>(new Element(*this, name, source.kind_));
  element->style_ = source.style_;
  element->text_ = source.text_;
  element->color_ = source.color_;
  element->fill_ = source.fill_;
  element->clipLength_ = source.clipLength_;
  element->sceneRect_ = source.sceneRect_;
  element->isCopy_ = true;
  Element& copy = Adopt(std::move(element), parent);
  for (const Element* child : source.children_) {
    CopySubtree(*child, &copy, name + "/" + child->name_);
  }
  return copy;
}

Element& ViewBindings::Instantiate(const Element& templ, Element& parent, float x, float y,
                                   float now, float lifeSeconds) {
  const std::string name = templ.name_ + "#" + std::to_string(nextCopySerial_++);
  Element& copy = CopySubtree(templ, &parent, name);
  copy.kind_ = ElementKind::Group;
  copy.active_ = true;
  copy.sceneRect_ = Rect{x, y, templ.sceneRect_.width};
  copy.destroyAt_ = now + lifeSeconds;
  copies_.push_back(&copy);
  created_.push_back(CopyPlacement{&copy, templ.name_, parent.name_, x, y, lifeSeconds});
  return copy;
}

void ViewBindings::Destroy(Element& element) {
  // Children first, so that every descendant leaves the name index and the change list.
  while (!element.children_.empty()) {
    Destroy(*element.children_.back());
  }
  if (element.parent_ != nullptr) {
    auto& siblings = element.parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), &element), siblings.end());
  } else {
    roots_.erase(std::remove(roots_.begin(), roots_.end(), &element), roots_.end());
  }
  if (element.changed_ != 0) {
    changed_.erase(std::remove(changed_.begin(), changed_.end(), &element), changed_.end());
  }
  byName_.erase(std::string_view(element.name_));
  auto it = std::find_if(owned_.begin(), owned_.end(),
                         [&](const std::unique_ptr<Element>& p) { return p.get() == &element; });
  if (it != owned_.end()) {
    owned_.erase(it);
  }
}

void ViewBindings::DestroyExpired(float now) {
  for (std::size_t i = 0; i < copies_.size();) {
    Element* copy = copies_[i];
    if (copy->destroyAt_ > now) {
      ++i;
      continue;
    }
    copies_.erase(copies_.begin() + static_cast<std::ptrdiff_t>(i));
    auto made = std::find_if(created_.begin(), created_.end(),
                             [&](const CopyPlacement& c) { return c.copy == copy; });
    if (made != created_.end()) {
      created_.erase(made);  // the host never saw it
    } else {
      destroyed_.push_back(copy->name_);
    }
    Destroy(*copy);
  }
}

Rect ViewBindings::RectOf(const Element& element) const {
  if (geometry_ != nullptr) {
    return geometry_->RectOf(element);
  }
  return element.sceneRect_;
}

void ViewBindings::ClearChanges() {
  for (Element* e : changed_) {
    e->changed_ = 0;
  }
  changed_.clear();
  created_.clear();
  destroyed_.clear();
}

}  // namespace ss
