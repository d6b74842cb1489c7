#pragma once

// The system's local wall clock, for the headless host's start time. The core never reads the
// system's time zone: every host hands it a local clock.

#include <cstdint>

#include "core/date_time.h"

namespace ss {

// The local wall-clock time of a Unix instant (from the system's time zone), kind Local, or
// LocalAmbiguousDst when that wall time occurs twice because daylight saving time ends.
DateTime LocalDateTimeFromUnix(int64_t unixSeconds);

}  // namespace ss
