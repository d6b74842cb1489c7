#include "hosts/headless/local_time.h"

#include <ctime>

namespace ss {

namespace {

// Seconds from 0001-01-01 to the Unix epoch 1970-01-01.
constexpr int64_t kUnixEpochSeconds = 62'135'596'800;
constexpr int64_t kSecondsPerDay = 86'400;

// Seconds east of UTC in effect at a Unix instant, from the local calendar fields, so that no
// non-standard struct tm member is needed.
bool LocalOffset(int64_t unixSeconds, int64_t& offset) {
  const std::time_t t = static_cast<std::time_t>(unixSeconds);
  std::tm fields{};
  if (localtime_r(&t, &fields) == nullptr) {
    return false;
  }
  const auto wall = DateTime::FromCivil(
      fields.tm_year + 1900, fields.tm_mon + 1, fields.tm_mday, fields.tm_hour, fields.tm_min,
      fields.tm_sec > 59 ? 59 : fields.tm_sec, DateTimeKind::Local);
  if (!wall) {
    return false;
  }
  offset = wall->Ticks() / DateTime::kTicksPerSecond - kUnixEpochSeconds - unixSeconds;
  return true;
}

}  // namespace

DateTime LocalDateTimeFromUnix(int64_t unixSeconds) {
  // Instants outside years 1..9999 (with a day of margin for the offset) end at the range.
  constexpr int64_t kFirstSecond = -kUnixEpochSeconds + kSecondsPerDay;
  constexpr int64_t kLastSecond =
      DateTime::kMaxTicks / DateTime::kTicksPerSecond - kUnixEpochSeconds - kSecondsPerDay;
  unixSeconds = unixSeconds < kFirstSecond
                    ? kFirstSecond
                    : (unixSeconds > kLastSecond ? kLastSecond : unixSeconds);
  int64_t offset = 0;
  if (!LocalOffset(unixSeconds, offset)) {
    offset = 0;  // no time zone information: show UTC wall time
  }
  const int64_t wall = unixSeconds + offset;
  // The wall time repeats when another instant with another offset maps to it. Offsets change
  // at most a few hours apart, so the offsets half a day before and after are the candidates.
  bool ambiguous = false;
  for (int64_t probe : {unixSeconds - 43'200, unixSeconds + 43'200}) {
    int64_t otherOffset = 0;
    if (!LocalOffset(probe, otherOffset) || otherOffset == offset) {
      continue;
    }
    const int64_t candidate = wall - otherOffset;
    int64_t candidateOffset = 0;
    if (candidate != unixSeconds && LocalOffset(candidate, candidateOffset) &&
        candidateOffset == otherOffset) {
      ambiguous = true;
    }
  }
  const int64_t ticks = (wall + kUnixEpochSeconds) * DateTime::kTicksPerSecond;
  return DateTime::FromTicks(ticks,
                             ambiguous ? DateTimeKind::LocalAmbiguousDst : DateTimeKind::Local);
}

}  // namespace ss
