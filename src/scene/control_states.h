#pragma once

// The state a control shows besides its caption, kept as element attributes for the hosts: an
// automatic toggle's on/off ("aria-pressed"), and an upgrade buy button's price state ("price":
// "affordable", "unaffordable" or "max") and spoken name ("Buy Extra Wires"). The game's flags,
// levels and balance change in many places; one pass after each frame compares them with what
// the controls show and writes only what changed.

#include <string>
#include <vector>

#include "core/view_bindings.h"
#include "upgrades/upgrade_lines.h"

namespace ss {

class Upgrades;
class Money;

class ControlStates {
 public:
  // A toggle that shows `*flag`.
  void AddToggle(Button& toggle, const bool& flag);
  // An upgrade line's buy button.
  void AddBuyButton(Button& buy, UpgradeLine line);
  // Writes the states that changed since the last pass.
  void Update(Upgrades& upgrades, const Money& money);

 private:
  struct Toggle {
    Button* button;
    const bool* flag;
    int shown = -1;  // -1: not written yet
  };
  struct Buy {
    Button* button;
    UpgradeLine line;
    // What was last written: the price state, and the revision of the name it was spoken from.
    const char* state = nullptr;
    bool labelled = false;
    const Label* name = nullptr;
    uint32_t nameRevision = 0;
  };
  std::vector<Toggle> toggles_;
  std::vector<Buy> buys_;
  // What the buy buttons were last written for.
  double lastBalance_ = 0;
  std::vector<int> lastLevels_;
  bool written_ = false;
  std::string label_;
};

}  // namespace ss
