// DateTime: a wall-clock date and time packed in 64 bits, as the save file stores it.
//
// Low 62 bits: ticks of 100 ns since 0001-01-01 00:00:00. Top 2 bits: the kind.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ss {

enum class DateTimeKind : uint8_t { Unspecified = 0, Utc = 1, Local = 2, LocalAmbiguousDst = 3 };

// Broken-down date and time; subSecondTicks is 0..9,999,999.
struct CivilDateTime {
  int year = 1;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
  int64_t subSecondTicks = 0;
};

class DateTime {
 public:
  static constexpr int64_t kTicksPerSecond = 10'000'000;
  static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
  static constexpr int64_t kTicksPerDay = 86'400 * kTicksPerSecond;
  // 9999-12-31 23:59:59.9999999
  static constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;
  static constexpr uint64_t kTicksMask = (uint64_t{1} << 62) - 1;

  // Zero ticks, kind Unspecified.
  constexpr DateTime() = default;

  static constexpr bool IsValidTicks(int64_t ticks) { return ticks >= 0 && ticks <= kMaxTicks; }
  // Ticks outside 0..kMaxTicks are clamped into that range.
  static constexpr DateTime FromTicks(int64_t ticks, DateTimeKind kind) {
    int64_t clamped = ticks < 0 ? 0 : (ticks > kMaxTicks ? kMaxTicks : ticks);
    return DateTime((static_cast<uint64_t>(kind) << 62) | static_cast<uint64_t>(clamped));
  }
  // Takes the 64 bits as stored; the ticks may exceed kMaxTicks (see IsValid).
  static constexpr DateTime FromRaw(uint64_t raw) { return DateTime(raw); }
  // nullopt unless the fields name a real date in years 1..9999 and a time of day.
  static std::optional<DateTime> FromCivil(int year, int month, int day, int hour, int minute,
                                           int second, DateTimeKind kind);
  // "YYYY-MM-DDTHH:MM:SS", exactly that shape; nullopt for anything else or a date that does not
  // exist.
  static std::optional<DateTime> Parse(std::string_view text, DateTimeKind kind);

  constexpr uint64_t Raw() const { return raw_; }
  constexpr int64_t Ticks() const { return static_cast<int64_t>(raw_ & kTicksMask); }
  constexpr DateTimeKind Kind() const { return static_cast<DateTimeKind>(raw_ >> 62); }
  constexpr bool IsValid() const { return Ticks() <= kMaxTicks; }

  CivilDateTime ToCivil() const;
  // "YYYY-MM-DDTHH:MM:SS", with ".fffffff" appended when there are sub-second ticks.
  std::string ToString() const;

  // Moved by `seconds`, rounded to the nearest tick, kind kept. nullopt when the result leaves
  // 0..kMaxTicks or `seconds` is not finite.
  std::optional<DateTime> AddSeconds(double seconds) const;

  // Equal when both ticks and kind are equal.
  friend constexpr bool operator==(DateTime a, DateTime b) = default;

 private:
  explicit constexpr DateTime(uint64_t raw) : raw_(raw) {}
  uint64_t raw_ = 0;
};

// (later - earlier) in seconds: the tick difference divided by 10,000,000. Kinds are ignored.
double SecondsBetween(DateTime later, DateTime earlier);
// (later - earlier) in minutes: the tick difference divided by 600,000,000.
double MinutesBetween(DateTime later, DateTime earlier);
// "20261222-120000": the local date and time for the names of files kept aside.
std::string FileStamp(DateTime t);
// Appends the number as printf's "%0<width>d" writes it: a minus sign for a negative number, then
// the digits, with zeros in front until the whole takes `width` characters.
void AppendZeroPadded(std::string& out, int64_t value, int width);

}  // namespace ss
