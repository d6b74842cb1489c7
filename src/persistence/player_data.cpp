/*
 * Expands the record's field list into one constant table and answers lookups, walks and
 * comparisons from it. Each list entry becomes a Field call that pairs the file name with a typed
 * member pointer, its type code, its source and its repair rule. The static_asserts check the
 * finished table, so a clashing name or an unfit rule stops the build. Nothing here changes the
 * table at run time, so pointers and spans into it stay valid.
 */
#include "persistence/player_data.h"

#include <array>
#include <bit>

namespace ss {
namespace {

// Overload resolution on the pointer's type picks the code; the pointer itself is never read.
constexpr PlayerDataFieldType TypeOf(double PlayerData::*) {
  return PlayerDataFieldType::kDouble;
}
constexpr PlayerDataFieldType TypeOf(int32_t PlayerData::*) {
  return PlayerDataFieldType::kInt32;
}
constexpr PlayerDataFieldType TypeOf(float PlayerData::*) {
  return PlayerDataFieldType::kSingle;
}
constexpr PlayerDataFieldType TypeOf(bool PlayerData::*) {
  return PlayerDataFieldType::kBoolean;
}
constexpr PlayerDataFieldType TypeOf(Decimal PlayerData::*) {
  return PlayerDataFieldType::kDecimal;
}
constexpr PlayerDataFieldType TypeOf(DateTime PlayerData::*) {
  return PlayerDataFieldType::kDateTime;
}

// The type code follows from the member's C++ type, so the two cannot disagree.
template <typename T>
constexpr PlayerDataField Field(std::string_view name, T PlayerData::*member, RecordSource source,
                                UpgradeLine line, RecordRepair repair) {
  return PlayerDataField{name, TypeOf(member), member, source, line, repair};
}

// The line of a line source; UpgradeLine::Count for the others.
#define SS_RECORD_LINE_Money(Arg) UpgradeLine::Count
#define SS_RECORD_LINE_Inventory(Arg) UpgradeLine::Count
#define SS_RECORD_LINE_Upgrades(Arg) UpgradeLine::Count
#define SS_RECORD_LINE_ScrapRun(Arg) UpgradeLine::Count
#define SS_RECORD_LINE_SoulCoins(Arg) UpgradeLine::Count
#define SS_RECORD_LINE_ClubRanks(Arg) UpgradeLine::Count
#define SS_RECORD_LINE_BonusScrap(Arg) UpgradeLine::Count
#define SS_RECORD_LINE_OfflineAllowance(Arg) UpgradeLine::Count
#define SS_RECORD_LINE_None(Arg) UpgradeLine::Count
// Only the line sources use Arg as an UpgradeLine: Level with Tap gives UpgradeLine::Tap.
// Elsewhere Arg is a property name or Nowhere, so it is dropped. A new source needs its own macro
// here, or the pasted name does not resolve.
#define SS_RECORD_LINE_Level(Arg) UpgradeLine::Arg
#define SS_RECORD_LINE_CurrentTime(Arg) UpgradeLine::Arg
#define SS_RECORD_LINE_CostReduction(Arg) UpgradeLine::Arg
#define SS_RECORD_LINE_ReductionPercent(Arg) UpgradeLine::Arg

// Type is passed explicitly because &PlayerData::name points to a member of a base part; T could
// not be deduced from it, but the pointer converts once T is known.
#define SS_PLAYER_DATA_FIELD(Type, name, Source, Arg, Repair)                               \
  Field<Type>(#name, &PlayerData::name, RecordSource::Source, SS_RECORD_LINE_##Source(Arg), \
              RecordRepair::Repair),

constexpr std::array<PlayerDataField, kPlayerDataFieldCount> kFields = {
    SS_PLAYER_DATA_FIELDS(SS_PLAYER_DATA_FIELD)};

#undef SS_PLAYER_DATA_FIELD

// Lookup by name stops at the first match, so a second field of the same name could never be
// found.
constexpr bool NamesAreUnique() {
  for (size_t i = 0; i < kFields.size(); ++i) {
    for (size_t j = i + 1; j < kFields.size(); ++j) {
      if (kFields[i].name == kFields[j].name)
        return false;
    }
  }
  return true;
}

// A repair rule reads and writes its field as one type; a rule on a field of another type would be
// a wrong read, so the pairing is checked here.
constexpr bool RepairFitsType(const PlayerDataField& field) {
  using T = PlayerDataFieldType;
  switch (field.repair) {
    case RecordRepair::Kept:
      return true;
    case RecordRepair::Count:
    case RecordRepair::PositivePrice:
      return field.type == T::kDouble;
    case RecordRepair::TopLevel:
      // The top level belongs to an upgrade line, and only line sources carry one.
      return field.type == T::kInt32 && field.source == RecordSource::Level;
    case RecordRepair::PositiveTime:
      return field.type == T::kSingle;
    case RecordRepair::OfflineMinutes:
    case RecordRepair::NonNegative:
      return field.type == T::kInt32;
  }
  // Reached by a rule without a case above, so a field using a new rule fails the build until its
  // type is stated.
  return false;
}

constexpr bool RepairsFitTypes() {
  for (const PlayerDataField& field : kFields) {
    if (!RepairFitsType(field))
      return false;
  }
  return true;
}

static_assert(NamesAreUnique(), "two fields of the save record have the same name");
static_assert(RepairsFitTypes(),
              "a field's repair rule does not fit its type (TopLevel: an int32 Level field; "
              "Count, PositivePrice: double; PositiveTime: float; OfflineMinutes, NonNegative: "
              "int32)");

// Unlike ==, this tells 0.0 from -0.0.
bool Same(double a, double b) {
  return std::bit_cast<uint64_t>(a) == std::bit_cast<uint64_t>(b);
}
bool Same(float a, float b) {
  return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b);
}
bool Same(int32_t a, int32_t b) {
  return a == b;
}
bool Same(bool a, bool b) {
  return a == b;
}
// Equal values with different scales, such as 1.5 and 1.50, count as different.
bool Same(const Decimal& a, const Decimal& b) {
  return a == b && a.Scale() == b.Scale();
}
bool Same(DateTime a, DateTime b) {
  return a.Raw() == b.Raw();
}

}  // namespace

std::span<const PlayerDataField> PlayerDataFields() {
  return kFields;
}

size_t PlayerDataFieldIndex(std::string_view name) {
  for (size_t i = 0; i < kFields.size(); ++i) {
    if (kFields[i].name == name)
      return i;
  }
  // One past the last valid index, so callers must test for it before indexing.
  return kPlayerDataFieldCount;
}

const PlayerDataField* FindPlayerDataField(std::string_view name) {
  const size_t index = PlayerDataFieldIndex(name);
  return index < kFields.size() ? &kFields[index] : nullptr;
}

bool IdenticalPlayerData(const PlayerData& a, const PlayerData& b) {
  for (const PlayerDataField& field : kFields) {
    bool same = false;
    // The visit yields a typed pointer, which selects the matching Same overload; the result
    // leaves the lambda through `same`.
    std::visit([&](auto member) { same = Same(a.*member, b.*member); }, field.member);
    if (!same)
      return false;
  }
  return true;
}

}  // namespace ss
