#pragma once

// Prestige: ends the run for good. Cash, stock, automation and the ordinary upgrades go; the
// inactive soul coins become active. Asking first shows the warning the coins deserve.

#include <functional>

#include "core/view_bindings.h"

namespace ss {

class Inventory;
class Money;
class Upgrades;
class Workarea;
class ProgressBars;
class SoulCoins;
class Milestones;
class Statistics;
class Settings;

// What asking to activate Prestige leads to.
enum class PrestigeAsk {
  NoCoins,         // no whole inactive coin: the no-coins warning
  ActivateNow,     // the confirmation is switched off in the settings
  Confirm,         // the activation warning
  ConfirmAdvised,  // the activation warning, advising to wait for 50 coins first
};

// What a Prestige did.
struct PrestigeOutcome {
  double coinsActivated = 0;
  double activeSoulCoins = 0;  // after
};

class Prestige {
 public:
  struct Parts {
    Inventory& stock;  // the item stock and its labels
    Money& money;
    Upgrades& upgrades;
    Workarea& workarea;
    ProgressBars& progressBars;
    SoulCoins& soulCoins;
    Milestones& milestones;
  };
  explicit Prestige(const Parts& parts) : parts_(parts) {}

  // --- References (from the scene) ---
  // Counts each Prestige (with the run's last figures), when wired.
  Statistics* statistics = nullptr;
  // Whether to confirm first; without settings, always.
  const Settings* settings = nullptr;
  // Keeps the game as it was before each Prestige, when wired.
  std::function<void()> takeSnapshot;

  // --- Elements (from the scene) ---
  Canvas* prestigeCanvas = nullptr;
  Element* noSoulCoinsWarningPanel = nullptr;
  Element* activatePrestigeWarningPanel = nullptr;
  Label* activateInfoText = nullptr;
  Label* earningsText = nullptr;
  Label* okText = nullptr;
  Label* noText = nullptr;

  // --- Rules ---
  PrestigeAsk Ask() const;
  // Wipes the run and activates the coins; no label.
  PrestigeOutcome Reset();

  // --- Presenting ---
  void Present(PrestigeAsk ask);
  // Refreshes every label the run's end changed.
  void Present(const PrestigeOutcome& outcome);

  // --- Commands ---
  // Shows the no-coins warning, or the activation warning with its advice and colours.
  void PreActivatePrestige();
  // Snapshots the game, counts the Prestige, ends the run and refreshes the labels.
  void ActivatePrestige();

 private:
  Parts parts_;
};

}  // namespace ss
