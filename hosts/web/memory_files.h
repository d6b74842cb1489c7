#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/platform.h"

namespace ss {

// The data directory kept in memory for the life of the page. A write replaces a file's bytes in
// one step, so a reader never sees half of it.
class MemoryDataFiles final : public DataFiles {
 public:
  bool Exists(std::string_view path) override;
  std::optional<std::vector<uint8_t>> Read(std::string_view path) override;
  bool WriteAtomically(std::string_view path, std::span<const uint8_t> bytes) override;
  // False when `from` does not exist; an existing `to` is replaced.
  bool Rename(std::string_view from, std::string_view to) override;

 private:
  std::map<std::string, std::vector<uint8_t>, std::less<>> files_;
};

}  // namespace ss
