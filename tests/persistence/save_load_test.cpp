// SaveLoad on a real data folder: which file a load uses, the minutes rule, the save cycle and
// focus, and what happens to files that do not read or cannot be written.

#include <gtest/gtest.h>

#include <filesystem>

#include "persistence/live_state.h"
#include "persistence/persistence_fixture.h"
#include "persistence/player_data_json.h"
#include "persistence/save_test_support.h"
#include "scene/test_fill.h"
#include "upgrades/upgrade_catalogue.h"

namespace ss::testing {
namespace {

constexpr const char* kMain = "scrapSave.dat";
constexpr const char* kBackup = "scrapBackupSave.dat";
constexpr const char* kStamp = "20261222-120000";

// The record copied back out of the game equals `expected` in every field but saveTime.
void ExpectLiveState(Scene& scene, PlayerData expected) {
  PlayerData live = CollectPlayerData(scene.live);
  live.saveTime = expected.saveTime;
  for (const PlayerDataField& field : PlayerDataFields()) {
    JsonWriter a, b;
    WritePlayerDataFieldJson(a, field, live);
    WritePlayerDataFieldJson(b, field, expected);
    EXPECT_EQ(a.Take(), b.Take()) << field.name;
  }
  EXPECT_TRUE(IdenticalPlayerData(live, expected));
}

using SaveLoadTest = PersistenceTest;

TEST_F(SaveLoadTest, FirstLaunchLoadsNothingAndTheFirstPassWritesBothFiles) {
  TestScene& t = StartGame();
  EXPECT_EQ(t.element("debugText").Text(), "New game");
  EXPECT_FALSE(t.element("offlineEarningsLoginCanvas").Drawing());
  EXPECT_FALSE(Exists(kMain));
  t.RunFrames(1);
  EXPECT_EQ(ReadRecord(kMain).balance, 0);
  EXPECT_EQ(ReadRecord(kBackup).balance, 0);
  EXPECT_EQ(saveLoad().minutesElapsed, 0);
  EXPECT_FALSE(t.element("saveMessagePanel").ActiveSelf());
  EXPECT_TRUE(FilesStartingWith("scrapSave.dat.").empty()) << "no temporary file is left behind";
}

// What each file holds before the game starts.
enum class File { Missing, Played, PlayedLater, Empty, NoWorth, SoulCoinsOnly, Damaged };

struct LoadCase {
  const char* name;
  File main;
  File backup;
  const char* debugText;  // "New game" when no file was used (the label stays as built)
  double balance;         // of the record used; 0 is the new game
  bool told;              // a message is on screen
  bool mainKeptAside;
  bool backupKeptAside;
};

// Main records carry balances 111 (played), 333 (stock and cash but a net worth of 0, as a save
// made before the first recount) and 444 (soul coins only); the backup carries 222.
constexpr LoadCase kLoadCases[] = {
    {"BothPlayed", File::Played, File::Played, "Normal Save", 111, false, false, false},
    // The main file is older when its last write failed and the backup's worked.
    {"BackupNewer", File::Played, File::PlayedLater, "Backup Save", 222, false, false, false},
    {"MainNewer", File::PlayedLater, File::Played, "Normal Save", 111, false, false, false},
    {"MainEmpty", File::Empty, File::Played, "Backup Save", 222, false, false, false},
    {"MainEmptyNoBackup", File::Empty, File::Missing, "Normal Save", 0, false, false, false},
    {"MainWithoutWorth", File::NoWorth, File::Played, "Normal Save", 333, false, false, false},
    {"MainWithoutWorthNoBackup", File::NoWorth, File::Missing, "Normal Save", 333, false, false,
     false},
    {"MainWithSoulCoinsOnly", File::SoulCoinsOnly, File::Played, "Normal Save", 444, false, false,
     false},
    {"OnlyBackup", File::Missing, File::Played, "Backup Save", 222, false, false, false},
    {"MainDamaged", File::Damaged, File::Played, "Backup Save", 222, true, true, false},
    {"MainDamagedNoBackup", File::Damaged, File::Missing, "New game", 0, true, true, false},
    {"BackupDamagedWhenNeeded", File::NoWorth, File::Damaged, "Normal Save", 333, true, false,
     true},
    {"BothDamaged", File::Damaged, File::Damaged, "New game", 0, true, true, true},
    {"OnlyBackupDamaged", File::Missing, File::Damaged, "New game", 0, true, false, true},
    // A good main file does not need the backup, but a damaged one is still kept and told.
    {"BackupDamagedNotNeeded", File::Played, File::Damaged, "Normal Save", 111, true, false, true},
};

void PrintTo(const LoadCase& c, std::ostream* os) {
  *os << c.name;
}

class LoadChoiceTest : public PersistenceTest, public ::testing::WithParamInterface<LoadCase> {};

std::vector<uint8_t> DamagedBytes() {
  std::vector<uint8_t> bytes = WritePlayerData(PlayedRecord(999));
  bytes.resize(bytes.size() / 2);  // a write cut off half way
  return bytes;
}

TEST_P(LoadChoiceTest, UsesTheRightFileAndKeepsDamagedOnesAside) {
  const LoadCase& c = GetParam();
  auto prepare = [&](const char* name, File file, double playedBalance) {
    PlayerData d = PlayedRecord(playedBalance, 30);
    switch (file) {
      case File::Missing:
        return;
      case File::Damaged:
        WriteBytes(name, DamagedBytes());
        return;
      case File::Played:
        break;
      case File::PlayedLater:
        d.saveTime = StartPlus(-10);
        break;
      case File::Empty:
        d = FreshRecord();
        d.saveTime = StartPlus(-20);
        break;
      case File::NoWorth:
        d.balance = 333;
        d.networth = 0;
        break;
      case File::SoulCoinsOnly:
        d.balance = 444;
        d.networth = 0;
        d.activeSoulCoins = 5;
        break;
    }
    WriteRecord(name, d);
  };
  // Played records are saved 30 seconds before the start, later ones 10 seconds.
  prepare(kMain, c.main, 111);
  prepare(kBackup, c.backup, 222);

  TestScene& t = StartGame();
  EXPECT_EQ(t.element("debugText").Text(), c.debugText);
  EXPECT_EQ(t.money().Balance(), c.balance);
  EXPECT_EQ(t.element("saveMessagePanel").ActiveSelf(), c.told)
      << t.element("saveMessageText").Text();
  if (c.told) {
    const std::string& text = t.element("saveMessageText").Text();
    EXPECT_NE(text.find(c.balance == 0 ? "A new game was started." : "could not be read"),
              std::string::npos)
        << text;
  }

  // The first autosave writes both files afresh and leaves every damaged file where it was kept.
  t.RunFrames(1);
  EXPECT_EQ(ReadRecord(kMain).balance, c.balance);
  EXPECT_EQ(ReadRecord(kBackup).balance, c.balance);
  for (auto [kept, name] :
       {std::pair{c.mainKeptAside, kMain}, std::pair{c.backupKeptAside, kBackup}}) {
    const std::string aside = std::string(name) + ".damaged-" + kStamp;
    EXPECT_EQ(Exists(aside), kept) << aside;
    if (kept) {
      EXPECT_EQ(ReadBytes(aside), DamagedBytes());
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Files, LoadChoiceTest, ::testing::ValuesIn(kLoadCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SaveLoadTest, ADamagedFileThatCannotBeMovedAsideIsNeverWrittenOver) {
  WriteBytes(kMain, DamagedBytes());
  // A folder in the way of the new name makes the move fail.
  std::filesystem::create_directory(PathOf(std::string(kMain) + ".damaged-" + kStamp));
  TestScene& t = StartGame();
  t.RunSeconds(61);
  EXPECT_EQ(ReadBytes(kMain), DamagedBytes());
  EXPECT_EQ(ReadRecord(kBackup).balance, 0) << "the other file is still saved";
  const std::string& text = t.element("saveMessageText").Text();
  EXPECT_NE(text.find("could not be moved aside"), std::string::npos) << text;
}

TEST_F(SaveLoadTest, MinutesRule) {
  struct Case {
    double seconds;
    int minutes;
  };
  constexpr Case kCases[] = {
      {0, 0}, {59, 0}, {60, 1}, {43199, 719}, {43200, 720}, {1e7, 720}, {-1, 0}, {-3600, 0},
  };
  TestScene& t = StartGame();
  for (const Case& c : kCases) {
    t.scene().saveLoad.totalSecondsElapsed = c.seconds;
    t.scene().saveLoad.SetMinutesElapsed();
    EXPECT_EQ(t.scene().saveLoad.minutesElapsed, c.minutes) << c.seconds << " s";
  }
}

TEST_F(SaveLoadTest, TimeAwayIsMeasuredFromTheSaveTime) {
  PlayerData d = PlayedRecord(111, 43199);
  WriteRecord(kMain, d);
  StartGame();
  EXPECT_DOUBLE_EQ(saveLoad().totalSecondsElapsed, 43199);
  EXPECT_EQ(saveLoad().minutesElapsed, 0) << "the allowance of 0 pays nothing";
  EXPECT_EQ(saveLoad().timeStamp, SceneStartTime());
}

TEST_F(SaveLoadTest, ClockSetBackPaysNothingAndTakesNothing) {
  PlayerData d = PlayedRecord(111, -3600);  // saved an hour "after" the load
  d.offlineMinutes = 240;
  d.electricalWireValue = 6;
  d.switchesValue = 2;
  WriteRecord(kMain, d);
  TestScene& t = StartGame();
  EXPECT_EQ(saveLoad().minutesElapsed, 0);
  EXPECT_EQ(t.offlineAllowance().OfflineMinutes(), 240);
  EXPECT_EQ(t.inventory().ElectricalWires(), 50);
  EXPECT_EQ(t.money().Balance(), 111);
  EXPECT_FALSE(t.element("offlineEarningsLoginCanvas").Drawing());
}

TEST_F(SaveLoadTest, FocusLostAndRegainedWithinAMinuteChangesNothing) {
  TestScene& t = StartGame();
  t.RunFrames(1);
  TestFill(t.scene());
  t.offlineAllowance().OfflineMinutes(720);
  t.game().Focus(false);
  t.RunFrames(1);
  const PlayerData saved = ReadRecord(kMain);
  EXPECT_EQ(saved.goldBars, 10) << "losing focus saves the main file";
  t.localClock->Jump(40);
  t.game().Focus(true);
  t.RunFrames(1);
  EXPECT_EQ(saveLoad().minutesElapsed, 0);
  EXPECT_NEAR(saveLoad().totalSecondsElapsed, 40 + 1.0 / 60, 1e-3);
  ExpectLiveState(t.scene(), saved);
  EXPECT_FALSE(t.element("offlineEarningsLoginCanvas").Drawing());
}

TEST_F(SaveLoadTest, AutoSaveWritesBothFilesEverySixtySecondsAndFocusLossOnlyTheMain) {
  TestScene& t = StartGame();
  t.RunFrames(1);
  t.money().Balance(10);
  t.RunSeconds(30);
  t.game().Focus(false);
  t.RunFrames(1);
  EXPECT_EQ(ReadRecord(kMain).balance, 10);
  EXPECT_EQ(ReadRecord(kBackup).balance, 0) << "the backup trails the main file";
  t.game().Focus(true);
  t.RunFrames(1);
  t.money().Balance(20);
  t.RunSeconds(31);
  EXPECT_EQ(ReadRecord(kMain).balance, 20);
  EXPECT_EQ(ReadRecord(kBackup).balance, 20);
  EXPECT_EQ(t.scene().routines.CountRunning(&t.scene().saveLoad, "AutoSave"), 1);
}

TEST_F(SaveLoadTest, ClosingSavesTheMainFileAndARestartFindsTheGameAsItWas) {
  TestScene& t = StartGame();
  t.RunFrames(1);
  for (int i = 0; i < 70; ++i) {
    t.Tap("scrapRunButton");  // ends a Scrap Run or two
  }
  TestFill(t.scene());
  t.scene().upgrades.Buy(UpgradeLine::WireProcessTime);  // a class-wide current time
  t.scene().upgrades.Buy(UpgradeLine::WireProcessCost);  // a decimal reduction
  t.RunSeconds(5);
  PlayerData before = CollectPlayerData(t.scene().live);
  ASSERT_LT(Upgrades::WireProcessTimeUpgradeCurrentTime(), 3.5f);
  t.game().Close();
  // The new scene starts the class-wide times over; only the file brings them back.
  TestScene& again = StartGame();
  ExpectLiveState(again.scene(), before);
  EXPECT_EQ(again.element("debugText").Text(), "Normal Save");
}

TEST_F(SaveLoadTest, ARestartWithoutASaveStartsEveryCurrentTimeAtThreeAndAHalf) {
  StartGame();
  // The closed game leaves its times behind in this process, and no file to load.
  for (const UpgradeLineInfo& info : UpgradeCatalogue()) {
    if (info.currentTime != nullptr) {
      *info.currentTime = 0.5f;
    }
  }
  TestScene& again = StartGame();
  ASSERT_FALSE(Exists(kMain));
  ASSERT_FALSE(Exists(kBackup));
  again.RunFrames(1);
  int timeLines = 0;
  for (const UpgradeLineInfo& info : UpgradeCatalogue()) {
    if (info.currentTime != nullptr) {
      ++timeLines;
      EXPECT_EQ(*info.currentTime, 3.5f) << info.stem;
    }
  }
  EXPECT_EQ(timeLines, 12);
  EXPECT_EQ(
      again.element("wireProcessTimeUpgradeDescriptionText").Text(),
      "Reduce Electrical Wires Auto Processing time (currently 3.50 seconds) by 0.1 seconds.");
}

TEST_F(SaveLoadTest, FormulaPricesFollowTheLoadedLevelAtTheStartUpRefresh) {
  PlayerData saved = PlayedRecord(2'750'000);
  saved.powderUpgradeLevel = 10;
  saved.goldBarMaterialUpgradeLevel = 10;
  WriteRecord(kMain, saved);
  TestScene& t = StartGame();
  // The load writes the levels only; the prices wait for the rows' refresh.
  EXPECT_EQ(t.scene().upgrades.PowderUpgradeLevel(), 10);
  EXPECT_EQ(t.scene().upgrades.powderUpgradePrice.ToDouble(), 0);
  t.RunFrames(1);
  EXPECT_EQ(t.element("powderUpgradePriceText").Text(), "Price: $2.75 Million");
  EXPECT_EQ(t.element("goldBarMaterialUpgradePriceText").Text(), "Price: $5.50 Million");
  t.scene().upgrades.Buy(UpgradeLine::Powder);
  EXPECT_EQ(t.scene().upgrades.PowderUpgradeLevel(), 11);
  EXPECT_EQ(t.money().Balance(), 0);
}

TEST_F(SaveLoadTest, EveryRecordFieldGoesBackToItsLiveValue) {
  TestScene& t = StartGame();
  const PlayerData sample = test::SamplePlayerData();
  ApplyPlayerData(sample, t.scene().live);
  ExpectLiveState(t.scene(), sample);
}

// A save of an older game lacks the fields added since. It loads without a word: those fields
// start as in a new game (a current time at its start, not a zero that would be "repaired"), the
// others are the file's, and the next save writes the whole record.
TEST_F(SaveLoadTest, ASaveOfAnOlderGameLoadsWithANewGamesValuesForTheFieldsAddedSince) {
  const std::vector<std::string_view> added = {
      "wireProcessTimeUpgradeCurrentTime", "prestigeUpgradePrice", "secretUpgradeLevel",
      "goldBarMaterialUpgradeLevel", "powderBarReductionPercent"};
  StartGame();
  const PlayerData fresh = CollectPlayerData(game().scene().live);
  game_.reset();
  Upgrades::ResetCurrentTimes();

  PlayerData old = PlayedRecord(333);
  old.wireProcessTimeUpgradeCurrentTime = 1.25f;
  old.prestigeUpgradePrice = 77;
  old.secretUpgradeLevel = 4;
  old.goldBarMaterialUpgradeLevel = 2;
  old.powderBarReductionPercent = 9;
  test::NrbfMessage message(old);
  for (std::string_view name : added) {
    message.Drop(name);
  }
  WriteBytes(kMain, message.Bytes());
  std::filesystem::remove(PathOf("scrapSave.seal"));

  TestScene& t = StartGame();
  EXPECT_EQ(t.element("debugText").Text(), "Normal Save");
  EXPECT_FALSE(t.element("saveMessagePanel").ActiveSelf()) << "nothing to tell the player";
  PlayerData expected = old;
  for (std::string_view name : added) {
    std::visit([&](auto member) { expected.*member = fresh.*member; },
               FindPlayerDataField(name)->member);
  }
  ExpectLiveState(t.scene(), expected);

  t.RunFrames(1);
  const ReadResult saved = ReadPlayerData(ReadBytes(kMain));
  ASSERT_TRUE(saved.ok()) << saved.error.ToString();
  EXPECT_TRUE(saved.absent.none());
  EXPECT_EQ(saved.data->balance, 333);
}

TEST_F(SaveLoadTest, AHigherLiveMultiplierLevelStaysWhenTheBackupIsLoaded) {
  TestScene& t = StartGame();
  t.RunFrames(1);
  t.bonusScrap().secretUpgradeLevel = 5;
  // Saved on losing focus, so regaining it finds nothing new to save before loading.
  t.game().Focus(false);
  t.RunFrames(1);
  PlayerData main = FreshRecord();
  PlayerData backup = PlayedRecord(222);
  backup.secretUpgradeLevel = 3;
  backup.backupSecretUpgradeLevel = 3;
  // Files put in by hand, without the seals of the game's own saves.
  WriteRecord(kMain, main);
  WriteRecord(kBackup, backup);
  std::filesystem::remove(PathOf("scrapSave.seal"));
  std::filesystem::remove(PathOf("scrapBackupSave.seal"));
  t.game().Focus(true);
  t.RunFrames(1);
  EXPECT_EQ(t.element("debugText").Text(), "Backup Save");
  EXPECT_EQ(t.money().Balance(), 222);
  EXPECT_EQ(t.bonusScrap().SecretUpgradeLevel(), 5);
  EXPECT_EQ(t.bonusScrap().BackupSecretUpgradeLevel(), 3);
}

TEST_F(SaveLoadTest, AFolderThatCannotBeWrittenKeepsTheOldFilesAndTheGameGoesOn) {
  WriteRecord(kMain, PlayedRecord(111));
  WriteRecord(kBackup, PlayedRecord(222));
  const std::vector<uint8_t> oldMain = ReadBytes(kMain);
  const std::vector<uint8_t> oldBackup = ReadBytes(kBackup);
  // Folders where the temporary files would go: every write fails, even for root.
  std::filesystem::create_directory(PathOf(std::string(kMain) + ".tmp"));
  std::filesystem::create_directory(PathOf(std::string(kBackup) + ".tmp"));

  TestScene& t = StartGame();
  t.RunFrames(1);
  Element& message = t.element("saveMessagePanel");
  ASSERT_TRUE(message.ActiveSelf());
  EXPECT_NE(t.element("saveMessageText").Text().find("could not be saved"), std::string::npos);
  t.Tap("saveMessageOkButton");
  t.money().Balance(5000);
  t.RunSeconds(61);
  EXPECT_FALSE(message.ActiveSelf()) << "told once, not every minute";
  EXPECT_EQ(ReadBytes(kMain), oldMain);
  EXPECT_EQ(ReadBytes(kBackup), oldBackup);

  // Regaining focus must not roll the game back to the older file on disk.
  t.game().Focus(false);
  t.RunFrames(1);
  t.game().Focus(true);
  t.RunFrames(1);
  EXPECT_EQ(t.money().Balance(), 5000);

  // Once writing works again the next autosave catches up.
  std::filesystem::remove(PathOf(std::string(kMain) + ".tmp"));
  std::filesystem::remove(PathOf(std::string(kBackup) + ".tmp"));
  t.RunSeconds(61);
  EXPECT_EQ(ReadRecord(kMain).balance, 5000);
  EXPECT_EQ(ReadRecord(kBackup).balance, 5000);
}

TEST_F(SaveLoadTest, AnImportThatDoesNotReadChangesNothing) {
  TestScene& t = StartGame();
  t.RunFrames(1);
  t.money().Balance(10);
  t.game().Focus(false);
  t.RunFrames(1);
  const std::vector<uint8_t> main = ReadBytes(kMain);
  const std::vector<uint8_t> backup = ReadBytes(kBackup);
  std::vector<std::string> errors;
  for (const std::vector<uint8_t>& bytes :
       {std::vector<uint8_t>{}, std::vector<uint8_t>{'h', 'e', 'l', 'l', 'o'}, DamagedBytes(),
        std::vector<uint8_t>(SaveLoad::kMaxSaveBytes + 1, 0)}) {
    const std::string error = saveLoad().ImportSave(bytes);
    EXPECT_TRUE(error.find("is not a Scrapsmith save") != std::string::npos ||
                error.find("too large to be a Scrapsmith save") != std::string::npos)
        << error;
    EXPECT_NE(error.find("Nothing was changed."), std::string::npos) << error;
    errors.push_back(error);
  }
  // The messages wait their turn: each OK shows the next one.
  for (const std::string& error : errors) {
    EXPECT_EQ(t.element("saveMessageText").Text(), error);
    t.Tap("saveMessageOkButton");
  }
  EXPECT_FALSE(t.element("saveMessagePanel").ActiveSelf());
  EXPECT_EQ(ReadBytes(kMain), main);
  EXPECT_EQ(ReadBytes(kBackup), backup);
  EXPECT_EQ(t.money().Balance(), 10);
  EXPECT_TRUE(FilesStartingWith("scrapSave.dat.").empty());
}

// Names from the file in the refusal are text, never the game's rich text: a "<size=N>" in a class
// or member name is shown as it is, not laid out.
TEST_F(SaveLoadTest, NamesFromAnImportedFileAreShownAsPlainText) {
  TestScene& t = StartGame();
  t.RunFrames(1);
  const std::vector<uint8_t> good = WritePlayerData(PlayedRecord(1));
  // Same-length replacements, so every length prefix still holds.
  for (const auto& [name, marked] :
       {std::pair<std::string, std::string>{"SaveLoad+PlayerData", "<size=999999>Player"},
        std::pair<std::string, std::string>{"electricalWires", "<size=99>x</siz"}}) {
    SCOPED_TRACE(name);
    std::vector<uint8_t> bytes = good;
    const auto at = std::search(bytes.begin(), bytes.end(), name.begin(), name.end());
    ASSERT_NE(at, bytes.end());
    std::copy(marked.begin(), marked.end(), at);
    const std::string error = saveLoad().ImportSave(bytes);
    EXPECT_NE(error.find("is not a Scrapsmith save"), std::string::npos) << error;
    EXPECT_NE(error.find("size=99"), std::string::npos) << "the name is still shown: " << error;
    EXPECT_EQ(error.find('<'), std::string::npos) << error;
    EXPECT_EQ(error.find('>'), std::string::npos) << error;
    EXPECT_EQ(t.element("saveMessageText").Text().find('<'), std::string::npos);
    t.Tap("saveMessageOkButton");
  }
}

TEST_F(SaveLoadTest, AnImportReplacesBothFilesAndKeepsTheCurrentGameAside) {
  TestScene& t = StartGame();
  t.RunFrames(1);
  t.game().Focus(false);
  t.RunFrames(1);
  const std::vector<uint8_t> current = ReadBytes(kMain);
  const std::vector<uint8_t> imported = WritePlayerData(PlayedRecord(777, 0));
  EXPECT_EQ(saveLoad().ImportSave(imported), "");
  EXPECT_EQ(ReadBytes(kMain), imported);
  EXPECT_EQ(ReadBytes(kBackup), imported);
  const auto kept = FilesStartingWith("scrapSave.dat.before-import-");
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(ReadBytes(kept[0]), current);
  EXPECT_EQ(t.money().Balance(), 777);
  EXPECT_EQ(t.inventory().ElectricalWires(), 50);
}

TEST_F(SaveLoadTest, HostsWithoutExportOrImportSaySo) {
  TestScene& t = StartGame();
  t.RunFrames(1);
  t.scene().saveLoad.SaveFilesCanvasShow();
  t.Tap("saveFileButton");
  EXPECT_EQ(t.element("saveMessageText").Text(),
            "Saving a copy of your game is not available here.");
  t.Tap("saveMessageOkButton");
  t.Tap("loadFileButton");
  EXPECT_EQ(t.element("saveMessageText").Text(), "Loading a save file is not available here.");
}

}  // namespace
}  // namespace ss::testing
