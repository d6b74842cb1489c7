#pragma once

// The element model: every label, image, button and panel the components drive, owned by one tree.
// Every property change marks the element changed; a host reads the changes once per frame.

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/platform.h"

namespace ss {

enum class ElementKind : uint8_t {
  Group,       // a plain element, an element panel or an anchor
  Canvas,      // a panel with a drawing switch
  Label,       // text
  Image,       // fill amount
  Button,      // click commands and an image colour
  ScrollBar,   // value 0..1
  ScrollView,  // vertical scrolling on/off
  Template,    // a floating-text template; never drawn itself
};

std::string_view KindName(ElementKind kind);

struct Color {
  float r = 1.0f;
  float g = 1.0f;
  float b = 1.0f;
  float a = 1.0f;
  friend bool operator==(const Color&, const Color&) = default;
};

inline constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
// The game's two signal colours: warning red and confirm green.
inline constexpr Color kWarningRed{1.0f, 0.5803922f, 0.5803922f, 1.0f};
inline constexpr Color kConfirmGreen{0.56078434f, 1.0f, 0.6f, 1.0f};

// Bits of Element::ChangedMask().
enum ChangeBit : uint32_t {
  kChangedText = 1u << 0,
  kChangedColor = 1u << 1,
  kChangedActive = 1u << 2,
  kChangedShown = 1u << 3,
  kChangedFill = 1u << 4,
  kChangedValue = 1u << 5,
  kChangedVertical = 1u << 6,
  kChangedAttributes = 1u << 7,
};

// Named facts about an element that a host shows but the core decides: a toggle's on/off state,
// whether a price can be paid, a control's spoken name, a panel's modal layer.
using ElementAttributes = std::vector<std::pair<std::string, std::string>>;

class ViewBindings;

class Element {
 public:
  using Command = std::function<void()>;

  const std::string& Name() const { return name_; }
  // A number unique among the elements alive at once, which the host may use for the name in
  // change lists. A copy gets new numbers every time it is made (also when its element is reused).
  uint32_t Id() const { return id_; }
  ElementKind Kind() const { return kind_; }
  Element* Parent() const { return parent_; }
  const std::vector<Element*>& Children() const { return children_; }
  // Space-separated layout classes for the web host.
  const std::string& Style() const { return style_; }

  bool ActiveSelf() const { return active_; }
  void SetActive(bool active);
  // Active itself and every ancestor active.
  bool ActiveInHierarchy() const;
  // Where a player could reach it: active in the hierarchy and on no canvas panel that is hidden.
  bool Reachable() const;

  // Labels.
  const std::string& Text() const { return text_; }
  void SetText(std::string_view text);
  // Room for a text of `capacity` bytes, for a label whose text grows as the game goes on, so
  // that its rewrites do not allocate.
  void ReserveText(std::size_t capacity) { text_.reserve(capacity); }
  // Counts the changes of the text, so a writer can tell whether anyone else wrote since it did.
  uint32_t TextRevision() const { return textRevision_; }
  // Label text colour, or a button's image colour.
  Color GetColor() const { return color_; }
  void SetColor(Color color);

  // Images: the fill amount, clamped to 0..1.
  float Fill() const { return fill_; }
  void SetFill(float amount);

  // Canvas panels: drawing on or off, which also says whether the panel is showing.
  bool Drawing() const { return drawing_; }
  void SetDrawing(bool on);

  // Scroll bar value, 0..1.
  float Value() const { return value_; }
  void SetValue(float value);
  // Scroll view: vertical scrolling on or off.
  bool VerticalScrolling() const { return vertical_; }
  void SetVerticalScrolling(bool on);

  // Attributes: SetAttribute with an empty value removes the attribute.
  void SetAttribute(std::string_view key, std::string_view value);
  // Room for `capacity` bytes in the value of an attribute that is set, for one rewritten with
  // ever longer values (a chart's points), so those rewrites do not allocate.
  void ReserveAttribute(std::string_view key, std::size_t capacity);
  // The attribute's value, or "" when it is not set.
  std::string_view Attribute(std::string_view key) const;
  const ElementAttributes& Attributes() const { return attributes_; }

  // Buttons: bind a command to the click; Click() runs every bound command, as a tap would.
  void OnClick(Command command) { clicks_.push_back(std::move(command)); }
  void Click();
  std::size_t ClickCount() const { return clicks_.size(); }
  // Buttons: commands for pointer down, leave, release and cancel (hold-to-repeat).
  void OnPointer(PointerEvent event, std::function<void()> command);
  void Pointer(PointerEvent event);

  // The first label among the element's descendants (depth first), or nullptr.
  Element* FirstLabelInChildren();

  // Templates: the length of the first animation clip, which is a copy's life time.
  float ClipLength() const { return clipLength_; }

  // The element this one sits over (a tutorial highlight over its control), or nullptr. The web
  // host keeps it over its target on resize and scroll.
  Element* Target() const { return target_; }

  // The host-independent rectangle the scene gave this element (the headless host's geometry).
  const Rect& SceneRect() const { return sceneRect_; }

  uint32_t ChangedMask() const { return changed_; }

 private:
  friend class ViewBindings;
  Element(ViewBindings& tree, std::string name, ElementKind kind)
      : tree_(&tree), name_(std::move(name)), kind_(kind) {}
  void MarkChanged(uint32_t bits);
  // Makes the attributes equal to `from`, assigning into the existing strings.
  void AssignAttributes(const ElementAttributes& from);
  // An emptied entry, from the ones set aside when possible.
  std::pair<std::string, std::string> TakeSpareAttribute();
  // Any item's display name ("Electrical Wires", the longest) fits with room to spare.
  static constexpr std::size_t kCopyAttributeRoom = 31;

  ViewBindings* tree_;
  uint32_t id_ = 0;
  std::string name_;
  ElementKind kind_;
  Element* parent_ = nullptr;
  std::vector<Element*> children_;
  std::string style_;
  std::string text_;
  ElementAttributes attributes_;
  // Entries a pooled copy dropped on renewal (a floating text's item), with their buffers, so that
  // setting them again allocates nothing.
  ElementAttributes spareAttributes_;
  Color color_ = kWhite;
  bool active_ = true;
  bool drawing_ = true;
  bool vertical_ = true;
  float fill_ = 0.0f;
  float value_ = 0.0f;
  float clipLength_ = 0.0f;
  Rect sceneRect_{};
  Element* target_ = nullptr;
  std::vector<Command> clicks_;
  std::vector<std::pair<PointerEvent, Command>> pointerCommands_;
  uint32_t changed_ = 0;
  uint32_t textRevision_ = 0;
  bool isCopy_ = false;
  // Changes held back while the element sits under a hidden canvas panel.
  bool heldBack_ = false;
  // A copy the host was told about (and so must hear of its end).
  bool reported_ = false;
  float destroyAt_ = 0.0f;
  // Copies: the template a copy root was made from; its name's entry while it waits for reuse.
  const Element* template_ = nullptr;
  std::unordered_map<std::string_view, Element*>::node_type parkedName_;
};

// Null-safe switches for the elements a scene may leave out: a missing element is left alone.
inline void SetActiveIfPresent(Element* element, bool active) {
  if (element != nullptr) {
    element->SetActive(active);
  }
}
inline void SetDrawingIfPresent(Element* element, bool drawing) {
  if (element != nullptr) {
    element->SetDrawing(drawing);
  }
}

// Names that say what an element is for; they are all the same class.
using Label = Element;
using Image = Element;
using Button = Element;
using Canvas = Element;
using ScrollBar = Element;
using ScrollView = Element;

// A floating-text copy made since the host last looked.
struct CreatedCopy {
  Element* element;
  const Element* templ;
};

class ViewBindings {
 public:
  ViewBindings();
  ~ViewBindings();
  ViewBindings(const ViewBindings&) = delete;
  ViewBindings& operator=(const ViewBindings&) = delete;

  // Creates a named element under parent (nullptr: a root). Names are unique; creating a second
  // element with a taken name is a programming error and returns the existing one.
  Element& Create(std::string name, ElementKind kind, Element* parent, std::string style = {});
  void SetSceneRect(Element& element, Rect rect) { element.sceneRect_ = rect; }
  void SetClipLength(Element& templ, float seconds) { templ.clipLength_ = seconds; }
  void SetTarget(Element& element, Element* target) { element.target_ = target; }

  Element* Find(std::string_view name) const;
  const std::vector<Element*>& Roots() const { return roots_; }
  // Visits every element parents first, siblings in order.
  void ForEach(const std::function<void(Element&)>& visit) const;

  // Copies a template (with its descendants) under parent at a local position; the copy destroys
  // itself `lifeSeconds` after `now`.
  Element& Instantiate(const Element& templ, Element& parent, float x, float y, float now,
                       float lifeSeconds);
  // Destroys the copies whose life time has run out.
  void DestroyExpired(float now);
  std::size_t LiveCopies() const { return copies_.size(); }

  // The host's view of element rectangles (the web host measures the page).
  void SetGeometry(ElementGeometry* geometry) { geometry_ = geometry; }
  Rect RectOf(const Element& element) const;

  // Changes since the last Clear: elements whose properties changed, copies made and destroyed.
  const std::vector<Element*>& Changed() const { return changed_; }
  struct CopyPlacement {
    Element* copy;
    const Element* templ;  // scene elements, which live as long as the tree
    const Element* parent;
    float x;
    float y;
    float life;
  };
  const std::vector<CopyPlacement>& CreatedCopies() const { return created_; }
  // Ids of the copies destroyed.
  const std::vector<uint32_t>& DestroyedCopies() const { return destroyed_; }
  bool HasChanges() const { return !changed_.empty() || !created_.empty() || !destroyed_.empty(); }
  void ClearChanges();
  // What a host draws: changes of elements under a hidden canvas panel are held back (they stay
  // marked) and join the list when the panel shows; copies made under a hidden panel are not
  // reported at all (nor their end). Call before reading the lists.
  void HoldBackHidden();
  std::size_t HeldBackCount() const { return held_.size(); }

 private:
  friend class Element;
  Element& Adopt(std::unique_ptr<Element> element, Element* parent);
  // Takes an expired copy out of the tree and keeps it for the next copy of its template.
  void Park(Element& copy);
  void Detach(Element& element);
  Element& CopySubtree(const Element& source, Element* parent, const std::string& name);
  // Makes a parked copy of `source` (same template), already renamed, look freshly copied.
  void Renew(Element& element, const Element& source);

  std::vector<std::unique_ptr<Element>> owned_;
  std::unordered_map<std::string_view, Element*> byName_;
  std::vector<Element*> roots_;
  std::vector<Element*> changed_;
  std::vector<Element*> held_;
  std::vector<CopyPlacement> created_;
  std::vector<uint32_t> destroyed_;
  // Live copies by time of destruction (made in order of creation among equal times).
  std::vector<Element*> copies_;
  std::vector<Element*> parked_;
  std::string nameScratch_;
  ElementGeometry* geometry_ = nullptr;
  uint64_t nextCopySerial_ = 1;
  uint32_t nextId_ = 1;
};

}  // namespace ss
