// Fuzz target for the settings file reader: any input either is refused with a reason or reads to
// settings that write back to a file reading the same; a version 2 file writes back byte for byte.
// Each input is tried as it is and with a matching checksum appended, so the fuzzer reaches the
// values behind the checksum.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "stats/settings_file.h"

namespace {

void Check(std::span<const uint8_t> bytes) {
  ss::SettingsRefusal refusal;
  const std::optional<ss::SettingsFile> file = ss::DecodeSettings(bytes, &refusal);
  if (!file) {
    if (refusal.why.empty())
      __builtin_trap();
    return;
  }
  const std::vector<uint8_t> written = ss::EncodeSettings(*file);
  const std::optional<ss::SettingsFile> again = ss::DecodeSettings(written, nullptr);
  if (!again || again->record != file->record || again->later != file->later)
    __builtin_trap();
  if (bytes[4] == 2 && bytes[5] >= ss::kSettingRows.size() &&
      std::vector<uint8_t>(bytes.begin(), bytes.end()) != written)
    __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::span<const uint8_t> input(data, size);
  Check(input);
  // The same rotate-and-xor the writer appends.
  uint8_t sum = 0x5a;
  for (uint8_t b : input)
    sum = static_cast<uint8_t>((sum << 1 | sum >> 7) ^ b);
  std::vector<uint8_t> sealed(input.begin(), input.end());
  sealed.push_back(sum);
  Check(sealed);
  return 0;
}
