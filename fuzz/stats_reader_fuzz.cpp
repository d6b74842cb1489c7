// Fuzz target for the statistics file reader: any input either is refused with a reason or reads
// to a record that writes back to a file reading to the same record (to the same bytes when it
// has the current layout). Each input is tried as it is and with a matching
// checksum appended, so the fuzzer reaches the body behind the checksum.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "stats/stats_record.h"

namespace {

void Check(std::span<const uint8_t> bytes) {
  std::string why;
  const std::optional<ss::StatsRecord> record = ss::DecodeStats(bytes, &why);
  if (!record) {
    if (why.empty())
      __builtin_trap();
    return;
  }
  // What is read writes back to a file that reads to the same record; a file of the current
  // layout (same version, same number of kinds, so the same length) writes back byte for byte.
  const std::vector<uint8_t> written = ss::EncodeStats(*record);
  const std::optional<ss::StatsRecord> reread = ss::DecodeStats(written, nullptr);
  if (!reread || !(*reread == *record))
    __builtin_trap();
  const bool currentLayout = bytes[7] == written[7] && bytes.size() == written.size();
  if (currentLayout && std::vector<uint8_t>(bytes.begin(), bytes.end()) != written)
    __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::span<const uint8_t> input(data, size);
  Check(input);
  // The same FNV-1a the writer appends.
  uint32_t hash = 2166136261u;
  for (uint8_t b : input)
    hash = (hash ^ b) * 16777619u;
  std::vector<uint8_t> sealed(input.begin(), input.end());
  for (int i = 0; i < 4; ++i)
    sealed.push_back(static_cast<uint8_t>(hash >> (8 * i)));
  Check(sealed);
  return 0;
}
