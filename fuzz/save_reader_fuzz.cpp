// Fuzz target for the save file reader: any input either fails with a located reason or reads to a
// record that writes back to bytes that read to the same record, and whose JSON form converts back.

#include <cstddef>
#include <cstdint>
#include <span>

#include "persistence/nrbf_reader.h"
#include "persistence/nrbf_writer.h"
#include "persistence/player_data_json.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const ss::ReadResult result = ss::ReadPlayerData(std::span<const uint8_t>(data, size));
  if (!result.ok()) {
    if (result.error.reason.empty() || result.error.offset > size)
      __builtin_trap();
    return 0;
  }
  const std::vector<uint8_t> written = ss::WritePlayerData(*result.data);
  const ss::ReadResult again = ss::ReadPlayerData(written);
  if (!again.ok() || !ss::IdenticalPlayerData(*result.data, *again.data))
    __builtin_trap();
  if (ss::WritePlayerData(*again.data) != written)
    __builtin_trap();

  // JSON keeps every value except NaN payloads, so compare the JSON texts, not the records.
  const std::string json = ss::PlayerDataToJson(*result.data, false);
  const ss::PlayerDataJsonResult from_json = ss::PlayerDataFromJson(json);
  if (!from_json.ok() || ss::PlayerDataToJson(*from_json.data, false) != json)
    __builtin_trap();
  return 0;
}
