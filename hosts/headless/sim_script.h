#pragma once

// Runs a script of timed inputs against the real scene on a simulated clock at 60 frames per
// second, printing JSON dumps. The tool for reproducing a bug and for scenario tests.

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>

#include "core/date_time.h"
#include "core/platform.h"

namespace ss {

struct SimOptions {
  std::filesystem::path dataDir;  // empty: a new temporary folder, removed at exit
  uint64_t seed = 1;
  std::optional<DateTime> localTime;  // empty: now
  PlatformKind platform = PlatformKind::Other;
};

// The exit status when another game holds the data folder (see FolderLock).
inline constexpr int kFolderInUse = 3;

// Runs the script; dumps go to `out`. Returns the exit status: 0 done, 2 a line that could not
// run (reported on `err` as "line N: <reason>"), kFolderInUse when another game runs on the data
// folder (nothing was loaded or written).
int RunSimScript(const SimOptions& options, std::istream& script, std::ostream& out,
                 std::ostream& err);

}  // namespace ss
