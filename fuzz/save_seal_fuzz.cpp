// Fuzz target for the seal reader: any input either is refused with a reason or reads to a seal
// that encodes back to exactly the input and vouches for its own entries only.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "persistence/save_seal.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::span<const uint8_t> input(data, size);
  std::string error;
  const std::optional<ss::SaveSeal> seal = ss::DecodeSeal(input, &error);
  if (!seal) {
    if (error.empty())
      __builtin_trap();
    return 0;
  }
  if (seal->current.count == 0 || ss::EncodeSeal(*seal) != std::vector<uint8_t>(data, data + size))
    __builtin_trap();
  // The input, taken as a save file, is matched only by an entry of its own size and digest.
  const std::optional<ss::SealEntry> match = ss::MatchSeal(*seal, input);
  if (match && (match->size != size || match->digest != ss::SaveDigest(input)))
    __builtin_trap();
  return 0;
}
