/*
 * Fills a record by walking its field table, then turns it into message bytes piece by piece, so a
 * test can break one piece and keep the rest whole. NrbfMessage copies the field table into
 * parallel per-member lists, with values already encoded by EncodeField. A test edits those lists
 * or the plain members, then calls Bytes, which joins them in wire order and can report where each
 * part landed. Nothing checks that the parts agree, so contradictory messages can be built on
 * purpose.
 */
#pragma once

// Shared fixtures for the save record tests: a record with a distinct value in every field, and a
// builder for hand-made MS-NRBF messages whose every part can be changed.

#include <array>
#include <bit>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "persistence/player_data.h"

namespace ss::test {

// Every field distinct from its neighbours, fractional floats, decimals of several scales
// (including the prestige reset's "0.00" in the first decimal field), the flag set and a local
// save time.
inline PlayerData SamplePlayerData() {
  // One text per Decimal field, taken in field order, so the record may have at most nine such
  // fields and each text must parse. The fifth is 2^96 - 1, the largest .NET decimal, and the
  // sixth uses the full 28 decimal places.
  static constexpr std::array<std::string_view, 9> kDecimals = {"0.00",
                                                                "0.10",
                                                                "12.345",
                                                                "-7",
                                                                "79228162514264337593543950335",
                                                                "0.0000000000000000000000000001",
                                                                "1",
                                                                "250.000",
                                                                "-0.5"};
  PlayerData data;
  size_t index = 0;
  size_t decimal = 0;
  for (const PlayerDataField& field : PlayerDataFields()) {
    // Counts fields of every type, so a value depends on its field's place in the table: inserting
    // a field changes the values of those after it.
    const auto i = static_cast<int32_t>(index++);
    VisitField(field, data, [&](auto& value) {
      using T = std::remove_cvref_t<decltype(value)>;
      if constexpr (std::is_same_v<T, double>) {
        value = i * 1000.5 + 0.125;
      } else if constexpr (std::is_same_v<T, float>) {
        // Runs from 3.5 down to about 0.6 and repeats after 30 places.
        value = 3.5f - 0.1f * static_cast<float>(i % 30);
      } else if constexpr (std::is_same_v<T, int32_t>) {
        // Negative for places 0 to 7 (place 7 gives -1, place 8 gives 6), so both signs can occur.
        value = i * 7 - 50;
      } else if constexpr (std::is_same_v<T, bool>) {
        value = true;
      } else if constexpr (std::is_same_v<T, Decimal>) {
        value = *Decimal::Parse(kDecimals[decimal++]);
      } else {
        // 2024-03-31 13:30:00, local time.
        value = DateTime::FromTicks(638474886000000000, DateTimeKind::Local);
      }
    });
  }
  return data;
}

// Little-endian and length-prefixed encodings, written independently of the writer under test.
inline void PutU32(std::vector<uint8_t>& out, uint32_t value) {
  // Shifting rather than copying memory gives the same bytes on any host: 0x12345678 becomes 78 56
  // 34 12.
  for (int i = 0; i < 4; ++i)
    out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}
inline void PutU64(std::vector<uint8_t>& out, uint64_t value) {
  for (int i = 0; i < 8; ++i)
    out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}
inline void PutI32(std::vector<uint8_t>& out, int32_t value) {
  PutU32(out, static_cast<uint32_t>(value));
}
// Seven bits per byte, lowest group first, with the high bit set while more follow. 300 gives AC
// 02: its low seven bits are 2C, plus 80, then 300 >> 7 = 2. The loop tests at its end so that
// length 0 still yields one byte, 00.
inline std::vector<uint8_t> LengthPrefix(size_t length) {
  std::vector<uint8_t> out;
  do {
    uint8_t byte = length & 0x7F;
    length >>= 7;
    if (length != 0)
      byte |= 0x80;
    out.push_back(byte);
  } while (length != 0);
  return out;
}
// The prefix counts bytes, not characters, which matters for text outside ASCII.
inline void PutString(std::vector<uint8_t>& out, std::string_view text) {
  const std::vector<uint8_t> prefix = LengthPrefix(text.size());
  out.insert(out.end(), prefix.begin(), prefix.end());
  out.insert(out.end(), text.begin(), text.end());
}

// Gives a value's bytes without a name or type tag. Floating-point values go by bit pattern, so
// NaNs and signed zeros survive, and a Decimal goes as length-prefixed text. The last branch takes
// any remaining type as a DateTime and writes its raw 64 bits.
inline std::vector<uint8_t> EncodeField(const PlayerDataField& field, const PlayerData& data) {
  std::vector<uint8_t> out;
  VisitField(field, data, [&](const auto& value) {
    using T = std::remove_cvref_t<decltype(value)>;
    if constexpr (std::is_same_v<T, double>) {
      PutU64(out, std::bit_cast<uint64_t>(value));
    } else if constexpr (std::is_same_v<T, float>) {
      PutU32(out, std::bit_cast<uint32_t>(value));
    } else if constexpr (std::is_same_v<T, int32_t>) {
      PutI32(out, value);
    } else if constexpr (std::is_same_v<T, bool>) {
      out.push_back(value ? 1 : 0);
    } else if constexpr (std::is_same_v<T, Decimal>) {
      PutString(out, value.ToString());
    } else {
      PutU64(out, value.Raw());
    }
  });
  return out;
}

// Where each part of a built message starts.
struct NrbfOffsets {
  size_t root_id = 0, major = 0, minor = 0;
  size_t library = 0, library_id = 0, library_name = 0;
  size_t class_record = 0, object_id = 0, class_name = 0, member_count = 0;
  // Parallel to the message's members; each offset points at the name's length prefix, not its
  // first letter.
  std::vector<size_t> names;
  size_t binary_types = 0, codes = 0, class_library = 0;
  std::vector<size_t> values;
  // Start of the closing bytes, not the size of the message.
  size_t end = 0;
};

// A message of the record's shape; defaults give exactly what the game writes for `data`.
struct NrbfMessage {
  uint8_t header_record = 0;
  // By default this equals object_id, and class_library_id equals library_id. They are separate
  // members so that a test can make a reference point nowhere.
  int32_t root_id = 1;
  int32_t header_id = -1;
  int32_t major = 1;
  int32_t minor = 0;
  int32_t library_id = 2;
  std::string library_name = "Scrapsmith, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
  std::optional<std::vector<uint8_t>> library_name_prefix;  // replaces the length prefix
  int32_t object_id = 1;
  std::string class_name = "SaveLoad+PlayerData";
  // Left unset, it follows names when Bytes runs, so it stays right after Drop; once set, it is
  // written even if it is wrong.
  std::optional<int32_t> member_count;  // default: names.size()
  std::vector<std::string> names;       // member order
  std::vector<uint8_t> binary_types;    // one per member
  std::vector<uint8_t> codes;           // one per member
  int32_t class_library_id = 2;
  std::vector<std::vector<uint8_t>> values;  // encoded, one per member
  // Empty it for a message that never closes, or lengthen it for trailing bytes.
  std::vector<uint8_t> end = {11};

  explicit NrbfMessage(const PlayerData& data = SamplePlayerData()) {
    for (const PlayerDataField& field : PlayerDataFields()) {
      names.emplace_back(field.name);
      binary_types.push_back(0);
      // The field type's numeric value is written as the wire's primitive type code, so the two
      // numberings must stay the same.
      codes.push_back(static_cast<uint8_t>(field.type));
      values.push_back(EncodeField(field, data));
    }
  }

  // Returns the first match, or names.size() when there is none. Value and Drop use the result
  // unchecked, so they need a name that is present.
  size_t IndexOf(std::string_view name) const {
    for (size_t i = 0; i < names.size(); ++i) {
      if (names[i] == name)
        return i;
    }
    return names.size();
  }
  std::vector<uint8_t>& Value(std::string_view name) { return values[IndexOf(name)]; }
  // Leaves the member out, as a game from before the field was added wrote the record.
  void Drop(std::string_view name) {
    const auto at = static_cast<std::ptrdiff_t>(IndexOf(name));
    // All four lists lose the same index; otherwise later members would pair with another member's
    // type or value.
    names.erase(names.begin() + at);
    binary_types.erase(binary_types.begin() + at);
    codes.erase(codes.begin() + at);
    values.erase(values.begin() + at);
  }

  // Leaves the message unchanged, so it can be called again after each edit. With the default
  // header and names, the library record starts at 17, the class record at 88 and the first member
  // name at 117.
  std::vector<uint8_t> Bytes(NrbfOffsets* offsets = nullptr) const {
    NrbfOffsets at;
    std::vector<uint8_t> out = {header_record};
    at.root_id = out.size();
    PutI32(out, root_id);
    PutI32(out, header_id);
    at.major = out.size();
    PutI32(out, major);
    at.minor = out.size();
    PutI32(out, minor);
    at.library = out.size();
    out.push_back(12);
    at.library_id = out.size();
    PutI32(out, library_id);
    at.library_name = out.size();
    // The given prefix stands before the full name, so the stated length can disagree with the
    // text or be malformed.
    if (library_name_prefix) {
      out.insert(out.end(), library_name_prefix->begin(), library_name_prefix->end());
      out.insert(out.end(), library_name.begin(), library_name.end());
    } else {
      PutString(out, library_name);
    }
    at.class_record = out.size();
    out.push_back(5);
    at.object_id = out.size();
    PutI32(out, object_id);
    at.class_name = out.size();
    PutString(out, class_name);
    at.member_count = out.size();
    PutI32(out, member_count.value_or(static_cast<int32_t>(names.size())));
    for (const std::string& name : names) {
      at.names.push_back(out.size());
      PutString(out, name);
    }
    // Types and codes are two whole columns, not pairs. Each code is a single byte because every
    // member is a primitive.
    at.binary_types = out.size();
    out.insert(out.end(), binary_types.begin(), binary_types.end());
    at.codes = out.size();
    out.insert(out.end(), codes.begin(), codes.end());
    at.class_library = out.size();
    PutI32(out, class_library_id);
    // Values follow each other without tags, so a reader finds each one only by the codes before
    // it. Changing a double's code to an int32 without re-encoding its value shifts everything
    // after it by four bytes.
    for (const std::vector<uint8_t>& value : values) {
      at.values.push_back(out.size());
      out.insert(out.end(), value.begin(), value.end());
    }
    at.end = out.size();
    out.insert(out.end(), end.begin(), end.end());
    if (offsets != nullptr)
      *offsets = at;
    return out;
  }
};

inline std::vector<uint8_t> StringValue(std::string_view text) {
  std::vector<uint8_t> out;
  PutString(out, text);
  return out;
}

}  // namespace ss::test
