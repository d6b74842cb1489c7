// Automatic selling: a toggle and a timed routine per kind, all over one procedure. Kinds without
// a named routine (the scrap items) run theirs as objects; the others run under their row's
// routine name and drive their sell bar.

#include "market/money.h"

namespace ss {

void Money::AutoSellButton(ItemKind kind, Button* button) {
  bool& flag = AutoSelling(kind);
  const char* routineName = RowOf(kind).autoSellRoutine;

  if (routineName == nullptr) {
    RoutineId& routine = autoSellRoutines_[Index(kind)];
    if (flag) {
      // The routine sees the switch off at its next pass, up to a second later.
      flag = false;
      return;
    }
    flag = true;
    // Switched off and on within one interval, the earlier routine still waits; finding the
    // switch on again it would sell beside the new one at twice the rate. At most one sells.
    if (routine != 0) {
      services.routines.Stop(routine);
    }
    routine = services.routines.Start(this, AutoSell(kind));
    return;
  }

  if (flag) {
    flag = false;
    services.routines.Stop(this, routineName);
    if (sellBars != nullptr) {
      sellBars->ClearSellBar(kind);
    }
    return;
  }
  flag = true;
  // After the stock ran out a routine waits once more before it ends; it must not come back.
  services.routines.Stop(this, routineName);
  services.routines.Start(this, routineName, AutoSell(kind));
  if (sellBars != nullptr && HasSellBar(kind)) {
    sellBars->StartSellBar(kind, button);
  }
}

Routine Money::AutoSell(ItemKind kind) {
  const bool& flag = AutoSelling(kind);
  while (flag) {
    // An empty stock switches the kind off here (and clears its sell bar).
    SellSingle(kind);
    // Read at every wait, so a sell-time upgrade takes effect from the next interval.
    co_await WaitForSeconds{SellInterval(kind)};
  }
}

void Money::ResetRun() {
  balance = 0;
  networth = 0;
  // The player sees the emptied cash at once, not at the next sale or Scrap Run.
  nextBalanceUpdateTime = 0;
  UpdateBalanceText();
  nextNetworthUpdateTime = 0;

  for (const ItemRow& row : kItemRows) {
    AutoSelling(row.kind) = false;
    if (row.autoSellRoutine == nullptr) {
      RoutineId& routine = autoSellRoutines_[Index(row.kind)];
      if (routine != 0) {
        services.routines.Stop(routine);
        routine = 0;
      }
      continue;
    }
    services.routines.Stop(this, row.autoSellRoutine);
    if (sellBars != nullptr) {
      sellBars->ClearSellBar(row.kind);
    }
  }
}

}  // namespace ss
