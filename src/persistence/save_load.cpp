#include "persistence/save_load.h"

#include <algorithm>
#include <cstdio>

#include "market/money.h"
#include "persistence/live_state.h"
#include "persistence/nrbf_reader.h"
#include "persistence/nrbf_writer.h"
#include "state/inventory.h"

namespace ss {

namespace {

constexpr std::string_view kNormalSave = "Normal Save";
constexpr std::string_view kBackupSave = "Backup Save";
constexpr std::string_view kWriteFailed =
    "Your game could not be saved. Your last save is kept, and the game tries again every minute.";

// "20261222-120000": a stamp for the names of files kept aside.
std::string FileStamp(DateTime t) {
  const CivilDateTime c = t.ToCivil();
  char text[32];
  std::snprintf(text, sizeof text, "%04d%02d%02d-%02d%02d%02d", c.year, c.month, c.day, c.hour,
                c.minute, c.second);
  return text;
}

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

}  // namespace

// --- Reading and writing one file ---

SaveLoad::FileRead SaveLoad::ReadRecord(std::string_view path) {
  FileRead r;
  r.exists = services.files.Exists(path);
  if (!r.exists) {
    return r;
  }
  std::optional<std::vector<uint8_t>> bytes = services.files.Read(path);
  if (!bytes) {
    r.error = "the file cannot be opened";
    return r;
  }
  ReadResult parsed = ReadPlayerData(*bytes);
  if (!parsed.ok()) {
    r.error = parsed.error.ToString();
    return r;
  }
  r.record = std::move(parsed.data);
  return r;
}

void SaveLoad::WriteRecord(std::string_view path) {
  data = CollectPlayerData(*inventory, *money, *upgrades);
  const DateTime now = services.localClock.Now();
  data.saveTime = now;
  timeStamp = now;
  const bool main = path == kMainPath;
  // A file that did not read and could not be moved aside is the player's last copy of that game:
  // it is never written over.
  bool ok = false;
  if (!Protected(path)) {
    const std::vector<uint8_t> bytes = WritePlayerData(data);
    ok = services.files.WriteAtomically(path, bytes);
  }
  if (main) {
    mainWriteFailed_ = !ok;
  }
  if (ok) {
    hasGame_ = true;
    if (writeFailureTold_) {
      // The trouble is over; a later failure is told again.
      writeFailureTold_ = false;
      if (saveMessageText != nullptr && saveMessageText->Text() == kWriteFailed) {
        SaveMessageHide();
      }
    }
    return;
  }
  services.log.Log("could not write " + std::string(path));
  // The old file is untouched (writes replace a file atomically); the game goes on and the next
  // save tries again. The player hears of it once, not every minute.
  if (!writeFailureTold_ && !Protected(path)) {
    writeFailureTold_ = true;
    ShowMessage(std::string(kWriteFailed));
  }
}

void SaveLoad::Save() {
  WriteRecord(kMainPath);
}

void SaveLoad::BackupSave() {
  WriteRecord(kBackupPath);
}

// --- Files that do not read ---

bool SaveLoad::Protected(std::string_view path) const {
  return std::find(protectedPaths_.begin(), protectedPaths_.end(), path) != protectedPaths_.end();
}

std::string SaveLoad::FreeName(std::string_view path, std::string_view tag) {
  const std::string base =
      std::string(path) + "." + std::string(tag) + "-" + FileStamp(services.localClock.Now());
  std::string name = base;
  for (int n = 2; services.files.Exists(name); ++n) {
    name = base + "-" + std::to_string(n);
  }
  return name;
}

std::string SaveLoad::SetAside(std::string_view path, std::string_view tag) {
  const std::string name = FreeName(path, tag);
  if (services.files.Rename(path, name)) {
    return name;
  }
  if (!Protected(path)) {
    protectedPaths_.emplace_back(path);
  }
  return {};
}

void SaveLoad::ShowMessage(std::string text) {
  services.log.Log(text);
  if (saveMessageText != nullptr) {
    saveMessageText->SetText(std::move(text));
  }
  if (saveMessagePanel != nullptr) {
    saveMessagePanel->SetActive(true);
  }
}

void SaveLoad::SaveMessageHide() {
  if (saveMessagePanel != nullptr) {
    saveMessagePanel->SetActive(false);
  }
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
  inventory->OfflineEarningsLoginCanvasHide();

  std::optional<PlayerData> record;
  if (mainWriteFailed_) {
    // The last save of the main file failed, so the file is older than the game in memory; the
    // record that save filled stands in for it, or the load would roll the game back.
    record = data;
    if (debugText != nullptr) {
      debugText->SetText(std::string(kNormalSave));
    }
  } else {
    FileRead main = ReadRecord(kMainPath);
    FileRead backup;
    bool backupRead = false;
    auto readBackup = [&] {
      backup = ReadRecord(kBackupPath);
      backupRead = true;
    };
    if (!main.exists && !services.files.Exists(kBackupPath)) {
      return;
    }
    std::string_view used;
    if (main.record) {
      record = main.record;
      used = kNormalSave;
      if (record->networth == 0 && record->activeSoulCoins == 0) {
        readBackup();
        if (backup.record) {
          record = backup.record;
          used = kBackupSave;
        }
      }
    } else {
      // The main file is missing or does not read: the backup, if it reads.
      readBackup();
      if (backup.record) {
        record = backup.record;
        used = kBackupSave;
      }
    }
    if (!used.empty() && debugText != nullptr) {
      debugText->SetText(std::string(used));
    }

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
    if (backupRead) {
      keep(backup, kBackupPath);
    }
    if (!kept.empty() || !stuck.empty()) {
      std::string text;
      if (!record) {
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
      }
      ShowMessage(std::move(text));
    }
  }
  if (!record) {
    return;
  }

  ApplyPlayerData(*record, *inventory, *money, *upgrades);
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

std::string SaveLoad::ImportSave(std::span<const uint8_t> bytes) {
  const ReadResult parsed = ReadPlayerData(bytes);
  if (!parsed.ok()) {
    std::string text = "That file is not a Scrapsmith save (" + parsed.error.ToString() +
                       "). Nothing was changed.";
    ShowMessage(text);
    return text;
  }
  // The game being replaced stays on disk under a name of its own.
  if (services.files.Exists(kMainPath)) {
    std::optional<std::vector<uint8_t>> current = services.files.Read(kMainPath);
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
  // Main first: when it cannot be written nothing has changed.
  if (!services.files.WriteAtomically(kMainPath, bytes)) {
    std::string text = "The save file could not be stored. Nothing was changed.";
    ShowMessage(text);
    return text;
  }
  std::erase(protectedPaths_, std::string(kMainPath));
  mainWriteFailed_ = false;
  if (!services.files.WriteAtomically(kBackupPath, bytes)) {
    services.log.Log("could not write the imported save to " + std::string(kBackupPath));
  } else {
    std::erase(protectedPaths_, std::string(kBackupPath));
  }
  SaveMessageHide();
  Load();
  return {};
}

// --- Life cycle ---

void SaveLoad::OnEnable() {
  Load();
}

void SaveLoad::Start() {
  services.routines.Start(this, "AutoSave", AutoSave());
}

void SaveLoad::OnApplicationFocus(bool hasFocus) {
  if (hasFocus) {
    Load();
  } else {
    Save();
  }
}

void SaveLoad::OnDestroy() {
  Save();
}

}  // namespace ss
