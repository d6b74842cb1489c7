#pragma once

// The platform interfaces the game core uses. Each has a real implementation per host and a
// scripted one for tests; nothing in the core knows which host it runs on.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/date_time.h"

namespace ss {

class Element;

// Uniform draws; both ends are included.
class RandomSource {
 public:
  virtual ~RandomSource() = default;
  virtual int Range(int minInclusive, int maxInclusive) = 0;
  virtual float Range(float minInclusive, float maxInclusive) = 0;
};

// Development-only messages; never shown to the player.
class DevLog {
 public:
  virtual ~DevLog() = default;
  virtual void Log(std::string_view line) = 0;
};

// The application's persistent data directory. Paths are relative to it and start with "/".
class DataFiles {
 public:
  virtual ~DataFiles() = default;
  virtual bool Exists(std::string_view path) = 0;
  // The file's size in bytes, or nothing when it is missing.
  virtual std::optional<uint64_t> Size(std::string_view path) = 0;
  // The whole file into `out` (which keeps its capacity, so a routine that reads the same file
  // again and again allocates nothing once it has grown); false, with `out` empty, when the file
  // is missing, cannot be read or holds more than maxBytes (then no more than maxBytes + 1 bytes
  // are ever read).
  virtual bool ReadInto(std::string_view path, size_t maxBytes, std::vector<uint8_t>& out) = 0;
  // The same into a new buffer, or nothing.
  std::optional<std::vector<uint8_t>> Read(std::string_view path, size_t maxBytes) {
    std::vector<uint8_t> bytes;
    if (!ReadInto(path, maxBytes, bytes)) {
      return std::nullopt;
    }
    return bytes;
  }
  // Replaces the file so that a crash at any moment leaves either the old or the new contents.
  virtual bool WriteAtomically(std::string_view path, std::span<const uint8_t> bytes) = 0;
  // Moves a file aside (or over another); false when it could not be done.
  virtual bool Rename(std::string_view from, std::string_view to) = 0;
  // Offers the file to the player as a download named `fileName`; false where the host has no
  // such thing.
  virtual bool Export(std::string_view /*path*/, std::string_view /*fileName*/) { return false; }
  // Lets the player choose a file to import, which the host later hands to the game; false where
  // the host has no such thing.
  virtual bool ChooseImport() { return false; }
};

// The local wall clock, as a date-time of kind Local (or LocalAmbiguousDst inside the repeated
// daylight-saving hour).
class LocalClock {
 public:
  virtual ~LocalClock() = default;
  virtual DateTime Now() = 0;
};

enum class PlatformKind { Android, IPhone, WindowsEditor, Other };

class Application {
 public:
  virtual ~Application() = default;
  virtual void SetTargetFrameRate(int framesPerSecond) = 0;
  virtual void Quit() = 0;
  virtual PlatformKind Kind() = 0;
  // A short buzz where the device has a vibration motor; elsewhere nothing.
  virtual void Vibrate(int /*milliseconds*/) {}
};

enum class AdResult { Failed = 0, Skipped = 1, Finished = 2 };

// Receives the advertising service's notifications, always on the game thread between frames.
class AdListener {
 public:
  virtual ~AdListener() = default;
  virtual void OnAdReady(std::string_view placementId) = 0;
  virtual void OnAdError(std::string_view message) = 0;
  virtual void OnAdStarted(std::string_view placementId) = 0;
  virtual void OnAdFinished(std::string_view placementId, AdResult result) = 0;
};

class AdService {
 public:
  virtual ~AdService() = default;
  virtual void SetListener(AdListener* listener) = 0;
  virtual void Initialize(std::string_view gameId, bool testMode) = 0;
  virtual bool IsReady(std::string_view placementId) = 0;
  virtual void Show(std::string_view placementId) = 0;
};

// An element's rectangle as the host lays it out: local position inside the parent (x to the
// right, y down) and width.
struct Rect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
};

class ElementGeometry {
 public:
  virtual ~ElementGeometry() = default;
  virtual Rect RectOf(const Element& element) = 0;
};

struct Platform {
  RandomSource& random;
  DevLog& log;
  DataFiles& files;
  LocalClock& localClock;
  Application& app;
  AdService& ads;
  ElementGeometry& geometry;
};

// Cancel: the platform took the pointer away (a touch became a scroll, the page was hidden).
enum class PointerEvent { Down, Leave, Release, Cancel };

}  // namespace ss
