#pragma once

// ScrapRun: the countdown of the Scrap Run, the yields of the next run and the taps that shorten
// it. Its operations change only its own state and the scrap stock, and say what happened; the
// Scrap Run's view (src/views/scrap_run_view.h) turns that into labels, floating texts and counts.

#include <optional>

#include "core/game_services.h"
#include "core/property.h"
#include "state/item_stock.h"

namespace ss {

class Inventory;
class Upgrades;

// The scrap one run brings: wires, switches and chips, in the order they are drawn.
struct ScrapYields {
  int wires = 0;
  int switches = 0;
  int chips = 0;
  friend bool operator==(const ScrapYields&, const ScrapYields&) = default;
};

// One frame of the countdown: the seconds still to go while it runs, or the yields of the run
// that ended in this frame (the next run has started then); neither once no run is counting.
struct ScrapRunTick {
  std::optional<float> remaining;
  std::optional<ScrapYields> ended;
};

class ScrapRun {
 public:
  explicit ScrapRun(GameServices& services) : services(services) {}

  // --- References (from the scene) ---
  ItemStock* stock = nullptr;  // the scrap stocks the yields go to
  const Upgrades* upgrades = nullptr;

  // --- State ---
  int electricalWireValue = 0;
  int switchesValue = 0;
  int computerChipsValue = 0;
  float cooldown = 0;
  bool cooldownRunning = false;

  SS_PROPERTY(ElectricalWireValue, electricalWireValue)
  SS_PROPERTY(SwitchesValue, switchesValue)
  SS_PROPERTY(ComputerChipsValue, computerChipsValue)

  // Starts the countdown (60 s less the cooldown level) unless one runs.
  void Begin();
  // Every frame: the seconds left, or the end of the run (its yields added to the stock) and the
  // start of the next.
  ScrapRunTick Tick();
  // Draws the three yields (wires, switches, chips) and adds them to the stock.
  ScrapYields AddScrap();
  // Draws fresh yields without touching the stock (the rates of offline earnings).
  ScrapYields DrawYields();
  // A tap shortens the countdown by the tap level plus one second; returns the seconds taken off.
  float Tap();

  GameServices& services;

 private:
  int DrawYield(int minDraw, int maxDraw, int extra, int multiplierLevel);
};

}  // namespace ss
