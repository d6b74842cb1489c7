// Offline earnings: the payout of the time away (SaveLoad) and the allowance that limits it.

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/number_format.h"
#include "core/palette.h"
#include "core/saturating.h"
#include "market/money.h"
#include "persistence/offline_allowance.h"
#include "persistence/save_load.h"
#include "presentation/scrolling_score.h"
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
  OfflineAllowance& allowance = *offlineAllowance;
  minutesElapsed = allowance.PaidMinutes(minutesElapsed);
  LoginCanvasController();
  SetLabel(timeAwayText, "For " + std::to_string(minutesElapsed / 60) + " h " +
                             std::to_string(minutesElapsed % 60) + " min away you earned:");

  // Products of two 32-bit numbers, taken in 64 bits so that no saved rate can overflow them.
  const int64_t minutes = minutesElapsed;
  const int64_t wires = int64_t{scrapRun->ElectricalWireValue()} * minutes;
  inv.ElectricalWires(SaturatingAdd(inv.ElectricalWires(), static_cast<double>(wires)));
  SetLabel(allowance.wiresAddedText, "Electrical Wires: " + FormatN0(static_cast<double>(wires)));

  const int64_t switches = int64_t{scrapRun->SwitchesValue()} * minutes;
  inv.Switches(SaturatingAdd(inv.Switches(), static_cast<double>(switches)));
  SetLabel(allowance.switchesAddedText, "Switches: " + FormatN0(static_cast<double>(switches)));

  // A run that found no chips still pays a tenth of the switches, rounded down.
  int64_t chips = int64_t{scrapRun->ComputerChipsValue()} * minutes;
  if (chips <= 0) {
    chips = static_cast<int64_t>(std::floor(static_cast<double>(switches) / 10.0));
  }
  inv.ComputerChips(SaturatingAdd(inv.ComputerChips(), static_cast<double>(chips)));
  SetLabel(allowance.chipsAddedText, "Computer Chips: " + FormatN0(static_cast<double>(chips)));

  // The saved net worth: a two-hundredth of it per minute, a five-hundredth from a billion on.
  const double networth = money->Networth();
  const double share = networth < 1000000000.0 ? networth / 200.0 : networth / 500.0;
  double cash = std::floor(SaturatingMultiply(share, static_cast<double>(minutesElapsed)));
  // No time paid is no cash, also for a net worth grown to infinity in an older game (infinity ×
  // 0 is not a number, and would turn the balance into one); a net worth that is not a number or
  // below zero (a damaged save) pays nothing either.
  if (minutesElapsed <= 0 || !(cash >= 0)) {
    cash = 0;
  }
  money->Balance(SaturatingAdd(money->Balance(), cash));
  inv.LongItemAmountEnding("Cash: ", allowance.cashAddedText, cash);

  allowance.Spend(minutesElapsed);
  // On a focus regain the game is running: the allowance labels show what is left now.
  allowance.UpdateOfflineEarningsText();
}

void SaveLoad::LoginCanvasController() {
  SetDrawingIfPresent(offlineAllowance->offlineEarningsLoginCanvas, false);
  if (minutesElapsed > 0) {
    SetDrawingIfPresent(offlineAllowance->offlineEarningsLoginCanvas, true);
  }
}

// --- The allowance ---

int OfflineAllowance::PaidMinutes(int elapsed) const {
  // A negative allowance (only a damaged or edited save holds one) pays nothing rather than
  // taking items and cash away.
  return offlineMinutes < elapsed ? std::max(offlineMinutes, 0) : elapsed;
}

void OfflineAllowance::Spend(int minutes) {
  if (offlineMinutes > 0) {
    offlineMinutes -= minutes;
  }
}

bool OfflineAllowance::OfferTopUp() {
  if (offlineMinutes < offlineMinutesMax) {
    return true;
  }
  score_.runNoCashAnimation(offlineHoursMaxedOut, offlineHoursWatchButtonTransform);
  return false;
}

void OfflineAllowance::AddOfflineEarningTime() {
  if (offlineMinutes <= 480) {
    offlineMinutes += 240;
  } else {
    offlineMinutes = 720;
  }
}

void OfflineAllowance::OfflineEarningsButton() {
  AddOfflineEarningTime();
  UpdateOfflineEarningsText();
  SetDrawingIfPresent(offlineEarningsCanvas, false);
}

void OfflineAllowance::UpdateOfflineEarningsText() {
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
