// Offline earnings: the payout of the time away (SaveLoad) and the allowance that limits it
// (Inventory).

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/number_format.h"
#include "core/palette.h"
#include "market/money.h"
#include "persistence/save_load.h"
#include "production/scrap_run.h"
#include "state/inventory.h"

namespace ss {

namespace {

void SetLabel(Label* label, std::string text) {
  if (label != nullptr) {
    label->SetText(std::move(text));
  }
}

}  // namespace

// --- SaveLoad: the payout ---

void SaveLoad::OfflineEarnings() {
  Inventory& inv = *inventory;
  // A negative allowance (only a damaged or edited save holds one) pays nothing rather than
  // taking items and cash away.
  if (inv.OfflineMinutes() < minutesElapsed) {
    minutesElapsed = std::max(inv.OfflineMinutes(), 0);
  }
  LoginCanvasController();
  SetLabel(timeAwayText, "For " + std::to_string(minutesElapsed / 60) + " h " +
                             std::to_string(minutesElapsed % 60) + " min away you earned:");

  // Products of two 32-bit numbers, taken in 64 bits so that no saved rate can overflow them.
  const int64_t minutes = minutesElapsed;
  const int64_t wires = int64_t{scrapRun->ElectricalWireValue()} * minutes;
  inv.ElectricalWires(inv.ElectricalWires() + static_cast<double>(wires));
  SetLabel(inv.wiresAddedText, "Electrical Wires: " + FormatN0(static_cast<double>(wires)));

  const int64_t switches = int64_t{scrapRun->SwitchesValue()} * minutes;
  inv.Switches(inv.Switches() + static_cast<double>(switches));
  SetLabel(inv.switchesAddedText, "Switches: " + FormatN0(static_cast<double>(switches)));

  // A run that found no chips still pays a tenth of the switches, rounded down.
  int64_t chips = int64_t{scrapRun->ComputerChipsValue()} * minutes;
  if (chips <= 0) {
    chips = static_cast<int64_t>(std::floor(static_cast<double>(switches) / 10.0));
  }
  inv.ComputerChips(inv.ComputerChips() + static_cast<double>(chips));
  SetLabel(inv.chipsAddedText, "Computer Chips: " + FormatN0(static_cast<double>(chips)));

  // The saved net worth: a two-hundredth of it per minute, a five-hundredth from a billion on.
  const double networth = money->Networth();
  const double share = networth < 1000000000.0 ? networth / 200.0 : networth / 500.0;
  double cash = std::floor(share * static_cast<double>(minutesElapsed));
  // No time paid is no cash, also for a net worth grown to infinity (infinity × 0 is not a
  // number, and would turn the balance into one); a net worth that is not a number or below zero
  // (a damaged save) pays nothing either.
  if (minutesElapsed <= 0 || !(cash >= 0)) {
    cash = 0;
  }
  money->Balance(money->Balance() + cash);
  inv.LongItemAmountEnding("Cash: ", inv.cashAddedText, cash);

  if (inv.OfflineMinutes() > 0) {
    inv.OfflineMinutes(inv.OfflineMinutes() - minutesElapsed);
  }
}

void SaveLoad::LoginCanvasController() {
  SetDrawingIfPresent(inventory->offlineEarningsLoginCanvas, false);
  if (minutesElapsed > 0) {
    SetDrawingIfPresent(inventory->offlineEarningsLoginCanvas, true);
  }
}

// --- Inventory: the allowance ---

void Inventory::AddOfflineEarningTime() {
  if (offlineMinutes <= 480) {
    offlineMinutes += 240;
  } else {
    offlineMinutes = 720;
  }
}

void Inventory::OfflineEarningsButton() {
  AddOfflineEarningTime();
  UpdateOfflineEarningsText();
  SetDrawingIfPresent(offlineEarningsCanvas, false);
}

void Inventory::UpdateOfflineEarningsText() {
  const std::string hours = std::to_string(offlineMinutes / 60) + " Hours";
  // Outside 0..720 the labels keep whatever colour they had.
  const bool recolour = offlineMinutes >= 0 && offlineMinutes <= 720;
  const PaletteColors& colors = Colors();
  const Color colour = offlineMinutes == 0     ? colors.warning
                       : offlineMinutes == 720 ? colors.confirm
                                               : kWhite;
  for (Label* label : {offlineHoursText, offlineHoursInsideText}) {
    if (label == nullptr) {
      continue;
    }
    label->SetText(hours);
    if (recolour) {
      label->SetColor(colour);
    }
  }
}

}  // namespace ss
