#pragma once

// The headless host's platform: a folder as the persistent data directory, a simulated local
// clock, a recording development log, scripted advertisements and the scene's own geometry.

#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/game_clock.h"
#include "core/platform.h"
#include "core/random.h"

namespace ss {

// Files under a real folder; writes go to a temporary file that is flushed and renamed over the
// old one, then the folder is flushed, so a crash leaves the old or the new file, never half. The
// full paths are built in buffers that keep their capacity, so the routines that write the same
// files every minute allocate nothing here.
class FolderFiles final : public DataFiles {
 public:
  explicit FolderFiles(std::filesystem::path root) : root_(std::move(root)) {}
  bool Exists(std::string_view path) override;
  std::optional<uint64_t> Size(std::string_view path) override;
  bool ReadInto(std::string_view path, size_t maxBytes, std::vector<uint8_t>& out) override;
  bool WriteAtomically(std::string_view path, std::span<const uint8_t> bytes) override;
  bool Rename(std::string_view from, std::string_view to) override;
  const std::filesystem::path& Root() const { return root_; }

 private:
  // The file's full path into `out`; false for anything but a plain name inside the folder.
  bool Resolve(std::string_view path, std::string& out) const;
  std::filesystem::path root_;
  std::string path_;
  std::string otherPath_;  // the temporary file of a write, the target of a rename
};

// Local wall clock = start time + game time + the jumps of `away`.
class SimulatedLocalClock final : public LocalClock {
 public:
  SimulatedLocalClock(DateTime start, const GameClock* gameClock)
      : start_(start), gameClock_(gameClock) {}
  DateTime Now() override;
  void Jump(double seconds) { offsetSeconds_ += seconds; }
  // The wall clock keeps running across a restart of the game on a new clock.
  void Restart(const GameClock* gameClock);

 private:
  DateTime start_;
  const GameClock* gameClock_;
  double offsetSeconds_ = 0;
};

class RecordingLog final : public DevLog {
 public:
  void Log(std::string_view line) override { lines_.emplace_back(line); }
  std::vector<std::string> Take() { return std::exchange(lines_, {}); }

 private:
  std::vector<std::string> lines_;
};

class HeadlessApplication final : public Application {
 public:
  explicit HeadlessApplication(PlatformKind kind) : kind_(kind) {}
  void SetTargetFrameRate(int framesPerSecond) override { targetFrameRate = framesPerSecond; }
  void Quit() override { quitRequested = true; }
  PlatformKind Kind() override { return kind_; }
  void Vibrate(int /*milliseconds*/) override { ++vibrations; }
  int targetFrameRate = 0;
  bool quitRequested = false;
  int vibrations = 0;

 private:
  PlatformKind kind_;
};

// What the scripted advertising service reports next: `ready` makes the next readiness question
// answer yes; `finished` (or skipped/failed) is the result of the next video shown; `error` is
// reported at the next frame.
class ScriptedAds final : public AdService {
 public:
  void SetListener(AdListener* listener) override { listener_ = listener; }
  void Initialize(std::string_view gameId, bool testMode) override;
  bool IsReady(std::string_view placementId) override;
  void Show(std::string_view placementId) override;

  void ScriptReady() { ready_ = true; }
  void ScriptResult(AdResult result) { result_ = result; }
  void ScriptError() { pendingError_ = true; }
  // Delivers notifications due since the last frame, on the game thread.
  void DeliverPending();

  std::string gameId;
  bool testMode = false;
  int shown = 0;

 private:
  AdListener* listener_ = nullptr;
  bool ready_ = false;
  bool pendingError_ = false;
  AdResult result_ = AdResult::Finished;
  std::deque<std::string> toFinish_;
};

// The geometry the scene gave every element.
class SceneGeometry final : public ElementGeometry {
 public:
  Rect RectOf(const Element& element) override;
};

}  // namespace ss
