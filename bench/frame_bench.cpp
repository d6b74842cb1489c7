/*
 * Times whole frames of a headless game and, apart from them, the inventory's label texts. Each
 * benchmark builds its own BenchGame before the loop, so setup is not timed and no game is shared.
 * BenchGame::Frame also takes the changes as JSON, which makes that cost part of the frame times.
 */
#include <benchmark/benchmark.h>

#include "bench/bench_game.h"
#include "scene/test_fill.h"

namespace ss::bench {
namespace {

void BM_IdleFrame(benchmark::State& state) {
  BenchGame g;
  for (auto _ : state) {
    g.Frame();
  }
}
BENCHMARK(BM_IdleFrame);

void BM_FrameEndingAScrapRun(benchmark::State& state) {
  BenchGame g;
  for (auto _ : state) {
    // Set before every frame, so each iteration starts with the run over, not just the first.
    g.scene().scrapRun.cooldown = -1.0f;  // the run is over: this frame ends it
    g.Frame();
  }
}
BENCHMARK(BM_FrameEndingAScrapRun);

void BM_UpdateInventoryTextEveryPanelShowing(benchmark::State& state) {
  BenchGame g;
  Inventory& inv = g.scene().inventory;
  const ProductionCards& cards = g.scene().workarea.cards;
  TestFill(g.scene());
  for (Canvas* panel :
       {cards.processingCanvas, cards.smeltingCoinsCanvas, cards.smeltingBarsCanvas}) {
    if (panel != nullptr) {
      panel->SetDrawing(true);
    }
  }
  for (ItemKind kind : kAllItemKinds) {
    SetDrawingIfPresent(g.scene().money.salePanels[kind].canvas, true);
  }
  double wires = 1100;
  for (auto _ : state) {
    inv.stock[ItemKind::ElectricalWires] =
        (wires += 1);  // a real change, so every label is rewritten
    // Called directly: a frame here would let the scene close ordinary panels opened above.
    inv.UpdateInventoryText();
  }
}
BENCHMARK(BM_UpdateInventoryTextEveryPanelShowing);

// One iteration is the sum of nine calls, all given the same label. The amount moves by 1 each
// time, first to 12,345,679.9, while the price stays fixed.
void BM_NineAmountDisplays(benchmark::State& state) {
  BenchGame g;
  Inventory& inv = g.scene().inventory;
  Label* label = g.scene().scrapRunView.cooldownText;
  const Decimal price = Decimal::FromInt(2'500'000);
  double amount = 12'345'678.9;
  for (auto _ : state) {
    amount += 1;
    benchmark::DoNotOptimize(inv.ItemAmountEnding(amount, label));
    inv.ShortItemAmountEnding(label, amount, " / 3");
    inv.LongItemAmountEnding("Cash: $", label, amount);
    inv.MultiValueItemAmountEnding("Value: $", label, amount);
    inv.PrestigeProcentItemAmountEnding("+", label, amount, "%");
    inv.PrestigeItemAmountEnding(label, amount);
    inv.UpgradeItemAmountEnding(label, price);
    inv.UpgradeItemAmountEnding(label, amount);
    inv.SellItemAmountEnding(label, amount);
  }
}
BENCHMARK(BM_NineAmountDisplays);

}  // namespace
}  // namespace ss::bench
