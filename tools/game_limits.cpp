/*
 * Works out the bounds of a save record without running a game. It puts together just enough of
 * the game's services, on platform parts that do nothing, to construct the upgrade lines, and then
 * has RecordLimitsOf read the limits from them. The whole set-up lives inside one call and only
 * the limits are returned.
 */
#include "tools/game_limits.h"

#include "core/game_services.h"
#include "core/random.h"
#include "upgrades/upgrades.h"

namespace ss {

namespace {

// Platform parts that do nothing: the upgrade lines are only read, never run.
class NoLog final : public DevLog {
 public:
  void Log(std::string_view) override {}
};

class NoFiles final : public DataFiles {
 public:
  bool Exists(std::string_view) override { return false; }
  std::optional<uint64_t> Size(std::string_view) override { return std::nullopt; }
  // Empties the buffer even though the read fails, so a caller cannot mistake its earlier contents
  // for file data.
  bool ReadInto(std::string_view, size_t, std::vector<uint8_t>& out) override {
    out.clear();
    return false;
  }
  bool WriteAtomically(std::string_view, std::span<const uint8_t>) override { return false; }
  bool Rename(std::string_view, std::string_view) override { return false; }
};

class NoClock final : public LocalClock {
 public:
  DateTime Now() override { return {}; }
};

class NoApplication final : public Application {
 public:
  void SetTargetFrameRate(int) override {}
  void Quit() override {}
  PlatformKind Kind() override { return PlatformKind::Other; }
};

class NoAds final : public AdService {
 public:
  void SetListener(AdListener*) override {}
  void Initialize(std::string_view, bool) override {}
  bool IsReady(std::string_view) override { return false; }
  void Show(std::string_view) override {}
};

class NoGeometry final : public ElementGeometry {
 public:
  Rect RectOf(const Element&) override { return {}; }
};

}  // namespace

RecordLimits GameRecordLimits() {
  // The order matters: each object is declared after those it is built from, so it is also
  // destroyed before them.
  GameClock clock;
  RoutineScheduler routines{clock};
  ViewBindings view;
  FrameInput input;
  SeededRandom random(0);
  NoLog log;
  NoFiles files;
  NoClock localClock;
  NoApplication app;
  NoAds ads;
  NoGeometry geometry;
  Platform platform{random, log, files, localClock, app, ads, geometry};
  GameServices services{platform, clock, routines, view, input};
  const Upgrades upgrades(services);
  return RecordLimitsOf(upgrades);
}

}  // namespace ss
