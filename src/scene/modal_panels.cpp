#include "scene/modal_panels.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <string_view>

namespace ss {

namespace {

// Splits by hand: a string stream would bring the whole stream library into the web module.
bool HasClass(const Element& e, std::string_view cls) {
  std::string_view rest = e.Style();
  while (!rest.empty()) {
    const std::size_t start = rest.find_first_not_of(" \t\n\r\f\v");
    if (start == std::string_view::npos) {
      return false;
    }
    rest.remove_prefix(start);
    const std::size_t end = std::min(rest.find_first_of(" \t\n\r\f\v"), rest.size());
    if (rest.substr(0, end) == cls) {
      return true;
    }
    rest.remove_prefix(end);
  }
  return false;
}

bool Inside(const Element* e, const Element* ancestor) {
  for (; e != nullptr; e = e->Parent()) {
    if (e == ancestor) {
      return true;
    }
  }
  return false;
}

const Element* RootOf(const Element& e) {
  const Element* root = &e;
  while (root->Parent() != nullptr) {
    root = root->Parent();
  }
  return root;
}

// Depth first, the first descendant that passes `test`.
Element* FindDescendant(Element& e, bool (*test)(const Element&)) {
  for (Element* child : e.Children()) {
    if (test(*child)) {
      return child;
    }
    if (Element* found = FindDescendant(*child, test)) {
      return found;
    }
  }
  return nullptr;
}

bool IsCloseControl(const Element& e) {
  return e.Kind() == ElementKind::Button && HasClass(e, "btn-close");
}

bool IsTitle(const Element& e) {
  return e.Kind() == ElementKind::Label && HasClass(e, "panel-title");
}

bool IsText(const Element& e) {
  return e.Kind() == ElementKind::Label && !e.Text().empty();
}

// A panel's hide command, by the naming rule of panel commands: the field name with a capital
// first letter and "Hide" appended, on whichever component registered it.
const Command* HideCommand(const CommandTable& commands, const std::string& panelName) {
  std::string operation = "." + panelName + "Hide";
  operation[1] = static_cast<char>(std::toupper(static_cast<unsigned char>(operation[1])));
  for (const auto& [name, command] : commands) {
    if (name.size() > operation.size() &&
        name.compare(name.size() - operation.size(), operation.size(), operation) == 0) {
      return &command;
    }
  }
  return nullptr;
}

}  // namespace

void ModalPanels::Collect(ViewBindings& view, const CommandTable& commands, Element* covered,
                          Element* navigation) {
  covered_ = covered;
  navigation_ = navigation;
  for (Element* root : view.Roots()) {
    if (!HasClass(*root, "panel")) {
      continue;
    }
    Panel p{root, HasClass(*root, "panel-prompt") || HasClass(*root, "panel-warning"),
            FindDescendant(*root, IsCloseControl), nullptr};
    if (p.close == nullptr) {
      p.hide = HideCommand(commands, root->Name());
    }
    // A dialog named by its heading (or, without one, by its first words).
    root->SetAttribute("role", p.sticky ? "alertdialog" : "dialog");
    root->SetAttribute("aria-modal", "true");
    if (Element* title = FindDescendant(*root, IsTitle)) {
      title->SetAttribute("role", "heading");
      title->SetAttribute("aria-level", "2");
      root->SetAttribute("aria-label", title->Text());
    } else if (Element* text = FindDescendant(*root, IsText)) {
      root->SetAttribute("aria-label", text->Text());
    }
    panels_.push_back(p);
  }
  backdrop_ = &view.Create("panelBackdrop", ElementKind::Button, nullptr, "backdrop");
  backdrop_->SetAttribute("aria-hidden", "true");
  backdrop_->SetAttribute("tabindex", "-1");
  Update();
}

bool ModalPanels::Showing(const Element& panel) {
  if (!panel.ActiveInHierarchy()) {
    return false;
  }
  return panel.Kind() != ElementKind::Canvas || panel.Drawing();
}

void ModalPanels::Close(Panel& panel) {
  if (panel.close != nullptr) {
    panel.close->Click();
  } else if (panel.hide != nullptr) {
    (*panel.hide)(nullptr);
  }
}

void ModalPanels::Update() {
  // Newly shown panels go on top, in tree order when several open in one frame.
  for (Panel& p : panels_) {
    if (!Showing(*p.element)) {
      p.shownAt = 0;
    } else if (p.shownAt == 0) {
      p.shownAt = ++serial_;
    }
  }
  // One ordinary panel at a time: the newest stays.
  Panel* newest = nullptr;
  for (Panel& p : panels_) {
    if (!p.sticky && p.shownAt != 0 && (newest == nullptr || p.shownAt > newest->shownAt)) {
      newest = &p;
    }
  }
  for (Panel& p : panels_) {
    if (!p.sticky && p.shownAt != 0 && &p != newest) {
      Close(p);
      if (!Showing(*p.element)) {
        p.shownAt = 0;
      }
    }
  }
  // Sticky panels lie above ordinary ones; among equals the newest is on top.
  top_ = nullptr;
  for (Panel& p : panels_) {
    if (p.shownAt == 0) {
      continue;
    }
    if (top_ == nullptr || p.sticky > top_->sticky ||
        (p.sticky == top_->sticky && p.shownAt > top_->shownAt)) {
      top_ = &p;
    }
  }
  // This runs every frame: only a layer that changed is written.
  static constexpr const char* kNone = "";
  static constexpr const char* kTop = "top";
  static constexpr const char* kUnder = "under";
  for (Panel& p : panels_) {
    const char* layer = p.shownAt == 0 ? kNone : (&p == top_ ? kTop : kUnder);
    if (layer != p.layer) {
      p.layer = layer;
      p.element->SetAttribute("layer", layer);
    }
  }
  if (backdrop_ != nullptr) {
    backdrop_->SetActive(top_ != nullptr);
    backdrop_->SetAttribute("closes", top_ != nullptr && !top_->sticky ? "true" : "false");
  }
}

void ModalPanels::CloseTop() {
  Panel* top = const_cast<Panel*>(CurrentTop());
  if (top != nullptr && !top->sticky) {
    Close(*top);
    Update();
  }
}

bool ModalPanels::CloseTopOnBack() {
  Panel* top = const_cast<Panel*>(CurrentTop());
  if (top == nullptr) {
    return false;
  }
  Close(*top);
  Update();
  return true;
}

ModalPanels::Panel* ModalPanels::PanelOf(const Element& element) {
  const Element* root = RootOf(element);
  for (Panel& p : panels_) {
    if (p.element == root) {
      return &p;
    }
  }
  return nullptr;
}

const ModalPanels::Panel* ModalPanels::PanelOf(const Element& element) const {
  return const_cast<ModalPanels*>(this)->PanelOf(element);
}

// From what shows now, not from the last frame's layers: a command may have shown or hidden a
// panel since then.
const ModalPanels::Panel* ModalPanels::CurrentTop() const {
  const Panel* top = nullptr;
  auto order = [](const Panel& p) { return p.shownAt == 0 ? UINT64_MAX : p.shownAt; };
  for (const Panel& p : panels_) {
    if (!Showing(*p.element)) {
      continue;
    }
    if (top == nullptr || p.sticky > top->sticky ||
        (p.sticky == top->sticky && order(p) > order(*top))) {
      top = &p;
    }
  }
  return top;
}

std::string ModalPanels::Blocker(const Element& element) const {
  const Panel* top = CurrentTop();
  if (top == nullptr || &element == backdrop_ || Inside(&element, top->element)) {
    return {};
  }
  if (!top->sticky && Inside(&element, navigation_)) {
    return {};
  }
  // Other overlays (the tutorial's, the advertisement's) lie above the panels.
  if (PanelOf(element) == nullptr && RootOf(element) != covered_) {
    return {};
  }
  return "'" + element.Name() + "' is behind panel '" + top->element->Name() + "'";
}

}  // namespace ss
