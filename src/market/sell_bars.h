#pragma once

// The sell bars as Money sees them: started when a kind's automatic sale starts, emptied when it
// ends. The production panels draw them (ProgressBars); the scene hands them to Money.

#include "core/item_kind.h"
#include "core/view_bindings.h"

namespace ss {

class SellBars {
 public:
  // Runs the kind's sell bar while the kind is sold automatically; `button` shows that it runs.
  virtual void StartSellBar(ItemKind kind, Button* button) = 0;
  // Empties the kind's sell bar (a kind without one has nothing to empty).
  virtual void ClearSellBar(ItemKind kind) = 0;

 protected:
  ~SellBars() = default;
};

}  // namespace ss
