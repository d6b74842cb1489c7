#include <benchmark/benchmark.h>

#include "bench/bench_game.h"
#include "core/house_ad_service.h"
#include "core/view_json.h"

namespace ss::bench {
namespace {

// One frame of the house advertisement as the web host runs it: the service's pass after the
// frame and the changes the host then reads. Videos follow each other as soon as one is ready, so
// most frames draw the promotion.
void BM_HouseAdFrame(benchmark::State& state) {
  BenchGame g;
  HouseAdService ads;
  ads.Attach(g.scene().view, g.scene().clock);
  ads.Initialize("", false);
  for (auto _ : state) {
    g.Frame();
    if (ads.IsReady("rewardedVideo")) {
      ads.Show("rewardedVideo");
    }
    ads.AfterFrame();
    benchmark::DoNotOptimize(TakeChangesJson(g.scene().view));
  }
}
BENCHMARK(BM_HouseAdFrame);

}  // namespace
}  // namespace ss::bench
