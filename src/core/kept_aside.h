#pragma once

// Names for files that cannot be used and are kept aside instead of being overwritten.

#include <string>
#include <string_view>

#include "core/date_time.h"
#include "core/platform.h"

namespace ss {

// "<path>.<tag>-<stamp>" ("/scrapSave.dat.damaged-20261222-120000"), with "-2", "-3" … appended
// until no file has that name.
std::string FreeAsideName(DataFiles& files, std::string_view path, std::string_view tag,
                          DateTime now);

}  // namespace ss
