/*
 * Decodes a save file in the MS-NRBF layout into a PlayerData, or reports the first fault with its
 * byte offset. Reader walks the bytes once, front to back: header, library record, class record
 * with member names and types, values, end marker. The names fix the order in which the later
 * types and values are matched to fields, so these steps cannot be swapped. Every read goes
 * through a few primitives that check the remaining length and advance one shared position, and
 * the first failure ends the whole read.
 */
#include "persistence/nrbf_reader.h"

#include <array>
#include <bit>
#include <bitset>
#include <string_view>

#include "core/json.h"
#include "persistence/nrbf_format.h"

namespace ss {

std::string ReadError::ToString() const {
  return "byte " + std::to_string(offset) + ": " + reason;
}

// Accepts an optional minus, an integer part without extra leading zeros and, after a point, 1 to
// kMaxScale digits. "-0.50" passes; "+1", ".5", "5." and "1e3" do not.
bool IsDecimalText(std::string_view text) {
  size_t pos = 0;
  if (pos < text.size() && text[pos] == '-')
    ++pos;
  const size_t integer_start = pos;
  while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9')
    ++pos;
  const size_t integer_digits = pos - integer_start;
  if (integer_digits == 0)
    return false;
  // A lone zero is fine, so "0" and "0.5" pass while "05" and "00" are refused.
  if (integer_digits > 1 && text[integer_start] == '0')
    return false;
  if (pos == text.size())
    return true;
  if (text[pos] != '.')
    return false;
  ++pos;
  const size_t fraction_start = pos;
  while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9')
    ++pos;
  const size_t scale = pos - fraction_start;
  // Stopping short of the end means a character that is no digit follows the fraction, as in
  // "1.5x".
  return pos == text.size() && scale >= 1 && scale <= static_cast<size_t>(Decimal::kMaxScale);
}

namespace {

// Bytes from the file shown in a message: printable ASCII as is, the rest as \xNN, cut short. The
// message is laid out as the game's rich text, where "<" opens a tag ("<size=N>"); text from a
// file must stay text, so "<" and ">" are written as \xNN too.
std::string Quote(std::string_view text) {
  // The limit counts input bytes, not output: an escaped byte takes four characters, so the quoted
  // text can grow to 256.
  static constexpr size_t kMaxShown = 64;
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out = "\"";
  for (size_t i = 0; i < text.size() && i < kMaxShown; ++i) {
    // Where char is signed, a byte from 0x80 up would be negative, and the shift below would index
    // outside kHex.
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte >= 0x20 && byte < 0x7F && byte != '"' && byte != '\\' && byte != '<' && byte != '>') {
      out.push_back(static_cast<char>(byte));
    } else {
      out += "\\x";
      // High half first: "<" is 0x3C and comes out as \x3C.
      out.push_back(kHex[byte >> 4]);
      out.push_back(kHex[byte & 0xF]);
    }
  }
  out += text.size() > kMaxShown ? "\"..." : "\"";
  return out;
}

std::string Member(std::string_view name) {
  return "member \"" + std::string(name) + "\"";
}

// Good for one run: the position, the seen fields and the member count are not reset, so a second
// Run would carry on where the first one stopped.
class Reader {
 public:
  explicit Reader(std::span<const uint8_t> bytes) : bytes_(bytes) {}

  // Values are read into a copy of the defaults, which reaches the result only on success. A file
  // that breaks off halfway therefore yields an error and no partly loaded data.
  ReadResult Run(const PlayerData& defaults) {
    ReadResult result;
    PlayerData data = defaults;
    if (ReadMessage(data)) {
      result.data = data;
      // Inverted, the seen bits mark the fields the file did not name; those still hold their
      // values from `defaults`.
      result.absent = ~seen_;
    } else {
      result.error = std::move(error_);
    }
    return result;
  }

 private:
  // For each member position in the file, the index of its field in PlayerDataFields().
  using MemberOrder = std::array<size_t, kPlayerDataFieldCount>;

  // The && chain stops at the first step that fails, and each step starts at the byte where the
  // previous one ended. ReadClass fills `order`, which ReadValues then depends on.
  bool ReadMessage(PlayerData& data) {
    int32_t root_id = 0;
    int32_t library_id = 0;
    MemberOrder order{};
    return ReadHeader(root_id) && ReadLibrary(library_id) &&
           ReadClass(root_id, library_id, order) && ReadValues(order, data) && ReadEnd();
  }

  bool ReadHeader(int32_t& root_id) {
    if (bytes_.empty())
      return Fail(0, "empty file");
    uint8_t record = 0;
    if (!Byte(record, "the header record type"))
      return false;
    if (record != nrbf::kSerializationHeader) {
      return Fail(0,
                  "not an MS-NRBF stream: expected the serialization header (record type 0), "
                  "found record type " +
                      std::to_string(record));
    }
    const size_t root_offset = pos_;
    int32_t header_id = 0;
    int32_t major = 0;
    int32_t minor = 0;
    if (!I32(root_id, "the header's root id"))
      return false;
    // Read to move past it; the value itself is not checked.
    if (!I32(header_id, "the header's header id"))
      return false;
    const size_t major_offset = pos_;
    if (!I32(major, "the header's major version"))
      return false;
    if (!I32(minor, "the header's minor version"))
      return false;
    // The values are judged after all four integers are in, so a header cut short is reported as a
    // file that ends too early, whatever its root id says.
    if (root_id == 0)
      return Fail(root_offset, "root id is 0");
    if (major != nrbf::kMajorVersion) {
      return Fail(major_offset, "unsupported major version " + std::to_string(major));
    }
    if (minor != nrbf::kMinorVersion) {
      // The minor version sits right behind the four-byte major one: in the 17-byte header they
      // start at bytes 9 and 13.
      return Fail(major_offset + 4, "unsupported minor version " + std::to_string(minor));
    }
    return true;
  }

  bool ReadLibrary(int32_t& library_id) {
    const size_t record_offset = pos_;
    uint8_t record = 0;
    if (!Byte(record, "the library record"))
      return false;
    if (record != nrbf::kBinaryLibrary) {
      return Fail(record_offset, "expected a BinaryLibrary record (type 12), found record type " +
                                     std::to_string(record));
    }
    const size_t id_offset = pos_;
    if (!I32(library_id, "the library id"))
      return false;
    if (library_id <= 0) {
      return Fail(id_offset, "library id " + std::to_string(library_id) + " is not positive");
    }
    const size_t name_offset = pos_;
    std::string_view name;
    if (!String(name, "the library name"))
      return false;
    // The name only has to be valid UTF-8. It is not compared with the name our writer uses, so a
    // differing library name does not refuse the file.
    if (!IsValidUtf8(name))
      return Fail(name_offset, "library name is not valid UTF-8");
    return true;
  }

  bool ReadClass(int32_t root_id, int32_t library_id, MemberOrder& order) {
    const size_t record_offset = pos_;
    uint8_t record = 0;
    if (!Byte(record, "the class record"))
      return false;
    if (record != nrbf::kClassWithMembersAndTypes) {
      return Fail(record_offset,
                  "expected a ClassWithMembersAndTypes record (type 5), found record type " +
                      std::to_string(record));
    }
    const size_t id_offset = pos_;
    int32_t object_id = 0;
    if (!I32(object_id, "the object id"))
      return false;
    if (object_id != root_id) {
      return Fail(id_offset, "object id " + std::to_string(object_id) + " is not the root id " +
                                 std::to_string(root_id));
    }
    const size_t name_offset = pos_;
    std::string_view class_name;
    if (!String(class_name, "the class name"))
      return false;
    if (class_name != nrbf::kPlayerDataClassName) {
      return Fail(name_offset, "not a save record: class " + Quote(class_name) + ", expected \"" +
                                   std::string(nrbf::kPlayerDataClassName) + "\"");
    }
    const size_t count_offset = pos_;
    int32_t member_count = 0;
    if (!I32(member_count, "the member count"))
      return false;
    // A record of an older game holds fewer fields than this game knows; never more, and never
    // none at all.
    if (member_count < 1 || member_count > static_cast<int32_t>(kPlayerDataFieldCount)) {
      return Fail(count_offset, "member count " + std::to_string(member_count) +
                                    ", expected 1 to " + std::to_string(kPlayerDataFieldCount));
    }
    // The range check above keeps count_ within 1 to kPlayerDataFieldCount, which is what lets the
    // loops below index `fields` and `order` by position.
    count_ = static_cast<size_t>(member_count);
    return ReadMemberNames(order) && ReadMemberTypes(order) && ReadClassLibrary(library_id);
  }

  // Distinct known names, as many as the count says; the fields not named are absent.
  bool ReadMemberNames(MemberOrder& order) {
    const auto fields = PlayerDataFields();
    for (size_t i = 0; i < count_; ++i) {
      const size_t offset = pos_;
      std::string_view name;
      if (!String(name, "a member name"))
        return false;
      // Writers keep the declaration order, so the name at position i is nearly always field i.
      const size_t index = fields[i].name == name ? i : PlayerDataFieldIndex(name);
      // The field count serves as the "not found" index, one past the last valid one, so it must
      // be ruled out before seen_ is indexed.
      if (index == kPlayerDataFieldCount) {
        return Fail(offset, "unknown member name " + Quote(name));
      }
      // A name given twice would let its second value silently overwrite the first.
      if (seen_[index])
        return Fail(offset, "duplicate member name " + Quote(name));
      seen_[index] = true;
      // If the file names field 3 first, order[0] is 3, and the first type byte and the first
      // value are then checked and stored as field 3.
      order[i] = index;
    }
    return true;
  }

  bool ReadMemberTypes(const MemberOrder& order) {
    const auto fields = PlayerDataFields();
    // The two kinds of type byte lie in separate blocks, not in pairs: for three members, three
    // binary types and then three primitive types. Hence two loops.
    for (size_t i = 0; i < count_; ++i) {
      const size_t offset = pos_;
      uint8_t binary_type = 0;
      if (!Byte(binary_type, "the member binary types"))
        return false;
      if (binary_type != nrbf::kBinaryTypePrimitive) {
        return Fail(offset, Member(fields[order[i]].name) + " has binary type " +
                                std::to_string(binary_type) + ", expected 0 (primitive)");
      }
    }
    for (size_t i = 0; i < count_; ++i) {
      const PlayerDataField& field = fields[order[i]];
      const size_t offset = pos_;
      uint8_t code = 0;
      if (!Byte(code, "the member primitive types"))
        return false;
      // The enum's numbers are compared with the file's bytes directly, so renumbering them would
      // make existing saves unreadable.
      if (code != static_cast<uint8_t>(field.type)) {
        return Fail(offset, Member(field.name) + " has primitive type " + std::to_string(code) +
                                ", expected " + std::to_string(static_cast<int>(field.type)));
      }
    }
    return true;
  }

  bool ReadClassLibrary(int32_t library_id) {
    const size_t offset = pos_;
    int32_t class_library = 0;
    if (!I32(class_library, "the class's library id"))
      return false;
    // Ties the class to the library record read earlier; the number itself is free as long as both
    // agree.
    if (class_library != library_id) {
      return Fail(offset, "class refers to library " + std::to_string(class_library) +
                              ", but the library record has id " + std::to_string(library_id));
    }
    return true;
  }

  // The values follow one another without markers, so a field's type alone decides how many bytes
  // it takes. Reading one with the wrong width would shift all those after it.
  bool ReadValues(const MemberOrder& order, PlayerData& data) {
    const auto fields = PlayerDataFields();
    for (size_t i = 0; i < count_; ++i) {
      const PlayerDataField& field = fields[order[i]];
      bool ok = false;
      // VisitField hands over the field as its real type, which selects the ReadValue overload.
      // Starting from false makes a field that is not visited count as a failure.
      VisitField(field, data, [&](auto& value) { ok = ReadValue(field.name, value); });
      if (!ok)
        return false;
    }
    return true;
  }

  bool ReadValue(std::string_view name, double& value) {
    uint64_t bits = 0;
    if (!U64(bits, name))
      return false;
    // The bit pattern is taken as it is, so infinities and NaN get through here without an error.
    value = std::bit_cast<double>(bits);
    return true;
  }

  bool ReadValue(std::string_view name, float& value) {
    uint32_t bits = 0;
    if (!U32(bits, name))
      return false;
    value = std::bit_cast<float>(bits);
    return true;
  }

  bool ReadValue(std::string_view name, int32_t& value) { return I32(value, name); }

  bool ReadValue(std::string_view name, bool& value) {
    const size_t offset = pos_;
    uint8_t byte = 0;
    if (!Byte(byte, name))
      return false;
    // Other nonzero bytes are refused instead of being read as true, since they suggest the read
    // has lost its place or the file is damaged.
    if (byte > 1) {
      return Fail(offset,
                  Member(name) + ": boolean byte " + std::to_string(byte) + " is neither 0 nor 1");
    }
    value = byte == 1;
    return true;
  }

  bool ReadValue(std::string_view name, Decimal& value) {
    const size_t offset = pos_;
    std::string_view text;
    if (!String(text, name))
      return false;
    // The form is checked before parsing, so that a text Parse still turns down can be reported as
    // out of range.
    if (!IsDecimalText(text)) {
      return Fail(offset, Member(name) + ": " + Quote(text) + " is not a decimal text");
    }
    const std::optional<Decimal> parsed = Decimal::Parse(text);
    if (!parsed) {
      return Fail(offset, Member(name) + ": " + Quote(text) + " is outside the decimal range");
    }
    value = *parsed;
    return true;
  }

  // The kind bits are kept as stored; the ticks must name a date no later than year 9999.
  bool ReadValue(std::string_view name, DateTime& value) {
    const size_t offset = pos_;
    uint64_t raw = 0;
    if (!U64(raw, name))
      return false;
    const DateTime parsed = DateTime::FromRaw(raw);
    if (!parsed.IsValid()) {
      return Fail(offset, Member(name) + ": date-time ticks " + std::to_string(parsed.Ticks()) +
                              " are past the largest date");
    }
    value = parsed;
    return true;
  }

  bool ReadEnd() {
    const size_t offset = pos_;
    uint8_t record = 0;
    if (!Byte(record, "MessageEnd"))
      return false;
    if (record != nrbf::kMessageEnd) {
      return Fail(offset, "expected MessageEnd (type 11) after the member values, found " +
                              std::to_string(record));
    }
    // The marker has to be the last byte; leftover data makes the whole file invalid, even though
    // the values were read.
    if (pos_ != bytes_.size()) {
      return Fail(pos_, std::to_string(bytes_.size() - pos_) + " bytes after MessageEnd");
    }
    return true;
  }

  // --- Primitive reads: each checks the remaining length first and fails at the item's offset.

  bool Fail(size_t offset, std::string reason) {
    // Returns false so that callers can record the fault and leave in one statement.
    error_.offset = offset;
    error_.reason = std::move(reason);
    return false;
  }

  bool Need(size_t count, std::string_view what) {
    // Subtracting cannot wrap because pos_ does not pass the size; pos_ + count could overflow for
    // a huge count.
    if (bytes_.size() - pos_ >= count)
      return true;
    return Fail(pos_, "file ends inside " + Describe(what));
  }

  // Values are named by their member; structural items by a phrase.
  static std::string Describe(std::string_view what) {
    // The caller passes either a field name or a phrase in the same parameter, and the lookup
    // tells them apart. A phrase must therefore not equal a field name.
    if (PlayerDataFieldIndex(what) < kPlayerDataFieldCount)
      return "the value of " + Member(what);
    return std::string(what);
  }

  // Lowest byte first: 39 30 00 00 gives 0x3039, which is 12345. Callers must have checked the
  // length with Need. Each byte is widened to 64 bits before the shift, as shifting an int by up
  // to 56 would be undefined.
  uint64_t Little(size_t count) {
    uint64_t value = 0;
    for (size_t i = 0; i < count; ++i)
      value |= uint64_t{bytes_[pos_ + i]} << (8 * i);
    pos_ += count;
    return value;
  }

  bool Byte(uint8_t& out, std::string_view what) {
    if (!Need(1, what))
      return false;
    out = bytes_[pos_++];
    return true;
  }
  bool U32(uint32_t& out, std::string_view what) {
    if (!Need(4, what))
      return false;
    out = static_cast<uint32_t>(Little(4));
    return true;
  }
  bool I32(int32_t& out, std::string_view what) {
    uint32_t bits = 0;
    if (!U32(bits, what))
      return false;
    // Keeps the two's complement meaning: four FF bytes become -1.
    out = static_cast<int32_t>(bits);
    return true;
  }
  bool U64(uint64_t& out, std::string_view what) {
    if (!Need(8, what))
      return false;
    out = Little(8);
    return true;
  }

  // A length-prefixed string: the prefix in its shortest form, at most 5 bytes, a length that
  // fits int32 and the remaining bytes. The view points into the input; nothing is copied.
  bool String(std::string_view& out, std::string_view what) {
    // Errors about the prefix or the length point at the start of the string, not at the byte
    // where reading stopped.
    const size_t start = pos_;
    uint32_t length = 0;
    for (int i = 0;; ++i) {
      if (pos_ >= bytes_.size()) {
        return Fail(start, "file ends inside the length prefix of " + Describe(what));
      }
      const uint8_t byte = bytes_[pos_++];
      if (i == nrbf::kMaxLengthPrefixBytes - 1) {
        // The fifth byte carries bits 28 to 31; bit 31 would make the length negative.
        if (byte & 0x80) {
          return Fail(start, "length prefix of " + Describe(what) + " is longer than 5 bytes");
        }
        // Three bits are left for this byte: 7 << 28 together with four full groups gives
        // 0x7FFFFFFF, the largest int32.
        if (byte > 0x07) {
          return Fail(start, "length prefix of " + Describe(what) + " is negative or too large");
        }
      }
      // The bytes AC 02 give 0x2C + (2 << 7) = 44 + 256 = 300.
      length |= static_cast<uint32_t>(byte & 0x7F) << (7 * i);
      if ((byte & 0x80) == 0) {
        // A final zero group adds nothing: 85 00 would mean 5, just as 05 does. A single 00 stays
        // valid as the empty string.
        if (i > 0 && byte == 0) {
          return Fail(start, "length prefix of " + Describe(what) + " is not in shortest form");
        }
        break;
      }
    }
    // Checked before the view is made, so a false length cannot reach past the input.
    if (bytes_.size() - pos_ < length) {
      return Fail(start, Describe(what) + " of " + std::to_string(length) +
                             " bytes runs past the end of the file");
    }
    out = std::string_view(reinterpret_cast<const char*>(bytes_.data() + pos_), length);
    pos_ += length;
    return true;
  }

  std::span<const uint8_t> bytes_;
  size_t pos_ = 0;
  size_t count_ = 0;  // members in the file
  // Indexed by field, not by position in the file.
  std::bitset<kPlayerDataFieldCount> seen_;
  ReadError error_;
};

}  // namespace

// `bytes` has to stay alive only during this call: the string views into it are used while
// reading, and the result holds values and message texts of its own.
ReadResult ReadPlayerData(std::span<const uint8_t> bytes, const PlayerData& defaults) {
  return Reader(bytes).Run(defaults);
}

}  // namespace ss
