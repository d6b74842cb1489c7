/*
 * Copies the saved fields between the running game and a PlayerData record, and checks at compile
 * time that the record matches the upgrade catalogue. One field list, SS_PLAYER_DATA_FIELDS, is
 * expanded three times: into a table the checks search, into the assignments that fill a record,
 * and into the assignments that write one back. In each expansion a field's Source picks the macro
 * that handles it, so both directions of a field follow from its single row in the list.
 */
#include "persistence/live_state.h"

#include <string_view>
#include <utility>

#include "bonus/bonus_scrap.h"
#include "market/money.h"
#include "persistence/offline_allowance.h"
#include "prestige/club_ranks.h"
#include "prestige/soul_coins.h"
#include "production/scrap_run.h"
#include "state/inventory.h"
#include "upgrades/upgrade_catalogue.h"
#include "upgrades/upgrades.h"

namespace ss {

// --- The record's fields against the upgrade lines' rows ---
// Each function names what the record's field list lacks for a line. None has a compile-time body,
// so a call from the check below stops the build with its name, in the expansion of
// LineFieldsAreInTheRecord<line position>().
void UpgradeLineHasNoLevelFieldInTheSaveRecord();
void TimeUpgradeLineHasNoCurrentTimeFieldInTheSaveRecord();
void CostUpgradeLineHasNoCostReductionFieldInTheSaveRecord();
void CostUpgradeLineHasNoReductionPercentFieldInTheSaveRecord();
void SaveRecordNamesALineFieldTheLineDoesNotHave();
void SaveRecordFieldNameDoesNotFollowItsLineStem();

namespace {

// One record field that belongs to an upgrade line. The name is kept as text so that the checks
// can compare it with the line's stem.
struct LineField {
  std::string_view name;
  RecordSource source;
  UpgradeLine line;
};

// Sources that are not upgrade lines expand to nothing and leave no row in the table. The empty
// macros are still needed: a Source without one would leave an unknown name in the initializer and
// stop the build.
#define SS_LINE_FIELD_Money(name, Arg)
#define SS_LINE_FIELD_Inventory(name, Arg)
#define SS_LINE_FIELD_Upgrades(name, Arg)
#define SS_LINE_FIELD_ScrapRun(name, Arg)
#define SS_LINE_FIELD_SoulCoins(name, Arg)
#define SS_LINE_FIELD_ClubRanks(name, Arg)
#define SS_LINE_FIELD_BonusScrap(name, Arg)
#define SS_LINE_FIELD_OfflineAllowance(name, Arg)
#define SS_LINE_FIELD_None(name, Arg)
// A field abcUpgradeLevel of a line Abc becomes {"abcUpgradeLevel", RecordSource::Level,
// UpgradeLine::Abc}; the trailing comma separates it from the next row.
#define SS_LINE_FIELD_Level(name, Arg) {#name, RecordSource::Level, UpgradeLine::Arg},
#define SS_LINE_FIELD_CurrentTime(name, Arg) {#name, RecordSource::CurrentTime, UpgradeLine::Arg},
#define SS_LINE_FIELD_CostReduction(name, Arg) \
  {#name, RecordSource::CostReduction, UpgradeLine::Arg},
#define SS_LINE_FIELD_ReductionPercent(name, Arg) \
  {#name, RecordSource::ReductionPercent, UpgradeLine::Arg},
#define SS_LINE_FIELD(Type, name, Source, Arg, Repair) SS_LINE_FIELD_##Source(name, Arg)

constexpr LineField kLineFields[] = {SS_PLAYER_DATA_FIELDS(SS_LINE_FIELD)};

#undef SS_LINE_FIELD

// Counts instead of stopping at the first match, so a field listed twice gives 2 and fails the
// "exactly one" checks just as a missing one does.
constexpr int CountFields(UpgradeLine line, RecordSource source) {
  int count = 0;
  for (const LineField& f : kLineFields) {
    count += f.line == line && f.source == source ? 1 : 0;
  }
  return count;
}

// "<stem><ending>": the name a level, current time or cost reduction field has.
constexpr bool NamedAfterStem(const LineField& f, std::string_view stem, std::string_view ending) {
  // The length comparison comes first because substr throws when it starts past the end. Stem
  // "wires" and ending "UpgradeLevel" need 5 + 12 = 17 characters before the two parts are
  // compared.
  return f.name.size() == stem.size() + ending.size() && f.name.substr(0, stem.size()) == stem &&
         f.name.substr(stem.size()) == ending;
}

// Checks one catalogue line in both directions: the fields its kind requires occur once, and
// fields its kind does not have are absent. The index is a template argument so that a failing
// build shows the line's position.
template <std::size_t I>
consteval bool LineFieldsAreInTheRecord() {
  const UpgradeLineInfo& info = kUpgradeCatalogue[I];
  const bool time = info.kind == UpgradeKind::Time;
  const bool cost = info.kind == UpgradeKind::Cost;
  if (CountFields(info.line, RecordSource::Level) != 1)
    UpgradeLineHasNoLevelFieldInTheSaveRecord();
  if (time && CountFields(info.line, RecordSource::CurrentTime) != 1) {
    TimeUpgradeLineHasNoCurrentTimeFieldInTheSaveRecord();
  }
  if (cost && CountFields(info.line, RecordSource::CostReduction) != 1) {
    CostUpgradeLineHasNoCostReductionFieldInTheSaveRecord();
  }
  if (cost && CountFields(info.line, RecordSource::ReductionPercent) != 1) {
    CostUpgradeLineHasNoReductionPercentFieldInTheSaveRecord();
  }
  if ((!time && CountFields(info.line, RecordSource::CurrentTime) != 0) ||
      (!cost && CountFields(info.line, RecordSource::CostReduction) != 0) ||
      (!cost && CountFields(info.line, RecordSource::ReductionPercent) != 0)) {
    SaveRecordNamesALineFieldTheLineDoesNotHave();
  }
  // The counts above do not look at names, so a field attached to the wrong line could still add
  // up; comparing the name with the stem catches that.
  for (const LineField& f : kLineFields) {
    if (f.line != info.line) {
      continue;
    }
    const bool named =
        (f.source == RecordSource::Level && NamedAfterStem(f, info.stem, "UpgradeLevel")) ||
        (f.source == RecordSource::CurrentTime &&
         NamedAfterStem(f, info.stem, "UpgradeCurrentTime")) ||
        (f.source == RecordSource::CostReduction &&
         NamedAfterStem(f, info.stem, "UpgradeCostReduction")) ||
        f.source == RecordSource::ReductionPercent;  // named after the item
    if (!named)
      SaveRecordFieldNameDoesNotFollowItsLineStem();
  }
  return true;
}

// The fold instantiates the check once per catalogue position, so a line added to the catalogue is
// covered without an edit here.
template <std::size_t... I>
consteval bool EveryLineIsInTheRecord(std::index_sequence<I...>) {
  return (LineFieldsAreInTheRecord<I>() && ...);
}

static_assert(EveryLineIsInTheRecord(std::make_index_sequence<kUpgradeLineCount>()));

// --- The live mapping: from the running game into a record, and back ---
// Property sources read Arg() and write Arg(value); line sources read and write the field their
// line's row points at (for the current times the class-wide value).
#define SS_COLLECT_Money(name, Arg) d.name = std::as_const(live.money).Arg();
// as_const restricts the call to const accessors, so collecting a record cannot pick an overload
// that writes.
#define SS_COLLECT_Inventory(name, Arg) d.name = std::as_const(live.inventory).Arg();
#define SS_COLLECT_Upgrades(name, Arg) d.name = std::as_const(live.upgrades).Arg();
#define SS_COLLECT_ScrapRun(name, Arg) d.name = std::as_const(live.scrapRun).Arg();
#define SS_COLLECT_SoulCoins(name, Arg) d.name = std::as_const(live.soulCoins).Arg();
#define SS_COLLECT_ClubRanks(name, Arg) d.name = std::as_const(live.clubRanks).Arg();
#define SS_COLLECT_BonusScrap(name, Arg) d.name = std::as_const(live.bonusScrap).Arg();
#define SS_COLLECT_OfflineAllowance(name, Arg) d.name = std::as_const(live.offlineAllowance).Arg();
// A field without a live source keeps the value a new PlayerData gives it until the caller fills
// it in.
#define SS_COLLECT_None(name, Arg)
#define SS_COLLECT_Level(name, Arg) d.name = std::as_const(live.upgrades).Level(UpgradeLine::Arg);
// The catalogue row points at the value, so this reads through the pointer and does not use `live`
// at all. The pointer must be set for each line that has such a field.
#define SS_COLLECT_CurrentTime(name, Arg) d.name = *LineInfo(UpgradeLine::Arg).currentTime;
#define SS_COLLECT_CostReduction(name, Arg) \
  d.name = live.upgrades.Line(UpgradeLine::Arg).costReduction;
#define SS_COLLECT_ReductionPercent(name, Arg) \
  d.name = live.upgrades.Line(UpgradeLine::Arg).reductionPercent;
#define SS_COLLECT(Type, name, Source, Arg, Repair) SS_COLLECT_##Source(name, Arg)

#define SS_APPLY_Money(name, Arg) live.money.Arg(data.name);
#define SS_APPLY_Inventory(name, Arg) live.inventory.Arg(data.name);
#define SS_APPLY_Upgrades(name, Arg) live.upgrades.Arg(data.name);
#define SS_APPLY_ScrapRun(name, Arg) live.scrapRun.Arg(data.name);
#define SS_APPLY_SoulCoins(name, Arg) live.soulCoins.Arg(data.name);
#define SS_APPLY_ClubRanks(name, Arg) live.clubRanks.Arg(data.name);
#define SS_APPLY_BonusScrap(name, Arg) live.bonusScrap.Arg(data.name);
#define SS_APPLY_OfflineAllowance(name, Arg) live.offlineAllowance.Arg(data.name);
#define SS_APPLY_None(name, Arg)
// Level returns a reference here, so the loaded level is stored directly and not passed to a
// setter.
#define SS_APPLY_Level(name, Arg) live.upgrades.Level(UpgradeLine::Arg) = data.name;
#define SS_APPLY_CurrentTime(name, Arg) *LineInfo(UpgradeLine::Arg).currentTime = data.name;
#define SS_APPLY_CostReduction(name, Arg) \
  live.upgrades.Line(UpgradeLine::Arg).costReduction = data.name;
#define SS_APPLY_ReductionPercent(name, Arg) \
  live.upgrades.Line(UpgradeLine::Arg).reductionPercent = data.name;
#define SS_APPLY(Type, name, Source, Arg, Repair) SS_APPLY_##Source(name, Arg)

}  // namespace

PlayerData CollectPlayerData(const LiveComponents& live) {
  PlayerData d;
  SS_PLAYER_DATA_FIELDS(SS_COLLECT)
  return d;
}

// The components are written although `live` is const: its members are references, and const does
// not reach through them.
void ApplyPlayerData(const PlayerData& data, const LiveComponents& live) {
  // Record order matters once: the raise-only secretUpgradeLevel property may also write
  // backupSecretUpgradeLevel, which then takes its own saved value two rows later.
  SS_PLAYER_DATA_FIELDS(SS_APPLY)
}

}  // namespace ss
