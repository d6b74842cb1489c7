#include "hosts/web/memory_files.h"

#include <utility>

namespace ss {

bool MemoryDataFiles::Exists(std::string_view path) {
  return files_.find(path) != files_.end();
}

std::optional<std::vector<uint8_t>> MemoryDataFiles::Read(std::string_view path) {
  auto it = files_.find(path);
  if (it == files_.end()) {
    return std::nullopt;
  }
  return it->second;
}

bool MemoryDataFiles::WriteAtomically(std::string_view path, std::span<const uint8_t> bytes) {
  // Building the new contents first and swapping them in is the in-memory form of write to a
  // temporary file, flush, rename.
  std::vector<uint8_t> contents(bytes.begin(), bytes.end());
  auto it = files_.find(path);
  if (it == files_.end()) {
    files_.emplace(std::string(path), std::move(contents));
  } else {
    it->second.swap(contents);
  }
  return true;
}

bool MemoryDataFiles::Rename(std::string_view from, std::string_view to) {
  auto it = files_.find(from);
  if (it == files_.end()) {
    return false;
  }
  if (from == to) {
    return true;
  }
  std::vector<uint8_t> contents = std::move(it->second);
  files_.erase(it);
  files_.insert_or_assign(std::string(to), std::move(contents));
  return true;
}

}  // namespace ss
