// How SaveLoad keeps the player's progress when something goes wrong: files that cannot be
// written, a stale net worth, focus regained after play in the background, impossible values and
// files far too large to be a save.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>

#include "core/saturating.h"
#include "persistence/live_state.h"
#include "persistence/nrbf_writer.h"
#include "persistence/persistence_fixture.h"
#include "persistence/record_repair.h"

namespace ss::testing {
namespace {

constexpr const char* kMain = "scrapSave.dat";
constexpr const char* kBackup = "scrapBackupSave.dat";

class SaveRecoveryTest : public PersistenceTest {
 protected:
  // A folder where a file's temporary copy would go makes every write of that file fail.
  void BlockWrites(const std::string& name) {
    std::filesystem::create_directory(PathOf(name + ".tmp"));
  }
  void UnblockWrites(const std::string& name) { std::filesystem::remove(PathOf(name + ".tmp")); }
};

TEST_F(SaveRecoveryTest, AWriteFailureIsToldWhileItLastsAndNamesTheFile) {
  struct Case {
    const char* blocked;
    const char* named;
  };
  for (const Case& c : {Case{kMain, "scrapSave.dat."}, Case{kBackup, "scrapBackupSave.dat."}}) {
    SCOPED_TRACE(c.blocked);
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    BlockWrites(c.blocked);
    TestScene& t = StartGame();
    t.RunFrames(1);
    Element& panel = t.element("saveMessagePanel");
    const Element& text = t.element("saveMessageText");
    ASSERT_TRUE(panel.ActiveSelf());
    EXPECT_NE(text.Text().find(std::string("could not be saved to ") + c.named), std::string::npos)
        << text.Text();
    // The other file's writes work, every minute and on focus loss: the message stays.
    t.game().Focus(false);
    t.RunFrames(1);
    t.game().Focus(true);
    t.RunSeconds(61);
    EXPECT_TRUE(panel.ActiveSelf()) << "told while the file cannot be written";
    // Dismissed, it does not come back every minute for the same file.
    t.Tap("saveMessageOkButton");
    t.RunSeconds(121);
    EXPECT_FALSE(panel.ActiveSelf());
    // When the other file fails too, the player hears of it again, both named.
    BlockWrites(c.blocked == std::string(kMain) ? kBackup : kMain);
    t.RunSeconds(61);
    ASSERT_TRUE(panel.ActiveSelf());
    EXPECT_NE(text.Text().find("scrapSave.dat and scrapBackupSave.dat"), std::string::npos)
        << text.Text();
    // Once every write works again the message goes by itself.
    UnblockWrites(kMain);
    UnblockWrites(kBackup);
    t.RunSeconds(61);
    EXPECT_FALSE(panel.ActiveSelf());
    game_.reset();
  }
}

TEST_F(SaveRecoveryTest, AFailedMainWriteDoesNotLetTheOlderMainFileWinAtTheNextStart) {
  TestScene& t = StartGame();
  t.RunFrames(1);
  BlockWrites(kMain);
  t.money().Balance(1140);
  t.RunSeconds(61);  // the backup is written, the main file is not
  t.Restart();
  t.RunFrames(1);
  EXPECT_EQ(t.money().Balance(), 1140);
  EXPECT_EQ(t.element("debugText").Text(), "Backup Save");
}

TEST_F(SaveRecoveryTest, ASaveMadeBeforeTheNetWorthRecountStillLoadsAsThePlayedGame) {
  TestScene& t = StartGame();
  t.RunFrames(1);
  // The first Scrap Run pays out just after a recount: the kept net worth is still 0.
  t.scene().scrapRunView.CollectScrap();
  const double wires = t.inventory().ElectricalWires();
  ASSERT_GT(wires, 0);
  t.game().Focus(false);
  t.RunFrames(1);
  EXPECT_GT(ReadRecord(kMain).networth, 0) << "a save counts the net worth afresh";
  t.Restart();
  EXPECT_EQ(t.element("debugText").Text(), "Normal Save");
  EXPECT_EQ(t.inventory().ElectricalWires(), wires);
}

TEST_F(SaveRecoveryTest, RegainingFocusKeepsWhatWasPlayedInTheBackground) {
  TestScene& t = StartGame();
  t.RunFrames(1);
  t.inventory().GoldBars(10);
  t.money().Balance(50);
  t.game().Focus(false);
  t.RunFrames(1);
  // Frames go on behind another window: the bars are sold.
  t.inventory().GoldBars(0);
  t.money().Balance(150050);
  t.game().Focus(true);
  t.RunFrames(1);
  EXPECT_EQ(t.inventory().GoldBars(), 0);
  EXPECT_EQ(t.money().Balance(), 150050);
  EXPECT_EQ(ReadRecord(kMain).balance, 150050);
}

TEST_F(SaveRecoveryTest, TimeAwayWithTheGameUnchangedIsStillPaidOnRegainingFocus) {
  TestScene& t = StartGame();
  t.RunFrames(1);
  t.offlineAllowance().OfflineMinutes(60);
  t.scene().scrapRun.ElectricalWireValue(3);
  t.money().Balance(1);  // a played game: an empty main record would give way to the backup
  t.game().Focus(false);
  t.RunFrames(1);
  t.localClock->Jump(30 * 60);
  t.game().Focus(true);
  t.RunFrames(1);
  EXPECT_EQ(saveLoad().minutesElapsed, 30);
  EXPECT_EQ(t.inventory().ElectricalWires(), 90);
}

TEST_F(SaveRecoveryTest, RegainingFocusWithAnUnreadableMainFileKeepsTheLiveGame) {
  TestScene& t = StartGame();
  t.RunFrames(1);
  t.money().Balance(70);
  t.RunSeconds(61);  // both files hold 70
  t.money().Balance(90);
  t.game().Focus(false);
  t.RunFrames(1);
  WriteBytes(kMain, {'j', 'u', 'n', 'k'});
  t.game().Focus(true);
  t.RunFrames(1);
  EXPECT_EQ(t.money().Balance(), 90) << "not the older backup's 70";
  EXPECT_EQ(FilesStartingWith("scrapSave.dat.damaged-").size(), 1u);
  EXPECT_NE(t.element("saveMessageText").Text().find("This game goes on"), std::string::npos);
  t.game().Focus(false);
  t.RunFrames(1);
  EXPECT_EQ(ReadRecord(kMain).balance, 90);
}

// One impossible value per row: the field, the bad value as the save holds it and the repaired one.
struct RepairCase {
  const char* field;
  double bad;
  double repaired;
};

const RepairCase kRepairCases[] = {
    {"balance", std::numeric_limits<double>::quiet_NaN(), 0},
    {"balance", -5, 0},
    // An infinity is an amount grown past the largest double in an older game: it keeps the most.
    {"electricalWires", std::numeric_limits<double>::infinity(), kLargestAmount},
    {"balance", std::numeric_limits<double>::infinity(), kLargestAmount},
    {"networth", std::numeric_limits<double>::infinity(), kLargestAmount},
    {"goldBars", -std::numeric_limits<double>::infinity(), 0},
    {"activeSoulCoins", -1, 0},
    {"networth", std::numeric_limits<double>::quiet_NaN(), 0},
    {"wireUpgradeLevel", -2, 0},
    {"copperBarMaterialUpgradeLevel", std::numeric_limits<int32_t>::min(), 0},
    {"cooldownUpgradeLevel", 60, 50},
    {"tapUpgradeLevel", 9, 4},
    {"wireProcessTimeUpgradeCurrentTime", 0, 3.5},
    {"barsSellTimeUpgradeCurrentTime", -1, 3.5},
    {"coinsSellTimeUpgradeCurrentTime", std::numeric_limits<double>::quiet_NaN(), 3.5},
    {"offlineMinutes", 100000, 720},
    {"electricalWireValue", -3, 0},
    {"prestigeUpgradePrice", 0, 10000000},
};

void SetField(PlayerData& data, const char* name, double value) {
  const PlayerDataField* field = FindPlayerDataField(name);
  ASSERT_NE(field, nullptr) << name;
  VisitField(*field, data, [&](auto& v) {
    using T = std::remove_cvref_t<decltype(v)>;
    if constexpr (std::is_same_v<T, double> || std::is_same_v<T, float> ||
                  std::is_same_v<T, int32_t>) {
      v = static_cast<T>(value);
    }
  });
}

double GetField(const PlayerData& data, const char* name) {
  double out = -12345;
  VisitField(*FindPlayerDataField(name), data, [&](const auto& v) {
    using T = std::remove_cvref_t<decltype(v)>;
    if constexpr (std::is_same_v<T, double> || std::is_same_v<T, float> ||
                  std::is_same_v<T, int32_t>) {
      out = static_cast<double>(v);
    }
  });
  return out;
}

TEST_F(SaveRecoveryTest, ImpossibleValuesAreRepairedAtLoadToldOnceAndTheFileIsKept) {
  for (const RepairCase& c : kRepairCases) {
    SCOPED_TRACE(std::string(c.field) + " = " + std::to_string(c.bad));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    PlayerData d = PlayedRecord(25, 30);
    SetField(d, c.field, c.bad);
    WriteRecord(kMain, d);
    const std::vector<uint8_t> original = ReadBytes(kMain);

    TestScene& t = StartGame();
    PlayerData live = CollectPlayerData(t.scene().live);
    EXPECT_EQ(GetField(live, c.field), c.repaired);
    t.RunFrames(1);
    EXPECT_EQ(live.balance, c.field == std::string("balance") ? c.repaired : 25)
        << "the rest stays";
    const std::string& text = t.element("saveMessageText").Text();
    EXPECT_NE(text.find("repaired (" + std::string(c.field) + ": "), std::string::npos) << text;
    const auto kept = FilesStartingWith("scrapSave.dat.damaged-");
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(ReadBytes(kept[0]), original);
    // The repaired game is what the files hold from the first autosave on.
    PlayerData saved = ReadRecord(kMain);
    EXPECT_TRUE(RepairPlayerData(saved, RecordLimitsOf(t.scene().upgrades)).empty());

    t.Tap("saveMessageOkButton");
    t.Restart();
    t.RunFrames(1);
    EXPECT_FALSE(t.element("saveMessagePanel").ActiveSelf()) << "told once";
    EXPECT_EQ(FilesStartingWith("scrapSave.dat.damaged-").size(), 1u);
    game_.reset();
  }
}

TEST_F(SaveRecoveryTest, RepairedTimesAndLevelsDoNotRunOnEveryFrame) {
  PlayerData d = PlayedRecord(0, 30);
  d.wireProcessTimeUpgradeCurrentTime = 0;
  d.cooldownUpgradeLevel = 60;
  d.electricalWires = 1000000;
  WriteRecord(kMain, d);
  TestScene& t = StartGame();
  t.RunFrames(1);
  t.scene().commands.at("Workarea.AutoProcessWiresButton")(
      t.scene().view.Find("autoProcessWiresButton"));
  const double wires = t.inventory().ElectricalWires();
  const double copper = t.inventory().MillberryCopper();
  t.RunSeconds(1);
  // A Scrap Run of 10 seconds and processing every 3.5 seconds: nothing more in one second.
  EXPECT_EQ(t.inventory().ElectricalWires(), wires);
  EXPECT_EQ(t.inventory().MillberryCopper(), copper);
}

TEST_F(SaveRecoveryTest, AFileFarLargerThanASaveIsKeptAsideWithoutBeingRead) {
  WriteRecord(kBackup, PlayedRecord(222, 30));
  {
    // A sparse gigabyte: cheap to make, ruinous to read whole.
    std::ofstream out(PathOf(kMain), std::ios::binary);
    out.seekp((1 << 30) - 1);
    out.put('\0');
  }
  TestScene& t = StartGame();
  EXPECT_EQ(t.money().Balance(), 222);
  EXPECT_EQ(t.element("debugText").Text(), "Backup Save");
  EXPECT_NE(t.element("saveMessageText").Text().find("could not be read"), std::string::npos);
  EXPECT_EQ(FilesStartingWith("scrapSave.dat.damaged-").size(), 1u);
}

// Browser storage answers after the write call returned; its answer is what the player is told.
TEST_F(SaveRecoveryTest, AWriteOutcomeReportedLaterIsTold) {
  TestScene& t = StartGame();
  t.RunFrames(1);
  Element& panel = t.element("saveMessagePanel");
  saveLoad().WriteOutcome("/scrapBackupSave.dat", false);
  ASSERT_TRUE(panel.ActiveSelf());
  EXPECT_NE(t.element("saveMessageText").Text().find("could not be saved to scrapBackupSave.dat"),
            std::string::npos);
  saveLoad().WriteOutcome("/scrapSave.dat.damaged-x", false);  // a copy kept aside: not told
  saveLoad().WriteOutcome("/scrapBackupSave.dat", true);
  EXPECT_FALSE(panel.ActiveSelf());
}

// A tab that hands the game to another, and one that restarts on an imported file, write nothing
// more: not every minute, not on focus loss, not on closing.
TEST_F(SaveRecoveryTest, AfterHandingOverOrImportingForARestartNothingIsWritten) {
  for (bool import : {false, true}) {
    SCOPED_TRACE(import ? "import" : "hand-over");
    TestScene& t = StartGame();
    t.RunFrames(1);
    t.money().Balance(30);
    if (import) {
      ASSERT_EQ(saveLoad().ImportSave(WritePlayerData(PlayedRecord(444, 0)), false), "");
    } else {
      saveLoad().SaveAndStop();
    }
    const std::vector<uint8_t> main = ReadBytes(kMain);
    const std::vector<uint8_t> backup = ReadBytes(kBackup);
    EXPECT_EQ(ReadRecord(kMain).balance, import ? 444 : 30);
    t.money().Balance(99);
    t.RunSeconds(61);
    t.game().Focus(false);
    t.RunFrames(1);
    t.game().Close();
    EXPECT_EQ(ReadBytes(kMain), main);
    EXPECT_EQ(ReadBytes(kBackup), backup);
    game_.reset();
  }
}

TEST(RecordRepair, ASoundRecordIsLeftAloneAndEveryLineHasItsFields) {
  PlayerData d = PlayedRecord(10, 0);
  const PlayerData before = d;
  RecordLimits limits;
  limits.topLevel.fill(5);
  limits.prestigeUpgradePrice = 1;
  EXPECT_TRUE(RepairPlayerData(d, limits).empty());
  EXPECT_TRUE(IdenticalPlayerData(d, before));
  EXPECT_FALSE(IsEmptyGame(d));
  EXPECT_TRUE(IsEmptyGame(FreshRecord()));
  PlayerData levelOnly = FreshRecord();
  levelOnly.powderUpgradeLevel = 1;
  EXPECT_FALSE(IsEmptyGame(levelOnly));
}

}  // namespace
}  // namespace ss::testing
