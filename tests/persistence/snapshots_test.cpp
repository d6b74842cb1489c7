// Snapshots: the rolling ones keep their ages, every one is a save the save tool accepts, Prestige
// and import take theirs, and a restore keeps the game it replaces.

#include "persistence/snapshots.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>

#include "persistence/persistence_fixture.h"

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
  g.inventory().inactiveSoulCoins = 60;
  g.money().balance = 777;
  g.inventory().ActivatePrestige();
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
  g.inventory().electricalWires = 3;
  Roll(60, 1);  // the growing snapshot of the first minute starts now
  Roll(60, 1);  // and takes its slot a minute later
  ASSERT_EQ(snapshots().Read(0)->balance, 100);

  g.money().balance = 900;
  g.inventory().electricalWires = 42;
  g.Tap("saveFilesButton");
  EXPECT_TRUE(g.element("snapshot1Row").ActiveSelf());
  EXPECT_FALSE(g.element("snapshot8Row").ActiveSelf());
  EXPECT_NE(g.element("snapshot1Text").Text().find("About a minute ago: Dec 22, 12:0"),
            std::string::npos)
      << g.element("snapshot1Text").Text();
  g.Tap("snapshot1RestoreButton");

  EXPECT_EQ(g.money().balance, 100);
  EXPECT_EQ(g.inventory().electricalWires, 3) << "no time away is paid for a restore";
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

}  // namespace
}  // namespace ss::testing
