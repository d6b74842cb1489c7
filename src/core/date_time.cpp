/*
 * Converts between a packed tick count and calendar fields or text, and does arithmetic on the
 * ticks. Text goes through Parse and ParseDigits into FromCivil, which checks the fields and packs
 * them; ToCivil takes the ticks apart again for ToString and FileStamp. The day helpers count from
 * 1970 while ticks count from year 1, so both directions shift by kUnixEpochDays. The kind is
 * carried along and never causes a time zone conversion.
 */
#include "core/date_time.h"

#include <cmath>

namespace ss {
namespace {

constexpr int64_t kSecondsPerDay = 86'400;
// Days from 0001-01-01 to 1970-01-01 in the proleptic Gregorian calendar.
constexpr int64_t kUnixEpochDays = 719'162;

// Days since 1970-01-01 of a proleptic Gregorian date (the classic era-based algorithm: years
// counted from March so that the leap day ends the year).
constexpr int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d) {
  y -= m <= 2 ? 1 : 0;
  // Division truncates toward zero, so a negative year is lowered by 399 first to get the floor.
  int64_t era = (y >= 0 ? y : y - 399) / 400;
  int64_t yearOfEra = y - era * 400;
  // The fraction gives the days before a month counted from March: 0 for March, 31 for April, 61
  // for May.
  int64_t dayOfYear = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146'097 + dayOfEra - 719'468;
}

struct Ymd {
  int64_t year;
  int month;
  int day;
};

// Inverse of DaysFromCivil. For z = 0 the shifted day 719,468 lies in era 4 at day 135,080, which
// gives year 369 of the era, day 306 and mp 10: January 1, and the year goes up by one to 1970.
constexpr Ymd CivilFromDays(int64_t z) {
  z += 719'468;
  int64_t era = (z >= 0 ? z : z - 146'096) / 146'097;
  int64_t dayOfEra = z - era * 146'097;
  // Takes the leap days out so that dividing by 365 yields the year. The last term matters only on
  // day 146,096, the era's closing leap day, which would otherwise land in year 400 instead of
  // 399.
  int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36'524 - dayOfEra / 146'096) / 365;
  int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  int64_t mp = (5 * dayOfYear + 2) / 153;
  int day = static_cast<int>(dayOfYear - (153 * mp + 2) / 5 + 1);
  int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  return {yearOfEra + era * 400 + (month <= 2 ? 1 : 0), month, day};
}

constexpr bool IsLeapYear(int y) {
  return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

constexpr int DaysInMonth(int y, int m) {
  constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && IsLeapYear(y) ? 29 : kDays[m - 1];
}

// The caller must ensure that pos + count lies within the text. Signs and spaces fail like any
// other non-digit.
bool ParseDigits(std::string_view text, size_t pos, size_t count, int& value) {
  value = 0;
  for (size_t i = pos; i < pos + count; ++i) {
    if (text[i] < '0' || text[i] > '9') {
      return false;
    }
    value = value * 10 + (text[i] - '0');
  }
  return true;
}

}  // namespace

std::optional<DateTime> DateTime::FromCivil(int year, int month, int day, int hour, int minute,
                                            int second, DateTimeKind kind) {
  // The month is tested before DaysInMonth runs, because it indexes a table of 12.
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 ||
      day > DaysInMonth(year, month) || hour < 0 || hour > 23 || minute < 0 || minute > 59 ||
      second < 0 || second > 59) {
    return std::nullopt;
  }
  int64_t days = DaysFromCivil(year, month, day) + kUnixEpochDays;
  int64_t seconds = days * kSecondsPerDay + hour * 3600 + minute * 60 + second;
  return FromTicks(seconds * kTicksPerSecond, kind);
}

// The length is tested first, which keeps every fixed position below in range. Text from ToString
// that carries a fraction is longer than 19 characters and is refused.
std::optional<DateTime> DateTime::Parse(std::string_view text, DateTimeKind kind) {
  // YYYY-MM-DDTHH:MM:SS
  if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' ||
      text[16] != ':') {
    return std::nullopt;
  }
  int y = 0;
  int mo = 0;
  int d = 0;
  int h = 0;
  int mi = 0;
  int s = 0;
  if (!ParseDigits(text, 0, 4, y) || !ParseDigits(text, 5, 2, mo) || !ParseDigits(text, 8, 2, d) ||
      !ParseDigits(text, 11, 2, h) || !ParseDigits(text, 14, 2, mi) ||
      !ParseDigits(text, 17, 2, s)) {
    return std::nullopt;
  }
  return FromCivil(y, mo, d, h, mi, s, kind);
}

CivilDateTime DateTime::ToCivil() const {
  int64_t ticks = Ticks();
  int64_t days = ticks / kTicksPerDay;
  int64_t ofDay = ticks % kTicksPerDay;
  Ymd ymd = CivilFromDays(days - kUnixEpochDays);
  CivilDateTime civil;
  civil.year = static_cast<int>(ymd.year);
  civil.month = ymd.month;
  civil.day = ymd.day;
  int64_t seconds = ofDay / kTicksPerSecond;
  civil.hour = static_cast<int>(seconds / 3600);
  civil.minute = static_cast<int>(seconds / 60 % 60);
  civil.second = static_cast<int>(seconds % 60);
  civil.subSecondTicks = ofDay % kTicksPerSecond;
  return civil;
}

std::string DateTime::ToString() const {
  const CivilDateTime c = ToCivil();
  std::string text;
  AppendZeroPadded(text, c.year, 4);
  text.push_back('-');
  AppendZeroPadded(text, c.month, 2);
  text.push_back('-');
  AppendZeroPadded(text, c.day, 2);
  text.push_back('T');
  AppendZeroPadded(text, c.hour, 2);
  text.push_back(':');
  AppendZeroPadded(text, c.minute, 2);
  text.push_back(':');
  AppendZeroPadded(text, c.second, 2);
  // Seven digits keep the leading zeros: one tick reads ".0000001".
  if (c.subSecondTicks != 0) {
    text.push_back('.');
    AppendZeroPadded(text, c.subSecondTicks, 7);
  }
  return text;
}

std::optional<DateTime> DateTime::AddSeconds(double seconds) const {
  if (!std::isfinite(seconds)) {
    return std::nullopt;
  }
  double delta = std::round(seconds * static_cast<double>(kTicksPerSecond));
  double target = static_cast<double>(Ticks()) + delta;
  // Compare in double first so that the conversion below cannot overflow.
  if (target < 0 || target > static_cast<double>(kMaxTicks)) {
    return std::nullopt;
  }
  // Added as integers because a double near 6e17 can only step by 128 ticks.
  int64_t ticks = Ticks() + static_cast<int64_t>(delta);
  // As a double kMaxTicks rounds up by one tick, so the exact limit is tested again here.
  if (!IsValidTicks(ticks)) {
    return std::nullopt;
  }
  return FromTicks(ticks, Kind());
}

// Ticks stay below 2^62, so the difference cannot overflow; it is negative when `later` is the
// earlier one.
double SecondsBetween(DateTime later, DateTime earlier) {
  return static_cast<double>(later.Ticks() - earlier.Ticks()) /
         static_cast<double>(DateTime::kTicksPerSecond);
}

double MinutesBetween(DateTime later, DateTime earlier) {
  return static_cast<double>(later.Ticks() - earlier.Ticks()) /
         static_cast<double>(DateTime::kTicksPerMinute);
}

// Sub-second ticks are dropped, so two times within one second give the same stamp.
std::string FileStamp(DateTime t) {
  const CivilDateTime c = t.ToCivil();
  std::string text;
  AppendZeroPadded(text, c.year, 4);
  AppendZeroPadded(text, c.month, 2);
  AppendZeroPadded(text, c.day, 2);
  text.push_back('-');
  AppendZeroPadded(text, c.hour, 2);
  AppendZeroPadded(text, c.minute, 2);
  AppendZeroPadded(text, c.second, 2);
  return text;
}

// By hand rather than with snprintf: the C library's formatted output is a large part of the web
// module, and nothing else needs it.
void AppendZeroPadded(std::string& out, int64_t value, int width) {
  const bool negative = value < 0;
  // The magnitude as unsigned, so that the most negative value has one too.
  uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  // The largest magnitude, 2^63, has 19 digits. They are stored lowest first and written out
  // backwards.
  char digits[20];
  int count = 0;
  do {
    digits[count++] = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  if (negative) {
    out.push_back('-');
  }
  // The sign counts toward the width: -5 at width 4 gives "-005". A longer number is written
  // whole.
  const int zeros = width - count - (negative ? 1 : 0);
  if (zeros > 0) {
    out.append(static_cast<size_t>(zeros), '0');
  }
  while (count > 0) {
    out.push_back(digits[--count]);
  }
}

}  // namespace ss
