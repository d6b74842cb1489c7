/*
 * Locks a data folder through an open descriptor kept in fd_, where -1 means no lock is held.
 * Closing that descriptor releases the lock; the file itself stays in the folder.
 */
#include "hosts/headless/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace ss {

FolderLock::~FolderLock() {
  if (fd_ >= 0) {
    ::close(fd_);
  }
}

bool FolderLock::Take(const std::filesystem::path& folder, std::string& error) {
  const std::filesystem::path path = folder / kFileName;
  // Never through a link: the lock file is made in the folder or is a file there.
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) {
    error = "cannot make the lock file " + path.string() + ": " + std::strerror(errno);
    return false;
  }
  while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EINTR) {
      continue;
    }
    // The message is built before close, which could change errno.
    error = errno == EWOULDBLOCK
                ? "another game is running on the data folder " + folder.string() + " (it holds " +
                      path.string() +
                      "); close it first, or give this one a folder of its own with --data-dir"
                : "cannot lock " + path.string() + ": " + std::strerror(errno);
    ::close(fd);
    return false;
  }
  // The old lock goes only once the new one is held, so a failed Take keeps it.
  if (fd_ >= 0) {
    ::close(fd_);
  }
  fd_ = fd;
  return true;
}

}  // namespace ss
