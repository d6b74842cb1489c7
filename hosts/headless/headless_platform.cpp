#include "hosts/headless/headless_platform.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "core/view_bindings.h"

namespace ss {

namespace fs = std::filesystem;

bool FolderFiles::Resolve(std::string_view path, std::string& out) const {
  // Only plain file names directly inside the data folder: no separators, no "..".
  std::string_view name = path;
  if (!name.empty() && name.front() == '/') {
    name.remove_prefix(1);
  }
  if (name.empty() || name == "." || name == ".." || name.find('/') != std::string_view::npos ||
      name.find('\\') != std::string_view::npos || name.find('\0') != std::string_view::npos) {
    return false;
  }
  const std::string& root = root_.native();
  out.assign(root);
  if (!root.empty() && root.back() != '/') {
    out.push_back('/');
  }
  out.append(name);
  return true;
}

namespace {

bool IsRegularFile(const std::string& path, struct stat& info) {
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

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

bool FolderFiles::Exists(std::string_view path) {
  struct stat info {};
  return Resolve(path, path_) && IsRegularFile(path_, info);
}

std::optional<uint64_t> FolderFiles::Size(std::string_view path) {
  struct stat info {};
  if (!Resolve(path, path_) || !IsRegularFile(path_, info)) {
    return std::nullopt;
  }
  return static_cast<uint64_t>(info.st_size);
}

bool FolderFiles::ReadInto(std::string_view path, size_t maxBytes, std::vector<uint8_t>& out) {
  out.clear();
  if (!Resolve(path, path_)) {
    return false;
  }
  // Not blocking on a FIFO or a device put in the folder's place: only regular files are read.
  const int fd = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    return false;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return false;
  }
  // Bounded by maxBytes + 1 whatever the file claims, so a file that grows meanwhile is caught.
  uint8_t buffer[16 * 1024];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) {
        continue;
      }
      ::close(fd);
      out.clear();
      return false;
    }
    if (n == 0) {
      break;
    }
    if (out.size() + static_cast<size_t>(n) > maxBytes) {
      ::close(fd);
      out.clear();
      return false;
    }
    out.insert(out.end(), buffer, buffer + n);
  }
  ::close(fd);
  return true;
}

bool FolderFiles::WriteAtomically(std::string_view path, std::span<const uint8_t> bytes) {
  if (!Resolve(path, path_)) {
    return false;
  }
  std::string& temp = otherPath_;
  temp.assign(path_).append(".tmp");
  // The temporary file is always made new: whatever has its name (a file a crash left, or a link
  // planted to make the game write somewhere else) is removed first (unlink removes a link, never
  // what it points to), and the open never follows a link nor takes a file someone put there
  // between the two calls.
  ::unlink(temp.c_str());
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) {
    return false;
  }
  const bool written = WriteAll(fd, bytes) && ::fsync(fd) == 0;
  const bool closed = ::close(fd) == 0;
  if (!written || !closed || std::rename(temp.c_str(), path_.c_str()) != 0) {
    ::unlink(temp.c_str());
    return false;
  }
  SyncFolder(root_);
  return true;
}

bool FolderFiles::Rename(std::string_view from, std::string_view to) {
  if (!Resolve(from, path_) || !Resolve(to, otherPath_)) {
    return false;
  }
  if (std::rename(path_.c_str(), otherPath_.c_str()) != 0) {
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
