/*
 * Checks which save files ReadPlayerData accepts, which it refuses, and how it reports a refusal.
 * Most tests build an NrbfMessage, whose members stand for the parts of a file, alter some of them
 * and turn the result into bytes. Bytes() can also fill an NrbfOffsets with the position of each
 * part, which is how a test knows the byte an error must point at. Those offsets hold only for the
 * message as it was when serialized, so changes come first. The last tests instead damage finished
 * files byte by byte or bit by bit, and feed accepted records through WritePlayerData and back.
 */
#include "persistence/nrbf_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "persistence/nrbf_writer.h"
#include "persistence/save_test_support.h"

namespace ss {
namespace {

using test::NrbfMessage;
using test::NrbfOffsets;
using test::StringValue;

// Raw bytes for a member value, used for saveTime, where the top two bits hold the kind and the
// lower 62 the ticks.
std::vector<uint8_t> U64Value(uint64_t value) {
  std::vector<uint8_t> out;
  test::PutU64(out, value);
  return out;
}

// Takes the first vector by value, so the copy can be extended and returned while the caller's
// stays unchanged.
std::vector<uint8_t> Concat(std::vector<uint8_t> a, const std::vector<uint8_t>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The two functions run at different times: change edits a fresh valid message, and offset is
// called only after that message has been serialized and the positions are known.
struct Rejection {
  const char* name;
  std::function<void(NrbfMessage&)> change;
  std::function<size_t(const NrbfOffsets&)> offset;  // where the error must point
  const char* reason;                                // a part of the reason text
};

// One hand-made file per rule; each must fail at the named byte with a reason that says why.
TEST(NrbfReader, RejectsEachRuleAtItsOffset) {
  // Looks the position up by field index, which fits at.values as long as the case leaves the
  // members in their normal order.
  const auto decimal = [](const NrbfOffsets& at) {
    return at.values[PlayerDataFieldIndex("wireProcessCostUpgradeCostReduction")];
  };
  // Builds a change that stores the text as a well-formed string, so the fault lies in the text
  // alone. The lambda keeps only the pointer, which is fine for string literals but would dangle
  // for a temporary buffer.
  const auto decimal_text = [](const char* text) {
    return [text](NrbfMessage& m) {
      m.Value("wireProcessCostUpgradeCostReduction") = StringValue(text);
    };
  };
  // Replaces the whole value, length prefix included, for faults that StringValue would not
  // produce.
  const auto decimal_raw = [](std::vector<uint8_t> raw) {
    return [raw](NrbfMessage& m) { m.Value("wireProcessCostUpgradeCostReduction") = raw; };
  };
  const auto flag = [](const NrbfOffsets& at) {
    return at.values[PlayerDataFieldIndex("tutorialCompleted")];
  };
  const auto save_time = [](const NrbfOffsets& at) {
    return at.values[PlayerDataFieldIndex("saveTime")];
  };
  const std::vector<Rejection> cases = {
      {"header record type", [](NrbfMessage& m) { m.header_record = 1; },
       [](const NrbfOffsets&) { return size_t{0}; }, "serialization header"},
      {"root id zero",
       [](NrbfMessage& m) {
         // Both ids become 0, so the object still matches the root and the zero itself is the only
         // fault left to report.
         m.root_id = 0;
         m.object_id = 0;
       },
       [](const NrbfOffsets& at) { return at.root_id; }, "root id is 0"},
      {"major version", [](NrbfMessage& m) { m.major = 2; },
       [](const NrbfOffsets& at) { return at.major; }, "major version 2"},
      {"minor version", [](NrbfMessage& m) { m.minor = 1; },
       [](const NrbfOffsets& at) { return at.minor; }, "minor version 1"},
      {"library id zero",
       [](NrbfMessage& m) {
         // The class has to refer to the same library id; this keeps the mismatch rule, tested
         // further down, out of this case.
         m.library_id = 0;
         m.class_library_id = 0;
       },
       [](const NrbfOffsets& at) { return at.library_id; }, "not positive"},
      {"library id negative",
       [](NrbfMessage& m) {
         m.library_id = -2;
         m.class_library_id = -2;
       },
       [](const NrbfOffsets& at) { return at.library_id; }, "not positive"},
      {"library name not UTF-8", [](NrbfMessage& m) { m.library_name = "Scrap\xC3("; },
       [](const NrbfOffsets& at) { return at.library_name; }, "UTF-8"},
      {"library name past the end",
       [](NrbfMessage& m) {
         // Each prefix byte carries seven bits, lowest first: 0x7F + (0x7F << 7) = 16,383, more
         // bytes than the file has left.
         m.library_name_prefix = std::vector<uint8_t>{0xFF, 0x7F};
       },
       [](const NrbfOffsets& at) { return at.library_name; }, "runs past the end of the file"},
      {"length prefix of six bytes",
       [](NrbfMessage& m) {
         // Five groups of seven bits already cover 32 bits, so a continuation bit on the fifth
         // byte is an error whatever the sixth holds.
         m.library_name_prefix = std::vector<uint8_t>{0x80, 0x80, 0x80, 0x80, 0x80, 0x00};
       },
       [](const NrbfOffsets& at) { return at.library_name; }, "longer than 5 bytes"},
      {"length prefix negative",
       [](NrbfMessage& m) {
         // Only the fifth byte adds value bits: 8 << 28 = 2^31, which is negative as a signed
         // 32-bit length.
         m.library_name_prefix = std::vector<uint8_t>{0x80, 0x80, 0x80, 0x80, 0x08};
       },
       [](const NrbfOffsets& at) { return at.library_name; }, "negative or too large"},
      {"length prefix beyond 32 bits",
       [](NrbfMessage& m) {
         // 0x7F << 28 sets bits up to 34, so the length does not fit in 32 bits at all.
         m.library_name_prefix = std::vector<uint8_t>{0xFF, 0xFF, 0xFF, 0xFF, 0x7F};
       },
       [](const NrbfOffsets& at) { return at.library_name; }, "negative or too large"},
      {"length prefix overlong zero",
       [](NrbfMessage& m) {
         // 0x80 0x00 decodes to 0, the right length for the empty name, but the single byte 0x00
         // says the same. Only the form is wrong.
         m.library_name = "";
         m.library_name_prefix = std::vector<uint8_t>{0x80, 0x00};
       },
       [](const NrbfOffsets& at) { return at.library_name; }, "shortest form"},
      {"length prefix overlong",
       [](NrbfMessage& m) {
         // Decodes to 1, the true length of "S", yet takes three bytes where 0x01 would do.
         m.library_name = "S";
         m.library_name_prefix = std::vector<uint8_t>{0x81, 0x80, 0x00};
       },
       [](const NrbfOffsets& at) { return at.library_name; }, "shortest form"},
      {"object id not the root", [](NrbfMessage& m) { m.object_id = 2; },
       [](const NrbfOffsets& at) { return at.object_id; }, "not the root id"},
      {"other class", [](NrbfMessage& m) { m.class_name = "SaveLoad+PlayerDatb"; },
       [](const NrbfOffsets& at) { return at.class_name; }, "not a save record"},
      {"class name case", [](NrbfMessage& m) { m.class_name = "saveload+playerdata"; },
       [](const NrbfOffsets& at) { return at.class_name; }, "not a save record"},
      // A count below the names there are takes the next name's prefix for a binary type.
      {"member count low",
       [](NrbfMessage& m) { m.member_count = static_cast<int32_t>(m.names.size()) - 1; },
       [](const NrbfOffsets& at) { return at.names.back(); }, "has binary type"},
      {"member count above the fields",
       [](NrbfMessage& m) { m.member_count = static_cast<int32_t>(kPlayerDataFieldCount) + 1; },
       [](const NrbfOffsets& at) { return at.member_count; }, "expected 1 to"},
      {"member count zero", [](NrbfMessage& m) { m.member_count = 0; },
       [](const NrbfOffsets& at) { return at.member_count; }, "member count 0"},
      {"member count huge", [](NrbfMessage& m) { m.member_count = 0x7FFFFFFF; },
       [](const NrbfOffsets& at) { return at.member_count; }, "member count 2147483647"},
      {"member count negative", [](NrbfMessage& m) { m.member_count = -1; },
       [](const NrbfOffsets& at) { return at.member_count; }, "member count -1"},
      {"one member more than the fields",
       [](NrbfMessage& m) {
         // The added member is complete, with name, types and a four-byte value, so its one fault
         // is that it brings the count above the number of fields.
         m.names.emplace_back("addedByANewerGame");
         m.binary_types.push_back(0);
         m.codes.push_back(8);
         m.values.push_back({0, 0, 0, 0});
       },
       [](const NrbfOffsets& at) { return at.member_count; }, "member count"},
      {"a newer game's member in place of one",
       [](NrbfMessage& m) {
         // Dropping a field first keeps the count within its limit; otherwise the count would be
         // refused before the unknown name is reached.
         m.Drop("balance");
         m.names.emplace_back("addedByANewerGame");
         m.binary_types.push_back(0);
         m.codes.push_back(8);
         m.values.push_back({0, 0, 0, 0});
       },
       [](const NrbfOffsets& at) { return at.names.back(); },
       "unknown member name \"addedByANewerGame\""},
      {"member missing, one extra", [](NrbfMessage& m) { m.names[98] = "extraField"; },
       [](const NrbfOffsets& at) { return at.names[98]; }, "unknown member name \"extraField\""},
      {"member name with a trailing space", [](NrbfMessage& m) { m.names[5] = "goldPowder "; },
       [](const NrbfOffsets& at) { return at.names[5]; }, "unknown member name"},
      {"member name case", [](NrbfMessage& m) { m.names[0] = "Balance"; },
       [](const NrbfOffsets& at) { return at.names[0]; }, "unknown member name \"Balance\""},
      {"duplicate member", [](NrbfMessage& m) { m.names[1] = "balance"; },
       [](const NrbfOffsets& at) { return at.names[1]; }, "duplicate member name \"balance\""},
      {"binary type not primitive", [](NrbfMessage& m) { m.binary_types[3] = 1; },
       [](const NrbfOffsets& at) { return at.binary_types + 3; }, "\"switches\" has binary type 1"},
      {"primitive type wrong", [](NrbfMessage& m) { m.codes[16] = 6; },
       [](const NrbfOffsets& at) { return at.codes + 16; },
       "\"tapUpgradeLevel\" has primitive type 6, expected 8"},
      {"decimal as double code", [](NrbfMessage& m) { m.codes[22] = 6; },
       [](const NrbfOffsets& at) { return at.codes + 22; }, "expected 5"},
      {"class library id", [](NrbfMessage& m) { m.class_library_id = 3; },
       [](const NrbfOffsets& at) { return at.class_library; }, "refers to library 3"},
      {"boolean two", [](NrbfMessage& m) { m.Value("tutorialCompleted") = {2}; }, flag,
       "boolean byte 2"},
      {"boolean 0xFF", [](NrbfMessage& m) { m.Value("tutorialCompleted") = {0xFF}; }, flag,
       "neither 0 nor 1"},
      {"decimal empty", decimal_text(""), decimal, "is not a decimal text"},
      {"decimal leading zero", decimal_text("00.5"), decimal, "\"00.5\" is not a decimal"},
      {"decimal without integer digits", decimal_text(".5"), decimal, "not a decimal text"},
      {"decimal without fraction digits", decimal_text("1."), decimal, "not a decimal text"},
      {"decimal plus sign", decimal_text("+1"), decimal, "not a decimal text"},
      {"decimal exponent", decimal_text("1e3"), decimal, "not a decimal text"},
      {"decimal space", decimal_text(" 1"), decimal, "not a decimal text"},
      {"decimal comma", decimal_text("1,5"), decimal, "not a decimal text"},
      {"decimal 29 places", decimal_text("0.00000000000000000000000000001"), decimal,
       "not a decimal text"},
      {"decimal 2^96", decimal_text("79228162514264337593543950336"), decimal,
       "outside the decimal range"},
      {"decimal prefix overlong", decimal_raw({0x84, 0x00, '0', '.', '0', '0'}), decimal,
       "shortest form"},
      {"date-time past the largest date",
       [](NrbfMessage& m) {
         // Kind 2 in the top two bits and a tick count one above the maximum below them. The
         // maximum itself is accepted by a later test.
         m.Value("saveTime") = U64Value((uint64_t{2} << 62) | (DateTime::kMaxTicks + 1));
       },
       save_time, "past the largest date"},
      {"date-time ticks all ones", [](NrbfMessage& m) { m.Value("saveTime") = U64Value(~0ull); },
       save_time, "past the largest date"},
      {"wrong end record", [](NrbfMessage& m) { m.end = {12}; },
       [](const NrbfOffsets& at) { return at.end; }, "expected MessageEnd"},
      {"bytes after MessageEnd",
       [](NrbfMessage& m) {
         // 11 is the MessageEnd record, so the error must point one byte past it, at the stray 0.
         m.end = {11, 0};
       },
       [](const NrbfOffsets& at) { return at.end + 1; }, "1 bytes after MessageEnd"},
      {"second message appended",
       [](NrbfMessage& m) { m.end = Concat({11}, NrbfMessage().Bytes()); },
       [](const NrbfOffsets& at) { return at.end + 1; }, "bytes after MessageEnd"},
  };

  // The table runs against a new message for each row, so changes never add up and each file
  // breaks just the rule its row names.
  for (const Rejection& rejection : cases) {
    NrbfMessage message;
    rejection.change(message);
    NrbfOffsets at;
    // Serializing after the change makes the offsets follow it: a longer library name, for
    // example, shifts everything behind it.
    const std::vector<uint8_t> bytes = message.Bytes(&at);
    const ReadResult result = ReadPlayerData(bytes);
    ASSERT_FALSE(result.ok()) << rejection.name;
    EXPECT_EQ(result.error.offset, rejection.offset(at))
        << rejection.name << ": " << result.error.ToString();
    // The reason needs to contain only the expected part, so the rest of its wording may change
    // without breaking the row.
    EXPECT_NE(result.error.reason.find(rejection.reason), std::string::npos)
        << rejection.name << ": " << result.error.ToString();
  }
}

TEST(NrbfReader, RejectsRecordsOfOtherKinds) {
  struct Case {
    size_t offset;
    uint8_t record;
    const char* reason;
  };
  NrbfOffsets at;
  const std::vector<uint8_t> valid = NrbfMessage().Bytes(&at);
  // Overwrites the record type byte in finished bytes. The length stays the same, so the offsets
  // taken from the valid file still apply. 5 and 12 are real record types standing in the wrong
  // place.
  for (const Case& c : {Case{at.library, 5, "expected a BinaryLibrary record"},
                        Case{at.class_record, 4, "expected a ClassWithMembersAndTypes"},
                        Case{at.class_record, 12, "expected a ClassWithMembersAndTypes"}}) {
    std::vector<uint8_t> bytes = valid;
    bytes[c.offset] = c.record;
    const ReadResult result = ReadPlayerData(bytes);
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error.offset, c.offset);
    EXPECT_NE(result.error.reason.find(c.reason), std::string::npos) << result.error.ToString();
  }
  // Empty input has a reason of its own, which is why the truncation test starts at length 1.
  EXPECT_EQ(ReadPlayerData({}).error.reason, "empty file");
}

// What a conforming writer may choose differently: ids, library name, member order, kind bits.
TEST(NrbfReader, AcceptsWhatAConformingWriterMayVary) {
  const PlayerData sample = test::SamplePlayerData();
  // Each change here must leave the record equal to the sample, because it touches only what
  // PlayerData does not hold: ids, library name and member order.
  const std::vector<std::pair<const char*, std::function<void(NrbfMessage&)>>> variations = {
      {"other library id",
       [](NrbfMessage& m) {
         // The class's reference must move along with the library id, or the reader refuses the
         // file.
         m.library_id = 7;
         m.class_library_id = 7;
       }},
      {"other library name", [](NrbfMessage& m) { m.library_name = "Assembly-CSharp"; }},
      {"non-ASCII library name", [](NrbfMessage& m) { m.library_name = "Schrott\xC3\xA4, V=1"; }},
      {"empty library name", [](NrbfMessage& m) { m.library_name = ""; }},
      {"other root id",
       [](NrbfMessage& m) {
         m.root_id = 42;
         m.object_id = 42;
       }},
      {"negative root id",
       [](NrbfMessage& m) {
         m.root_id = -5;
         m.object_id = -5;
       }},
      {"header id zero", [](NrbfMessage& m) { m.header_id = 0; }},
      {"members reversed",
       [](NrbfMessage& m) {
         // Name, type code and value of a member belong together by position, so the three lists
         // are reordered alike. The binary types can stay, since a valid file has the same one for
         // each member.
         std::reverse(m.names.begin(), m.names.end());
         std::reverse(m.codes.begin(), m.codes.end());
         std::reverse(m.values.begin(), m.values.end());
       }},
      {"members rotated",
       [](NrbfMessage& m) {
         // The shift must be equal in the three lists: member 40 comes first with its own code and
         // value, and the first 40 members move to the end.
         std::rotate(m.names.begin(), m.names.begin() + 40, m.names.end());
         std::rotate(m.codes.begin(), m.codes.begin() + 40, m.codes.end());
         std::rotate(m.values.begin(), m.values.begin() + 40, m.values.end());
       }},
  };
  for (const auto& [name, change] : variations) {
    NrbfMessage message(sample);
    change(message);
    const ReadResult result = ReadPlayerData(message.Bytes());
    ASSERT_TRUE(result.ok()) << name << ": " << result.error.ToString();
    EXPECT_TRUE(IdenticalPlayerData(*result.data, sample)) << name;
  }
}

// A file of an older game lacks the fields added since: each one left out reads, takes the value
// the caller gives for a new game and is marked absent; every other field keeps the file's value.
// The same holds for a record of a single field.
TEST(NrbfReader, AFieldTheFileLacksTakesTheDefaultValue) {
  const PlayerData sample = test::SamplePlayerData();
  PlayerData defaults;
  defaults.balance = -1;  // neither the sample's value nor a zero-filled record's
  for (const PlayerDataField& field : PlayerDataFields()) {
    VisitField(field, defaults, [](auto& value) {
      using T = std::remove_cvref_t<decltype(value)>;
      // bool counts as arithmetic in C++, so it is excluded by name. Numbers get 42, which shows
      // up a reader that leaves an absent field at zero.
      if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>)
        value = T{42};
    });
  }
  const auto fields = PlayerDataFields();
  // Leaves out one field per round, so each field in turn proves to be optional.
  for (size_t f = 0; f < fields.size(); ++f) {
    NrbfMessage message(sample);
    message.Drop(fields[f].name);
    const ReadResult result = ReadPlayerData(message.Bytes(), defaults);
    ASSERT_TRUE(result.ok()) << fields[f].name << ": " << result.error.ToString();
    // absent has one bit per field, in the order of PlayerDataFields(); exactly the dropped
    // field's bit may be set.
    EXPECT_EQ(result.absent.count(), 1u) << fields[f].name;
    EXPECT_TRUE(result.absent.test(f)) << fields[f].name;
    PlayerData expected = sample;
    // The variant holds a pointer to member of the field's type; visiting it copies this one field
    // from the defaults, and the rest of expected stays the sample's.
    std::visit([&](auto member) { expected.*member = defaults.*member; }, fields[f].member);
    EXPECT_TRUE(IdenticalPlayerData(*result.data, expected)) << fields[f].name;
  }

  NrbfMessage only_balance(sample);
  // Starts at 1 because field 0 is balance, the one that is kept.
  for (size_t f = 1; f < fields.size(); ++f)
    only_balance.Drop(fields[f].name);
  const ReadResult result = ReadPlayerData(only_balance.Bytes(), defaults);
  ASSERT_TRUE(result.ok()) << result.error.ToString();
  EXPECT_EQ(result.absent.count(), kPlayerDataFieldCount - 1);
  // The reverse of the check above: start from the defaults and take only balance from the file.
  PlayerData expected = defaults;
  expected.balance = sample.balance;
  EXPECT_TRUE(IdenticalPlayerData(*result.data, expected));
}

TEST(NrbfReader, TakesKindBitsAndZeroSign) {
  // Two bits give the kinds 0 to 3, and each must come back unchanged next to the largest tick
  // count.
  for (uint64_t kind = 0; kind < 4; ++kind) {
    NrbfMessage message;
    message.Value("saveTime") = U64Value((kind << 62) | DateTime::kMaxTicks);
    const ReadResult result = ReadPlayerData(message.Bytes());
    ASSERT_TRUE(result.ok()) << result.error.ToString();
    EXPECT_EQ(result.data->saveTime.Ticks(), DateTime::kMaxTicks);
    EXPECT_EQ(static_cast<uint64_t>(result.data->saveTime.Kind()), kind);
  }
  NrbfMessage message;
  message.Value("wireProcessCostUpgradeCostReduction") = StringValue("-0.00");
  const ReadResult result = ReadPlayerData(message.Bytes());
  ASSERT_TRUE(result.ok()) << result.error.ToString();
  // The minus sign of a zero is dropped, but both decimal places are kept.
  EXPECT_EQ(result.data->wireProcessCostUpgradeCostReduction.ToString(), "0.00");
}

// Cutting a valid file anywhere gives an error at or before the cut that says the file ended.
TEST(NrbfReader, EveryTruncationIsReportedAsAnEarlyEnd) {
  const std::vector<uint8_t> valid = WritePlayerData(test::SamplePlayerData());
  // Stops one byte short of the full length, since the complete file is valid.
  for (size_t length = 1; length < valid.size(); ++length) {
    const ReadResult result = ReadPlayerData(std::span<const uint8_t>(valid.data(), length));
    ASSERT_FALSE(result.ok()) << length;
    // An offset equal to length is allowed: it points just past the last byte, where the missing
    // data should begin.
    EXPECT_LE(result.error.offset, length);
    const std::string& reason = result.error.reason;
    // Two wordings count as an early end, because a string whose length prefix reaches beyond the
    // cut is reported in its own words.
    EXPECT_TRUE(reason.find("file ends") != std::string::npos ||
                reason.find("past the end of the file") != std::string::npos)
        << length << ": " << result.error.ToString();
  }
}

// Flipping any single bit never crashes. Bits in number values always still read, changing only
// that field; bits in the structure always fail; in strings, flags and date-times either may
// happen. Whatever reads writes back to a file that reads to the same record.
TEST(NrbfReader, EverySingleBitFlipReadsOrFailsCleanly) {
  const PlayerData sample = test::SamplePlayerData();
  NrbfOffsets at;
  const std::vector<uint8_t> valid = NrbfMessage(sample).Bytes(&at);
  const auto fields = PlayerDataFields();

  enum class Expect { kFail, kRead, kEither };
  // Bytes start out as structure, where a flip must fail; the loops below open up the ranges that
  // may or must read.
  std::vector<Expect> expect(valid.size(), Expect::kFail);
  // The field count is no valid index, so it marks bytes that belong to no field's value.
  std::vector<size_t> field_at(valid.size(), kPlayerDataFieldCount);
  for (size_t i = at.root_id + 4; i < at.major; ++i)
    expect[i] = Expect::kEither;  // header id
  // Covers the length prefix and the text. Turning the S (0x53) of a name into R (0x52) still
  // reads, while a flip in the prefix can break the length.
  for (size_t i = at.library_name; i < at.class_record; ++i)
    expect[i] = Expect::kEither;
  for (size_t f = 0; f < fields.size(); ++f) {
    // Values differ in length, as a decimal is stored as text, so a value ends where the next
    // begins and the last one ends at the end record.
    const size_t end = f + 1 < fields.size() ? at.values[f + 1] : at.end;
    // Every bit pattern of these types is some value, infinities and NaNs included, so the reader
    // has no ground to refuse one.
    const bool number = fields[f].type == PlayerDataFieldType::kDouble ||
                        fields[f].type == PlayerDataFieldType::kSingle ||
                        fields[f].type == PlayerDataFieldType::kInt32;
    for (size_t i = at.values[f]; i < end; ++i) {
      // For the other types it depends on the bit: a flag byte 0 becomes 1 and reads if bit 0
      // flips, but becomes 2 and fails if bit 1 does.
      expect[i] = number ? Expect::kRead : Expect::kEither;
      field_at[i] = f;
    }
  }

  std::vector<uint8_t> bytes = valid;
  for (size_t byte = 0; byte < valid.size(); ++byte) {
    for (int bit = 0; bit < 8; ++bit) {
      bytes[byte] ^= static_cast<uint8_t>(1u << bit);
      const ReadResult result = ReadPlayerData(bytes);
      // Restored before the checks, because the continue below would skip a later restore and the
      // next round would then carry two flips.
      bytes[byte] = valid[byte];
      if (!result.ok()) {
        // A refusal is right for structure and possible for the mixed ranges, but never for a
        // number.
        EXPECT_NE(expect[byte], Expect::kRead) << byte << ":" << bit;
        EXPECT_LT(result.error.offset, bytes.size());
        EXPECT_FALSE(result.error.reason.empty());
        continue;
      }
      EXPECT_NE(expect[byte], Expect::kFail) << "flip at " << byte << ":" << bit << " was accepted";
      if (field_at[byte] < kPlayerDataFieldCount) {
        PlayerData expected = sample;
        const PlayerData& read = *result.data;
        // Takes the changed field from the record just read, so the comparison demands that the
        // other fields still equal the sample.
        std::visit([&](auto member) { expected.*member = read.*member; },
                   fields[field_at[byte]].member);
        EXPECT_TRUE(IdenticalPlayerData(read, expected)) << byte << ":" << bit;
      }
      // Compares records and not bytes: a flipped library name or header id is not part of
      // PlayerData, so the rewritten file may differ from the input.
      const ReadResult again = ReadPlayerData(WritePlayerData(*result.data));
      ASSERT_TRUE(again.ok()) << again.error.ToString();
      EXPECT_TRUE(IdenticalPlayerData(*again.data, *result.data));
    }
  }
}

}  // namespace
}  // namespace ss
