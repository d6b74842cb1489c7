#include "persistence/save_load.h"

#include <algorithm>

#include "core/kept_aside.h"
#include "market/money.h"
#include "persistence/live_state.h"
#include "persistence/nrbf_reader.h"
#include "persistence/nrbf_writer.h"
#include "persistence/offline_allowance.h"
#include "persistence/record_repair.h"
#include "persistence/snapshots.h"
#include "state/inventory.h"
#include "upgrades/upgrades.h"

namespace ss {

namespace {

constexpr std::string_view kNormalSave = "Normal Save";
constexpr std::string_view kBackupSave = "Backup Save";
// How many repaired values a message names; the log has them all.
constexpr size_t kRepairsShown = 3;
constexpr std::string_view kSnapshotsKept =
    "The snapshots of your game are kept as they were: open Saves to restore one.";

// "scrapSave.dat" of "/scrapSave.dat", for the player.
std::string_view ShownName(std::string_view path) {
  return path.substr(path.find_first_not_of('/') == std::string_view::npos
                         ? path.size()
                         : path.find_first_not_of('/'));
}

std::string JoinNames(const std::vector<std::string>& names) {
  std::string out;
  for (size_t i = 0; i < names.size(); ++i) {
    if (i > 0) {
      out += i + 1 == names.size() ? " and " : ", ";
    }
    out += ShownName(names[i]);
  }
  return out;
}

bool Contains(const std::vector<std::string>& list, std::string_view item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}

// The slot of onDisk_ for the main (0) and the backup file (1).
size_t FileIndex(std::string_view path) {
  return path == SaveLoad::kMainPath ? 0 : 1;
}

}  // namespace

// --- Reading and writing one file ---

SaveLoad::FileRead SaveLoad::ReadRecord(std::string_view path) {
  FileRead r;
  r.exists = services.files.Exists(path);
  if (!r.exists) {
    return r;
  }
  // A file far larger than any save is not read at all: it could hold the whole memory.
  if (std::optional<uint64_t> size = services.files.Size(path); size && *size > kMaxSaveBytes) {
    r.error = "the file holds " + std::to_string(*size) + " bytes, more than any save (" +
              std::to_string(kMaxSaveBytes) + ")";
    return r;
  }
  std::optional<std::vector<uint8_t>> bytes = services.files.Read(path, kMaxSaveBytes);
  if (!bytes) {
    r.error = "the file cannot be opened";
    return r;
  }
  ReadResult parsed = ReadPlayerData(*bytes, NewGameRecord());
  if (!parsed.ok()) {
    r.error = parsed.error.ToString();
    return r;
  }
  if (parsed.absent.any()) {
    // An older game's file: the fields added since start as in a new game, which is all a game
    // of that version could have had. Nothing is wrong, so nothing is shown.
    services.log.Log(std::string(path) + " was written by an older game; " +
                     std::to_string(parsed.absent.count()) + " fields take a new game's values");
  }
  // A seal that does not read vouches for nothing: the file is then taken as a file without one,
  // which is what it was before seals were written.
  const std::string sealPath = SealPath(path);
  std::optional<SaveSeal> seal;
  if (services.files.Exists(sealPath)) {
    std::string why = "it cannot be opened";
    if (std::optional<std::vector<uint8_t>> sealBytes = services.files.Read(sealPath, kSealBytes)) {
      seal = DecodeSeal(*sealBytes, &why);
    }
    if (!seal) {
      services.log.Log(sealPath + " does not read (" + why + "); " + std::string(path) +
                       " is taken without it");
    }
  }
  if (seal) {
    // A record that reads can still be altered: most flipped bits leave a valid record.
    r.entry = MatchSeal(*seal, *bytes);
    if (!r.entry) {
      r.error = "the file is not the one its seal " + std::string(ShownName(sealPath)) +
                " was written for (it changed on disk)";
      return r;
    }
  } else {
    r.entry = EntryOf(*bytes, 0);
  }
  r.bytes = std::move(*bytes);
  r.record = std::move(parsed.data);
  return r;
}

void SaveLoad::WriteRecord(std::string_view path) {
  if (stopped_) {
    return;
  }
  // The net worth is counted now: the one the game keeps lags the stock by up to 3 seconds, and a
  // record with stock but no net worth would pay no cash for the time away.
  data = CollectPlayerData(*live);
  data.networth = money->CountNetWorth();
  const DateTime now = services.localClock.Now();
  data.saveTime = now;
  timeStamp = now;
  saved_ = true;
  const bool main = path == kMainPath;
  // A file that did not read and could not be moved aside is the player's last copy of that game:
  // it is never written over.
  bool ok = false;
  // The backup is written with the same state as the main file just before it, under the same
  // count: of two files of one count the main one is used.
  const uint64_t count = main || saveCount_ == 0 ? ++saveCount_ : saveCount_;
  if (!Protected(path)) {
    WritePlayerData(data, recordBytes_);
    ok = WriteSealed(path, recordBytes_, count);
    std::erase_if(failedWrites_, [path](const std::string& failed) { return failed == path; });
    if (!ok) {
      services.log.Log("could not write " + std::string(path));
      failedWrites_.emplace_back(path);
    }
  }
  if (main) {
    mainWriteFailed_ = !ok;
  }
  if (ok) {
    hasGame_ = true;
  }
  TellWriteFailures();
}

bool SaveLoad::WriteSealed(std::string_view path, std::span<const uint8_t> bytes, uint64_t count) {
  const size_t i = FileIndex(path);
  const SealEntry entry = EntryOf(bytes, count);
  // The seal goes first and names the file still on disk as well, so that a crash before the
  // file's own replacement leaves a file the seal vouches for. A seal that cannot be written
  // leaves the old seal, which still vouches for the old file: the file is then not written.
  if (!services.files.WriteAtomically(SealPath(path), EncodeSeal({entry, onDisk_[i]}))) {
    services.log.Log("could not write the seal of " + std::string(path));
    return false;
  }
  if (!services.files.WriteAtomically(path, bytes)) {
    return false;
  }
  beforeWrite_[i] = onDisk_[i];
  onDisk_[i] = entry;
  return true;
}

void SaveLoad::TellWriteFailures() {
  // The old files are untouched (writes replace a file atomically); the game goes on and the next
  // save tries again. The message stays while any file fails, names the files, and is not told
  // again every minute for the same trouble.
  if (failedWrites_.empty()) {
    toldFailures_.clear();
    if (!failureMessage_.empty()) {
      DropMessage(failureMessage_);
      failureMessage_.clear();
    }
    return;
  }
  std::vector<std::string> names = failedWrites_;
  std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    return (a == kMainPath) > (b == kMainPath);
  });
  const std::string text = "Your game could not be saved to " + JoinNames(names) +
                           ". Your last save is kept, and the game tries again every minute.";
  if (!failureMessage_.empty()) {
    if (text != failureMessage_) {
      std::replace(messages_.begin(), messages_.end(), failureMessage_, text);
      failureMessage_ = text;
      if (!messages_.empty() && messages_.front() == text) {
        ShowFrontMessage();
      }
    }
  } else {
    const bool news = std::any_of(names.begin(), names.end(), [&](const std::string& n) {
      return !Contains(toldFailures_, n);
    });
    if (news) {
      failureMessage_ = text;
      ShowMessage(text);
    }
  }
  for (const std::string& n : names) {
    if (!Contains(toldFailures_, n)) {
      toldFailures_.push_back(n);
    }
  }
}

void SaveLoad::WriteOutcome(std::string_view path, bool stored) {
  if (path != kMainPath && path != kBackupPath) {
    return;  // a copy kept aside; its outcome changes nothing the player is told
  }
  std::erase(failedWrites_, std::string(path));
  if (!stored) {
    services.log.Log("could not store " + std::string(path));
    failedWrites_.emplace_back(path);
    // The store still holds the file that was there before this write.
    onDisk_[FileIndex(path)] = beforeWrite_[FileIndex(path)];
  }
  if (path == kMainPath) {
    mainWriteFailed_ = !stored;
  }
  TellWriteFailures();
}

void SaveLoad::Save() {
  WriteRecord(kMainPath);
}

void SaveLoad::BackupSave() {
  WriteRecord(kBackupPath);
}

bool SaveLoad::ChangedSinceSave() const {
  if (!saved_) {
    return true;
  }
  PlayerData now = CollectPlayerData(*live);
  now.saveTime = data.saveTime;
  // The net worth a save counts may run ahead of the one the game keeps; it follows the rest.
  now.networth = data.networth;
  return !IdenticalPlayerData(now, data);
}

void SaveLoad::SaveAndStop() {
  if (stopped_) {
    return;
  }
  Save();
  BackupSave();
  stopped_ = true;
  services.routines.Stop(this, "AutoSave");
}

// --- Files that do not read ---

bool SaveLoad::Protected(std::string_view path) const {
  return std::find(protectedPaths_.begin(), protectedPaths_.end(), path) != protectedPaths_.end();
}

std::string SaveLoad::FreeName(std::string_view path, std::string_view tag) {
  return FreeAsideName(services.files, path, tag, services.localClock.Now());
}

std::string SaveLoad::SetAside(std::string_view path, std::string_view tag) {
  const std::string name = FreeName(path, tag);
  if (services.files.Rename(path, name)) {
    onDisk_[FileIndex(path)].reset();
    return name;
  }
  if (!Protected(path)) {
    protectedPaths_.emplace_back(path);
  }
  return {};
}

// --- Messages ---

void SaveLoad::ShowMessage(std::string text) {
  services.log.Log(text);
  // The same words twice in a row tell nothing new.
  if (Contains(messages_, text)) {
    return;
  }
  messages_.push_back(std::move(text));
  if (messages_.size() == 1) {
    ShowFrontMessage();
  }
}

void SaveLoad::ShowFrontMessage() {
  if (messages_.empty()) {
    if (saveMessagePanel != nullptr) {
      saveMessagePanel->SetActive(false);
    }
    return;
  }
  if (saveMessageText != nullptr) {
    saveMessageText->SetText(messages_.front());
  }
  if (saveMessagePanel != nullptr) {
    saveMessagePanel->SetActive(true);
  }
}

void SaveLoad::DropMessage(const std::string& text) {
  const auto it = std::find(messages_.begin(), messages_.end(), text);
  if (it == messages_.end()) {
    return;
  }
  const bool onShow = it == messages_.begin();
  messages_.erase(it);
  if (onShow) {
    ShowFrontMessage();
  }
}

void SaveLoad::SaveMessageHide() {
  if (!messages_.empty()) {
    if (messages_.front() == failureMessage_) {
      // Dismissed: told again only when another file fails.
      failureMessage_.clear();
    }
    messages_.erase(messages_.begin());
  }
  ShowFrontMessage();
}

void SaveLoad::SaveFilesCanvasShow() {
  if (saveFilesCanvas != nullptr) {
    saveFilesCanvas->SetDrawing(true);
  }
}

void SaveLoad::SaveFilesCanvasHide() {
  if (saveFilesCanvas != nullptr) {
    saveFilesCanvas->SetDrawing(false);
  }
}

// --- Loading ---

void SaveLoad::Load() {
  LoadFiles(false);
}

void SaveLoad::LoadFiles(bool onFocus) {
  if (stopped_) {
    return;
  }
  SetDrawingIfPresent(offlineAllowance->offlineEarningsLoginCanvas, false);

  std::optional<PlayerData> record;
  std::string_view usedPath;
  std::vector<uint8_t> usedBytes;
  if (mainWriteFailed_) {
    // The last save of the main file failed, so the file is older than the game in memory; the
    // record that save filled stands in for it, or the load would roll the game back.
    record = data;
    if (debugText != nullptr) {
      debugText->SetText(std::string(kNormalSave));
    }
  } else {
    if (!services.files.Exists(kMainPath) && !services.files.Exists(kBackupPath)) {
      onDisk_ = {};
      // Snapshots without a save to go with them are of a game whose saves are gone; the new game
      // leaves them for the player to restore.
      if (!hasGame_ && Snapshots::HoldForEarlierGame(services.files)) {
        ShowMessage("Your saved game was not found, so a new game was started. " +
                    std::string(kSnapshotsKept));
      }
      return;
    }
    FileRead main = ReadRecord(kMainPath);
    FileRead backup = ReadRecord(kBackupPath);
    // A load on focus regain without a main file to read would go back to the older backup; the
    // game in memory is newer than either.
    const bool keepLive = onFocus && !main.record;
    std::string_view used;
    if (keepLive) {
      services.log.Log("focus regained: the main file does not read, the game in memory stays");
    } else if (main.record && backup.record) {
      // The newer record wins: the main file can be the older one when its last write failed.
      // A main record of a game never played gives way as well.
      // Newer by the count of saves when both files have one (a clock set back or moved to
      // another time zone does not change it), else by the save times.
      const bool counted = main.entry->count > 0 && backup.entry->count > 0;
      const bool backupNewer =
          counted ? backup.entry->count > main.entry->count
                  : backup.record->saveTime.Ticks() > main.record->saveTime.Ticks();
      if (IsEmptyGame(*main.record) || backupNewer) {
        used = kBackupSave;
      } else {
        used = kNormalSave;
      }
    } else if (main.record) {
      used = kNormalSave;
    } else if (backup.record) {
      used = kBackupSave;
    }
    if (used == kNormalSave) {
      record = std::move(main.record);
      usedPath = kMainPath;
      usedBytes = std::move(main.bytes);
    } else if (used == kBackupSave) {
      record = std::move(backup.record);
      usedPath = kBackupPath;
      usedBytes = std::move(backup.bytes);
    }
    if (!used.empty() && debugText != nullptr) {
      debugText->SetText(std::string(used));
    }
    // The next saves count on from the highest count either file holds.
    for (const FileRead* r : {&main, &backup}) {
      if (r->entry) {
        saveCount_ = std::max(saveCount_, r->entry->count);
      }
    }
    onDisk_ = {main.entry, backup.entry};

    // Every file that exists but does not read is moved aside before anything can write over it.
    std::vector<std::string> kept;
    std::vector<std::string> stuck;
    auto keep = [&](const FileRead& r, std::string_view path) {
      if (!r.exists || r.record) {
        return;
      }
      services.log.Log(std::string(path) + " does not read: " + r.error);
      std::string name = SetAside(path, "damaged");
      if (name.empty()) {
        stuck.emplace_back(path);
      } else {
        kept.push_back(std::move(name));
      }
    };
    keep(main, kMainPath);
    keep(backup, kBackupPath);
    if (!kept.empty() || !stuck.empty()) {
      std::string text;
      if (keepLive && !main.error.empty()) {
        text = "Your save file could not be read.";
      } else if (!record) {
        text = "Your saved game could not be read.";
      } else if (used == kBackupSave) {
        text = "Your save file could not be read, so the backup save was loaded.";
      } else {
        text = "Your backup save could not be read; it is written again within a minute.";
      }
      if (!kept.empty()) {
        text += " The damaged " + std::string(kept.size() == 1 ? "file was" : "files were") +
                " kept as " + JoinNames(kept) + ".";
      }
      if (!stuck.empty()) {
        text += " " + JoinNames(stuck) +
                " could not be moved aside, so the game will not save "
                "over it.";
      }
      if (!record) {
        text += hasGame_ ? " This game goes on and is saved again." : " A new game was started.";
        if (!hasGame_ && Snapshots::HoldForEarlierGame(services.files)) {
          text += " " + std::string(kSnapshotsKept);
        }
      }
      ShowMessage(std::move(text));
    }
  }
  if (!record) {
    return;
  }

  // Values no game can reach are set right before they reach the game; the file as it was is
  // kept aside, and the next save writes the repaired game.
  const std::vector<std::string> repairs = RepairPlayerData(*record, RecordLimitsOf(*upgrades));
  if (!repairs.empty()) {
    for (const std::string& line : repairs) {
      services.log.Log("repaired " + line);
    }
    std::string text = "Your saved game held values no game can reach, which were repaired (";
    for (size_t i = 0; i < repairs.size() && i < kRepairsShown; ++i) {
      text += (i > 0 ? "; " : "") + repairs[i];
    }
    if (repairs.size() > kRepairsShown) {
      text += "; and " + std::to_string(repairs.size() - kRepairsShown) + " more";
    }
    text += ").";
    if (!usedPath.empty()) {
      const std::string name = FreeName(usedPath, "damaged");
      if (services.files.WriteAtomically(name, usedBytes)) {
        text += " The file as it was is kept as " + std::string(ShownName(name)) + ".";
      }
    }
    ShowMessage(std::move(text));
  }

  ApplyPlayerData(*record, *live);
  hasGame_ = true;
  timeStamp = services.localClock.Now();
  totalSecondsElapsed = SecondsBetween(timeStamp, record->saveTime);
  SetMinutesElapsed();
  OfflineEarnings();
  inventory->UpdateInventoryText();
  money->UpdateBalanceText();
}

void SaveLoad::SetMinutesElapsed() {
  if (!(totalSecondsElapsed >= 0)) {
    // The clock went back: nothing is paid, and nothing taken away.
    minutesElapsed = 0;
  } else if (totalSecondsElapsed < 43200) {
    minutesElapsed = static_cast<int>(totalSecondsElapsed / 60);
  } else {
    minutesElapsed = 720;
  }
}

Routine SaveLoad::AutoSave() {
  for (;;) {
    Save();
    BackupSave();
    co_await WaitForSeconds{static_cast<float>(kAutoSaveSeconds)};
  }
}

// --- Export and import ---

void SaveLoad::SaveFileButton() {
  Save();
  if (mainWriteFailed_) {
    return;  // the player was told; there is no current file to offer
  }
  if (!services.files.Export(kMainPath, kExportName)) {
    ShowMessage("Saving a copy of your game is not available here.");
  }
}

void SaveLoad::LoadFileButton() {
  if (!services.files.ChooseImport()) {
    ShowMessage("Loading a save file is not available here.");
  }
}

std::string SaveLoad::ImportSave(std::span<const uint8_t> bytes, bool loadNow) {
  if (bytes.size() > kMaxSaveBytes) {
    std::string text = "That file is too large to be a Scrapsmith save. Nothing was changed.";
    ShowMessage(text);
    return text;
  }
  const ReadResult parsed = ReadPlayerData(bytes);
  if (!parsed.ok()) {
    std::string text = "That file is not a Scrapsmith save (" + parsed.error.ToString() +
                       "). Nothing was changed.";
    ShowMessage(text);
    return text;
  }
  // The game being replaced stays on disk under a name of its own.
  if (services.files.Exists(kMainPath)) {
    std::optional<std::vector<uint8_t>> current = services.files.Read(kMainPath, kMaxSaveBytes);
    const bool keptAside =
        current ? services.files.WriteAtomically(FreeName(kMainPath, "before-import"), *current)
                : !SetAside(kMainPath, "damaged").empty();
    if (!keptAside) {
      std::string text =
          "Your current save could not be kept aside, so the file was not loaded. Nothing was "
          "changed.";
      ShowMessage(text);
      return text;
    }
  }
  // Main first: when it cannot be written nothing has changed. The imported game is the newest.
  const uint64_t count = ++saveCount_;
  if (!WriteSealed(kMainPath, bytes, count)) {
    std::string text = "The save file could not be stored. Nothing was changed.";
    ShowMessage(text);
    return text;
  }
  std::erase(protectedPaths_, std::string(kMainPath));
  mainWriteFailed_ = false;
  if (!WriteSealed(kBackupPath, bytes, count)) {
    services.log.Log("could not write the imported save to " + std::string(kBackupPath));
  } else {
    std::erase(protectedPaths_, std::string(kBackupPath));
  }
  if (!loadNow) {
    // The host starts the game again on the files; nothing may write over them until then.
    stopped_ = true;
    services.routines.Stop(this, "AutoSave");
    return {};
  }
  Load();
  return {};
}

// --- Life cycle ---

void SaveLoad::OnEnable() {
  NewGameRecord();
  Load();
}

const PlayerData& SaveLoad::NewGameRecord() {
  if (!newGame_) {
    newGame_ = CollectPlayerData(*live);
  }
  return *newGame_;
}

void SaveLoad::Start() {
  services.routines.Start(this, "AutoSave", AutoSave());
}

void SaveLoad::OnApplicationFocus(bool hasFocus) {
  if (hasFocus) {
    // Frames may have run while the focus was away (a desktop window behind another): what they
    // did is saved first, so the load reads it back instead of an older save.
    if (ChangedSinceSave()) {
      Save();
    }
    LoadFiles(true);
  } else {
    Save();
  }
}

void SaveLoad::OnDestroy() {
  Save();
}

}  // namespace ss
