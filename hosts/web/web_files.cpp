#include "hosts/web/web_files.h"

#include "hosts/web/web_imports.h"

namespace ss {

bool WebDataFiles::Exists(std::string_view path) {
  return host_file_size(path.data(), path.size()) >= 0;
}

std::optional<uint64_t> WebDataFiles::Size(std::string_view path) {
  const int32_t size = host_file_size(path.data(), path.size());
  if (size < 0) {
    return std::nullopt;
  }
  return static_cast<uint64_t>(size);
}

bool WebDataFiles::ReadInto(std::string_view path, size_t maxBytes, std::vector<uint8_t>& out) {
  out.clear();
  const int32_t size = host_file_size(path.data(), path.size());
  // Refused before any memory is taken for it.
  if (size < 0 || static_cast<uint64_t>(size) > maxBytes) {
    return false;
  }
  out.resize(static_cast<size_t>(size));
  // A short answer is never taken for the whole file.
  const int32_t read = host_file_read(path.data(), path.size(), out.data(), out.size());
  if (read != size) {
    out.clear();
    return false;
  }
  return true;
}

// The bytes are handed over in place: the page copies them into its own store.
bool WebDataFiles::WriteAtomically(std::string_view path, std::span<const uint8_t> bytes) {
  return host_file_write(path.data(), path.size(), bytes.data(), bytes.size()) != 0;
}

bool WebDataFiles::Rename(std::string_view from, std::string_view to) {
  return host_file_rename(from.data(), from.size(), to.data(), to.size()) != 0;
}

bool WebDataFiles::Export(std::string_view path, std::string_view fileName) {
  return host_file_export(path.data(), path.size(), fileName.data(), fileName.size()) != 0;
}

bool WebDataFiles::ChooseImport() {
  return host_file_choose_import() != 0;
}

}  // namespace ss
