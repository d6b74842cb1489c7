#pragma once

// SaveLoad: keeps the game on disk. Writes the save record to a main and a backup file (both on a
// 60-second cycle, the main one also on focus loss and on close), loads on enable and on focus
// gain, and pays the time away as offline earnings (offline_earnings.cpp).
//
// Beyond the plain rules it protects the player's game: writes replace a file atomically; of two
// files that read, the one saved later is used (by the count of saves each file's seal holds, so a
// clock set back changes nothing; by their save times for files without a seal); a file that does
// not read, or does not match the digest in its seal (save_seal.h), is moved aside (never
// overwritten) and the other file is used if it reads; when neither does, the new game leaves the
// old game's snapshots as they are for the player to restore; a record with impossible values is
// repaired and its file kept aside; a write that fails leaves the old files as they were and keeps
// the game going; regaining focus never goes back to an older save. Every such problem is told on
// screen through saveMessageText, one message after another.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/date_time.h"
#include "core/game_services.h"
#include "core/routine_scheduler.h"
#include "core/view_bindings.h"
#include "persistence/player_data.h"
#include "persistence/save_seal.h"

namespace ss {

class Money;
class Inventory;
struct LiveComponents;
class OfflineAllowance;
class Upgrades;
class ScrapRun;

class SaveLoad {
 public:
  explicit SaveLoad(GameServices& services) : services(services) {}

  // The two files, appended as they stand to the persistent data directory.
  static constexpr std::string_view kMainPath = "/scrapSave.dat";
  static constexpr std::string_view kBackupPath = "/scrapBackupSave.dat";
  // The name a player's exported copy of the main file gets.
  static constexpr std::string_view kExportName = "scrapSave.dat";
  static constexpr double kAutoSaveSeconds = 60.0;
  // A save record is about 3 KB; a file above this is refused before it is read.
  static constexpr size_t kMaxSaveBytes = 1024 * 1024;

  // --- References (from the scene) ---
  Money* money = nullptr;
  Inventory* inventory = nullptr;
  // Every component the record is collected from and applied to.
  const LiveComponents* live = nullptr;
  OfflineAllowance* offlineAllowance = nullptr;
  Upgrades* upgrades = nullptr;
  ScrapRun* scrapRun = nullptr;  // the yields, saved as the rates of offline earnings

  // --- State ---
  DateTime timeStamp;              // local time of the last save or load
  double totalSecondsElapsed = 0;  // saveTime of the loaded record to the load, in seconds
  int minutesElapsed = 0;          // minutes away; the payout lowers it to the minutes paid
  PlayerData data;                 // the record every save fills and writes

  // --- Elements (from the scene) ---
  Label* debugText = nullptr;           // which file the last load used
  Element* saveMessagePanel = nullptr;  // shown while there is a file problem to tell
  Label* saveMessageText = nullptr;
  Label* timeAwayText = nullptr;      // on the welcome panel: how long the payout was for
  Canvas* saveFilesCanvas = nullptr;  // the panel of the export and import controls

  // --- Saving and loading ---
  // Fills `data` from the live game, stamps saveTime and timeStamp, writes the main file.
  void Save();
  // The same on the backup file.
  void BackupSave();
  // Chooses a record between the two files, repairs impossible values, copies it into the live
  // game, measures the time away and pays it (OfflineEarnings), then refreshes the stock and cash
  // texts.
  void Load();
  // True when the live game differs from the record the last save wrote (saveTime aside).
  bool ChangedSinceSave() const;
  // Saves both files one last time, then writes nothing more: another copy of the game (a second
  // browser tab) takes over the files.
  void SaveAndStop();
  bool Stopped() const { return stopped_; }
  // A host whose storage finishes writes later reports each one's outcome here: the write-failure
  // message and the stand-in for a main file that is behind follow it.
  void WriteOutcome(std::string_view path, bool stored);
  // minutesElapsed from totalSecondsElapsed: whole minutes below 12 hours, 720 from there on, 0
  // when the time away is negative.
  void SetMinutesElapsed();
  // The record of the game as it is before the first load: a new game's. A file of an older game
  // lacks the fields added since; they take these values. Taken at OnEnable (or at the first load
  // or read of a file before it).
  const PlayerData& NewGameRecord();
  // Saves, then waits 60 seconds, for ever; started at the start-up pass.
  Routine AutoSave();

  // --- Offline earnings (offline_earnings.cpp) ---
  // Pays minutesElapsed (capped by the allowance): one Scrap Run per minute and a share of the
  // net worth in cash; writes the four payout labels and uses up the allowance.
  void OfflineEarnings();
  // Shows the welcome panel when minutes were paid, else leaves it hidden.
  void LoginCanvasController();

  // --- Export and import ---
  // Saves the main file and asks the host to offer it to the player as "scrapSave.dat".
  void SaveFileButton();
  // Asks the host to let the player choose a save file; the host passes it to ImportSave.
  void LoadFileButton();
  // A save file from the player. One that does not read as the record (or is larger than any
  // save) is refused with a message and changes nothing. One that reads replaces both files (the
  // current main file is kept aside first) and is loaded at once, or, for a host that restarts
  // the game on it so every text is fresh (loadNow false), nothing more is written until then.
  // Returns "" on success, else the message shown.
  std::string ImportSave(std::span<const uint8_t> bytes, bool loadNow = true);
  // Queues a message for the player; the first one waiting is on show.
  void ShowMessage(std::string text);
  // Hides the file-problem message on show; the next one waiting takes its place.
  void SaveMessageHide();
  void SaveFilesCanvasShow();
  void SaveFilesCanvasHide();

  // --- Life cycle (from the scene) ---
  void OnEnable();  // Load
  void Start();     // starts AutoSave
  void OnApplicationFocus(bool hasFocus);
  void OnDestroy();  // the game closes: Save

  GameServices& services;

 private:
  // One file read: whether it was there, and the record or why it did not read.
  struct FileRead {
    bool exists = false;
    std::vector<uint8_t> bytes;
    std::optional<PlayerData> record;
    std::string error;
    // What the file is for the seal of the next save over it (count 0 without a seal of its own).
    std::optional<SealEntry> entry;
  };
  FileRead ReadRecord(std::string_view path);
  // The load behind Load and focus regain; onFocus keeps the live game when the main file does not
  // read.
  void LoadFiles(bool onFocus);
  // Fills `data`, stamps it and writes it to path; tells the player when the write fails.
  void WriteRecord(std::string_view path);
  // Writes the file's seal, then the file; false, with the file as it was, when either fails.
  bool WriteSealed(std::string_view path, std::span<const uint8_t> bytes, uint64_t count);
  // Keeps the write-failure message in step with the files whose last write failed.
  void TellWriteFailures();
  // Moves a file that does not read out of the way under "<name>.damaged-<time>"; returns the new
  // name, or "" when it could not be moved (it is then never written over).
  std::string SetAside(std::string_view path, std::string_view tag);
  std::string FreeName(std::string_view path, std::string_view tag);
  bool Protected(std::string_view path) const;
  void ShowFrontMessage();
  void DropMessage(const std::string& text);

  std::optional<PlayerData> newGame_;
  std::vector<std::string> protectedPaths_;
  // The highest count of saves known: loaded from the seals, raised by each save of the main file.
  uint64_t saveCount_ = 0;
  // The main and the backup file as they are on disk, and as they were before the last write
  // (for a host that reports later that the write failed); nothing for a file that is not there.
  std::array<std::optional<SealEntry>, 2> onDisk_{};
  std::array<std::optional<SealEntry>, 2> beforeWrite_{};
  // The bytes of the last record written; kept, with their capacity, for the next save.
  std::vector<uint8_t> recordBytes_;
  // The record of the last main-file write that failed; it stands in for the main file until a
  // write succeeds, so a load on focus gain never rolls the game back to the older file.
  bool mainWriteFailed_ = false;
  // Files whose last write failed, and those the player has been told of since all last worked.
  std::vector<std::string> failedWrites_;
  std::vector<std::string> toldFailures_;
  std::string failureMessage_;  // the write-failure text waiting or on show, "" when none
  std::vector<std::string> messages_;
  // True once this session holds a game that came from, or went to, a file.
  bool hasGame_ = false;
  bool saved_ = false;    // `data` holds what the last save wrote
  bool stopped_ = false;  // nothing more is written
};

}  // namespace ss
