// The save record in memory: writing and reading the file bytes, and its JSON form.

#include <benchmark/benchmark.h>

#include "persistence/nrbf_reader.h"
#include "persistence/nrbf_writer.h"
#include "persistence/player_data_json.h"

namespace ss {
namespace {

// Gives every field a value chosen by its type. The counter i advances for fields of all types, so
// a number's value depends on its position in the record: field 1 gets 1234.5, or 1234 if it is an
// integer, and field 2 gets 2469.
PlayerData BusyRecord() {
  PlayerData data;
  int32_t i = 0;
  for (const PlayerDataField& field : PlayerDataFields()) {
    VisitField(field, data, [&](auto& value) {
      using T = std::remove_cvref_t<decltype(value)>;
      if constexpr (std::is_same_v<T, Decimal>) {
        value = *Decimal::Parse("123.45");
      } else if constexpr (std::is_same_v<T, DateTime>) {
        value = DateTime::FromTicks(638474886000000000, DateTimeKind::Local);
      } else if constexpr (std::is_same_v<T, bool>) {
        // Without this branch the cast below would turn a bool at position 0 into false.
        value = true;
      } else {
        value = static_cast<T>(i * 1234.5);
      }
    });
    ++i;
  }
  return data;
}

void BM_WritePlayerData(benchmark::State& state) {
  const PlayerData data = BusyRecord();
  for (auto _ : state)
    benchmark::DoNotOptimize(WritePlayerData(data));
}
BENCHMARK(BM_WritePlayerData);

void BM_ReadPlayerData(benchmark::State& state) {
  // Written once before the loop, so only reading is timed.
  const std::vector<uint8_t> bytes = WritePlayerData(BusyRecord());
  for (auto _ : state)
    benchmark::DoNotOptimize(ReadPlayerData(bytes));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_ReadPlayerData);

// Each iteration converts both ways, so the time is the sum of writing and parsing the JSON.
void BM_PlayerDataJsonRoundTrip(benchmark::State& state) {
  const PlayerData data = BusyRecord();
  for (auto _ : state)
    benchmark::DoNotOptimize(PlayerDataFromJson(PlayerDataToJson(data)));
}
BENCHMARK(BM_PlayerDataJsonRoundTrip);

}  // namespace
}  // namespace ss
