// Decimal arithmetic, conversions and the amount display texts.
#include <benchmark/benchmark.h>

#include <array>
#include <vector>

#include "core/decimal.h"
#include "core/number_format.h"
#include "state/amount_display.h"

namespace ss {
namespace {

// Parsed once, on the first call; the benchmarks call this before their loops, so parsing is not
// timed. No value is zero, so BM_DecimalDivide never divides by zero.
const std::vector<Decimal>& Operands() {
  static const std::vector<Decimal> values = [] {
    std::vector<Decimal> v;
    for (const char* text : {"0.5", "0.02", "1500", "250000", "87750000", "0.49", "12.345",
                             "16000000000000000000", "3.14159265358979", "7"}) {
      // The result is dereferenced unchecked, so every text in the list must parse.
      v.push_back(*Decimal::Parse(text));
    }
    return v;
  }();
  return values;
}

// Times op over a repeating round of operand pairs. The index arithmetic is inside the loop and so
// part of each measured time, equally for every op.
template <typename Op>
void RunPairs(benchmark::State& state, Op op) {
  const std::vector<Decimal>& v = Operands();
  size_t i = 0;
  for (auto _ : state) {
    const Decimal& a = v[i % v.size()];
    // With ten operands, 7 shares no factor with the size, so b also visits every value: i = 0, 1,
    // 2 pairs 0 with 3, 1 with 0 and 2 with 7. No operand meets itself; a list of another length
    // may lose both properties.
    const Decimal& b = v[(i * 7 + 3) % v.size()];
    benchmark::DoNotOptimize(op(a, b));
    ++i;
  }
}

void BM_DecimalAdd(benchmark::State& state) {
  RunPairs(state, [](const Decimal& a, const Decimal& b) { return Decimal::CheckedAdd(a, b); });
}
BENCHMARK(BM_DecimalAdd);

void BM_DecimalMultiply(benchmark::State& state) {
  RunPairs(state, [](const Decimal& a, const Decimal& b) { return Decimal::CheckedMul(a, b); });
}
BENCHMARK(BM_DecimalMultiply);

void BM_DecimalDivide(benchmark::State& state) {
  RunPairs(state, [](const Decimal& a, const Decimal& b) { return Decimal::CheckedDiv(a, b); });
}
BENCHMARK(BM_DecimalDivide);

void BM_DecimalCompare(benchmark::State& state) {
  RunPairs(state, [](const Decimal& a, const Decimal& b) { return a < b; });
}
BENCHMARK(BM_DecimalCompare);

void BM_DecimalFromDouble(benchmark::State& state) {
  // Mixes doubles without an exact binary form, such as 0.1 and 2.675, with exact ones such as
  // 987654321.125.
  const std::array<double, 6> values = {0.1, 1234.56, 2.675, 987654321.125, 1e20, 0.000123};
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(Decimal::FromDouble(values[i++ % values.size()]));
  }
}
BENCHMARK(BM_DecimalFromDouble);

void BM_DecimalToDouble(benchmark::State& state) {
  const std::vector<Decimal>& v = Operands();
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(v[i++ % v.size()].ToDouble());
  }
}
BENCHMARK(BM_DecimalToDouble);

void BM_DecimalToString(benchmark::State& state) {
  const std::vector<Decimal>& v = Operands();
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(v[i++ % v.size()].ToString());
  }
}
BENCHMARK(BM_DecimalToString);

void BM_FormatN2Double(benchmark::State& state) {
  double x = 1.0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(FormatN2(x));
    // Runs through 28 values, from 1 to 3.7^27 (about 2.2e15), then starts again, so x never grows
    // to infinity.
    x = x < 1e15 ? x * 3.7 : 1.0;
  }
}
BENCHMARK(BM_FormatN2Double);

// Amounts from 1 to about 10^40, one decade step at a time: every suffix and both branches.
void BM_ItemAmountText(benchmark::State& state) {
  // Built before the loop, so only the formatting is timed.
  const std::array<std::string, kEndingCount> table = MakeEndingTable(kLongEndings);
  double x = 1.0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(ItemAmountText(x, table));
    // A factor of 10.3 instead of 10 lets the digits change along with the size: 1, 10.3, 106.09,
    // 1092.727.
    x = x < 1e40 ? x * 10.3 : 1.0;
  }
}
BENCHMARK(BM_ItemAmountText);

void BM_LongItemAmountText(benchmark::State& state) {
  const std::array<std::string, kEndingCount> table = MakeEndingTable(kLongEndings);
  // Starting at 0.5 adds an amount below 1, which BM_ItemAmountText never formats.
  double x = 0.5;
  for (auto _ : state) {
    benchmark::DoNotOptimize(LongItemAmountText("Cash: $", x, table));
    x = x < 1e40 ? x * 10.3 : 0.5;
  }
}
BENCHMARK(BM_LongItemAmountText);

void BM_UpgradeItemAmountTextDecimal(benchmark::State& state) {
  const std::array<std::string, kEndingCount> table = MakeEndingTable(kLongEndings);
  const std::vector<Decimal>& v = Operands();
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(UpgradeItemAmountText(v[i++ % v.size()], table));
  }
}
BENCHMARK(BM_UpgradeItemAmountTextDecimal);

}  // namespace
}  // namespace ss
