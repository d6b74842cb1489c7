#pragma once

// The save files in browser storage. The page keeps every file in memory, loaded from IndexedDB
// before the game starts, and stores each write there in order with strict durability; the game
// reads and writes that copy synchronously through the module's file imports.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "core/platform.h"

namespace ss {

class WebDataFiles final : public DataFiles {
 public:
  bool Exists(std::string_view path) override;
  std::optional<uint64_t> Size(std::string_view path) override;
  bool ReadInto(std::string_view path, size_t maxBytes, std::vector<uint8_t>& out) override;
  // False when nothing can be stored in this browser (or this tab handed the game over); whether
  // the write reached the disk comes later, through SaveLoad::WriteOutcome.
  bool WriteAtomically(std::string_view path, std::span<const uint8_t> bytes) override;
  bool Rename(std::string_view from, std::string_view to) override;
  // A download of the file under `fileName`.
  bool Export(std::string_view path, std::string_view fileName) override;
  // The browser's file chooser; the chosen file comes back through ss_import_save.
  bool ChooseImport() override;
};

}  // namespace ss
