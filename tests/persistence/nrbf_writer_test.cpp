#include "persistence/nrbf_writer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <limits>

#include "persistence/nrbf_reader.h"
#include "persistence/save_test_support.h"

namespace ss {
namespace {

const char* const kGoldenPath = SCRAPSMITH_SOURCE_DIR "/tests/persistence/golden/player_data.dat";

std::vector<uint8_t> ReadGolden() {
  std::ifstream in(kGoldenPath, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

int32_t I32At(const std::vector<uint8_t>& bytes, size_t at) {
  uint32_t value = 0;
  for (size_t i = 0; i < 4; ++i)
    value |= uint32_t{bytes[at + i]} << (8 * i);
  return static_cast<int32_t>(value);
}

// The golden file was checked by hand against the file format; the writer must keep producing it.
// Run with SCRAPSMITH_UPDATE_GOLDEN=1 to rewrite it after a deliberate change of the sample.
TEST(NrbfGolden, WriterReproducesTheGoldenFileByteForByte) {
  const std::vector<uint8_t> written = WritePlayerData(test::SamplePlayerData());
  if (std::getenv("SCRAPSMITH_UPDATE_GOLDEN") != nullptr) {
    std::ofstream(kGoldenPath, std::ios::binary)
        .write(reinterpret_cast<const char*>(written.data()),
               static_cast<std::streamsize>(written.size()));
    GTEST_SKIP() << "golden file rewritten";
  }
  const std::vector<uint8_t> golden = ReadGolden();
  ASSERT_FALSE(golden.empty()) << "missing " << kGoldenPath;
  EXPECT_EQ(written, golden);

  const ReadResult read = ReadPlayerData(golden);
  ASSERT_TRUE(read.ok()) << read.error.ToString();
  EXPECT_TRUE(read.absent.none());
  EXPECT_TRUE(IdenticalPlayerData(*read.data, test::SamplePlayerData()));
}

// The builder encodes every part independently of the writer; the two must agree.
TEST(NrbfGolden, WriterMatchesIndependentlyBuiltMessage) {
  EXPECT_EQ(WritePlayerData(test::SamplePlayerData()), test::NrbfMessage().Bytes());
  EXPECT_EQ(WritePlayerData(PlayerData{}), test::NrbfMessage(PlayerData{}).Bytes());
}

// A buffer that held a longer record (a larger amount has a longer decimal text) is emptied and
// refilled: the bytes are the record's own, the same the returning writer gives.
TEST(NrbfGolden, WriterIntoAReusedBufferGivesTheSameBytes) {
  PlayerData longer = test::SamplePlayerData();
  longer.wireProcessCostUpgradeCostReduction = Decimal::Min();
  std::vector<uint8_t> buffer;
  WritePlayerData(longer, buffer);
  EXPECT_EQ(buffer, WritePlayerData(longer));
  WritePlayerData(test::SamplePlayerData(), buffer);
  EXPECT_EQ(buffer, ReadGolden());
}

// Walks the file step by step with the literal bytes and codes the format prescribes.
TEST(NrbfGolden, LayoutFollowsTheFileFormat) {
  const std::vector<uint8_t> bytes = WritePlayerData(test::SamplePlayerData());
  const std::vector<uint8_t> header = {0x00, 0x01, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF,
                                       0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
  ASSERT_GT(bytes.size(), 17u);
  EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 17), header);

  size_t at = 17;
  EXPECT_EQ(bytes[at], 12);  // BinaryLibrary
  EXPECT_EQ(I32At(bytes, at + 1), 2);
  const size_t library_name_length = bytes[at + 5];
  ASSERT_LT(library_name_length, 128u);
  at += 6 + library_name_length;

  EXPECT_EQ(bytes[at], 5);  // ClassWithMembersAndTypes
  EXPECT_EQ(I32At(bytes, at + 1), 1);
  const std::string class_name = "\x13SaveLoad+PlayerData";
  EXPECT_EQ(std::string(bytes.begin() + static_cast<long>(at) + 5,
                        bytes.begin() + static_cast<long>(at + 5 + class_name.size())),
            class_name);
  at += 5 + class_name.size();
  EXPECT_EQ(I32At(bytes, at), static_cast<int32_t>(kPlayerDataFieldCount));
  at += 4;

  for (const PlayerDataField& field : PlayerDataFields()) {
    ASSERT_EQ(bytes[at], field.name.size()) << field.name;  // one-byte prefix, even at 40
    EXPECT_EQ(std::string(bytes.begin() + static_cast<long>(at) + 1,
                          bytes.begin() + static_cast<long>(at + 1 + field.name.size())),
              field.name);
    at += 1 + field.name.size();
  }
  for (const PlayerDataField& field : PlayerDataFields())
    EXPECT_EQ(bytes[at++], 0) << "binary type of " << field.name;
  // The primitive type code the format gives each member's C++ type, and the bytes of its value.
  PlayerData sample = test::SamplePlayerData();
  size_t values_before_first_decimal = 0;
  bool decimal_seen = false;
  for (const PlayerDataField& field : PlayerDataFields()) {
    uint8_t code = 0;
    size_t value_bytes = 0;
    VisitField(field, sample, [&](const auto& value) {
      using T = std::remove_cvref_t<decltype(value)>;
      if constexpr (std::is_same_v<T, bool>) {
        code = 1, value_bytes = 1;
      } else if constexpr (std::is_same_v<T, Decimal>) {
        code = 5;
      } else if constexpr (std::is_same_v<T, double>) {
        code = 6, value_bytes = 8;
      } else if constexpr (std::is_same_v<T, int32_t>) {
        code = 8, value_bytes = 4;
      } else if constexpr (std::is_same_v<T, float>) {
        code = 11, value_bytes = 4;
      } else {
        code = 13, value_bytes = 8;
      }
    });
    EXPECT_EQ(bytes[at++], code) << "primitive type of " << field.name;
    decimal_seen = decimal_seen || code == 5;
    if (!decimal_seen)
      values_before_first_decimal += value_bytes;
  }
  EXPECT_EQ(I32At(bytes, at), 2);
  at += 4;

  // Values in member order; the sample's first decimal is "0.00", its text behind a length byte.
  at += values_before_first_decimal;
  const std::vector<uint8_t> zero_two_places = {0x04, 0x30, 0x2E, 0x30, 0x30};
  EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + static_cast<long>(at),
                                 bytes.begin() + static_cast<long>(at + 5)),
            zero_two_places);
  EXPECT_EQ(bytes.back(), 11);  // MessageEnd
}

TEST(NrbfGolden, LongStringsTakeTwoBytePrefixes) {
  for (const auto& [length, prefix] :
       std::vector<std::pair<size_t, std::vector<uint8_t>>>{{0, {0x00}},
                                                            {40, {0x28}},
                                                            {127, {0x7F}},
                                                            {128, {0x80, 0x01}},
                                                            {300, {0xAC, 0x02}},
                                                            {16384, {0x80, 0x80, 0x01}}}) {
    EXPECT_EQ(test::LengthPrefix(length), prefix) << length;
    // The reader accepts a library name of that length and the writer's own prefix form.
    test::NrbfMessage message;
    message.library_name = std::string(length, 'x');
    const std::vector<uint8_t> bytes = message.Bytes();
    EXPECT_TRUE(ReadPlayerData(bytes).ok()) << length;
  }
}

// Every field survives a write and a read with its exact bits: decimal scales, float fractions,
// date-time kind bits, NaN, infinities, signed zero, extremes.
TEST(NrbfRoundTrip, EveryFieldKeepsItsExactValue) {
  std::vector<PlayerData> records = {PlayerData{}, test::SamplePlayerData()};
  PlayerData extremes;
  size_t i = 0;
  for (const PlayerDataField& field : PlayerDataFields()) {
    VisitField(field, extremes, [&](auto& value) {
      using T = std::remove_cvref_t<decltype(value)>;
      if constexpr (std::is_same_v<T, double> || std::is_same_v<T, float>) {
        using L = std::numeric_limits<T>;
        const T choices[] = {L::quiet_NaN(),  L::infinity(), -L::infinity(), T(-0.0),
                             L::denorm_min(), L::max(),      L::lowest(),    T(0.1)};
        value = choices[i % std::size(choices)];
      } else if constexpr (std::is_same_v<T, int32_t>) {
        value = i % 2 ? std::numeric_limits<int32_t>::min() : std::numeric_limits<int32_t>::max();
      } else if constexpr (std::is_same_v<T, Decimal>) {
        value = i % 2 ? Decimal::Min() : *Decimal::Parse("0.0000000000000000000000000000");
      } else if constexpr (std::is_same_v<T, DateTime>) {
        value = DateTime::FromTicks(DateTime::kMaxTicks, DateTimeKind::LocalAmbiguousDst);
      }
    });
    ++i;
  }
  records.push_back(extremes);
  for (DateTimeKind kind : {DateTimeKind::Unspecified, DateTimeKind::Utc, DateTimeKind::Local,
                            DateTimeKind::LocalAmbiguousDst}) {
    PlayerData record = test::SamplePlayerData();
    record.saveTime = DateTime::FromTicks(638474886000000000, kind);
    records.push_back(record);
  }

  for (const PlayerData& record : records) {
    const ReadResult read = ReadPlayerData(WritePlayerData(record));
    ASSERT_TRUE(read.ok()) << read.error.ToString();
    EXPECT_TRUE(IdenticalPlayerData(*read.data, record));
    for (const PlayerDataField& field : PlayerDataFields()) {
      if (field.type != PlayerDataFieldType::kDecimal)
        continue;
      const auto member = std::get<Decimal PlayerData::*>(field.member);
      EXPECT_EQ(((*read.data).*member).ToString(), (record.*member).ToString()) << field.name;
    }
  }
}

TEST(NrbfRoundTrip, AmbiguousHourKeepsKindBitsAndWallClockTicks) {
  PlayerData record;
  record.saveTime = DateTime::FromTicks(638651268000000000, DateTimeKind::LocalAmbiguousDst);
  const std::vector<uint8_t> bytes = WritePlayerData(record);
  test::NrbfOffsets at;
  test::NrbfMessage(record).Bytes(&at);
  const size_t save_time = at.values[PlayerDataFieldIndex("saveTime")];
  EXPECT_EQ(bytes[save_time + 7] >> 6, 3);  // kind in the top two bits
  const ReadResult read = ReadPlayerData(bytes);
  ASSERT_TRUE(read.ok());
  EXPECT_EQ(read.data->saveTime.Kind(), DateTimeKind::LocalAmbiguousDst);
  EXPECT_EQ(read.data->saveTime.Ticks(),
            DateTime::FromTicks(638651268000000000, DateTimeKind::Local).Ticks());
}

}  // namespace
}  // namespace ss
