// Random play from records at the edge of what a double holds (cash, stock and net worth near the
// largest finite value, 1e308 soul coins): sales, production, upgrades, soul coins, bonus claims,
// time away and restarts, in random order. Every amount the game shows stays a finite number, and
// every record it writes loads again without a repair.
//
// One game on one data folder in memory where there is one; each game starts by putting its
// record in the save file and restarting, and lasts a few commands.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cfloat>
#include <cmath>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/random.h"
#include "persistence/nrbf_reader.h"
#include "persistence/nrbf_writer.h"
#include "persistence/record_repair.h"
#include "support/test_scene.h"

namespace ss {
namespace {

using testing::TestScene;

constexpr int kGames = 1000;
constexpr int kCommandsPerGame = 6;

// Amounts a record may hold and play can lead to: the largest finite double and its neighbours.
constexpr double kAmounts[] = {DBL_MAX, 1.797e308, 1e308, 9e307, 1e300, 1e200, 1e16, 123456, 1, 0};

std::filesystem::path MemoryFolder() {
  const std::filesystem::path shm = "/dev/shm";
  std::error_code ec;
  const std::filesystem::path base =
      std::filesystem::is_directory(shm, ec) ? shm : std::filesystem::temp_directory_path();
  return base / ("scrapsmith-extreme-" + std::to_string(::getpid()));
}

class Draw {
 public:
  explicit Draw(uint64_t seed) : random_(seed) {}
  int Below(int n) { return random_.Range(0, n - 1); }
  bool Coin() { return Below(2) == 0; }
  double Amount() { return kAmounts[Below(std::size(kAmounts))]; }

 private:
  SeededRandom random_;
};

// A record from a new game's with every amount drawn from kAmounts (half of them left as they
// were), upgrade levels anywhere on their lines, and a save time up to two days back.
PlayerData ExtremeRecord(PlayerData fresh, const RecordLimits& limits, Draw& draw) {
  PlayerData data = fresh;
  for (const PlayerDataField& field : PlayerDataFields()) {
    VisitField(field, data, [&](auto& value) {
      using T = std::remove_reference_t<decltype(value)>;
      if constexpr (std::is_same_v<T, double>) {
        if (field.repair == RecordRepair::Count && draw.Coin()) {
          value = draw.Amount();
        } else if (field.repair == RecordRepair::PositivePrice && draw.Below(4) == 0) {
          value = std::max(draw.Amount(), 1.0);
        }
      } else if constexpr (std::is_same_v<T, int32_t>) {
        if (field.repair == RecordRepair::TopLevel && draw.Coin()) {
          value = draw.Below(limits.topLevel[Index(field.line)] + 1);
        } else if (field.repair == RecordRepair::OfflineMinutes) {
          value = draw.Below(721);
        }
      }
    });
  }
  data.saveTime =
      DateTime::FromTicks(fresh.saveTime.Ticks() - int64_t{draw.Below(48 * 60)} * 60 * 10'000'000,
                          fresh.saveTime.Kind());
  return data;
}

// The commands a random game picks from, by the start of their names.
constexpr std::string_view kCommandFamilies[] = {
    "Money.Sell",
    "Inventory.SellMultiple",
    "Workarea.",
    "Upgrades.Buy",
    "Inventory.BuySoulCoin",
    "Inventory.BuyMaxSoulCoins",
    "Inventory.ActivatePrestige",
    "Inventory.BonusScrapButton",
    "Inventory.GetBonusItems",
    "Inventory.SecretUpgradeButton",
    "Inventory.OfflineEarningsButton",
    "Inventory.OnTap",
};

std::vector<std::string> CommandsToPlay(const Scene& scene) {
  std::vector<std::string> names;
  for (const auto& [name, command] : scene.commands) {
    for (std::string_view family : kCommandFamilies) {
      if (std::string_view(name).starts_with(family)) {
        names.push_back(name);
        break;
      }
    }
  }
  return names;
}

bool NotANumberOrInfinite(std::string_view text) {
  for (std::string_view word : {"nan", "NaN", "inf", "Inf", "INF"}) {
    if (text.find(word) != std::string_view::npos) {
      return true;
    }
  }
  return false;
}

class ExtremeRecordGames : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(folder_);
    game_.emplace(1, folder_);
    game_->RunFrames(1);
    fresh_ = game_->game().State();
    limits_ = RecordLimitsOf(game_->scene().upgrades);
    commands_ = CommandsToPlay(game_->scene());
  }
  void TearDown() override {
    game_.reset();
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }

  // Both save files as written: each reads, and holds nothing the loader would repair.
  void ExpectWrittenRecordsSound(const std::string& where) {
    for (const char* name : {"scrapSave.dat", "scrapBackupSave.dat"}) {
      const auto bytes = game_->files->Read(std::string("/") + name, 1 << 20);
      if (!bytes) {
        continue;
      }
      ReadResult read = ReadPlayerData(*bytes);
      ASSERT_TRUE(read.ok()) << where << ": " << name << ": " << read.error.ToString();
      const std::vector<std::string> repairs = RepairPlayerData(*read.data, limits_);
      EXPECT_TRUE(repairs.empty()) << where << ": " << name << " repaired: " << repairs.front();
    }
  }

  // Every text on screen and every amount of the live game is a finite number.
  void ExpectShownAmountsFinite(const std::string& where) {
    game_->scene().view.ForEach([&](Element& e) {
      EXPECT_FALSE(NotANumberOrInfinite(e.Text())) << where << ": " << e.Name() << " " << e.Text();
    });
    const PlayerData live = game_->game().State();
    for (const PlayerDataField& field : PlayerDataFields()) {
      VisitField(field, live, [&](const auto& value) {
        using T = std::remove_cvref_t<decltype(value)>;
        if constexpr (std::is_same_v<T, double> || std::is_same_v<T, float>) {
          EXPECT_TRUE(std::isfinite(value) && value >= 0)
              << where << ": " << field.name << " = " << value;
        }
      });
    }
  }

  void StartFrom(const PlayerData& record) {
    // What the last game left (saves, seals, snapshots, copies kept aside) goes; the folder's
    // lock stays with the harness.
    game_->game().Close();
    for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
      if (entry.path().filename() != "scrapsmith.lock") {
        std::filesystem::remove_all(entry.path());
      }
    }
    ASSERT_TRUE(game_->files->WriteAtomically("/scrapSave.dat", WritePlayerData(record)));
    game_->Restart();
    game_->RunFrames(1);
  }

  std::filesystem::path folder_ = MemoryFolder();
  std::optional<TestScene> game_;
  PlayerData fresh_;
  RecordLimits limits_;
  std::vector<std::string> commands_;
};

TEST_F(ExtremeRecordGames, RandomPlayKeepsEveryAmountFiniteAndEveryWrittenRecordSound) {
  ASSERT_FALSE(commands_.empty());
  for (int game = 0; game < kGames; ++game) {
    Draw draw(static_cast<uint64_t>(game) + 1);
    const PlayerData record = ExtremeRecord(fresh_, limits_, draw);
    PlayerData checked = record;
    ASSERT_TRUE(RepairPlayerData(checked, limits_).empty()) << "game " << game;
    StartFrom(record);
    game_->log.Take();
    std::string where = "game " + std::to_string(game) + " start";
    ExpectShownAmountsFinite(where);
    for (int step = 0; step < kCommandsPerGame && !HasFailure(); ++step) {
      switch (draw.Below(8)) {
        case 0:  // time away, paid at the focus regain
          game_->game().Focus(false);
          game_->RunFrames(1);
          ExpectWrittenRecordsSound(where + ", focus lost");
          game_->localClock->Jump(draw.Below(48) * 3600.0 + draw.Below(3600));
          game_->game().Focus(true);
          game_->RunFrames(1);
          where += ", away";
          break;
        case 1:  // a restart
          game_->Restart();
          ExpectWrittenRecordsSound(where + ", closed");
          game_->RunFrames(1);
          where += ", restart";
          break;
        case 2:  // some seconds of play, in one frame: every routine due wakes
          game_->SkipFrames(draw.Below(600));
          game_->RunFrames(1);
          where += ", frames";
          break;
        default: {
          const std::string& command = commands_[draw.Below(commands_.size())];
          game_->game().RunCommand(command);
          game_->RunFrames(1);
          where += ", " + command;
        }
      }
      ExpectShownAmountsFinite(where);
    }
    for (const std::string& line : game_->log.Take()) {
      EXPECT_EQ(line.find("repaired"), std::string::npos) << where << ": " << line;
    }
    game_->game().Focus(false);
    game_->RunFrames(1);
    ExpectWrittenRecordsSound(where + ", end");
    if (HasFailure()) {
      return;
    }
  }
}

}  // namespace
}  // namespace ss
