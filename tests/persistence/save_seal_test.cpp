// Seals beside the save files: a file altered on disk is told from a whole one and never loaded,
// the newer of the two files is the one saved later in the count of saves whatever the wall clock
// said, and files without a seal (older games, files put in by hand, imports) still load.

#include "persistence/save_seal.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <filesystem>

#include "persistence/persistence_fixture.h"

namespace ss::testing {
namespace {

constexpr const char* kMain = "scrapSave.dat";
constexpr const char* kBackup = "scrapBackupSave.dat";
constexpr const char* kMainSeal = "scrapSave.seal";
constexpr const char* kBackupSeal = "scrapBackupSave.seal";

TEST(SaveSeal, EncodesAndDecodesAndRefusesAnythingElse) {
  const SaveSeal seal{{7, 3000, 0xDEADBEEF}, SealEntry{6, 2990, 0x12345678}};
  const std::vector<uint8_t> bytes = EncodeSeal(seal);
  ASSERT_EQ(bytes.size(), kSealBytes);
  const std::optional<SaveSeal> back = DecodeSeal(bytes);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->current, seal.current);
  EXPECT_EQ(back->previous, seal.previous);
  EXPECT_FALSE(DecodeSeal(EncodeSeal({{1, 10, 20}, std::nullopt}))->previous);

  // Every flipped bit, a cut and an added byte are refused with a reason.
  for (size_t bit = 0; bit < bytes.size() * 8; ++bit) {
    std::vector<uint8_t> flipped = bytes;
    flipped[bit / 8] ^= static_cast<uint8_t>(1u << (bit % 8));
    std::string error;
    EXPECT_FALSE(DecodeSeal(flipped, &error)) << "bit " << bit;
    EXPECT_FALSE(error.empty());
  }
  std::vector<uint8_t> longer = bytes;
  longer.push_back(0);
  EXPECT_FALSE(DecodeSeal(longer));
  EXPECT_FALSE(DecodeSeal(std::span(bytes).first(kSealBytes - 1)));
  // A seal whose own save has no count is not one the game writes.
  EXPECT_FALSE(DecodeSeal(EncodeSeal({{0, 10, 20}, std::nullopt})));
}

// The point of the digest: no single flipped bit of a save file passes for the file (most of
// them leave a record that reads).
TEST(SaveSeal, NoSingleBitFlipOfASaveMatchesItsSeal) {
  const std::vector<uint8_t> bytes = WritePlayerData(PlayedRecord(111));
  const SaveSeal seal{EntryOf(bytes, 2), EntryOf(WritePlayerData(PlayedRecord(5)), 1)};
  EXPECT_EQ(MatchSeal(seal, bytes), seal.current);
  EXPECT_EQ(MatchSeal(seal, WritePlayerData(PlayedRecord(5))), seal.previous);
  int stillRead = 0;
  for (size_t bit = 0; bit < bytes.size() * 8; ++bit) {
    std::vector<uint8_t> flipped = bytes;
    flipped[bit / 8] ^= static_cast<uint8_t>(1u << (bit % 8));
    ASSERT_FALSE(MatchSeal(seal, flipped)) << "bit " << bit;
    stillRead += ReadPlayerData(flipped).ok() ? 1 : 0;
  }
  EXPECT_GT(stillRead, 0) << "the record alone cannot tell these from the file";
}

TEST(SaveSeal, SitsBesideItsSave) {
  EXPECT_EQ(SealPath("/scrapSave.dat"), "/scrapSave.seal");
  EXPECT_EQ(SealPath("/scrapBackupSave.dat"), "/scrapBackupSave.seal");
}

class SealedSaveTest : public PersistenceTest {
 protected:
  // A game that played and saved both files, with the main one saved again on losing focus
  // after the balance became `balance`.
  void PlayAndSave(double balance, double clockJumpSeconds = 0) {
    TestScene& t = StartGame();
    t.RunFrames(1);  // the start-up autosave writes both files
    t.money().Balance(balance);
    t.localClock->Jump(clockJumpSeconds);
    t.game().Focus(false);
    t.RunFrames(1);
    game_.reset();  // killed: nothing more is written
  }
  // The file's bytes with one bit of the balance's double flipped: still a record that reads.
  void FlipABalanceBit(const char* name, double balance) {
    std::vector<uint8_t> bytes = ReadBytes(name);
    uint8_t pattern[8];
    const auto bits = std::bit_cast<uint64_t>(balance);
    for (int i = 0; i < 8; ++i) {
      pattern[i] = static_cast<uint8_t>(bits >> (8 * i));
    }
    const auto at = std::search(bytes.begin(), bytes.end(), pattern, pattern + 8);
    ASSERT_NE(at, bytes.end()) << "no balance " << balance << " in " << name;
    at[7] ^= 0x01;  // a bit of the exponent: a far larger or smaller balance
    WriteBytes(name, bytes);
    ASSERT_TRUE(ReadPlayerData(bytes).ok());
  }
  std::string Message() { return game().element("saveMessageText").Text(); }
  bool Told() { return game().element("saveMessagePanel").ActiveSelf(); }
};

// The main file is saved last (on losing focus) with the wall clock moved first: set back an hour
// (or a year, or moved into another time zone) its save time is older than the backup's, yet it
// is the newer save.
TEST_F(SealedSaveTest, TheFileSavedLastWinsWhateverTheClockSaid) {
  for (const double jump : {-3600.0, -365 * 86400.0, 3600.0, 0.0}) {
    SCOPED_TRACE(jump);
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    PlayAndSave(500, jump);
    TestScene& t = StartGame();
    EXPECT_EQ(t.element("debugText").Text(), "Normal Save");
    EXPECT_EQ(t.money().Balance(), 500);
    EXPECT_FALSE(Told()) << Message();
  }
}

// The count goes on from the files across restarts: saves of a later session never count as
// older than those of an earlier one.
TEST_F(SealedSaveTest, TheCountOfSavesGoesOnAcrossRestarts) {
  PlayAndSave(100);
  const uint64_t first = DecodeSeal(ReadBytes(kMainSeal))->current.count;
  PlayAndSave(200, -7200);
  const std::optional<SaveSeal> main = DecodeSeal(ReadBytes(kMainSeal));
  const std::optional<SaveSeal> backup = DecodeSeal(ReadBytes(kBackupSeal));
  ASSERT_TRUE(main && backup);
  EXPECT_GT(backup->current.count, first);
  EXPECT_GT(main->current.count, backup->current.count);
  EXPECT_EQ(StartGame().money().Balance(), 200);
}

enum class Change {
  None,
  FlipMain,
  FlipBackup,
  FlipBoth,
  NoSeals,
  DamagedMainSeal,
  NewSealOldFile
};

struct SealCase {
  const char* name;
  Change change;
  const char* debugText;
  double balance;  // 300: the main file, 200: the backup, 0: a new game
  bool told;
  const char* keptAside;  // the file moved aside as damaged, "" for none
};

// The main file holds 300 and the backup 200 (the main one was saved last).
constexpr SealCase kSealCases[] = {
    {"Whole", Change::None, "Normal Save", 300, false, ""},
    {"MainAltered", Change::FlipMain, "Backup Save", 200, true, kMain},
    {"BackupAltered", Change::FlipBackup, "Normal Save", 300, true, kBackup},
    {"BothAltered", Change::FlipBoth, "New game", 0, true, kMain},
    // Files from before seals, or put in by hand: the save times decide, as they always did.
    {"NoSeals", Change::NoSeals, "Normal Save", 300, false, ""},
    // A seal that does not read vouches for nothing; its file is taken as one without a seal.
    {"DamagedMainSeal", Change::DamagedMainSeal, "Normal Save", 300, false, ""},
    // Killed between the seal's write and its file's: the file there is the one replaced.
    {"NewSealOldFile", Change::NewSealOldFile, "Normal Save", 300, false, ""},
};

void PrintTo(const SealCase& c, std::ostream* os) {
  *os << c.name;
}

class SealCaseTest : public SealedSaveTest, public ::testing::WithParamInterface<SealCase> {};

TEST_P(SealCaseTest, AFileIsUsedOnlyWhenItsSealVouchesForIt) {
  const SealCase& c = GetParam();
  {
    TestScene& t = StartGame();
    t.money().Balance(200);
    t.RunFrames(1);
    t.money().Balance(300);
    t.game().Focus(false);
    t.RunFrames(1);
    game_.reset();
  }
  switch (c.change) {
    case Change::None:
      break;
    case Change::FlipMain:
      FlipABalanceBit(kMain, 300);
      break;
    case Change::FlipBackup:
      FlipABalanceBit(kBackup, 200);
      break;
    case Change::FlipBoth:
      FlipABalanceBit(kMain, 300);
      FlipABalanceBit(kBackup, 200);
      break;
    case Change::NoSeals:
      std::filesystem::remove(PathOf(kMainSeal));
      std::filesystem::remove(PathOf(kBackupSeal));
      break;
    case Change::DamagedMainSeal: {
      std::vector<uint8_t> seal = ReadBytes(kMainSeal);
      seal[10] ^= 0x40;
      WriteBytes(kMainSeal, seal);
      break;
    }
    case Change::NewSealOldFile: {
      const std::vector<uint8_t> bytes = ReadBytes(kMain);
      const SaveSeal old = *DecodeSeal(ReadBytes(kMainSeal));
      const SealEntry next{old.current.count + 1, 1, 2};
      WriteBytes(kMainSeal, EncodeSeal({next, old.current}));
      break;
    }
  }
  TestScene& t = StartGame();
  EXPECT_EQ(t.element("debugText").Text(), c.debugText);
  EXPECT_EQ(t.money().Balance(), c.balance);
  EXPECT_EQ(Told(), c.told) << Message();
  if (*c.keptAside != '\0') {
    EXPECT_EQ(FilesStartingWith(std::string(c.keptAside) + ".damaged-").size(), 1u);
    EXPECT_NE(Message().find("could not be read"), std::string::npos) << Message();
  }
  // The next saves seal both files afresh.
  t.RunFrames(1);
  for (const char* name : {kMain, kBackup}) {
    const std::optional<SaveSeal> seal =
        DecodeSeal(ReadBytes(SealPath(std::string("/") + name).substr(1)));
    ASSERT_TRUE(seal) << name;
    EXPECT_EQ(MatchSeal(*seal, ReadBytes(name)), seal->current) << name;
  }
}

INSTANTIATE_TEST_SUITE_P(Files, SealCaseTest, ::testing::ValuesIn(kSealCases),
                         [](const auto& info) { return std::string(info.param.name); });

// An import is a file without a seal: it loads, and the files it is written to are sealed.
TEST_F(SealedSaveTest, AnImportedFileIsSealedAsTheNewestSave) {
  PlayAndSave(100);
  TestScene& t = StartGame();
  const uint64_t before = DecodeSeal(ReadBytes(kMainSeal))->current.count;
  const std::vector<uint8_t> imported = WritePlayerData(PlayedRecord(777, 0));
  ASSERT_EQ(saveLoad().ImportSave(imported), "");
  EXPECT_EQ(t.money().Balance(), 777);
  for (const char* seal : {kMainSeal, kBackupSeal}) {
    const std::optional<SaveSeal> s = DecodeSeal(ReadBytes(seal));
    ASSERT_TRUE(s) << seal;
    EXPECT_EQ(s->current, EntryOf(imported, before + 1)) << seal;
  }
  game_.reset();
  EXPECT_EQ(StartGame().money().Balance(), 777);
}

}  // namespace
}  // namespace ss::testing
