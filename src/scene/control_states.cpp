/*
 * Mirrors game state into button attributes by comparing it with what was last written. Toggles
 * and buy buttons are registered first, then each update pass checks every toggle, and goes
 * through the buy buttons only if the balance or a level moved.
 */
#include "scene/control_states.h"

#include <string>

#include "market/money.h"
#include "upgrades/upgrades.h"

namespace ss {

// Keeps the addresses of both, so the button and the flag must outlive this object.
void ControlStates::AddToggle(Button& toggle, const bool& flag) {
  toggles_.push_back({&toggle, &flag});
}

void ControlStates::AddBuyButton(Button& buy, UpgradeLine line) {
  buys_.push_back({&buy, line});
}

void ControlStates::Update(Upgrades& upgrades, const Money& money) {
  for (Toggle& t : toggles_) {
    const int on = *t.flag ? 1 : 0;
    // The initial -1 equals neither 0 nor 1, so the first pass writes either state.
    if (t.shown != on) {
      t.shown = on;
      t.button->SetAttribute("aria-pressed", on ? "true" : "false");
    }
  }

  // Prices follow the levels, so the buy buttons change only when the balance or a level does.
  bool changed = !written_ || money.balance != lastBalance_;
  lastLevels_.resize(buys_.size());
  for (std::size_t i = 0; i < buys_.size(); ++i) {
    const int level = upgrades.Level(buys_[i].line);
    // No early exit here: every level must be stored for the next comparison.
    changed |= lastLevels_[i] != level;
    lastLevels_[i] = level;
  }
  if (!changed) {
    return;
  }
  written_ = true;
  lastBalance_ = money.balance;
  for (Buy& b : buys_) {
    // Having no next price is tested first, so a finished line reads "max" whatever the balance.
    const char* state = !upgrades.NextPrice(b.line)  ? "max"
                        : upgrades.CanAfford(b.line) ? "affordable"
                                                     : "unaffordable";
    // After every sale while anything is automated: only what changed is written.
    if (state != b.state) {
      b.state = state;
      b.button->SetAttribute("price", state);
    }
    const Label* name = upgrades.Row(b.line).nameText;
    const uint32_t revision = name != nullptr ? name->TextRevision() : 0;
    // A null name with revision 0 equals the initial fields; only the labelled flag gets that
    // first "Buy " written.
    if (b.labelled && name == b.name && revision == b.nameRevision) {
      continue;
    }
    b.labelled = true;
    b.name = name;
    b.nameRevision = revision;
    label_.assign("Buy ");
    if (name != nullptr) {
      label_ += name->Text();
    }
    b.button->SetAttribute("aria-label", label_);
  }
}

}  // namespace ss
