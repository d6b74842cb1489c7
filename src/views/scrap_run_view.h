#pragma once

// The Scrap Run on the main screen: the countdown label, the floating gains over the three scrap
// stocks and the tap texts. It runs the rule (src/production/scrap_run.h) and shows what it says:
// the stock and cash labels, the milestones and club rank, the counts and the buzz of a run that
// ended.

#include "core/view_bindings.h"

namespace ss {

class ClubRanks;
class Inventory;
class Milestones;
class Money;
class ScrapRun;
class ScrollingScore;
class Settings;
class Statistics;
struct ScrapYields;

class ScrapRunView {
 public:
  // --- References (from the scene) ---
  ScrapRun* run = nullptr;
  Inventory* inventory = nullptr;  // the stock labels
  Milestones* milestones = nullptr;
  ClubRanks* clubRanks = nullptr;
  Money* money = nullptr;
  ScrollingScore* scrollingScore = nullptr;
  Statistics* statistics = nullptr;  // counts runs and taps, when there are statistics
  Settings* settings = nullptr;      // the buzz at the end of a run, when it is switched on

  // --- Elements (from the scene) ---
  Label* cooldownText = nullptr;
  Element* wiresTextTransform = nullptr;
  Element* switchesTextTransform = nullptr;
  Element* chipsTextTransform = nullptr;
  Element* floatTextLocationTransform = nullptr;
  Button* scrapRunButton = nullptr;

  // Every frame: the seconds left on the countdown, or the end of a run with its gains floating.
  void Update();
  // Ends a run's worth of scrap into the stock now, with everything the end of a run shows but
  // the floating gains.
  void CollectScrap();
  // A tap on the Scrap Run control: the countdown shortens and the seconds float up.
  void OnTap();

 private:
  void ShowCollected(const ScrapYields& yields);
};

}  // namespace ss
