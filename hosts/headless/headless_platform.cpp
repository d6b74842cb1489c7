#include "hosts/headless/headless_platform.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "core/view_bindings.h"

namespace ss {

namespace fs = std::filesystem;

std::optional<fs::path> FolderFiles::Resolve(std::string_view path) const {
  // Only plain file names directly inside the data folder: no separators, no "..".
  std::string_view name = path;
  if (!name.empty() && name.front() == '/') {
    name.remove_prefix(1);
  }
  if (name.empty() || name == "." || name == ".." || name.find('/') != std::string_view::npos ||
      name.find('\\') != std::string_view::npos || name.find('\0') != std::string_view::npos) {
    return std::nullopt;
  }
  return root_ / std::string(name);
}

bool FolderFiles::Exists(std::string_view path) {
  auto p = Resolve(path);
  std::error_code ec;
  return p && fs::is_regular_file(*p, ec);
}

std::optional<uint64_t> FolderFiles::Size(std::string_view path) {
  auto p = Resolve(path);
  std::error_code ec;
  if (!p || !fs::is_regular_file(*p, ec)) {
    return std::nullopt;
  }
  const std::uintmax_t size = fs::file_size(*p, ec);
  if (ec) {
    return std::nullopt;
  }
  return static_cast<uint64_t>(size);
}

std::optional<std::vector<uint8_t>> FolderFiles::Read(std::string_view path, size_t maxBytes) {
  auto p = Resolve(path);
  if (!p) {
    return std::nullopt;
  }
  // Not blocking on a FIFO or a device put in the folder's place: only regular files are read.
  const int fd = ::open(p->c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    return std::nullopt;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return std::nullopt;
  }
  // Bounded by maxBytes + 1 whatever the file claims, so a file that grows meanwhile is caught.
  std::vector<uint8_t> bytes;
  uint8_t buffer[16 * 1024];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) {
        continue;
      }
      ::close(fd);
      return std::nullopt;
    }
    if (n == 0) {
      break;
    }
    if (bytes.size() + static_cast<size_t>(n) > maxBytes) {
      ::close(fd);
      return std::nullopt;
    }
    bytes.insert(bytes.end(), buffer, buffer + n);
  }
  ::close(fd);
  return bytes;
}

namespace {

bool WriteAll(int fd, std::span<const uint8_t> bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) {
        continue;
      }
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

void SyncFolder(const fs::path& folder) {
  const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
}

}  // namespace

bool FolderFiles::WriteAtomically(std::string_view path, std::span<const uint8_t> bytes) {
  auto p = Resolve(path);
  if (!p) {
    return false;
  }
  const fs::path temp = p->string() + ".tmp";
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    return false;
  }
  const bool written = WriteAll(fd, bytes) && ::fsync(fd) == 0;
  const bool closed = ::close(fd) == 0;
  if (!written || !closed || std::rename(temp.c_str(), p->c_str()) != 0) {
    std::error_code ec;
    fs::remove(temp, ec);
    return false;
  }
  SyncFolder(root_);
  return true;
}

bool FolderFiles::Rename(std::string_view from, std::string_view to) {
  auto a = Resolve(from);
  auto b = Resolve(to);
  if (!a || !b) {
    return false;
  }
  if (std::rename(a->c_str(), b->c_str()) != 0) {
    return false;
  }
  SyncFolder(root_);
  return true;
}

DateTime SimulatedLocalClock::Now() {
  const double seconds =
      static_cast<double>(gameClock_ != nullptr ? gameClock_->Now() : 0.0f) + offsetSeconds_;
  return start_.AddSeconds(seconds).value_or(start_);
}

void SimulatedLocalClock::Restart(const GameClock* gameClock) {
  offsetSeconds_ += static_cast<double>(gameClock_ != nullptr ? gameClock_->Now() : 0.0f);
  gameClock_ = gameClock;
}

void ScriptedAds::Initialize(std::string_view id, bool test) {
  gameId = std::string(id);
  testMode = test;
}

bool ScriptedAds::IsReady(std::string_view /*placementId*/) {
  return ready_;
}

void ScriptedAds::Show(std::string_view placementId) {
  ++shown;
  ready_ = false;
  toFinish_.emplace_back(placementId);
  if (listener_ != nullptr) {
    listener_->OnAdStarted(placementId);
  }
}

void ScriptedAds::DeliverPending() {
  if (listener_ == nullptr) {
    return;
  }
  if (pendingError_) {
    pendingError_ = false;
    listener_->OnAdError("scripted error");
  }
  while (!toFinish_.empty()) {
    const std::string placement = toFinish_.front();
    toFinish_.pop_front();
    listener_->OnAdFinished(placement, result_);
  }
}

Rect SceneGeometry::RectOf(const Element& element) {
  return element.SceneRect();
}

}  // namespace ss
