// Snapshots: the rolling ones keep their ages, every one is a save the save tool accepts, Prestige
// and import take theirs, and a restore keeps the game it replaces.

#include "persistence/snapshots.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "persistence/persistence_fixture.h"
#include "prestige/club_ranks.h"

namespace ss::testing {
namespace {

class SnapshotsTest : public PersistenceTest {
 protected:
  Snapshots& snapshots() { return game().scene().snapshots; }
  std::string File(int slot) { return Snapshots::SlotPath(slot).substr(1); }
  double AgeSeconds(int slot) {
    const std::optional<PlayerData> r = snapshots().Read(slot);
    EXPECT_TRUE(r) << "slot " << slot + 1 << " is empty";
    return r ? SecondsBetween(game().localClock->Now(), r->saveTime) : -1;
  }
  bool SaveToolAccepts(const std::string& name) {
    const std::string command = std::string("'") + SCRAPSMITH_SAVE_TOOL_PATH + "' check '" +
                                PathOf(name).string() + "' >/dev/null 2>&1";
    const int raw = std::system(command.c_str());
    return WIFEXITED(raw) && WEXITSTATUS(raw) == 0;
  }
  // Moves the wall clock on and runs one rolling pass, `times` times.
  void Roll(double stepSeconds, int times) {
    for (int i = 0; i < times; ++i) {
      game().localClock->Jump(stepSeconds);
      snapshots().Roll();
    }
  }
};

TEST_F(SnapshotsTest, RollingSnapshotsKeepTheirAgesAndAreValidSaves) {
  StartGame();
  game().RunFrames(1);
  Roll(60, 20);
  EXPECT_DOUBLE_EQ(AgeSeconds(0), 60);
  EXPECT_GE(AgeSeconds(1), 600);
  EXPECT_FALSE(snapshots().Read(2)) << "no snapshot an hour old after 20 minutes";

  // Two days in steps of ten minutes, then twenty minutes in steps of one.
  Roll(600, 2 * 24 * 6);
  Roll(60, 20);
  for (int k = 0; k < Snapshots::kRollingCount; ++k) {
    SCOPED_TRACE(k + 1);
    const double age = AgeSeconds(k);
    EXPECT_GE(age, Snapshots::kAges[k]);
    EXPECT_LT(age, 2 * Snapshots::kAges[k] + 600);
    EXPECT_TRUE(SaveToolAccepts(File(k)));
  }
}

TEST_F(SnapshotsTest, PrestigeAndImportSnapshotTheGameTheyReplace) {
  StartGame();
  TestScene& g = game();
  g.RunFrames(1);
  g.soulCoins().inactiveSoulCoins = 60;
  g.money().balance = 777;
  g.prestige().ActivatePrestige();
  const std::optional<PlayerData> before = snapshots().Read(Snapshots::kBeforePrestige);
  ASSERT_TRUE(before);
  EXPECT_EQ(before->balance, 777);
  EXPECT_EQ(before->inactiveSoulCoins, 60);
  EXPECT_TRUE(SaveToolAccepts(File(Snapshots::kBeforePrestige)));

  g.money().balance = 5;
  EXPECT_NE(g.game().ImportSave(std::vector<uint8_t>{1, 2, 3}, true), "");
  EXPECT_FALSE(snapshots().Read(Snapshots::kBeforeImport))
      << "a file that is no save changes nothing";
  EXPECT_EQ(g.game().ImportSave(WritePlayerData(PlayedRecord(1234)), true), "");
  const std::optional<PlayerData> replaced = snapshots().Read(Snapshots::kBeforeImport);
  ASSERT_TRUE(replaced);
  EXPECT_EQ(replaced->balance, 5);
  EXPECT_EQ(replaced->activeSoulCoins, 60);
}

TEST_F(SnapshotsTest, ARestoreLoadsTheSnapshotAndKeepsTheGameItReplaced) {
  StartGame();
  TestScene& g = game();
  g.RunFrames(1);
  g.money().balance = 100;
  g.inventory().stock[ItemKind::ElectricalWires] = 3;
  Roll(60, 1);  // the growing snapshot of the first minute starts now
  Roll(60, 1);  // and takes its slot a minute later
  ASSERT_EQ(snapshots().Read(0)->balance, 100);

  g.money().balance = 900;
  g.inventory().stock[ItemKind::ElectricalWires] = 42;
  g.Tap("saveFilesButton");
  EXPECT_TRUE(g.element("snapshot1Row").ActiveSelf());
  EXPECT_FALSE(g.element("snapshot8Row").ActiveSelf());
  EXPECT_NE(g.element("snapshot1Text").Text().find("About a minute ago: Dec 22, 12:0"),
            std::string::npos)
      << g.element("snapshot1Text").Text();
  g.Tap("snapshot1RestoreButton");

  EXPECT_EQ(g.money().balance, 100);
  EXPECT_EQ(g.inventory().stock[ItemKind::ElectricalWires], 3)
      << "no time away is paid for a restore";
  EXPECT_EQ(g.element("electricalWiresText").Text(), "3");
  EXPECT_EQ(g.scene().saveLoad.minutesElapsed, 0);
  const std::optional<PlayerData> kept = snapshots().Read(Snapshots::kBeforeRestore);
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->balance, 900);
  EXPECT_EQ(kept->electricalWires, 42);
  EXPECT_TRUE(g.element("snapshot8Row").ActiveSelf());
  EXPECT_EQ(ReadRecord("scrapSave.dat").balance, 100) << "the restored game is the saved one";

  // Restoring the restore slot brings the replaced game back, and keeps this one in its place.
  g.Tap("snapshot8RestoreButton");
  EXPECT_EQ(g.money().balance, 900);
  EXPECT_EQ(snapshots().Read(Snapshots::kBeforeRestore)->balance, 100);
}

// A snapshot of an earlier, poorer game: its rank and milestones show, not those of the game it
// replaced, and restoring that game back shows them again.
TEST_F(SnapshotsTest, ARestoreShowsTheBadgeAndMilestonesOfTheRestoredGame) {
  StartGame();
  TestScene& g = game();
  g.RunFrames(1);
  g.money().balance = 10;
  Roll(60, 2);  // slot 1: no rank, no gold bars
  ASSERT_EQ(snapshots().Read(0)->currentClubRank, 0);

  g.money().balance = 2e12;
  g.inventory().GoldBars(1e9);
  for (const char* command : {"Inventory.SetNewClubRankInt", "Inventory.SetClubRankImage",
                              "Inventory.UpdateAllFillsteps"}) {
    g.game().RunCommand(command);
  }
  auto shown = [&](const char* name) { return g.element(name).ActiveSelf(); };
  const char* kRankBadge = "trillionClubImage";
  const char* kMilestone = "goldBarStep4Image";
  ASSERT_TRUE(shown(kRankBadge));
  ASSERT_TRUE(shown(kMilestone));

  g.Tap("saveFilesButton");
  g.Tap("snapshot1RestoreButton");
  ASSERT_EQ(g.scene().clubRanks.currentClubRank, 0);
  g.RunFrames(1);
  for (const ClubBadge& badge : kClubBadges) {
    EXPECT_FALSE(shown(badge.element)) << badge.element;
  }
  EXPECT_FALSE(shown(kMilestone));

  g.Tap("snapshot8RestoreButton");
  g.RunFrames(1);
  EXPECT_TRUE(shown(kRankBadge));
  EXPECT_TRUE(shown(kMilestone));
}

// Restoring the game from before a Prestige brings back its sale values and net worth, as a load
// of the same record would: nothing of the Prestige's bonus stays.
TEST_F(SnapshotsTest, RestoringBeforeAPrestigeGivesBackTheValuesOfThatGame) {
  StartGame();
  TestScene& g = game();
  g.RunFrames(1);
  const double baseWires = g.money().Value(ItemKind::ElectricalWires);
  const std::string baseWiresText = g.element("wiresValueText").Text();
  g.soulCoins().inactiveSoulCoins = 64;
  g.money().balance = 500;
  g.inventory().stock[ItemKind::ElectricalWires] = 10;
  g.prestige().ActivatePrestige();
  g.RunFrames(1);
  ASSERT_GT(g.money().Value(ItemKind::ElectricalWires), baseWires)
      << "the Prestige raises the values";

  g.Tap("saveFilesButton");
  g.Tap("snapshot6RestoreButton");
  EXPECT_EQ(g.soulCoins().ActiveSoulCoins(), 0);
  EXPECT_EQ(g.soulCoins().inactiveSoulCoins, 64);
  EXPECT_DOUBLE_EQ(g.soulCoins().SoulCoinsTotalBonusPercent(), 0);
  EXPECT_DOUBLE_EQ(g.money().Value(ItemKind::ElectricalWires), baseWires);
  EXPECT_DOUBLE_EQ(g.money().Networth(), 500 + 10 * baseWires);
  EXPECT_EQ(g.element("wiresValueText").Text(), baseWiresText);
}

// Both save files lost: the new game leaves the old game's snapshots as they were, however long
// it plays and through a Prestige, says so, and a restore from the Saves panel brings the old game
// back, after which the rolling goes on from it.
TEST_F(SnapshotsTest, ANewGameAfterLostSavesKeepsTheOldSnapshotsUntilOneIsRestored) {
  StartGame();
  TestScene& old = game();
  old.RunFrames(1);
  old.money().balance = 4321;
  Roll(60, 12);  // the first two slots fill
  old.game().Focus(false);
  old.RunFrames(1);
  game_.reset();
  std::vector<std::pair<std::string, std::vector<uint8_t>>> before;
  for (const std::string& name : FilesStartingWith("scrapSnapshot")) {
    before.emplace_back(name, ReadBytes(name));
  }
  ASSERT_GE(before.size(), 6u);

  for (const std::string lost : {"damaged", "missing"}) {
    SCOPED_TRACE(lost);
    for (const char* name : {"scrapSave.dat", "scrapBackupSave.dat"}) {
      std::filesystem::remove(PathOf(name));
      if (lost == "damaged") {
        WriteBytes(name, {1, 2, 3});
      }
    }
    TestScene& g = StartGame();
    EXPECT_EQ(g.money().balance, 0) << "a new game";
    const std::string& text = g.element("saveMessageText").Text();
    EXPECT_NE(text.find("new game was started"), std::string::npos) << text;
    EXPECT_NE(text.find("open Saves to restore one"), std::string::npos) << text;
    g.RunFrames(1);
    g.money().balance = 5;
    Roll(3600, 30);
    g.soulCoins().inactiveSoulCoins = 60;
    g.prestige().ActivatePrestige();
    for (const auto& [name, bytes] : before) {
      EXPECT_EQ(ReadBytes(name), bytes) << name << " was written over";
    }
    game_.reset();
  }

  TestScene& g = StartGame();
  g.RunFrames(1);
  g.Tap("saveFilesButton");
  EXPECT_NE(g.element("snapshot1Text").Text().find("Earlier game: "), std::string::npos)
      << g.element("snapshot1Text").Text();
  g.Tap("snapshot1RestoreButton");
  EXPECT_EQ(g.money().balance, 4321);
  ASSERT_TRUE(snapshots().Read(Snapshots::kBeforeRestore));
  EXPECT_NE(snapshots().Read(Snapshots::kBeforeRestore)->balance, 4321) << "the new game is kept";
  EXPECT_FALSE(snapshots().Held());
  Roll(60, 2);
  EXPECT_EQ(snapshots().Read(0)->balance, 4321) << "the rolling goes on from the restored game";
}

// A restore that cannot be done says why and changes nothing.
TEST_F(SnapshotsTest, ARestoreThatCannotBeDoneIsToldAndChangesNothing) {
  struct Case {
    const char* name;
    const char* expected;  // in the message
  };
  for (const Case c : {Case{"damaged slot", "could not be read, so nothing was restored"},
                       Case{"full storage", "could not be kept as a snapshot"},
                       Case{"slot gone", "no longer there"}}) {
    SCOPED_TRACE(c.name);
    StartGame();
    TestScene& g = game();
    g.RunFrames(1);
    g.money().balance = 100;
    Roll(60, 2);
    g.Tap("saveFilesButton");
    g.money().balance = 900;
    const std::string name = c.name;
    if (name == "damaged slot") {
      WriteBytes(File(0), {1, 2, 3});
    } else if (name == "full storage") {
      // Nothing can be written where the current game would be kept.
      std::filesystem::create_directories(PathOf(File(Snapshots::kBeforeRestore) + ".tmp/x"));
    } else {
      std::filesystem::remove(PathOf(File(0)));
    }
    const std::vector<uint8_t> main = ReadBytes("scrapSave.dat");
    g.Tap("snapshot1RestoreButton");
    EXPECT_TRUE(g.element("saveMessagePanel").ActiveSelf());
    const std::string& text = g.element("saveMessageText").Text();
    EXPECT_NE(text.find(c.expected), std::string::npos) << text;
    EXPECT_EQ(g.money().balance, 900);
    EXPECT_EQ(ReadBytes("scrapSave.dat"), main);
    game_.reset();
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
}

}  // namespace
}  // namespace ss::testing
