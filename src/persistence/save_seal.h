#pragma once

// A save file's seal: a small file beside it ("/scrapSave.dat" has "/scrapSave.seal") that holds
// the save's digest, so a file altered on disk is told from a whole one, and its place in the
// order of saves, a count that only goes forward whatever the wall clock does.
//
// The seal is written before its save and names both the save it was written for and the save
// it replaces, so that a crash between the two writes leaves a file the seal still vouches for.
// The record itself is not changed by any of this: a save without a seal (an older game, a file
// copied in by hand) reads as before.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ss {

// One save file as a seal knows it.
struct SealEntry {
  uint64_t count = 0;  // its place in the order of saves; 0 when unknown (a file without a seal)
  uint32_t size = 0;
  uint32_t digest = 0;  // SaveDigest of its bytes

  bool operator==(const SealEntry&) const = default;
};

struct SaveSeal {
  SealEntry current;                  // the save this seal was written for (count at least 1)
  std::optional<SealEntry> previous;  // the file it replaces, when there was one
};

inline constexpr size_t kSealBytes = 44;

// CRC-32 of the bytes: every flip of one, two or any odd number of bits is caught.
uint32_t SaveDigest(std::span<const uint8_t> bytes);
// The entry of a file with these bytes at `count`.
SealEntry EntryOf(std::span<const uint8_t> bytes, uint64_t count);

// "/scrapSave.dat" -> "/scrapSave.seal".
std::string SealPath(std::string_view savePath);

std::vector<uint8_t> EncodeSeal(const SaveSeal& seal);
// The seal in exactly kSealBytes bytes, or nothing (with the reason in `error`) for anything
// else: another length or magic, a field out of its range, a checksum that does not match.
std::optional<SaveSeal> DecodeSeal(std::span<const uint8_t> bytes, std::string* error = nullptr);

// The entry the file's bytes are, the current one before the previous; nothing when neither.
std::optional<SealEntry> MatchSeal(const SaveSeal& seal, std::span<const uint8_t> bytes);

}  // namespace ss
