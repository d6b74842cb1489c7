// Fuzz target for the JSON reader behind `scrapsmith-save write`: any input either fails with a
// reason or reads to a record whose JSON form reads back to the same JSON; either way the reader
// stays within bounds (the run's memory limit catches an input that makes it allocate without end).

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "persistence/nrbf_reader.h"
#include "persistence/nrbf_writer.h"
#include "persistence/player_data_json.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const ss::PlayerDataJsonResult result = ss::PlayerDataFromJson(text);
  if (!result.ok()) {
    if (result.error.empty())
      __builtin_trap();
    return 0;
  }
  // What the tool would write reads back as a save record, and its JSON is stable.
  const std::string json = ss::PlayerDataToJson(*result.data, false);
  const ss::PlayerDataJsonResult again = ss::PlayerDataFromJson(json);
  if (!again.ok() || ss::PlayerDataToJson(*again.data, false) != json)
    __builtin_trap();
  const ss::ReadResult read = ss::ReadPlayerData(ss::WritePlayerData(*result.data));
  if (!read.ok() || !ss::IdenticalPlayerData(*read.data, *result.data))
    __builtin_trap();
  return 0;
}
