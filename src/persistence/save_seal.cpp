/*
 * Turns a seal into its fixed 44 bytes and back, and finds which of its entries a save file's
 * bytes match. Encoding appends the header, the two entries and then a checksum of everything
 * before it. Decoding checks length, magic and checksum before it trusts a field, so the order of
 * its tests matters. The same CRC serves the save's digest and the seal's own checksum.
 */
#include "persistence/save_seal.h"

#include <algorithm>
#include <array>

namespace ss {

namespace {

// "SSSL", the format version, the flags (1: current, 2: previous), two bytes kept at 0.
constexpr std::array<uint8_t, 5> kMagic = {'S', 'S', 'S', 'L', 1};
constexpr uint8_t kHasCurrent = 1;
constexpr uint8_t kHasPrevious = 2;
// 44 - 4 = 40 bytes come before the checksum: 8 of header, then two entries of 16 each, at offsets
// 8 and 24.
constexpr size_t kBodyBytes = kSealBytes - 4;

constexpr std::array<uint32_t, 256> MakeCrcTable() {
  std::array<uint32_t, 256> table{};
  for (uint32_t i = 0; i < 256; ++i) {
    uint32_t c = i;
    for (int k = 0; k < 8; ++k) {
      c = (c & 1) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    }
    table[i] = c;
  }
  return table;
}

constexpr std::array<uint32_t, 256> kCrcTable = MakeCrcTable();

void PutLittle(std::vector<uint8_t>& out, uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) {
    // Lowest byte first whatever the machine's own order: 0x0102 in 4 bytes becomes 02 01 00 00.
    out.push_back(static_cast<uint8_t>(value >> (8 * i)));
  }
}

uint64_t GetLittle(std::span<const uint8_t> bytes, size_t at, int count) {
  uint64_t value = 0;
  for (int i = 0; i < count; ++i) {
    // Widened before the shift, since a byte would promote to int, too narrow for the shifts up to
    // 56 that a count needs.
    value |= uint64_t{bytes[at + static_cast<size_t>(i)]} << (8 * i);
  }
  return value;
}

void PutEntry(std::vector<uint8_t>& out, const SealEntry& e) {
  PutLittle(out, e.count, 8);
  PutLittle(out, e.size, 4);
  PutLittle(out, e.digest, 4);
}

SealEntry GetEntry(std::span<const uint8_t> bytes, size_t at) {
  return {GetLittle(bytes, at, 8), static_cast<uint32_t>(GetLittle(bytes, at + 8, 4)),
          static_cast<uint32_t>(GetLittle(bytes, at + 12, 4))};
}

}  // namespace

uint32_t SaveDigest(std::span<const uint8_t> bytes) {
  uint32_t c = 0xFFFFFFFFu;
  for (uint8_t b : bytes) {
    c = kCrcTable[(c ^ b) & 0xFF] ^ (c >> 8);
  }
  return c ^ 0xFFFFFFFFu;
}

SealEntry EntryOf(std::span<const uint8_t> bytes, uint64_t count) {
  return {count, static_cast<uint32_t>(bytes.size()), SaveDigest(bytes)};
}

std::string SealPath(std::string_view savePath) {
  std::string_view stem = savePath;
  if (stem.ends_with(".dat")) {
    stem.remove_suffix(4);
  }
  return std::string(stem) + ".seal";
}

std::vector<uint8_t> EncodeSeal(const SaveSeal& seal) {
  std::vector<uint8_t> out(kMagic.begin(), kMagic.end());
  out.reserve(kSealBytes);
  out.push_back(seal.previous ? kHasCurrent | kHasPrevious : kHasCurrent);
  PutLittle(out, 0, 2);
  PutEntry(out, seal.current);
  // Without a previous save a zero entry fills the place, which keeps the length fixed; DecodeSeal
  // refuses anything else there.
  PutEntry(out, seal.previous.value_or(SealEntry{}));
  // The digest is worked out over the 40 bytes present before the call appends its own 4.
  PutLittle(out, SaveDigest(out), 4);
  return out;
}

std::optional<SaveSeal> DecodeSeal(std::span<const uint8_t> bytes, std::string* error) {
  auto refuse = [error](const char* why) -> std::optional<SaveSeal> {
    if (error != nullptr) {
      *error = why;
    }
    return std::nullopt;
  };
  // Comes first because every fixed offset read below relies on this length.
  if (bytes.size() != kSealBytes) {
    return refuse("a seal is 44 bytes long");
  }
  if (!std::equal(kMagic.begin(), kMagic.end(), bytes.begin())) {
    return refuse("not a save seal");
  }
  if (GetLittle(bytes, kBodyBytes, 4) != SaveDigest(bytes.first(kBodyBytes))) {
    return refuse("the seal's checksum does not match");
  }
  const uint8_t flags = bytes[5];
  if ((flags != kHasCurrent && flags != (kHasCurrent | kHasPrevious)) || bytes[6] != 0 ||
      bytes[7] != 0) {
    return refuse("unknown seal flags");
  }
  SaveSeal seal;
  seal.current = GetEntry(bytes, 8);
  if (seal.current.count == 0) {
    return refuse("a seal's own save has no place in the order of saves");
  }
  const SealEntry previous = GetEntry(bytes, 24);
  if ((flags & kHasPrevious) != 0) {
    seal.previous = previous;
  } else if (previous != SealEntry{}) {
    return refuse("a seal without a previous save holds one");
  }
  return seal;
}

std::optional<SealEntry> MatchSeal(const SaveSeal& seal, std::span<const uint8_t> bytes) {
  // The 0 is only a filler: size and digest are compared, and the entry returned carries the
  // seal's count.
  const SealEntry found = EntryOf(bytes, 0);
  for (const std::optional<SealEntry>& e : {std::optional(seal.current), seal.previous}) {
    if (e && e->size == found.size && e->digest == found.digest) {
      return e;
    }
  }
  return std::nullopt;
}

}  // namespace ss
