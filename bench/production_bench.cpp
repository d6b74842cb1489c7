// Frames with every automatic mode switched on: the nine production routines, the twelve selling
// routines and all eighteen bars.

#include <benchmark/benchmark.h>

#include "bench/allocation_counter.h"
#include "bench/bench_game.h"
#include "production/recipes.h"
#include "upgrades/upgrades.h"

namespace ss::bench {
namespace {

// Frames of one minute of play at the harness's 60 frames per second.
constexpr int64_t kFramesPerMinute = 60 * 60;
// The autosave, the statistics and the snapshots each run once a minute; the measured loops cover
// eleven minutes, so every one of them runs eleven times inside it (the snapshot ten minutes old
// is promoted once), and the allocation count is that of the whole automated state, rare routines
// included.
constexpr int64_t kMeasuredMinutes = 11;
constexpr int64_t kMeasuredFrames = kMeasuredMinutes * kFramesPerMinute;
// Two minutes before measuring: every routine, the minute ones too, has run and grown its buffers.
constexpr int64_t kWarmUpMinutes = 2;

// Plenty of everything, every canvas drawing (so every stock change rewrites every label; of the
// ordinary panels the scene keeps only the newest open after the next frame), and all 21 toggles
// on, each with its own button.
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

// Plays the warm-up, then measures one frame an iteration.
void MeasureFrames(benchmark::State& state, BenchGame& g) {
  for (int64_t i = 0; i < kWarmUpMinutes * kFramesPerMinute; ++i) {
    g.Frame();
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

// At 60 frames per second with the intervals of a new game: most frames refresh half the bars,
// and every few frames some routines produce or sell.
void BM_FrameAllAutomationRunning(benchmark::State& state) {
  Upgrades::ResetCurrentTimes();
  BenchGame g;
  SwitchEverythingOn(g);
  MeasureFrames(state, g);
}
BENCHMARK(BM_FrameAllAutomationRunning)->Iterations(kMeasuredFrames);

// The same with one panel opened by its button, in place of the one the scene kept: every minute
// the statistics sample rewrites the statistics panel (its texts and chart) or the prestige
// advice, and the snapshot rolling rewrites the Saves panel's list.
void BM_FrameAllAutomationPanelOpen(benchmark::State& state, const char* button,
                                    const char* panel) {
  Upgrades::ResetCurrentTimes();
  BenchGame g;
  SwitchEverythingOn(g);
  g.Frame();
  g.scene().view.Find(button)->Click();
  MeasureFrames(state, g);
  if (!g.scene().view.Find(panel)->Drawing()) {
    state.SkipWithError("the panel did not stay open");
  }
}
BENCHMARK_CAPTURE(BM_FrameAllAutomationPanelOpen, statistics, "statsButton", "statsCanvas")
    ->Iterations(kMeasuredFrames);
BENCHMARK_CAPTURE(BM_FrameAllAutomationPanelOpen, saves, "saveFilesButton", "saveFilesCanvas")
    ->Iterations(kMeasuredFrames);
BENCHMARK_CAPTURE(BM_FrameAllAutomationPanelOpen, prestige, "prestigeButton", "prestigeCanvas")
    ->Iterations(kMeasuredFrames);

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
  for (int64_t i = 0; i < kWarmUpMinutes * kFramesPerMinute / 2; ++i) {
    // At the measured pace, so the floating texts (twice as many alive as at one frame step) have
    // filled their pool.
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
// Two frame steps a frame: half as many frames for the same minutes.
BENCHMARK(BM_FrameAllAutomationDue)->Iterations(kMeasuredFrames / 2);

}  // namespace
}  // namespace ss::bench
