/*
 * Probes the stamped names in turn and returns the first free one, without reserving it.
 */
#include "core/kept_aside.h"

namespace ss {

std::string FreeAsideName(DataFiles& files, std::string_view path, std::string_view tag,
                          DateTime now) {
  const std::string base = std::string(path) + "." + std::string(tag) + "-" + FileStamp(now);
  std::string name = base;
  for (int n = 2; files.Exists(name); ++n) {
    // Restarts from base, giving "-3" rather than "-2-3".
    name = base + "-" + std::to_string(n);
  }
  return name;
}

}  // namespace ss
