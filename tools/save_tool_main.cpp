// scrapsmith-save: dump a save file as JSON, write one from JSON, or check one.
//
//   scrapsmith-save dump FILE    prints the record as a JSON object, as read
//   scrapsmith-save write FILE   reads the JSON object from stdin and writes the record to FILE
//   scrapsmith-save check FILE   prints "valid", or the reason and byte offset, or every value
//                                no game can reach (a load would repair them)
//
// Exit status: 0 success, 1 invalid file or input (reasons on stderr), 2 usage.
//
// Inputs are bounded: a file or standard input above 1 MiB is refused before it is read whole,
// and anything but a regular file (a FIFO, a device) is refused without waiting on it.

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <sys/stat.h>

#include "persistence/nrbf_reader.h"
#include "persistence/nrbf_writer.h"
#include "persistence/player_data_json.h"
#include "persistence/record_repair.h"
#include "persistence/save_load.h"
#include "tools/game_limits.h"

namespace {

constexpr int kExitOk = 0;
constexpr int kExitInvalid = 1;
constexpr int kExitUsage = 2;

// A save record is about 3 KB and its JSON about 4 KB; the game refuses save files above this,
// and so does the tool, for files and for standard input alike.
constexpr size_t kMaxInputBytes = ss::SaveLoad::kMaxSaveBytes;

void Usage() {
  std::fputs(
      "usage: scrapsmith-save dump FILE    print the save record as JSON\n"
      "       scrapsmith-save write FILE   write the save record from JSON on stdin\n"
      "       scrapsmith-save check FILE   check that FILE is a valid save record\n",
      stderr);
}

void Error(const std::string& message) {
  std::fprintf(stderr, "scrapsmith-save: %s\n", message.c_str());
}

std::string ErrnoText() {
  return std::strerror(errno);
}

// Reads all of fd into out; an error text on failure, empty on success.
std::string ReadAll(int fd, std::vector<uint8_t>& out) {
  uint8_t buffer[64 * 1024];
  while (true) {
    const ssize_t count = read(fd, buffer, sizeof buffer);
    if (count < 0) {
      if (errno == EINTR)
        continue;
      return ErrnoText();
    }
    if (count == 0)
      return {};
    if (out.size() + static_cast<size_t>(count) > kMaxInputBytes) {
      return "more than " + std::to_string(kMaxInputBytes) + " bytes, larger than any save";
    }
    out.insert(out.end(), buffer, buffer + count);
  }
}

std::optional<std::vector<uint8_t>> ReadFile(const std::string& path) {
  // Non-blocking, so a FIFO without a writer does not hold the tool for ever.
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    Error("cannot open " + path + ": " + ErrnoText());
    return std::nullopt;
  }
  struct stat info {};
  if (fstat(fd, &info) != 0) {
    Error("cannot read " + path + ": " + ErrnoText());
    close(fd);
    return std::nullopt;
  }
  if (!S_ISREG(info.st_mode)) {
    Error("cannot read " + path + ": not a regular file");
    close(fd);
    return std::nullopt;
  }
  if (static_cast<uint64_t>(info.st_size) > kMaxInputBytes) {
    Error("cannot read " + path + ": " + std::to_string(info.st_size) + " bytes, more than " +
          std::to_string(kMaxInputBytes) + ", larger than any save");
    close(fd);
    return std::nullopt;
  }
  std::vector<uint8_t> bytes;
  const std::string error = ReadAll(fd, bytes);
  close(fd);
  if (!error.empty()) {
    Error("cannot read " + path + ": " + error);
    return std::nullopt;
  }
  return bytes;
}

bool WriteAll(int fd, const std::vector<uint8_t>& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t count = write(fd, bytes.data() + done, bytes.size() - done);
    if (count < 0) {
      if (errno == EINTR)
        continue;
      return false;
    }
    done += static_cast<size_t>(count);
  }
  return true;
}

// Writes PATH.tmp, flushes it to disk and renames it over PATH, so the old file stays whole until
// the new one is complete. The directory is flushed too so the rename itself survives a crash.
bool ReplaceFile(const std::string& path, const std::vector<uint8_t>& bytes) {
  const std::string temp = path + ".tmp";
  const int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    Error("cannot create " + temp + ": " + ErrnoText());
    return false;
  }
  if (!WriteAll(fd, bytes) || fsync(fd) != 0) {
    Error("cannot write " + temp + ": " + ErrnoText());
    close(fd);
    unlink(temp.c_str());
    return false;
  }
  if (close(fd) != 0) {
    Error("cannot write " + temp + ": " + ErrnoText());
    unlink(temp.c_str());
    return false;
  }
  if (rename(temp.c_str(), path.c_str()) != 0) {
    Error("cannot rename " + temp + " to " + path + ": " + ErrnoText());
    unlink(temp.c_str());
    return false;
  }
  const size_t slash = path.rfind('/');
  const std::string dir =
      slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
  const int dir_fd = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir_fd >= 0) {
    fsync(dir_fd);
    close(dir_fd);
  }
  return true;
}

std::optional<ss::PlayerData> ReadRecord(const std::string& path) {
  const std::optional<std::vector<uint8_t>> bytes = ReadFile(path);
  if (!bytes)
    return std::nullopt;
  ss::ReadResult result = ss::ReadPlayerData(*bytes);
  if (!result.ok()) {
    Error(path + ": not a valid save record: " + result.error.ToString());
    return std::nullopt;
  }
  return result.data;
}

// Writes all of text to stdout; says why when the output takes it not (a full disk, a closed pipe).
int Print(const std::string& text) {
  errno = 0;
  const bool written = std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
  if (!written || std::fflush(stdout) != 0) {
    Error("cannot write the output: " + (errno != 0 ? ErrnoText() : std::string("write failed")));
    return kExitInvalid;
  }
  return kExitOk;
}

// One line per value no game can reach; empty when the record is sound.
std::vector<std::string> ImpossibleValues(const ss::PlayerData& data) {
  ss::PlayerData copy = data;
  return ss::RepairPlayerData(copy, ss::GameRecordLimits());
}

void ReportImpossible(const std::string& what, const std::vector<std::string>& lines) {
  Error(what + ": " + std::to_string(lines.size()) +
        (lines.size() == 1 ? " value no game can reach" : " values no game can reach") +
        " (a load repairs them):");
  for (const std::string& line : lines) {
    std::fprintf(stderr, "  %s\n", line.c_str());
  }
}

int Dump(const std::string& path) {
  const std::optional<ss::PlayerData> data = ReadRecord(path);
  if (!data)
    return kExitInvalid;
  return Print(ss::PlayerDataToJson(*data) + "\n");
}

int Check(const std::string& path) {
  const std::optional<ss::PlayerData> data = ReadRecord(path);
  if (!data)
    return kExitInvalid;
  const std::vector<std::string> impossible = ImpossibleValues(*data);
  if (!impossible.empty()) {
    ReportImpossible(path, impossible);
    return kExitInvalid;
  }
  return Print("valid\n");
}

int Write(const std::string& path) {
  // Standard input may be a pipe of any length: read at most the bound, then refuse.
  std::vector<uint8_t> input;
  const std::string error = ReadAll(STDIN_FILENO, input);
  if (!error.empty()) {
    Error("cannot read stdin: " + error);
    return kExitInvalid;
  }
  const std::string_view text(reinterpret_cast<const char*>(input.data()), input.size());
  const ss::PlayerDataJsonResult result = ss::PlayerDataFromJson(text);
  if (!result.ok()) {
    Error("invalid input: " + result.error);
    return kExitInvalid;
  }
  // A record no game can reach is not written: nothing is changed.
  const std::vector<std::string> impossible = ImpossibleValues(*result.data);
  if (!impossible.empty()) {
    ReportImpossible("invalid input", impossible);
    return kExitInvalid;
  }
  return ReplaceFile(path, ss::WritePlayerData(*result.data)) ? kExitOk : kExitInvalid;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    Usage();
    return kExitUsage;
  }
  const std::string_view command = argv[1];
  const std::string path = argv[2];
  if (command == "dump")
    return Dump(path);
  if (command == "write")
    return Write(path);
  if (command == "check")
    return Check(path);
  Usage();
  return kExitUsage;
}
