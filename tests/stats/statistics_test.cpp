// Statistics: what they count, their file across restarts, kills and damage, and the bound on the
// series.

#include <gtest/gtest.h>

#include <bit>
#include <optional>
#include <vector>

#include "persistence/persistence_fixture.h"
#include "stats/statistics.h"
#include "stats/stats_record.h"

namespace ss::testing {
namespace {

constexpr const char* kStatsFile = "scrapStats.dat";

// Reads the statistics through the game on every call, so after a restart it gives the ones that
// were loaded.
class StatisticsTest : public PersistenceTest {
 protected:
  Statistics& stats() { return game().scene().statistics; }
};

TEST_F(StatisticsTest, CountsPlayAndKeepsItAcrossARestart) {
  StartGame();
  TestScene& g = game();
  g.RunFrames(1);
  g.Tap("scrapRunButton");
  g.Tap("scrapRunButton");
  g.RunSeconds(61);  // the Scrap Run ends (two taps took two seconds off) and a sample is taken
  // The stock is set by hand so that both single sales find a unit to sell.
  g.inventory().stock[ItemKind::ElectricalWires] = 5;
  g.scene().money.SellSingle(ItemKind::ElectricalWires);
  g.scene().money.SellSingle(ItemKind::ElectricalWires);
  g.money().balance = 100;
  g.scene().workarea.Produce(Recipe::ProcessWires);

  // This is a copy on purpose. A reference would not keep the values from before the restart,
  // which the loaded record is compared with.
  const StatsRecord counted = stats().record;
  EXPECT_EQ(counted.taps, 2);
  EXPECT_EQ(counted.scrapRuns, 1);
  EXPECT_EQ(counted.unitsSold[Index(ItemKind::ElectricalWires)], 2);
  EXPECT_DOUBLE_EQ(counted.cashEarned[Index(ItemKind::ElectricalWires)],
                   2 * g.money().Value(ItemKind::ElectricalWires));
  EXPECT_GT(counted.unitsUsed[Index(Recipe::ProcessWires)], 0);
  EXPECT_GT(counted.unitsMade[Index(Recipe::ProcessWires)], 0);
  ASSERT_EQ(counted.series.size(), 1u);
  // The tolerance of 0.01 minutes is 0.6 seconds, enough for the sample to fall on a frame
  // slightly off the full minute.
  EXPECT_NEAR(counted.series[0].minute, 1.0, 0.01);

  g.Restart();
  g.RunFrames(1);
  const StatsRecord& back = stats().record;
  EXPECT_EQ(back.taps, counted.taps);
  EXPECT_EQ(back.unitsSold, counted.unitsSold);
  EXPECT_EQ(back.unitsMade, counted.unitsMade);
  EXPECT_EQ(back.series, counted.series);
  // Only a lower bound is checked, because the time played can grow again in the frame after the
  // restart.
  EXPECT_GE(back.secondsPlayed, 61.0);
}

TEST_F(StatisticsTest, AKillDuringTheWriteLeavesTheLastFileInPlace) {
  StatsRecord old;
  old.taps = 42;
  WriteBytes(kStatsFile, EncodeStats(old));
  // What a kill in the middle of an atomic write leaves: a half-written temporary file.
  std::vector<uint8_t> torn = EncodeStats(old);
  torn.resize(torn.size() / 2);
  // The torn file lies beside the complete one. Loading must not pick it up, and the next write
  // must get past it.
  WriteBytes(std::string(kStatsFile) + ".tmp", torn);

  StartGame();
  game().RunFrames(1);
  EXPECT_EQ(stats().record.taps, 42);
  EXPECT_EQ(stats().Notice(), "");
  // Long enough for one sample, so the file written next holds the 42 taps and a series of one.
  game().RunSeconds(61);
  // The next write goes through and reads back.
  std::string why;
  const auto written = DecodeStats(ReadBytes(kStatsFile), &why);
  ASSERT_TRUE(written) << why;
  EXPECT_EQ(written->taps, 42);
  EXPECT_EQ(written->series.size(), 1u);
}

// Encodes a record with 7 taps and three samples, then breaks it in the named way. A name that
// matches no branch gives back an intact file, so the names here and in the test's list have to
// agree.
std::vector<uint8_t> Damaged(std::string_view how) {
  StatsRecord r;
  r.taps = 7;
  for (int i = 0; i < 3; ++i) {
    AppendSample(r, {double(i), 10.0 * i, 1, 0});
  }
  std::vector<uint8_t> bytes = EncodeStats(r);
  if (how == "cut short") {
    // The checksum takes the last four bytes, so cutting nine removes some of the data as well.
    bytes.resize(bytes.size() - 9);
  } else if (how == "one byte changed") {
    // Byte 20 lies in the second of the 8-byte counts that follow the 8-byte header. The length
    // stays right, so the checksum has to notice the change.
    bytes[20] ^= 0x40;
  } else if (how == "not statistics") {
    bytes.assign({'h', 'e', 'l', 'l', 'o'});
  } else if (how == "oversized") {
    bytes.resize(kStatsFileMaxBytes + 1, 0);
  } else if (how == "empty") {
    bytes.clear();
  }
  return bytes;
}

TEST_F(StatisticsTest, ADamagedOrOversizedFileIsKeptAsideAndTheGamePlaysOn) {
  for (std::string_view how :
       {"cut short", "one byte changed", "not statistics", "oversized", "empty"}) {
    SCOPED_TRACE(how);
    // Files set aside are counted below, so nothing may be left over from the case before.
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    const std::vector<uint8_t> bad = Damaged(how);
    WriteBytes(kStatsFile, bad);
    WriteRecord("scrapSave.dat", PlayedRecord(123));

    StartGame();
    TestScene& g = game();
    g.RunFrames(1);
    EXPECT_EQ(g.money().balance, 123) << "the save still loads";
    EXPECT_EQ(stats().record.taps, 0) << "the statistics start afresh";
    EXPECT_NE(stats().Notice(), "");
    const std::vector<std::string> aside = FilesStartingWith("scrapStats.dat.damaged-");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadBytes(aside[0]), bad) << "the damaged file is kept as it was";

    // The file held 7 taps before it was damaged. If any of it leaked into the fresh record, the
    // count after this tap would be 8 and not 1.
    g.Tap("scrapRunButton");
    g.RunSeconds(61);
    EXPECT_EQ(stats().record.taps, 1);
    EXPECT_TRUE(DecodeStats(ReadBytes(kStatsFile), nullptr)) << "a fresh file is written";
    EXPECT_EQ(ReadRecord("scrapSave.dat").tutorialCompleted, false);
    EXPECT_GT(ReadRecord("scrapSave.dat").saveTime.Ticks(), PlayedRecord(0).saveTime.Ticks())
        << "saving goes on";
  }
}

TEST_F(StatisticsTest, AWeekOfPlayStaysWithinTheBound) {
  StartGame();
  TestScene& g = game();
  g.RunFrames(1);
  // One sampling pass per minute of play, as the routine runs them, without the week's autosaves.
  constexpr int kMinutesInAWeek = 7 * 24 * 60;
  // That makes 10080 passes. The frame time is set outright, up to 604800 seconds, a whole number
  // that a float still holds exactly.
  for (int minute = 1; minute <= kMinutesInAWeek; ++minute) {
    g.money().networth = 1000.0 * minute;
    g.scene().clock.SetFrameTime(60.0f * static_cast<float>(minute));
    stats().Sample();
  }
  // The loop calls Sample directly, so the file has to be written by hand before it is measured.
  stats().Write();
  const StatsRecord& r = stats().record;
  EXPECT_LE(r.series.size(), kSeriesCapacity);
  // Thinning the series may not throw away more than it needs to: at least half the capacity has
  // to stay in use.
  EXPECT_GE(r.series.size(), kSeriesCapacity / 2);
  EXPECT_NEAR(r.series.front().minute, 1.0, 0.01) << "the first minute is kept";
  EXPECT_NEAR(r.series.back().minute, kMinutesInAWeek, 0.5) << "and the latest";
  // Recent play keeps a sample a minute.
  EXPECT_NEAR(r.series.back().minute - r.series[r.series.size() - 2].minute, 1.0, 0.01);
  // Dropping samples must leave the rest in order, with no minute held twice.
  for (size_t i = 1; i < r.series.size(); ++i) {
    ASSERT_LT(r.series[i - 1].minute, r.series[i].minute);
  }
  const std::vector<uint8_t> file = ReadBytes(kStatsFile);
  EXPECT_LE(file.size(), 64u * 1024u);
  EXPECT_TRUE(DecodeStats(file, nullptr));
}

TEST(StatsRecordTest, EveryFieldRoundTripsAndCountsAboveCapacityAreRefused) {
  StatsRecord r;
  r.secondsPlayed = 12.5;
  r.scrapRuns = 3;
  r.bestCash = 1e300;
  r.cashEarned[11] = 0.25;
  // Index 8 is the last of nine recipes, so a loop that stops one short would lose this value. The
  // negative net worth in the sample below must survive too.
  r.unitsMade[8] = 4;
  r.series.push_back({1, -2, 3, 4});
  r.prestigeMarks.push_back({1, 99});
  EXPECT_EQ(DecodeStats(EncodeStats(r), nullptr), r);
  // Into a buffer that held a longer file: exactly the shorter record's bytes.
  std::vector<uint8_t> reused = EncodeStats(r);
  EncodeStats(StatsRecord{}, reused);
  EXPECT_EQ(reused, EncodeStats(StatsRecord{}));

  // A count that claims more samples than the capacity is refused before anything is read.
  std::vector<uint8_t> bytes = EncodeStats(StatsRecord{});
  // Skips the header, the seven counts, the kind count, and two numbers for each kind and each
  // recipe. With twelve kinds and nine recipes that is 8 + 56 + 4 + 336 = 404.
  const size_t countAt = 8 + 7 * 8 + 4 + (2 * kItemKindCount + 2 * kStatsRecipeCount) * 8;
  // The count is stored lowest byte first, so this sets its top byte and claims 2130706432
  // samples.
  bytes[countAt + 3] = 0x7F;
  std::string why;
  EXPECT_FALSE(DecodeStats(bytes, &why));
  EXPECT_NE(why, "");

  // A value no reader accepts is never written.
  StatsRecord poisoned;
  // The encoder has to write something readable in place of the infinity. Otherwise one bad number
  // would cost the player the whole file at the next start.
  poisoned.bestNetworth = std::numeric_limits<double>::infinity();
  EXPECT_TRUE(DecodeStats(EncodeStats(poisoned), nullptr));
}

// A statistics file laid out by hand: the header with its version byte, the seven leading counts
// (secondsPlayed = 1, scrapRuns = 2 …), the kind count unless `kinds` is absent (version 1), each
// kind's units sold (100 + kind) and cash earned (200 + kind), the recipe counts, no series, no
// marks, and the checksum.
std::vector<uint8_t> HandWrittenStats(uint8_t version, std::optional<uint32_t> kinds,
                                      uint32_t kindsHeld) {
  // EncodeStats is not used here, because a mistake made alike in writer and reader would cancel
  // out in a round trip.
  std::vector<uint8_t> b = {'S', 'S', 'S', 'T', 'A', 'T', 'S', version};
  // Writes the lowest byte first, so 12 becomes 12, 0, 0, 0, whatever the byte order of the
  // machine.
  auto u32 = [&](uint32_t v) {
    for (int i = 0; i < 4; ++i) {
      b.push_back(static_cast<uint8_t>(v >> (8 * i)));
    }
  };
  auto f64 = [&](double v) {
    const auto bits = std::bit_cast<uint64_t>(v);
    for (int i = 0; i < 8; ++i) {
      b.push_back(static_cast<uint8_t>(bits >> (8 * i)));
    }
  };
  // Each count holds its own position, so the first has to read back as 1 and bestCash, the
  // seventh, as 7.
  for (int i = 1; i <= 7; ++i) {
    f64(i);
  }
  if (kinds) {
    u32(*kinds);
  }
  for (uint32_t k = 0; k < kindsHeld; ++k) {
    f64(100 + k);
  }
  for (uint32_t k = 0; k < kindsHeld; ++k) {
    f64(200 + k);
  }
  // Nine recipes' used units run from 300 to 308, and their made units from 309 to 317.
  for (int i = 0; i < 2 * 9; ++i) {
    f64(300 + i);
  }
  u32(0);
  u32(0);
  // The hash covers every byte so far, the header included, so it has to be taken before it is
  // appended itself. The unsigned product wraps at 32 bits.
  uint32_t hash = 2166136261u;
  for (uint8_t byte : b) {
    hash = (hash ^ byte) * 16777619u;
  }
  u32(hash);
  return b;
}

TEST(StatsRecordTest, AFileWithFewerItemKindsReadsTheirCountsAndTheNewKindsStartAtZero) {
  struct Case {
    const char* name;
    std::vector<uint8_t> file;
    uint32_t kindsHeld;
  };
  const Case cases[] = {
      {"version 1: twelve kinds, no kind count", HandWrittenStats(1, std::nullopt, 12), 12},
      {"version 2 with every kind", HandWrittenStats(2, kItemKindCount, kItemKindCount),
       kItemKindCount},
      {"version 2 with one kind less", HandWrittenStats(2, kItemKindCount - 1, kItemKindCount - 1),
       kItemKindCount - 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string why;
    const std::optional<StatsRecord> r = DecodeStats(c.file, &why);
    ASSERT_TRUE(r) << why;
    EXPECT_EQ(r->secondsPlayed, 1);
    EXPECT_EQ(r->bestCash, 7);
    // Kind 3 must read 103 sold and 203 earned. Kinds past those in the file must read 0 and not
    // take numbers from the section after them.
    for (std::size_t k = 0; k < kItemKindCount; ++k) {
      EXPECT_EQ(r->unitsSold[k], k < c.kindsHeld ? 100.0 + k : 0.0) << "kind " << k;
      EXPECT_EQ(r->cashEarned[k], k < c.kindsHeld ? 200.0 + k : 0.0) << "kind " << k;
    }
    // The recipe counts follow the kinds. They come out right only if the reader steps over as
    // many kinds as the file holds, not as many as the game knows.
    EXPECT_EQ(r->unitsUsed[0], 300);
    EXPECT_EQ(r->unitsMade[kStatsRecipeCount - 1], 317);
  }
}

TEST(StatsRecordTest, AFileFromANewerGameIsRefusedWithTheReason) {
  struct Case {
    const char* name;
    std::vector<uint8_t> file;
    const char* reason;
  };
  // Both files carry a matching checksum and the length their count calls for, so the refusal has
  // to come from the kind count or the version.
  const Case cases[] = {
      {"more kinds than this game knows",
       HandWrittenStats(2, kItemKindCount + 1, kItemKindCount + 1), "a newer game wrote it"},
      {"a later format version", HandWrittenStats(3, kItemKindCount, kItemKindCount),
       "format version 3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string why;
    EXPECT_FALSE(DecodeStats(c.file, &why));
    EXPECT_NE(why.find(c.reason), std::string::npos) << why;
  }
}

}  // namespace
}  // namespace ss::testing
