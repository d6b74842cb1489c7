// Frames with every automatic mode switched on: the nine production routines, the twelve selling
// routines and all eighteen bars.

#include <benchmark/benchmark.h>

#include "bench/allocation_counter.h"
#include "bench/bench_game.h"
#include "market/item_family.h"
#include "production/recipes.h"
#include "upgrades/upgrades.h"

namespace ss::bench {
namespace {

// Plenty of everything, every panel showing (so every stock change rewrites every label), and
// all 21 toggles on, each with its own button.
void SwitchEverythingOn(BenchGame& g) {
  Scene& s = g.scene();
  for (ItemKind kind : kAllItemKinds) {
    s.inventory.Stock(kind) = 1e12;
  }
  s.money.balance = 1e15;
  ViewBindings& view = s.view;
  view.ForEach([](Element& e) {
    if (e.Kind() == ElementKind::Canvas) {
      e.SetDrawing(true);
    }
  });
  const char* productionButtons[] = {
      "autoProcessWiresButton",       "autoProcessSwitchesButton",  "autoProcessChipsButton",
      "autoSmeltMillberryCoinButton", "autoSmeltNuggetsCoinButton", "autoSmeltPowderCoinButton",
      "autoSmeltMillberryBarButton",  "autoSmeltNuggetsBarButton",  "autoSmeltPowderBarButton"};
  for (const RecipeData& r : Recipes()) {
    s.workarea.AutoProduceButton(r.recipe, view.Find(productionButtons[Index(r.recipe)]));
  }
  const char* sellButtons[] = {
      "wiresAutoButton",       "switchesAutoButton",    "chipsAutoButton",
      "millberryAutoButton",   "nuggetsAutoButton",     "powderAutoButton",
      "copperCoinsAutoButton", "silverCoinsAutoButton", "goldCoinsAutoButton",
      "copperBarsAutoButton",  "silverBarsAutoButton",  "goldBarsAutoButton"};
  for (ItemKind kind : kAllItemKinds) {
    s.money.AutoSellButton(kind, view.Find(sellButtons[Index(kind)]));
  }
}

// At 60 frames per second with the intervals of a new game: most frames refresh half the bars,
// and every few frames some routines produce or sell.
void BM_FrameAllAutomationRunning(benchmark::State& state) {
  Upgrades::ResetCurrentTimes();
  BenchGame g;
  SwitchEverythingOn(g);
  for (int i = 0; i < 600; ++i) {
    g.Frame();  // ten seconds in: every routine has produced or sold and grown its buffers
  }
  const uint64_t allocationsBefore = AllocationCount();
  for (auto _ : state) {
    g.Frame();
  }
  state.counters["allocs_per_frame"] =
      benchmark::Counter(static_cast<double>(AllocationCount() - allocationsBefore),
                         benchmark::Counter::kAvgIterations);
  state.counters["routines"] = static_cast<double>(g.scene().routines.RunningCount());
}
BENCHMARK(BM_FrameAllAutomationRunning);

// The worst frame: with intervals far below a frame and frames 1/30 s apart, all nine production
// routines and the nine timed selling routines run their command, and all 18 bars refresh, in
// every frame (the three scrap sellers keep their fixed second).
void BM_FrameAllAutomationDue(benchmark::State& state) {
  Upgrades::ResetCurrentTimes();
  BenchGame g;
  SwitchEverythingOn(g);
  Upgrades::WireProcessTimeUpgradeCurrentTime(0.01f);
  Upgrades::SwitchesProcessTimeUpgradeCurrentTime(0.01f);
  Upgrades::ChipsProcessTimeUpgradeCurrentTime(0.01f);
  Upgrades::ProcessedSellTimeUpgradeCurrentTime(0.01f);
  Upgrades::MillberryCoinSmeltTimeUpgradeCurrentTime(0.01f);
  Upgrades::NuggetsCoinSmeltTimeUpgradeCurrentTime(0.01f);
  Upgrades::PowderCoinSmeltTimeUpgradeCurrentTime(0.01f);
  Upgrades::CoinsSellTimeUpgradeCurrentTime(0.01f);
  Upgrades::MillberryBarSmeltTimeUpgradeCurrentTime(0.01f);
  Upgrades::NuggetsBarSmeltTimeUpgradeCurrentTime(0.01f);
  Upgrades::PowderBarSmeltTimeUpgradeCurrentTime(0.01f);
  Upgrades::BarsSellTimeUpgradeCurrentTime(0.01f);
  g.Frame();  // the first waits, begun with the old intervals, are not over yet
  for (int i = 0; i < 240; ++i) {
    g.Frame();  // now they are: from here every wait is shorter than a frame
  }
  for (int i = 0; i < 300; ++i) {
    // Ten seconds at the measured pace, so the floating texts (twice as many alive as at one
    // frame step) have filled their pool.
    g.headless.SkipFrames(1);
    g.Frame();
  }
  const uint64_t allocationsBefore = AllocationCount();
  for (auto _ : state) {
    g.headless.SkipFrames(1);  // two frame steps per frame: 1/30 s > the 0.03 s bar refresh
    g.Frame();
  }
  state.counters["allocs_per_frame"] =
      benchmark::Counter(static_cast<double>(AllocationCount() - allocationsBefore),
                         benchmark::Counter::kAvgIterations);
  Upgrades::ResetCurrentTimes();
}
BENCHMARK(BM_FrameAllAutomationDue);

}  // namespace
}  // namespace ss::bench
