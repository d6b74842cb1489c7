// Preloaded into scrapsmith-sim by the crash test (never part of the game). It counts the calls a
// save makes (write to a regular file, fsync, rename), kills the process with SIGKILL just before
// or just after the Nth call of one kind when SCRAPSMITH_KILL_AT says so ("fsync:3:after"), and
// logs every rename to SCRAPSMITH_SAVE_LOG: "B <name> <hash>" before it (the hash of the complete
// temporary file) and "D <name>" once it is done, so the test knows which saves completed, and
// "Y" when the folder's fsync that ends a save is done.

#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

using WriteFn = ssize_t (*)(int, const void*, size_t);
using FsyncFn = int (*)(int);
using RenameFn = int (*)(const char*, const char*);

enum Kind { kWrite, kFsync, kRename, kKinds };

struct Shim {
  WriteFn write = nullptr;
  FsyncFn fsync = nullptr;
  RenameFn rename = nullptr;
  int killKind = -1;
  long killAt = 0;
  bool killAfter = false;
  long counts[kKinds] = {};
  int logFd = -1;

  Shim() {
    write = reinterpret_cast<WriteFn>(dlsym(RTLD_NEXT, "write"));
    fsync = reinterpret_cast<FsyncFn>(dlsym(RTLD_NEXT, "fsync"));
    rename = reinterpret_cast<RenameFn>(dlsym(RTLD_NEXT, "rename"));
    if (const char* log = std::getenv("SCRAPSMITH_SAVE_LOG")) {
      logFd = ::open(log, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    }
    if (const char* at = std::getenv("SCRAPSMITH_KILL_AT")) {
      char kind[16] = {};
      char when[16] = {};
      if (std::sscanf(at, "%15[a-z]:%ld:%15[a-z]", kind, &killAt, when) == 3) {
        killKind = std::strcmp(kind, "write") == 0    ? kWrite
                   : std::strcmp(kind, "fsync") == 0  ? kFsync
                   : std::strcmp(kind, "rename") == 0 ? kRename
                                                      : -1;
        killAfter = std::strcmp(when, "after") == 0;
      }
    }
  }

  void Step(Kind kind, bool after) const {
    if (kind == killKind && counts[kind] == killAt && after == killAfter) {
      ::kill(::getpid(), SIGKILL);
    }
  }

  void Log(const char* text) const {
    if (logFd >= 0) {
      write(logFd, text, std::strlen(text));
    }
  }
};

Shim& TheShim() {
  static Shim shim;
  return shim;
}

bool IsRegularFile(int fd) {
  struct stat info {};
  return ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
}

const char* BaseName(const char* path) {
  const char* slash = std::strrchr(path, '/');
  return slash != nullptr ? slash + 1 : path;
}

// FNV-1a of the file's bytes; the test hashes the files it finds the same way.
uint64_t HashFile(const char* path) {
  uint64_t hash = 14695981039346656037ull;
  const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    return 0;
  }
  unsigned char buffer[4096];
  ssize_t n;
  while ((n = ::read(fd, buffer, sizeof buffer)) > 0) {
    for (ssize_t i = 0; i < n; ++i) {
      hash = (hash ^ buffer[i]) * 1099511628211ull;
    }
  }
  ::close(fd);
  return hash;
}

}  // namespace

extern "C" ssize_t write(int fd, const void* data, size_t size) {
  Shim& shim = TheShim();
  const bool counted = fd != shim.logFd && IsRegularFile(fd);
  if (counted) {
    ++shim.counts[kWrite];
    shim.Step(kWrite, false);
  }
  const ssize_t result = shim.write(fd, data, size);
  if (counted) {
    shim.Step(kWrite, true);
  }
  return result;
}

extern "C" int fsync(int fd) {
  Shim& shim = TheShim();
  ++shim.counts[kFsync];
  shim.Step(kFsync, false);
  const int result = shim.fsync(fd);
  struct stat info {};
  if (::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
    shim.Log("Y\n");
  }
  shim.Step(kFsync, true);
  return result;
}

extern "C" int rename(const char* from, const char* to) {
  Shim& shim = TheShim();
  ++shim.counts[kRename];
  char line[512];
  std::snprintf(line, sizeof line, "B %s %llu\n", BaseName(to),
                static_cast<unsigned long long>(HashFile(from)));
  shim.Log(line);
  shim.Step(kRename, false);
  const int result = shim.rename(from, to);
  if (result == 0) {
    std::snprintf(line, sizeof line, "D %s\n", BaseName(to));
    shim.Log(line);
  }
  shim.Step(kRename, true);
  return result;
}
