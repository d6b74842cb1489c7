/*
 * Through a whole test scene, checks that the secret upgrade level and its backup settle on the
 * highest of level, backup and request, and that a fresh game's stock and prices are right until a
 * test fill changes them.
 */
#include <gtest/gtest.h>

#include <string>

#include "scene/test_fill.h"
#include "support/test_scene.h"

namespace ss {
namespace {

using testing::TestScene;

TEST(Inventory, SecretUpgradeLevelNeverLowersAndHealsFromItsBackup) {
  struct Case {
    int level, backup, set, wantLevel, wantBackup;
  };
  // In {0, 4, 2, 4, 4} the level has been lost: the backup 4 beats the request 2, so both fields
  // end at 4.
  for (const Case c :
       {Case{5, 5, 3, 5, 5}, Case{5, 5, 7, 7, 7}, Case{0, 4, 2, 4, 4}, Case{0, 4, 6, 6, 6}}) {
    TestScene t;
    t.bonusScrap().secretUpgradeLevel = c.level;
    t.bonusScrap().backupSecretUpgradeLevel = c.backup;
    t.bonusScrap().SecretUpgradeLevel(c.set);
    EXPECT_EQ(t.bonusScrap().secretUpgradeLevel, c.wantLevel);
    EXPECT_EQ(t.bonusScrap().backupSecretUpgradeLevel, c.wantBackup);
  }
}

TEST(Inventory, FreshGameAndTestFill) {
  TestScene t;
  t.RunFrames(1);
  const double base[] = {1, 2, 5, 0.25, 1, 4, 1.5, 20, 1500, 15, 200, 15000};
  for (ItemKind k : kAllItemKinds) {
    EXPECT_EQ(t.inventory().Stock(k), 0);
    EXPECT_EQ(t.money().Value(k), base[Index(k)]);
  }
  EXPECT_EQ(t.offlineAllowance().OfflineMinutesMax(), 720);
  EXPECT_EQ(t.app.targetFrameRate, 60);
  // Kept from before the fill, because the text must lag behind the inventory.
  const std::string shown = t.element("electricalWiresText").Text();
  TestFill(t.scene());
  EXPECT_EQ(t.inventory().ElectricalWires(), 1100);
  EXPECT_EQ(t.money().Balance(), 58721);
  EXPECT_EQ(t.element("electricalWiresText").Text(), shown);  // nothing on screen until a refresh
}

}  // namespace
}  // namespace ss
