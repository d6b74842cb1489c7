// The save record's fields against the upgrade lines: each line's fields are found by the line
// they name, repaired in place and mapped to the line's own state, never to another field.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "persistence/live_state.h"
#include "persistence/persistence_fixture.h"
#include "persistence/record_repair.h"
#include "support/test_scene.h"
#include "upgrades/upgrade_catalogue.h"

namespace ss::testing {
namespace {

// Returns nullptr when the line has no field of that source, which callers use as an answer. The
// loop runs through the whole table instead of stopping at the first match, so that a second field
// claiming the same line and source fails the test.
const PlayerDataField* LineField(UpgradeLine line, RecordSource source) {
  const PlayerDataField* found = nullptr;
  for (const PlayerDataField& field : PlayerDataFields()) {
    if (field.line == line && field.source == source) {
      EXPECT_EQ(found, nullptr) << "two fields for " << LineInfo(line).stem;
      found = &field;
    }
  }
  return found;
}

// The record with one field set (an int32 or a float), every other field as a fresh game has it.
template <typename T>
PlayerData FreshWith(const PlayerDataField& field, T value) {
  PlayerData d = FreshRecord();
  // std::get throws when T is not the member's type, so callers spell out int32_t or float to
  // match the field.
  d.*std::get<T PlayerData::*>(field.member) = value;
  return d;
}

TEST(RecordFields, EveryLinesLevelAndTimeAreRepairedInTheirOwnField) {
  RecordLimits limits;
  for (const UpgradeLineInfo& info : UpgradeCatalogue()) {
    // Each line gets its own top level, so a limit taken from another line would show up as a
    // different number.
    limits.topLevel[Index(info.line)] = 10 + static_cast<int>(Index(info.line));
  }
  // The same price as in FreshRecord, so the price adds no repair message of its own.
  limits.prestigeUpgradePrice = 10000000;
  for (const UpgradeLineInfo& info : UpgradeCatalogue()) {
    SCOPED_TRACE(std::string(info.stem));
    const PlayerDataField* level = LineField(info.line, RecordSource::Level);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->name, std::string(info.stem) + "UpgradeLevel");
    const int top = limits.topLevel[Index(info.line)];

    // With index 3 the top is 13, so the record holds 20 and the one message expected ends in "20
    // becomes 13". Comparing the whole list also catches a repair reported for another field.
    PlayerData d = FreshWith<int32_t>(*level, top + 7);
    EXPECT_EQ(RepairPlayerData(d, limits),
              std::vector<std::string>{std::string(level->name) + ": " + std::to_string(top + 7) +
                                       " becomes " + std::to_string(top)});
    EXPECT_TRUE(IdenticalPlayerData(d, FreshWith<int32_t>(*level, top))) << "only its own field";

    const PlayerDataField* time = LineField(info.line, RecordSource::CurrentTime);
    // A line has a time field in the record exactly when the catalogue gives it a live current
    // time.
    EXPECT_EQ(time != nullptr, info.currentTime != nullptr);
    if (time != nullptr) {
      PlayerData t = FreshWith<float>(*time, -1.0f);
      EXPECT_EQ(RepairPlayerData(t, limits),
                std::vector<std::string>{std::string(time->name) + ": -1 becomes 3.5"});
      // The repaired time is 3.5, the value FreshRecord starts with, so the whole record must
      // equal a fresh one again.
      EXPECT_TRUE(IdenticalPlayerData(t, FreshRecord()));
    }
  }
}

// Each line's level, cost reduction and percent go to that line's own state and come back.
TEST(RecordFields, EveryLinesFieldsMapToItsOwnState) {
  TestScene t;
  t.RunFrames(1);
  Upgrades& up = t.scene().upgrades;
  for (const UpgradeLineInfo& info : UpgradeCatalogue()) {
    // Levels count up from 1 and percents from 100 by line index, so two lines with swapped fields
    // cannot both compare equal.
    up.Level(info.line) = 1 + static_cast<int>(Index(info.line));
    if (info.kind == UpgradeKind::Cost) {
      up.Line(info.line).reductionPercent = 100 + static_cast<int>(Index(info.line));
    }
  }
  const PlayerData d = CollectPlayerData(t.scene().live);
  for (const UpgradeLineInfo& info : UpgradeCatalogue()) {
    SCOPED_TRACE(std::string(info.stem));
    const PlayerDataField* level = LineField(info.line, RecordSource::Level);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(d.*std::get<int32_t PlayerData::*>(level->member), up.Level(info.line));
    const PlayerDataField* percent = LineField(info.line, RecordSource::ReductionPercent);
    const bool cost = info.kind == UpgradeKind::Cost;
    // Percent and cost reduction fields must exist for cost lines and be absent for the others.
    EXPECT_EQ(percent != nullptr, cost);
    if (percent != nullptr) {
      EXPECT_EQ(d.*std::get<int32_t PlayerData::*>(percent->member),
                up.Line(info.line).reductionPercent);
    }
    EXPECT_EQ(LineField(info.line, RecordSource::CostReduction) != nullptr, cost);
  }
  for (const UpgradeLineInfo& info : UpgradeCatalogue()) {
    // Zero is a level no line was given above, so the final loop passes only if ApplyPlayerData
    // wrote every level back from the record.
    up.Level(info.line) = 0;
  }
  ApplyPlayerData(d, t.scene().live);
  for (const UpgradeLineInfo& info : UpgradeCatalogue()) {
    EXPECT_EQ(up.Level(info.line), 1 + static_cast<int>(Index(info.line))) << info.stem;
  }
}

}  // namespace
}  // namespace ss::testing
