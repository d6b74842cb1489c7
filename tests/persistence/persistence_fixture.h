#pragma once

// A data folder the test prepares before the game starts, and games started on it.

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "persistence/nrbf_reader.h"
#include "persistence/nrbf_writer.h"
#include "support/test_scene.h"
#include "upgrades/upgrades.h"

namespace ss::testing {

// The local time at which every TestScene starts.
inline DateTime SceneStartTime() {
  return HeadlessOptions{}.localTime;
}

// The scene's start time moved by `seconds`.
inline DateTime StartPlus(double seconds) {
  return SceneStartTime().AddSeconds(seconds).value();
}

// A record as a fresh game writes it: every current time at 3.5 seconds and the prestige price at
// its start (an all-zero record holds impossible values, which a load repairs and tells).
inline PlayerData FreshRecord() {
  PlayerData d;
  for (const PlayerDataField& field : PlayerDataFields()) {
    if (field.type == PlayerDataFieldType::kSingle) {
      d.*std::get<float PlayerData::*>(field.member) = 3.5f;
    }
  }
  d.prestigeUpgradePrice = 10000000;
  return d;
}

// A record that counts as a played game (net worth above zero), saved `secondsAgo` before the
// scene starts, with a balance that tells it apart.
inline PlayerData PlayedRecord(double balance, double secondsAgo = 0) {
  PlayerData d = FreshRecord();
  d.balance = balance;
  d.networth = 1000;
  d.electricalWires = 50;
  d.secretUpgradeLevel = 1;
  d.backupSecretUpgradeLevel = 1;
  d.saveTime = StartPlus(-secondsAgo);
  return d;
}

class PersistenceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    static std::atomic<int> counter{0};
    dir_ = std::filesystem::temp_directory_path() /
           ("scrapsmith-persist-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::create_directories(dir_);
    // The current times are class-wide: a game earlier in this process must not leak into this one.
    Upgrades::ResetCurrentTimes();
  }
  void TearDown() override {
    game_.reset();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
    Upgrades::ResetCurrentTimes();
  }

  // Starts a game on the folder (its load runs now); RunFrames(1) then runs the start-up passes.
  TestScene& StartGame(uint64_t seed = 1) {
    game_.reset();
    game_ = std::make_unique<TestScene>(seed, dir_);
    return *game_;
  }
  TestScene& game() { return *game_; }
  SaveLoad& saveLoad() { return game_->scene().saveLoad; }

  std::filesystem::path PathOf(const std::string& name) const { return dir_ / name; }
  bool Exists(const std::string& name) const { return std::filesystem::exists(PathOf(name)); }
  void WriteBytes(const std::string& name, const std::vector<uint8_t>& bytes) {
    std::ofstream out(PathOf(name), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
  }
  void WriteRecord(const std::string& name, const PlayerData& data) {
    WriteBytes(name, WritePlayerData(data));
  }
  std::vector<uint8_t> ReadBytes(const std::string& name) const {
    std::ifstream in(PathOf(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  // The record in the file; fails the test when it does not read.
  PlayerData ReadRecord(const std::string& name) const {
    const std::vector<uint8_t> bytes = ReadBytes(name);
    ReadResult r = ReadPlayerData(bytes);
    EXPECT_TRUE(r.ok()) << name << ": " << r.error.ToString();
    return r.data.value_or(PlayerData{});
  }
  // Names in the folder that start with `prefix`.
  std::vector<std::string> FilesStartingWith(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const auto& entry : std::filesystem::directory_iterator(dir_)) {
      const std::string name = entry.path().filename().string();
      if (name.rfind(prefix, 0) == 0) {
        out.push_back(name);
      }
    }
    return out;
  }

  std::filesystem::path dir_;
  std::unique_ptr<TestScene> game_;
};

}  // namespace ss::testing
