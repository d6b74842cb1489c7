#include "persistence/snapshots.h"

#include <algorithm>
#include <string_view>

#include "core/kept_aside.h"
#include "market/money.h"
#include "persistence/live_state.h"
#include "persistence/nrbf_reader.h"
#include "persistence/nrbf_writer.h"
#include "persistence/save_load.h"
#include "prestige/soul_coins.h"
#include "state/amount_display.h"
#include "state/inventory.h"
#include "stats/stats_chart.h"
#include "upgrades/upgrades.h"

namespace ss {

namespace {

constexpr std::array<const char*, Snapshots::kSlotCount> kSlotNames = {
    "About a minute ago",     "About 10 minutes ago",   "About an hour ago",
    "About 6 hours ago",      "About a day ago",        "Before the last Prestige",
    "Before the last import", "Before the last restore"};

constexpr std::array<const char*, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                 "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// "Dec 22, 12:03".
void AppendWhen(std::string& out, DateTime t) {
  const CivilDateTime c = t.ToCivil();
  out += kMonths[static_cast<size_t>(std::clamp(c.month, 1, 12) - 1)];
  out.push_back(' ');
  AppendZeroPadded(out, c.day, 1);
  out += ", ";
  AppendZeroPadded(out, c.hour, 2);
  out.push_back(':');
  AppendZeroPadded(out, c.minute, 2);
}

void AppendCash(std::string& out, double value) {
  out.push_back('$');
  AppendShortAmount(out, value);
}

// The longest row ("Before the last restore: Dec 22, 12:03 (3 d 23 h ago), net worth $999.9MAX")
// with room to spare: a row whose text grows with the age it shows never allocates.
constexpr std::size_t kRowTextRoom = 96;

// Written out rather than built, so the rolling names its files without allocating.
constexpr std::array<std::string_view, Snapshots::kSlotCount> kSlotPaths = {
    "/scrapSnapshot1.dat", "/scrapSnapshot2.dat", "/scrapSnapshot3.dat", "/scrapSnapshot4.dat",
    "/scrapSnapshot5.dat", "/scrapSnapshot6.dat", "/scrapSnapshot7.dat", "/scrapSnapshot8.dat"};
constexpr std::array<std::string_view, Snapshots::kRollingCount> kGrowingPaths = {
    "/scrapSnapshotNext1.dat", "/scrapSnapshotNext2.dat", "/scrapSnapshotNext3.dat",
    "/scrapSnapshotNext4.dat", "/scrapSnapshotNext5.dat"};

}  // namespace

std::string Snapshots::SlotPath(int slot) {
  return std::string(kSlotPaths[static_cast<size_t>(slot)]);
}

std::string Snapshots::GrowingPath(int rolling) {
  return std::string(kGrowingPaths[static_cast<size_t>(rolling)]);
}

bool Snapshots::HoldForEarlierGame(DataFiles& files) {
  const bool any = std::any_of(kSlotPaths.begin(), kSlotPaths.end(),
                               [&](std::string_view p) { return files.Exists(p); }) ||
                   std::any_of(kGrowingPaths.begin(), kGrowingPaths.end(),
                               [&](std::string_view p) { return files.Exists(p); });
  // (When the mark cannot be written, the storage is failing and so is every snapshot write.)
  if (any) {
    const auto* mark = reinterpret_cast<const uint8_t*>(kHeldMark.data());
    files.WriteAtomically(kHeldPath, std::span(mark, kHeldMark.size()));
  }
  return any;
}

bool Snapshots::Held() {
  // Read into the kept buffer: the rolling asks every minute.
  return services.files.ReadInto(kHeldPath, kHeldMark.size(), bytes_) &&
         std::equal(bytes_.begin(), bytes_.end(), kHeldMark.begin(), kHeldMark.end());
}

void Snapshots::Release() {
  if (!services.files.WriteAtomically(kHeldPath, {})) {
    services.log.Log("could not end the hold on the snapshots");
  }
}

bool Snapshots::WriteCurrent(std::string_view path) {
  if (inventory == nullptr || money == nullptr || upgrades == nullptr) {
    return false;
  }
  PlayerData data = CollectPlayerData(*live);
  data.saveTime = services.localClock.Now();
  WritePlayerData(data, bytes_);
  if (!services.files.WriteAtomically(path, bytes_)) {
    // A snapshot is an extra: the game and its saves go on without it.
    services.log.Log("could not write " + std::string(path));
    return false;
  }
  return true;
}

std::optional<PlayerData> Snapshots::ReadRecord(std::string_view path) {
  if (!services.files.Exists(path) ||
      !services.files.ReadInto(path, SaveLoad::kMaxSaveBytes, bytes_)) {
    return std::nullopt;
  }
  // A snapshot of an older game lacks the fields added since: a restore gives them a new game's
  // values, as a load of such a save does.
  ReadResult r = saveLoad != nullptr ? ReadPlayerData(bytes_, saveLoad->NewGameRecord())
                                     : ReadPlayerData(bytes_);
  return r.ok() ? std::move(r.data) : std::nullopt;
}

std::optional<PlayerData> Snapshots::Read(int slot) {
  if (slot < 0 || slot >= kSlotCount) {
    return std::nullopt;
  }
  return ReadRecord(kSlotPaths[static_cast<size_t>(slot)]);
}

void Snapshots::Roll() {
  if (Held()) {
    if (saveFilesCanvas != nullptr && saveFilesCanvas->Drawing()) {
      UpdateSnapshotList();
    }
    return;
  }
  const DateTime now = services.localClock.Now();
  // Oldest first, so that a promotion never reads a file this pass already replaced.
  for (int k = kRollingCount - 1; k >= 0; --k) {
    const std::string_view growing = kGrowingPaths[static_cast<size_t>(k)];
    const std::optional<PlayerData> record = ReadRecord(growing);
    if (!record) {
      // Missing, or damaged: start it again from now.
      WriteCurrent(growing);
      continue;
    }
    const double age = SecondsBetween(now, record->saveTime);
    if (age < 0) {
      // The clock went back; the age is unknowable, so the snapshot starts again.
      WriteCurrent(growing);
    } else if (age >= kAges[static_cast<size_t>(k)]) {
      if (services.files.Rename(growing, kSlotPaths[static_cast<size_t>(k)])) {
        WriteCurrent(growing);
      }
    }
  }
  if (saveFilesCanvas != nullptr && saveFilesCanvas->Drawing()) {
    UpdateSnapshotList();
  }
}

void Snapshots::TakeBeforePrestige() {
  if (!Held()) {
    WriteCurrent(kSlotPaths[kBeforePrestige]);
  }
}

void Snapshots::TakeBeforeImport() {
  if (!Held()) {
    WriteCurrent(kSlotPaths[kBeforeImport]);
  }
}

void Snapshots::Restore(int slot) {
  if (slot < 0 || slot >= kSlotCount || saveLoad == nullptr) {
    return;
  }
  const std::string_view path = kSlotPaths[static_cast<size_t>(slot)];
  std::optional<PlayerData> record = Read(slot);
  if (!record) {
    saveLoad->ShowMessage(services.files.Exists(path)
                              ? "That snapshot could not be read, so nothing was restored. Your "
                                "game is as it was."
                              : "That snapshot is no longer there, so nothing was restored. Your "
                                "game is as it was.");
    UpdateSnapshotList();
    return;
  }
  constexpr std::string_view kNotKept =
      "Your current game could not be kept as a snapshot (the storage may be full), so nothing "
      "was restored. Your game is as it was.";
  const std::string_view restoreSlot = kSlotPaths[kBeforeRestore];
  const bool held = Held();
  // A held restore slot is the earlier game's own: it is kept under a name of its own before the
  // current game takes the slot.
  if (held && slot != kBeforeRestore && services.files.Exists(restoreSlot) &&
      !services.files.Rename(restoreSlot, FreeAsideName(services.files, restoreSlot, "earlier-game",
                                                        services.localClock.Now()))) {
    saveLoad->ShowMessage(std::string(kNotKept));
    return;
  }
  // The record is in memory before the current game goes into the restore slot (which may be the
  // very slot being restored).
  if (!WriteCurrent(restoreSlot)) {
    saveLoad->ShowMessage(std::string(kNotKept));
    return;
  }
  // Stamped now: the time since the snapshot was played, and must not be paid again as time away.
  record->saveTime = services.localClock.Now();
  if (!saveLoad->ImportSave(WritePlayerData(*record), true).empty()) {
    return;  // the player was told why
  }
  if (held) {
    Release();
  }
  // Everything the start-up and a Prestige work out, since the whole run changed.
  if (recomputeLoadedGame) {
    recomputeLoadedGame();
  }
  inventory->UpdateInventoryText();
  live->soulCoins.UpdatePrestigeText();
  money->SetNetWorth();
  money->UpdateBalanceText();
  UpdateSnapshotList();
}

void Snapshots::UpdateSnapshotList() {
  // The rows are built in one buffer kept with its capacity: the open panel is refreshed by the
  // rolling every minute.
  const DateTime now = services.localClock.Now();
  const bool held = Held();
  std::string& text = rowText_;
  for (int i = 0; i < kSlotCount; ++i) {
    // Every row at the first refresh, also those still empty: a snapshot that appears later while
    // the panel shows then allocates nothing either.
    if (rowTexts[i] != nullptr) {
      rowTexts[i]->ReserveText(kRowTextRoom);
    }
    const std::optional<PlayerData> record = Read(i);
    if (rows[i] != nullptr) {
      rows[i]->SetActive(record.has_value());
    }
    if (!record || rowTexts[i] == nullptr) {
      continue;
    }
    text.clear();
    // A held rolling slot is older than its name says.
    if (held && i < kRollingCount) {
      text += "Earlier game";
    } else {
      text += kSlotNames[i];
      text += held ? " (earlier game)" : "";
    }
    text += ": ";
    AppendWhen(text, record->saveTime);
    const double minutes = SecondsBetween(now, record->saveTime) / 60.0;
    // The rolling slots' names already say their age.
    if ((held || i >= kRollingCount) && minutes >= 0 && minutes < 1e9) {
      text += " (";
      AppendPlayTime(text, minutes);
      text += " ago)";
    }
    text += ", net worth ";
    AppendCash(text, record->networth);
    rowTexts[i]->SetText(text);
  }
}

void Snapshots::Start() {
  services.routines.Start(this, "Rolling", Rolling());
}

Routine Snapshots::Rolling() {
  // Half a minute out of step with the autosave, so the two never write in the same frame.
  co_await WaitForSeconds{kTickSeconds / 2};
  for (;;) {
    Roll();
    co_await WaitForSeconds{kTickSeconds};
  }
}

}  // namespace ss
