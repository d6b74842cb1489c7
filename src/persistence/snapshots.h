#pragma once

// Snapshots: copies of the save record kept beside the main and backup files, so a player can go
// back. Five roll at widening ages (about 1 minute, 10 minutes, 1 hour, 6 hours and 1 day old:
// each in [age, 2 x age)), and three are taken before something big: a Prestige, an import and a
// restore. Each is a whole save file that any reader of the record accepts. Restoring one first
// snapshots the current game, so a restore never loses anything.
//
// When the saves of a game are lost and a new game starts, the snapshots of the old one are held:
// nothing rolls or replaces them (so the new game takes none) until the player restores one.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/date_time.h"
#include "core/game_services.h"
#include "core/platform.h"
#include "core/routine_scheduler.h"
#include "core/view_bindings.h"
#include "persistence/player_data.h"

namespace ss {

class Money;
class Inventory;
struct LiveComponents;
class Upgrades;
class ScrapRun;
class SaveLoad;

class Snapshots {
 public:
  explicit Snapshots(GameServices& services) : services(services) {}

  static constexpr int kRollingCount = 5;
  static constexpr int kSlotCount = 8;
  static constexpr int kBeforePrestige = 5;
  static constexpr int kBeforeImport = 6;
  static constexpr int kBeforeRestore = 7;
  // The age each rolling snapshot has at least, in seconds.
  static constexpr std::array<double, kRollingCount> kAges = {60, 600, 3600, 6 * 3600, 24 * 3600};
  static constexpr float kTickSeconds = 60.0f;

  // "/scrapSnapshot1.dat" … "/scrapSnapshot8.dat" (the slots shown), and "/scrapSnapshotNext1.dat"
  // … for the rolling ones still growing into their age. The slot is 0..7, the rolling one 0..4.
  static std::string SlotPath(int slot);
  static std::string GrowingPath(int rolling);
  // While this file holds kHeldMark, the snapshots are of a game no save file holds any more.
  static constexpr std::string_view kHeldPath = "/scrapSnapshotsHeld.dat";
  static constexpr std::string_view kHeldMark = "held";

  // Holds the snapshots for the player when there are any; true when there are.
  static bool HoldForEarlierGame(DataFiles& files);
  bool Held();

  // --- References (from the scene) ---
  Money* money = nullptr;
  Inventory* inventory = nullptr;
  // Every component the record is collected from and applied to.
  const LiveComponents* live = nullptr;
  Upgrades* upgrades = nullptr;
  ScrapRun* scrapRun = nullptr;
  SaveLoad* saveLoad = nullptr;
  // Works out again everything the start-up works out from a loaded game.
  std::function<void()> recomputeLoadedGame;

  // --- Elements of the Saves panel (from the scene) ---
  std::array<Element*, kSlotCount> rows{};           // snapshot1Row …, inactive while empty
  std::array<Label*, kSlotCount> rowTexts{};         // when it was taken and its net worth
  std::array<Button*, kSlotCount> restoreButtons{};  // snapshot1RestoreButton …
  Canvas* saveFilesCanvas = nullptr;

  // --- Operations ---
  // One pass of the rolling: a snapshot that reached its age takes its slot and a new one starts.
  void Roll();
  void TakeBeforePrestige();
  void TakeBeforeImport();
  // Snapshots the current game, then loads the slot's record in its place (stamped now, so no time
  // away is paid for it) and refreshes every text, and ends a hold. A slot that is empty or does
  // not read, or a current game that cannot be kept as a snapshot, is refused with a message and
  // changes nothing.
  void Restore(int slot);
  void UpdateSnapshotList();
  // The slot's record, or nothing when the slot is empty or does not read.
  std::optional<PlayerData> Read(int slot);

  // --- Life cycle (from the scene) ---
  void Start();
  Routine Rolling();

  GameServices& services;

 private:
  // Writes the current game, stamped now.
  bool WriteCurrent(std::string_view path);
  // The record in the file, or nothing when it is missing or does not read.
  std::optional<PlayerData> ReadRecord(std::string_view path);

  // Ends a hold: the rolling goes on from the game now played.
  void Release();

  // The bytes of the last snapshot read or written, kept with their capacity: the rolling reads
  // and writes five files a minute.
  std::vector<uint8_t> bytes_;
  // The Saves panel's row texts are built here.
  std::string rowText_;
};

}  // namespace ss
