#include "core/view_bindings.h"

#include <algorithm>
#include <charconv>

namespace ss {

namespace {

// Fills and scroll values lie in 0…1. NaN compares false both ways and so falls through to 0.
float Clamp01(float v) {
  return v >= 1.0f ? 1.0f : (v > 0.0f ? v : 0.0f);
}

}  // namespace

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

void Element::SetAttribute(std::string_view key, std::string_view value) {
  auto it = std::find_if(attributes_.begin(), attributes_.end(),
                         [key](const auto& entry) { return entry.first == key; });
  if (it == attributes_.end()) {
    if (value.empty()) {
      return;
    }
    attributes_.push_back(TakeSpareAttribute());
    attributes_.back().first.assign(key);
    attributes_.back().second.assign(value);
  } else if (value.empty()) {
    attributes_.erase(it);
  } else if (it->second != value) {
    it->second.assign(value);
  } else {
    return;
  }
  MarkChanged(kChangedAttributes);
}

void Element::ReserveAttribute(std::string_view key, std::size_t capacity) {
  for (auto& [k, v] : attributes_) {
    if (k == key) {
      v.reserve(capacity);
      return;
    }
  }
}

void Element::AssignAttributes(const ElementAttributes& from) {
  while (attributes_.size() > from.size()) {
    spareAttributes_.push_back(std::move(attributes_.back()));
    attributes_.pop_back();
  }
  for (std::size_t i = 0; i < from.size(); ++i) {
    if (i == attributes_.size()) {
      attributes_.push_back(TakeSpareAttribute());
    }
    attributes_[i].first.assign(from[i].first);
    attributes_[i].second.assign(from[i].second);
  }
}

std::pair<std::string, std::string> Element::TakeSpareAttribute() {
  if (spareAttributes_.empty()) {
    std::pair<std::string, std::string> entry;
    // A copy is reused for other items: its value gets room for any display name at once, so a
    // reuse with a longer name than the first never allocates.
    if (isCopy_) {
      entry.second.reserve(kCopyAttributeRoom);
    }
    return entry;
  }
  std::pair<std::string, std::string> entry = std::move(spareAttributes_.back());
  spareAttributes_.pop_back();
  return entry;
}

std::string_view Element::Attribute(std::string_view key) const {
  for (const auto& [k, v] : attributes_) {
    if (k == key) {
      return v;
    }
  }
  return {};
}

void Element::SetColor(Color color) {
  if (!(color_ == color)) {
    color_ = color;
    MarkChanged(kChangedColor);
  }
}

void Element::SetFill(float amount) {
  const float clamped = Clamp01(amount);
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
  const float clamped = Clamp01(value);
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

namespace {

// The digits of the largest copy serial number (a uint64_t).
constexpr std::size_t kSerialDigits = 20;

}  // namespace

Element& ViewBindings::Adopt(std::unique_ptr<Element> element, Element* parent) {
  Element& e = *element;
  e.id_ = nextId_++;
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
  // A copy goes back to the pool and is renamed in place with each later serial number: room for
  // the longest one, made before the name is indexed, keeps those renames from allocating.
  element->name_.reserve(name.size() + kSerialDigits);
  element->style_ = source.style_;
  element->text_ = source.text_;
  element->attributes_ = source.attributes_;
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

void ViewBindings::Renew(Element& element, const Element& source) {
  // New numbers in the order a fresh copy would get them (parents first), so that a host never
  // mistakes the new copy for the old one.
  element.id_ = nextId_++;
  element.heldBack_ = false;
  element.reported_ = false;
  element.kind_ = source.kind_;
  element.style_ = source.style_;
  element.text_ = source.text_;
  element.AssignAttributes(source.attributes_);
  element.color_ = source.color_;
  element.active_ = source.active_;
  element.drawing_ = source.drawing_;
  element.vertical_ = source.vertical_;
  element.fill_ = source.fill_;
  element.value_ = source.value_;
  element.clipLength_ = source.clipLength_;
  element.sceneRect_ = source.sceneRect_;
  element.clicks_.clear();
  element.pointerCommands_.clear();
  element.changed_ = 0;
  element.parkedName_.key() = std::string_view(element.name_);
  byName_.insert(std::move(element.parkedName_));
  // A parked copy keeps its children, which mirror the template's; each is named in place.
  const std::size_t count = std::min(element.children_.size(), source.children_.size());
  for (std::size_t i = 0; i < count; ++i) {
    Element& child = *element.children_[i];
    child.name_.clear();
    child.name_ += element.name_;
    child.name_ += '/';
    child.name_ += source.children_[i]->name_;
    Renew(child, *source.children_[i]);
  }
}

Element& ViewBindings::Instantiate(const Element& templ, Element& parent, float x, float y,
                                   float now, float lifeSeconds) {
  // Room for the longest serial number up front, so the name never outgrows the buffer.
  char serial[kSerialDigits];
  const std::to_chars_result written =
      std::to_chars(serial, serial + kSerialDigits, nextCopySerial_++);
  nameScratch_.reserve(templ.name_.size() + 1 + kSerialDigits);
  nameScratch_.clear();
  nameScratch_ += templ.name_;
  nameScratch_ += '#';
  nameScratch_.append(serial, written.ptr);
  Element* reused = nullptr;
  for (std::size_t i = parked_.size(); i-- > 0;) {
    if (parked_[i]->template_ == &templ) {
      reused = parked_[i];
      parked_[i] = parked_.back();
      parked_.pop_back();
      break;
    }
  }
  Element* made = nullptr;
  if (reused != nullptr) {
    reused->name_.assign(nameScratch_);
    reused->parent_ = &parent;
    parent.children_.push_back(reused);
    Renew(*reused, templ);
    made = reused;
  } else {
    made = &CopySubtree(templ, &parent, nameScratch_);
  }
  Element& copy = *made;
  copy.template_ = &templ;
  copy.kind_ = ElementKind::Group;
  copy.active_ = true;
  copy.sceneRect_ = Rect{x, y, templ.sceneRect_.width};
  copy.destroyAt_ = now + lifeSeconds;
  // Kept in order of destruction time; a new copy usually lives longest and goes at the end.
  auto at = copies_.end();
  while (at != copies_.begin() && (*(at - 1))->destroyAt_ > copy.destroyAt_) {
    --at;
  }
  copies_.insert(at, &copy);
  created_.push_back(CopyPlacement{&copy, &templ, &parent, x, y, lifeSeconds});
  return copy;
}

void ViewBindings::Detach(Element& element) {
  for (Element* child : element.children_) {
    Detach(*child);
  }
  if (element.changed_ != 0) {
    std::vector<Element*>& list = element.heldBack_ ? held_ : changed_;
    list.erase(std::remove(list.begin(), list.end(), &element), list.end());
    element.changed_ = 0;
    element.heldBack_ = false;
  }
  element.parkedName_ = byName_.extract(std::string_view(element.name_));
}

void ViewBindings::Park(Element& copy) {
  auto& siblings = copy.parent_->children_;
  // Copies are appended, and the oldest goes first: search from the front.
  siblings.erase(std::find(siblings.begin(), siblings.end(), &copy));
  copy.parent_ = nullptr;
  Detach(copy);
  parked_.push_back(&copy);
}

void ViewBindings::DestroyExpired(float now) {
  std::size_t expired = 0;
  while (expired < copies_.size() && copies_[expired]->destroyAt_ <= now) {
    Element* copy = copies_[expired++];
    auto made = std::find_if(created_.begin(), created_.end(),
                             [&](const CopyPlacement& c) { return c.copy == copy; });
    if (made != created_.end()) {
      created_.erase(made);  // the host never saw it
    } else if (copy->reported_) {
      destroyed_.push_back(copy->id_);
    }
    Park(*copy);
  }
  copies_.erase(copies_.begin(), copies_.begin() + static_cast<std::ptrdiff_t>(expired));
}

namespace {

bool UnderHiddenCanvas(const Element& element) {
  for (const Element* a = element.Parent(); a != nullptr; a = a->Parent()) {
    if (a->Kind() == ElementKind::Canvas && !a->Drawing()) {
      return true;
    }
  }
  return false;
}

}  // namespace

void ViewBindings::HoldBackHidden() {
  bool panelShown = false;
  std::size_t kept = 0;
  for (Element* e : changed_) {
    if ((e->changed_ & kChangedShown) != 0 && e->drawing_) {
      panelShown = true;
    }
    if (UnderHiddenCanvas(*e)) {
      e->heldBack_ = true;
      held_.push_back(e);
    } else {
      changed_[kept++] = e;
    }
  }
  changed_.resize(kept);
  // Only a panel that just showed can release what was held.
  if (panelShown) {
    kept = 0;
    for (Element* e : held_) {
      if (UnderHiddenCanvas(*e)) {
        held_[kept++] = e;
      } else {
        e->heldBack_ = false;
        changed_.push_back(e);
      }
    }
    held_.resize(kept);
  }
  // A floating text that rises inside a hidden panel is never seen: it is not sent at all.
  auto hidden = std::remove_if(created_.begin(), created_.end(),
                               [](const CopyPlacement& c) { return UnderHiddenCanvas(*c.copy); });
  created_.erase(hidden, created_.end());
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
  for (const CopyPlacement& c : created_) {
    c.copy->reported_ = true;
  }
  created_.clear();
  destroyed_.clear();
}

}  // namespace ss
