#include "persistence/nrbf_writer.h"

#include <array>
#include <bit>
#include <string>
#include <string_view>
#include <type_traits>

#include "persistence/nrbf_format.h"

namespace ss {
namespace {

class ByteWriter {
 public:
  explicit ByteWriter(std::vector<uint8_t>& out) : out_(out) {}

  void Byte(uint8_t value) { out_.push_back(value); }

  // Little-endian whatever the host's byte order.
  void U32(uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8)
      out_.push_back(static_cast<uint8_t>(value >> shift));
  }
  void U64(uint64_t value) {
    for (int shift = 0; shift < 64; shift += 8)
      out_.push_back(static_cast<uint8_t>(value >> shift));
  }
  void I32(int32_t value) { U32(static_cast<uint32_t>(value)); }

  // The byte length as 7-bit groups, low group first, high bit set on all but the last byte.
  void LengthPrefixedString(std::string_view text) {
    auto length = static_cast<uint32_t>(text.size());
    while (length >= 0x80) {
      out_.push_back(static_cast<uint8_t>(length | 0x80));
      length >>= 7;
    }
    out_.push_back(static_cast<uint8_t>(length));
    out_.insert(out_.end(), text.begin(), text.end());
  }

 private:
  std::vector<uint8_t>& out_;
};

void WriteValue(ByteWriter& out, double value) {
  out.U64(std::bit_cast<uint64_t>(value));
}
void WriteValue(ByteWriter& out, float value) {
  out.U32(std::bit_cast<uint32_t>(value));
}
void WriteValue(ByteWriter& out, int32_t value) {
  out.I32(value);
}
void WriteValue(ByteWriter& out, bool value) {
  out.Byte(value ? 1 : 0);
}
void WriteValue(ByteWriter& out, const Decimal& value) {
  std::array<char, Decimal::kMaxTextLength> text;
  out.LengthPrefixedString(value.Format(text));
}
// The kind bits travel with the ticks in the top two bits.
void WriteValue(ByteWriter& out, DateTime value) {
  out.U64(value.Raw());
}

}  // namespace

std::vector<uint8_t> WritePlayerData(const PlayerData& data) {
  std::vector<uint8_t> bytes;
  WritePlayerData(data, bytes);
  return bytes;
}

void WritePlayerData(const PlayerData& data, std::vector<uint8_t>& bytes) {
  const auto fields = PlayerDataFields();
  bytes.clear();
  bytes.reserve(kPlayerDataBytesHint);  // nothing once the buffer has had its first record
  ByteWriter out(bytes);

  // 1. SerializationHeaderRecord.
  out.Byte(nrbf::kSerializationHeader);
  out.I32(nrbf::kRootObjectId);
  out.I32(nrbf::kHeaderId);
  out.I32(nrbf::kMajorVersion);
  out.I32(nrbf::kMinorVersion);

  // 2. BinaryLibrary.
  out.Byte(nrbf::kBinaryLibrary);
  out.I32(nrbf::kLibraryId);
  out.LengthPrefixedString(nrbf::kLibraryName);

  // 3. ClassWithMembersAndTypes: names, binary types, then one primitive code per member.
  out.Byte(nrbf::kClassWithMembersAndTypes);
  out.I32(nrbf::kRootObjectId);
  out.LengthPrefixedString(nrbf::kPlayerDataClassName);
  out.I32(static_cast<int32_t>(fields.size()));
  for (const PlayerDataField& field : fields)
    out.LengthPrefixedString(field.name);
  for (size_t i = 0; i < fields.size(); ++i)
    out.Byte(nrbf::kBinaryTypePrimitive);
  for (const PlayerDataField& field : fields)
    out.Byte(static_cast<uint8_t>(field.type));
  out.I32(nrbf::kLibraryId);

  // 4. The member values, untyped, in member order.
  for (const PlayerDataField& field : fields) {
    VisitField(field, data, [&](const auto& value) { WriteValue(out, value); });
  }

  // 5. MessageEnd.
  out.Byte(nrbf::kMessageEnd);
}

}  // namespace ss
