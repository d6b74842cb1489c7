#pragma once

// The MS-NRBF record kinds and constants of the save file.

#include <cstdint>
#include <string_view>

namespace ss::nrbf {

// Record type bytes used by the save file.
inline constexpr uint8_t kSerializationHeader = 0;
inline constexpr uint8_t kClassWithMembersAndTypes = 5;
inline constexpr uint8_t kMessageEnd = 11;
inline constexpr uint8_t kBinaryLibrary = 12;

// Binary type of a member whose value is a primitive written without a record header.
inline constexpr uint8_t kBinaryTypePrimitive = 0;

inline constexpr int32_t kMajorVersion = 1;
inline constexpr int32_t kMinorVersion = 0;

// The ids and names our writer uses. Readers identify the record by its class and member names.
inline constexpr int32_t kRootObjectId = 1;
inline constexpr int32_t kHeaderId = -1;
inline constexpr int32_t kLibraryId = 2;
inline constexpr std::string_view kPlayerDataClassName = "SaveLoad+PlayerData";
inline constexpr std::string_view kLibraryName =
    "Scrapsmith, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

// Length prefixes are 7-bit groups, low first, 1 to 5 bytes, for lengths up to INT32_MAX.
inline constexpr int kMaxLengthPrefixBytes = 5;

}  // namespace ss::nrbf
