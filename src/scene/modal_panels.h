#pragma once

// Panels are modal. Every root element whose layout classes include "panel" is one, whoever builds
// it. A backdrop under the topmost panel takes every tap behind it; tapping the backdrop closes
// that panel, except a sticky one ("panel-prompt", "panel-warning": the exit prompt, the
// warnings). At most one ordinary panel shows: when another one opens, the older closes. Sticky
// panels stack above. The navigation bar stays reachable above an ordinary panel.

#include <string>
#include <vector>

#include "core/view_bindings.h"
#include "scene/command_table.h"

namespace ss {

class ModalPanels {
 public:
  // Finds the panels among the tree's roots and makes the backdrop (`panelBackdrop`); `covered`
  // is the screen the panels lie over, `navigation` the bar that stays reachable. Run once the
  // scene is built.
  void Collect(ViewBindings& view, const CommandTable& commands, Element* covered,
               Element* navigation);
  // Brings the layers up to date with which panels show (after every frame's work).
  void Update();
  // Why a tap on `element` does not reach it because of a panel, or "" when it does.
  std::string Blocker(const Element& element) const;
  // The backdrop's command: closes the topmost panel unless it is sticky.
  void CloseTop();
  // The back key's: closes the topmost panel, a sticky one too (as its own close or cancel
  // would); false when no panel shows.
  bool CloseTopOnBack();

  const Element* Top() const { return top_ != nullptr ? top_->element : nullptr; }

 private:
  struct Panel {
    Element* element;
    bool sticky;
    Button* close;         // its Close control, when it has one
    const Command* hide;   // its hide command, when no Close control
    uint64_t shownAt = 0;  // 0 while hidden
    // The "layer" attribute last written (nullptr: never), so an unchanged one is not rewritten.
    const char* layer = nullptr;
  };
  static bool Showing(const Element& panel);
  const Panel* CurrentTop() const;
  static void Close(Panel& panel);
  Panel* PanelOf(const Element& element);
  const Panel* PanelOf(const Element& element) const;

  std::vector<Panel> panels_;
  Button* backdrop_ = nullptr;
  Element* covered_ = nullptr;
  Element* navigation_ = nullptr;
  Panel* top_ = nullptr;
  uint64_t serial_ = 0;
};

}  // namespace ss
