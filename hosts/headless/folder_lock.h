#pragma once

// One game at a time on a data folder: each would save over the other's files, so the last to
// close would undo everything the other played. The lock is an exclusive flock on a file in the
// folder, held as long as this object lives; the system lets go of it when the process ends in
// any way, so a killed game never leaves the folder locked.

#include <filesystem>
#include <string>

namespace ss {

class FolderLock {
 public:
  static constexpr const char* kFileName = "scrapsmith.lock";

  FolderLock() = default;
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  // Takes the lock on `folder` without waiting; false, with the reason for the player in `error`,
  // when another process holds it or the lock file cannot be made.
  bool Take(const std::filesystem::path& folder, std::string& error);

 private:
  int fd_ = -1;
};

}  // namespace ss
